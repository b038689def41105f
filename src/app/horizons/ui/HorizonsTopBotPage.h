#pragma once
// "Top and Bottom Elevations": where the top and the bottom surface come from (the boreholes' ends, a
// TIN, a constant), and for the solids wizard the primary TIN that carries every surface.
#include "app/horizons/ui/HorizonsPage.h"

class CEditZELTFloat;
class CETreeItemCtrl;
class CRadioButtonZELT;

class CDlgHorizonsTopBot : public CDlgHorizonsPage {
 public:
  CDlgHorizonsTopBot(int templateId, CDlgHorizonsWiz* sheet);
  void UpdateControls() override;
  void Save() override;
  bool OnSetActive() override;
  int OnWizardNext() override;
  int OnWizardBack() override;

  CRadioButtonZELT *m_topBoreholes, *m_topConstant, *m_topTin;
  CRadioButtonZELT *m_bottomBoreholes, *m_bottomConstant, *m_bottomTin;
  CEditZELTFloat *m_topValue, *m_bottomValue;
  CETreeItemCtrl *m_topTree, *m_bottomTree;

 protected:
  bool OnInitDialog() override;
  // The group at the left of the page (the primary TIN or mesh).
  QWidget* m_primary;
};

class CDlgHorizonsTopBotSolid : public CDlgHorizonsTopBot {
 public:
  explicit CDlgHorizonsTopBotSolid(CDlgHorizonsWiz* sheet);
  void Save() override;

  CETreeItemCtrl* m_primaryTree;

 protected:
  bool OnInitDialog() override;
};
