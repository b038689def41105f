#pragma once
// A bar chart (plotting method 1, chart kind 300): the base plot with the bar look and a menu
// without axis titles, legend and values.
#include "plots/widget/EPlot.h"

class EPlotBar : public EPlot {
 public:
  explicit EPlotBar(const std::string& title, const plChartRequest* place = nullptr, bool topLevel = false);
  EPlotBar(const std::string& title, int plotId, void* parentWindow, int controlId);
  ~EPlotBar() override;
  bool InitChart() override;
};
