#pragma once
// "WASH Iteration Parameters": one page per switched-on component, each on a copy of its record;
// OK writes back all four records.
#include "models/wash123d/WashOptions.h"
#include "models/wash123d/ui/WashOptionPage.h"
#include "uikit/ui/DialogZELT.h"

class CTabDialogZELT;
class EWsSimulation;

class CDlgIterParams3DFlow : public CWsOptionPage {
 public:
  explicit CDlgIterParams3DFlow(const EWs3DFlowIterParams& record);
  EWs3DFlowIterParams params;
};

class CDlgIterParams3DTransport : public CWsOptionPage {
 public:
  explicit CDlgIterParams3DTransport(const EWs3DTransIterParams& record);
  EWs3DTransIterParams params;
};

// The 2D and the 1D flow page; the 1D page shares the 2D page's layout under its own caption.
class CDlgIterParamsFlow : public CWsOptionPage {
 public:
  CDlgIterParamsFlow(const EWsFlowIterParams& record, const char* caption);
  EWsFlowIterParams params;
};
using CDlgIterParams2DFlow = CDlgIterParamsFlow;
using CDlgIterParams1DFlow = CDlgIterParamsFlow;

class CDlgIterParams : public CDialogZELT {
 public:
  enum { IDD = 3722, IDC_TABS = 1010 };
  explicit CDlgIterParams(const EWsSimulation& sim, QWidget* parent = nullptr);

  CDlgIterParams3DFlow* flow3D;
  CDlgIterParams3DTransport* transport3D;
  CDlgIterParams2DFlow* flow2D;
  CDlgIterParams1DFlow* flow1D;

 private:
  CTabDialogZELT* m_tabs;
};

// WASH123D > Iteration Parameters...
bool wsDoIterationParameters();
