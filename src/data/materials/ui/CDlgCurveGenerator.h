#pragma once
// "van Genuchten Curve Generator": the unsaturated-flow curves of one material, as a linear front
// or from the van Genuchten equations with typed or preset soil parameters; the FEMWATER and
// WASH123D flow pages of the materials editor open it.
#include <string>

#include "data/materials/CurveGeneratorSession.h"
#include "uikit/ui/DialogZELT.h"

class CButtonXYSeries;
class QLabel;
class QRadioButton;
class CComboBoxZELT;
class CEditZELTFloat;

enum CurveGeneratorControl {
  IDC_CURVE_COMPUTE = 3,
  IDC_CURVE_LINEAR = 1491,
  IDC_CURVE_VAN_GENUCHTEN = 1492,
  IDC_CURVE_PRESET = 1493,
  IDC_CURVE_MANUAL = 1494,
  IDC_CURVE_TOTAL_POINTS = 1495,
  IDC_CURVE_PERCENT = 1496,
  IDC_CURVE_HEIGHT = 1497,
  IDC_CURVE_SOIL = 1498,
  IDC_CURVE_THETA_S = 1499,
  IDC_CURVE_THETA_R = 1500,
  IDC_CURVE_THIRD = 1501,
  IDC_CURVE_BETA = 1502,
  IDC_CURVE_POINT_VALUE = 1503,
  IDC_CURVE_VIEW = 1504,  // the three curve buttons, one id each
};

class CDlgCurveGenerator : public CDialogZELT {
 public:
  explicit CDlgCurveGenerator(const std::string& materialName, QWidget* parent = nullptr);

  CurveGeneratorSession& Session() { return m_session; }
  // The series that curve button c (0 moisture, 1 relative conductivity, 2 water capacity) shows;
  // -1 once the user has emptied it in its editor.
  int ShownSeriesId(int c) const;
  // "Compute Curves": reads the controls, computes and shows each curve's point count and range.
  void OnCompute();

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void LoadControls();
  void ReadControls();
  void StoreHeight();
  void ShowHeight();
  void ShowPointValue();
  void ReshowTypedHeight();
  void UpdateControlStates();
  void ShowCurveSummaries();

  CurveGeneratorSession m_session;
  int m_heightType;  // the curve type whose height the height edit shows
  int m_pointRule;   // the rule whose value the point edit shows
  QRadioButton *m_linear, *m_vanGenuchten, *m_preset, *m_manual, *m_totalPoints, *m_percent;
  QLabel *m_heightLabel, *m_thirdLabel, *m_betaLabel, *m_pointLabel;
  CEditZELTFloat *m_height, *m_thetaS, *m_thetaR, *m_third, *m_beta, *m_pointValue;
  CComboBoxZELT* m_soil;
  QLabel* m_summaries[3];
  CButtonXYSeries* m_curveButtons[3];
};

// Runs the generator for the material. OK: the parameters become the program's, each generated
// curve id replaces the caller's, true. Cancel: the series it made are deleted, false.
bool mlGenerateCurves(const std::string& materialName, int& moistureId, int& relCondId, int& waterCapId);
