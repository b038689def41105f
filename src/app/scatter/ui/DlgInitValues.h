#pragma once
// "Initialize Times": the initial step, the bias, the largest step and the end time of a growing
// series of times. OK is accepted only when the series stays within the caller's limit of times.
#include "uikit/ui/DialogZELT.h"

class CDlgInitValues : public CDialogZELT {
 public:
  CDlgInitValues(double initialStep, double bias, double maxStep, double maxTime, int maxCount,
                 QWidget* parent = nullptr);

  double initialStep, bias, maxStep, maxTime;
  int maxCount;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;
};
