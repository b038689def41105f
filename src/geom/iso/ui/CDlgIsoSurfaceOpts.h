#pragma once
// "Iso-surface Options": the iso values of the 3D grid's or 3D mesh's active dataset as a table of
// bands, which bands are filled between, and how the surfaces are built and drawn. Works on a copy
// of the options; OK stores the values into the iso records.
#include <vector>

#include "geom/iso/IsoSurfaceRecords.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CEditZELTFloat;
class CEditZELTInt;
class CSpreadSheetZELT;
class CToggleBoxZELT;
class functionrec;

class CDlgIsoSurfaceOpts : public CDialogZELT, public GridNotifyHandler {
 public:
  // module: kIsoModuleGrid or kIsoModuleMesh.
  CDlgIsoSurfaceOpts(const isooptionsrec& options, int module, QWidget* parent = nullptr);

  isooptionsrec m_options;
  int m_module;
  std::vector<double> m_values;

  void OnDefault();
  void OnCount();
  void OnEdgeRemoval();
  void OnSpecifiedRange();
  void OnRangeMinimum();
  void OnRangeMaximum();
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void layOutRows();
  void showValue(int row, double value);
  void recolour();
  void readValues(bool sorted);
  double colourFraction(double value) const;

  functionrec* m_dataset;
  CEditZELTInt* m_count;
  CToggleBoxZELT* m_crossSection;
  CToggleBoxZELT* m_edgeRemoval;
  CEditZELTFloat* m_featureAngle;
  CToggleBoxZELT* m_visibleOnly;
  CToggleBoxZELT* m_edges;
  CToggleBoxZELT* m_faces;
  CToggleBoxZELT* m_specifiedRange;
  CEditZELTFloat* m_rangeMin;
  CEditZELTFloat* m_rangeMax;
  CSpreadSheetZELT* m_table;
  std::string m_editText;
  int m_rowCount = 0;
  bool m_initialised = false;
};
