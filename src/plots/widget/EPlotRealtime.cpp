/*
 * Prepares a plot with one subset of ten points, then grows it by appending an x and a y value per
 * call, each pair followed by a redraw.
 */
#include "plots/widget/EPlotRealtime.h"

#include "plots/widget/ChartDate.h"
#include "plots/widget/PlotData.h"

EPlotRealtime::EPlotRealtime(const std::string& title, const plChartRequest* place, bool topLevel)
    : EPlot(PLOT_KIND_XY, title, place, topLevel) {
  InitChart();
}

EPlotRealtime::EPlotRealtime(const std::string& title, int plotId, void* parentWindow, int controlId)
    : EPlot(PLOT_KIND_XY, title, plotId, parentWindow, controlId) {
  InitChart();
}

EPlotRealtime::~EPlotRealtime() = default;

bool EPlotRealtime::InitChart() {
  SetIntProperty(PLOT_NUM_SUBSETS, 1);
  SetIntProperty(2617, 0);
  SetIntProperty(PLOT_NUM_POINTS, 10);
  SetDoubleProperty(PLOT_MISSING_X, PLOT_MISSING_VALUE);
  SetDoubleProperty(PLOT_MISSING, PLOT_MISSING_VALUE);
  // Construction ends with the flag off, so a caller turns it on afterwards, and again after any
  // later InitChart.
  dates = false;
  BuildMenu(PLOT_MENU_ALL & ~(PLOT_MENU_AXIS_TITLES | PLOT_MENU_LEGEND));
  return true;
}

void EPlotRealtime::AddPoint(double x, double y) {
  EPlotChart* chart = Chart();
  if (!chart) return;
  // Read at each call, so changing the flag midway leaves earlier points in the old unit.
  if (dates) x = plOleDateToChartDate(x);
  chart->SetRealArray(PLOT_APPEND_X, {x});
  chart->SetRealArray(PLOT_APPEND_Y, {y});
  Redraw();
}
