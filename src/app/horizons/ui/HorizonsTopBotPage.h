#pragma once
// "Top and Bottom Elevations": where the top and the bottom surface come from (the boreholes' ends, a
// TIN, a constant), and the primary TIN that carries every surface (solids) or the primary mesh (mesh).
#include "app/horizons/ui/HorizonsPage.h"

class CEditZELTFloat;
class CETreeItemCtrl;
class CRadioButtonZELT;
class ETreeItem;
class QGroupBox;
class QTreeWidgetItem;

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
  QGroupBox* m_primary;
};

class CDlgHorizonsTopBotSolid : public CDlgHorizonsTopBot {
 public:
  explicit CDlgHorizonsTopBotSolid(CDlgHorizonsWiz* sheet);
  void Save() override;

  CETreeItemCtrl* m_primaryTree;

 protected:
  bool OnInitDialog() override;
};

class CDlgHorizonsTopBotMesh : public CDlgHorizonsTopBot {
 public:
  explicit CDlgHorizonsTopBotMesh(CDlgHorizonsWiz* sheet);
  void UpdateControls() override;
  void Save() override;

  CRadioButtonZELT *m_use2DMesh, *m_useCoverage;
  CETreeItemCtrl* m_coverageTree;

 protected:
  bool OnInitDialog() override;
};

// The HUF wizard's page: no primary surface, but the Solids -> HUF settings the grid adjustment uses.
class CDlgHorizonsTopBotHUF : public CDlgHorizonsTopBot {
 public:
  explicit CDlgHorizonsTopBotHUF(CDlgHorizonsWiz* sheet);
  // "Adjust grid elevations...": the Solids -> HUF dialog edits the settings only.
  void OnAdjustGridElevations();
};

// Copies the items below node that bhiIsMeshingCoverageItem accepts into the tree, each under the
// nearest accepted ancestor's entry (parent, null for the top level, for those that have none).
void bhiFillMeshingCoverageTree(CETreeItemCtrl* tree, QTreeWidgetItem* parent, ETreeItem* node);
