#pragma once
// The last page of the horizons wizards: how the surfaces are interpolated (inverse distance,
// natural neighbour; Ctrl+click on "Natural neighbor" shows the expert choice) and how the solids or
// the mesh are built.
#include "app/horizons/ui/HorizonsPage.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"

class CEditZELT;
class CEditZELTFloat;
class CRadioButtonZELT;
class CSpreadSheetZELT;
class CToggleBoxZELT;

class CDlgHorizonsInterpOptions : public CDlgHorizonsPage {
 public:
  CDlgHorizonsInterpOptions(int templateId, CDlgHorizonsWiz* sheet);
  void UpdateControls() override;
  void Save() override;
  bool OnSetActive() override;
  int OnWizardBack() override;

  CRadioButtonZELT *m_idw, *m_naturalNeighbor, *m_expert;
  CRadioButtonZELT *m_constant, *m_gradientPlane, *m_quadratic;
  bool m_expertShown = false;

 protected:
  bool OnInitDialog() override;
  // A click on "Natural neighbor" made with Ctrl held toggles the expert choice before the click
  // itself is handled; nothing is swallowed.
  bool PreTranslateMessage(QObject* watched, QEvent* event);
  bool eventFilter(QObject* watched, QEvent* event) override { return PreTranslateMessage(watched, event); }
  QWidget* m_extra;  // the column of the derived pages' own settings
};

class CDlgHorizonsBuildSolid : public CDlgHorizonsInterpOptions {
 public:
  explicit CDlgHorizonsBuildSolid(CDlgHorizonsWiz* sheet);
  void UpdateControls() override;
  void Save() override;
  bool OnWizardFinish() override;

  CToggleBoxZELT *m_intersect, *m_useMinimum, *m_newFolder;
  CEditZELTFloat* m_minimum;
  CEditZELT* m_folderName;

 protected:
  bool OnInitDialog() override;
};

// The meshing options, with a table of the horizon materials giving each a maximum layer thickness
// and a number of layers for the subdivision of material layers.
class CDlgHorizonsBuildMesh : public CDlgHorizonsInterpOptions, public GridNotifyHandler {
 public:
  explicit CDlgHorizonsBuildMesh(CDlgHorizonsWiz* sheet);
  void UpdateControls() override;
  void Save() override;
  // A finished edit of a thickness or a count keeps a value above 0; anything else brings the stored
  // value back.
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

  CToggleBoxZELT *m_useMinimum, *m_refine, *m_subdivide;
  CEditZELTFloat* m_minimum;
  CRadioButtonZELT *m_refineAll, *m_refinePyramids, *m_targetThickness, *m_layerCount;
  CSpreadSheetZELT* m_table;

 protected:
  bool OnInitDialog() override;

 private:
  void FillTable();
};
