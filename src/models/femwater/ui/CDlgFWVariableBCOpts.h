#pragma once
// "Variable BC Options": the ponding depth and the minimum pressure head of the rainfall/seepage
// faces.
#include "uikit/ui/DialogZELT.h"

class CDlgFWVariableBCOpts : public CDialogZELT {
 public:
  CDlgFWVariableBCOpts(double pondingDepth, double minPressureHead, QWidget* parent = nullptr);

  double pondingDepth;
  double minPressureHead;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
};

// FEMWATER > Variable BC Options...
bool fwEditVariableBcOptions();
