#pragma once
// "WASH123D Solver Options": one page per switched-on component and the Nonlinear page, each on a
// copy of its record; OK writes back all five records, also those whose page was not shown.
#include "models/wash123d/WashOptions.h"
#include "models/wash123d/ui/WashOptionPage.h"
#include "uikit/ui/DialogZELT.h"

class CTabDialogZELT;
class EWsSimulation;

class CDlgSolvOpts3DFlow : public CWsOptionPage {
 public:
  explicit CDlgSolvOpts3DFlow(const EWs3DFlowSolvOpts& record);
  EWs3DFlowSolvOpts options;
};

class CDlgSolvOpts3DTrans : public CWsOptionPage {
 public:
  explicit CDlgSolvOpts3DTrans(const EWs3DTransSolvOpts& record);
  EWs3DTransSolvOpts options;
};

class CDlgSolvOpts2DFlow : public CWsOptionPage {
 public:
  explicit CDlgSolvOpts2DFlow(const EWs2DFlowSolvOpts& record);
  EWs2DFlowSolvOpts options;
  int flowEquationId, directionsId, angle1Id, angle2Id;

 protected:
  void OnComboChanged(int id) override;
  // The wave directions and angles are for the kinematic wave model only.
  void UpdateControls() override;
};

class CDlgSolvOpts1DFlow : public CWsOptionPage {
 public:
  explicit CDlgSolvOpts1DFlow(const EWs1DFlowSolvOpts& record);
  EWs1DFlowSolvOpts options;
};

class CDlgSolvOptsNonlinear : public CWsOptionPage {
 public:
  explicit CDlgSolvOptsNonlinear(const EWsNonlinearOpts& record);
  EWsNonlinearOpts options;
};

class CDlgSolvOpts : public CDialogZELT {
 public:
  enum { IDD = 3716, IDC_TABS = 1010 };
  explicit CDlgSolvOpts(const EWsSimulation& sim, QWidget* parent = nullptr);

  CDlgSolvOpts3DFlow* flow3D;
  CDlgSolvOpts3DTrans* transport3D;
  CDlgSolvOpts2DFlow* flow2D;
  CDlgSolvOpts1DFlow* flow1D;
  CDlgSolvOptsNonlinear* nonlinear;

 private:
  CTabDialogZELT* m_tabs;
};

// WASH123D > Solver Options...
bool wsDoSolverOptions();
// A tab page shown only for its component: a page that is not added is still owned by the dialog.
void wsAddPageIf(CTabDialogZELT* tabs, CPropertyPageZELT* page, bool shown, QWidget* owner);
