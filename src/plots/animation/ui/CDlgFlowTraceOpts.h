#pragma once
// The "Flow Trace Options" dialog: particles per triangle, decay ratio, velocity magnitude limit and
// velocity scale, one set for the flow trace on every cross section.
#include "plots/animation/FlowTrace.h"
#include "uikit/ui/DialogZELT.h"

class CDlgFlowTraceOpts : public CDialogZELT {
 public:
  explicit CDlgFlowTraceOpts(const EFlowTraceOpts& options, QWidget* parent = nullptr);

  EFlowTraceOpts m_options;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
};

// Edits the current options; on OK stores them, marks the project modified and returns 1, else 0.
int flEditFlowTraceOptions();
