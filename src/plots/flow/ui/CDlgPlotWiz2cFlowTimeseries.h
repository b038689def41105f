#pragma once
// The flow time-series page, shown only as the plot's "Data Options": which of the computed flow,
// the observed flow and the calibration target are shown.
#include <vector>

#include "plots/factory/ui/PlotWizardPages.h"

class CToggleBoxZELT;

class CDlgPlotWiz2cFlowTimeseries : public CDlgPlotWizSecondPage {
 public:
  explicit CDlgPlotWiz2cFlowTimeseries(QWidget* parent = nullptr);

  bool OnSetActive() override;
  bool OnWizardFinish() override;
  void OnOK() override;

  std::vector<int> show = {1, 0, 0};

 private:
  void ReadBack();
  CToggleBoxZELT* m_boxes[3];
};
