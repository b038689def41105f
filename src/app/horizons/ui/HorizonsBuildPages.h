#pragma once
// The last page of the horizons wizards: how the surfaces are interpolated (inverse distance,
// natural neighbour; Ctrl+click on "Natural neighbor" shows the expert choice) and, for solids, how
// they are built.
#include "app/horizons/ui/HorizonsPage.h"

class CEditZELT;
class CEditZELTFloat;
class CRadioButtonZELT;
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
