/*
 * Sets up a bar chart by layering its own method, colour and reduced menu over the base look that
 * EPlot's constructor has applied.
 */
#include "plots/widget/EPlotBar.h"

EPlotBar::EPlotBar(const std::string& title, const plChartRequest* place, bool topLevel)
    : EPlot(PLOT_KIND_BAR, title, place, topLevel) {
  // The base constructor ran only EPlot::InitChart, so the bar settings have to be added here.
  InitChart();
}

EPlotBar::EPlotBar(const std::string& title, int plotId, void* parentWindow, int controlId)
    : EPlot(PLOT_KIND_BAR, title, plotId, parentWindow, controlId) {
  InitChart();
}

EPlotBar::~EPlotBar() = default;

bool EPlotBar::InitChart() {
  SetIntProperty(PLOT_METHOD, PLOT_METHOD_BAR);
  SetIntProperty(2240, 2);
  SetIntProperty(2617, 0);
  SetColorCell(PLOT_SUBSET_COLOURS, 1, 0x010000);  // RGB(0, 0, 1): not black, which the chart would replace
  BuildMenu(PLOT_MENU_ALL & ~(PLOT_MENU_AXIS_TITLES | PLOT_MENU_LEGEND | PLOT_MENU_VALUES));
  return true;
}
