#pragma once
// The chart's own "Display Options": its titles, where its legend stands, and whether each axis
// fits the data or keeps a range of its own. OK writes the choices into the chart.
#include <string>

#include "uikit/ui/DialogZELT.h"

class EPlotChart;

class CDlgChartOptions : public CDialogZELT {
 public:
  explicit CDlgChartOptions(EPlotChart& chart, QWidget* parent = nullptr);

  std::string title, subtitle, xTitle, yTitle;
  unsigned char showLegend = 1;
  int legendLocation = 1;  // 0 top, 1 bottom, 2 left, 3 right
  unsigned char fixedX = 0, fixedY = 0;
  double xMin = 0.0, xMax = 1.0, yMin = 0.0, yMax = 1.0;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  EPlotChart& m_chart;
};
