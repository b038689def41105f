#pragma once
// The materials-editor page of a model with unsaturated flow (FEMWATER, WASH123D 3D flow): the
// conductivity tensor, conductivities or permeabilities, the compressibility, optionally the
// ponding depth and minimum pressure head, and the three unsaturated-flow curves with their
// generator. The model says where a material keeps these values.
#include <functional>
#include <string>

#include "data/materials/ui/MaterialPage.h"

class CButtonXYSeries;
class CButtonZELT;
class CEditZELTFloat;
class QRadioButton;
class QWidget;

enum UnsatFlowPageControl {
  IDC_UNSAT_KXX = 1830,
  IDC_UNSAT_KXY = 1833,
  IDC_UNSAT_KXZ = 1834,
  IDC_UNSAT_KYY = 1836,
  IDC_UNSAT_KYZ = 1837,
  IDC_UNSAT_KZZ = 1840,
  IDC_UNSAT_COMPRESSIBILITY = 1831,
  IDC_UNSAT_PONDING_DEPTH = 1832,
  IDC_UNSAT_MIN_PRESSURE_HEAD = 1835,
  IDC_UNSAT_CONDUCTIVITY = 1866,
  IDC_UNSAT_PERMEABILITY = 1867,
  IDC_UNSAT_ISOTROPIC = 1862,
  IDC_UNSAT_GENERATE_CURVES = 1863,
  IDC_UNSAT_MOISTURE_CURVE = 1868,
  IDC_UNSAT_REL_COND_CURVE = 1869,
  IDC_UNSAT_WATER_CAP_CURVE = 1807,
};

// Where one material keeps the page's values; the surface heads are null for FEMWATER.
struct UnsatFlowValues {
  double* kxx;
  double* kxy;
  double* kxz;
  double* kyy;
  double* kyz;
  double* kzz;
  double* compressibility;
  double* pondingDepth = nullptr;
  double* minPressureHead = nullptr;
  int* curves[3];  // moisture content, relative conductivity, water capacity
};

struct UnsatFlowModel {
  // False when the material has no record of the model.
  std::function<bool(materialrec& m, UnsatFlowValues& values)> values;
  bool surfaceHeads;  // the ponding depth and minimum pressure head edits
  // Read once at opening: the compressibility edit is disabled without it.
  std::function<bool()> compressibilityInUse;
  // The curve list the buttons edit after Generate Curves; empty keeps each curve's own list.
  std::string generatedCurveList;
};

class CUnsatFlowPage : public CMaterialPage {
 public:
  CUnsatFlowPage(int templateId, const char* title, UnsatFlowModel model);

  void LoadMaterial(const materialrec& m) override;
  void StoreMaterial(materialrec& m) override;
  // "Isotropic": Kyy and Kzz become Kxx, the off-diagonal terms 0.
  void OnIsotropic();
  // "Generate Curves...": the generator's curves replace the shown ones on OK.
  void OnGenerateCurves();

 private:
  void ShowCurves(const int ids[3], const std::string* listName);
  void EnableControls(bool on);

  UnsatFlowModel m_model;
  std::string m_materialName;
  CEditZELTFloat *m_kxx, *m_kxy, *m_kxz, *m_kyy, *m_kyz, *m_kzz;
  CEditZELTFloat *m_compressibility, *m_pondingDepth = nullptr, *m_minPressureHead = nullptr;
  QRadioButton *m_conductivity, *m_permeability;
  CButtonXYSeries* m_curves[3];
  CButtonZELT *m_isotropic, *m_generate;
  bool m_compressibilityInUse;
  // The conductivity/permeability choice as this page last showed or stored it. The choice is one
  // for FEMWATER and WASH123D, whose flow pages both show it: a page stores it only when its own
  // buttons were changed, so that the other page's choice is not undone.
  int m_shownConductivityType = -1;
};
