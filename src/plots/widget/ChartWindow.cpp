/*
 * Holds four replaceable callbacks through which plot code creates, finds and closes chart
 * windows. While a callback is empty, its call does nothing or returns null.
 */
#include "plots/widget/ChartWindow.h"

#include <utility>

namespace {

struct ChartWindowHooks {
  plChartFactory factory;
  std::function<EPlotChartWindow*()> active;
  std::function<void(EPlotChartWindow*)> closer;
  std::function<void(EPlotChartWindow*)> closed;
};

ChartWindowHooks& hooks() {
  // Built on first use, so callbacks can be installed even during static initialisation.
  static ChartWindowHooks h;
  return h;
}

}  // namespace

// The previous factory is handed back so that a caller can reinstall it.
plChartFactory plSetChartFactory(plChartFactory factory) { return std::exchange(hooks().factory, std::move(factory)); }

EPlotChartWindow* plCreateChart(const plChartRequest& request) {
  return hooks().factory ? hooks().factory(request) : nullptr;
}

void plSetActiveChartSource(std::function<EPlotChartWindow*()> source) { hooks().active = std::move(source); }
EPlotChartWindow* wnGetActivePlotChart() { return hooks().active ? hooks().active() : nullptr; }

void plSetChartWindowCloser(std::function<void(EPlotChartWindow*)> closer) { hooks().closer = std::move(closer); }
// Only asks for the close; the closed hook runs when plChartWindowClosed is called.
void plCloseChartWindow(EPlotChartWindow* chart) {
  if (hooks().closer && chart) hooks().closer(chart);
}

void wnSetPlotCloseCallback(std::function<void(EPlotChartWindow*)> hook) { hooks().closed = std::move(hook); }
void plChartWindowClosed(EPlotChartWindow* chart) {
  if (hooks().closed && chart) hooks().closed(chart);
}
