/*
 * Keeps the list of open plots and passes closing, selection and data-change requests on to them.
 * Windows are matched to plots through FindByWindow, which both the close callback and the chart
 * events rely on. The list and the gesture state are single shared objects, made on first use.
 */
#include "plots/widget/PlotList.h"

#include <algorithm>

namespace {
constexpr char kAllPlots[] = "Plots All";
}

EPlotList& plPlotList() {
  static EPlotList list;
  return list;
}

EPlot* EPlotList::FindByWindow(EPlotChartWindow* window) const {
  if (m_plots.empty()) return nullptr;
  if (!window) window = wnGetActivePlotChart();
  if (!window) return nullptr;
  for (EPlot* plot : m_plots)
    if (plot->ChartWindow() == window) return plot;
  return nullptr;
}

void EPlotList::Remove(EPlotChartWindow* window) {
  // Null is compared like any other value here, so it removes the plots that have no chart window,
  // not the active one.
  std::erase_if(m_plots, [window](const EPlot* plot) { return plot->ChartWindow() == window; });
}

void EPlotList::Remove(EPlot* plot) { std::erase(m_plots, plot); }

void EPlotList::CloseByType(const std::string& typeName) {
  // Closing a window deletes its plot, which edits the list: walk a copy, skipping plots gone.
  const std::vector<EPlot*> plots = m_plots;
  for (EPlot* plot : plots) {
    // Only the pointer is compared, because the plot behind it may already be deleted.
    if (std::find(m_plots.begin(), m_plots.end(), plot) == m_plots.end()) continue;
    if (typeName == kAllPlots || plot->GetTypeName() == typeName) plCloseChartWindow(plot->ChartWindow());
  }
}

void plCloseAllPlots(const std::string& typeName) {
  plPlotList().CloseByType(typeName);
  // The counter restarts only after the close requests have gone out.
  if (typeName == kAllPlots) plPlotList().counter = 0;
}

void plRegisterCloseHandler(bool skip) {
  if (skip) return;
  // A window without a plot gives null, and deleting null does nothing.
  wnSetPlotCloseCallback([](EPlotChartWindow* window) { delete plPlotList().FindByWindow(window); });
}

void plSelectPointAll(int index) {
  const std::vector<EPlot*> plots = plPlotList().Plots();
  for (EPlot* plot : plots) plot->SelectPoint(index);
}

void NotifyPlotsSelectionChanged(int index) { plSelectPointAll(index); }

bool plChangeFlagsOf(int code, plChangeFlags* flags) {
  // Cleared first, so a refused code leaves no bits set.
  flags->reset();
  if (code >= 0 && code <= 34) {
    flags->set(static_cast<std::size_t>(code));
  } else if (code == 35) {
    for (std::size_t bit = 0; bit <= 25; ++bit) flags->set(bit);
    flags->set(35);
  } else if (code >= 37 && code <= 41) {
    // Code 39 gives first = 4 and so sets bits 4 and 5.
    const std::size_t first = 2 * static_cast<std::size_t>(code - 37);
    flags->set(first);
    flags->set(first + 1);
  } else {
    return false;
  }
  return true;
}

bool plNotifyChanged(int code, void* argument) {
  plChangeFlags flags;
  if (!plChangeFlagsOf(code, &flags)) return false;
  const std::vector<EPlot*> plots = plPlotList().Plots();
  for (EPlot* plot : plots) plot->OnDataChanged(flags, argument);
  return true;
}

bool NotifyPlotsDataChanged(int code, void* argument) { return plNotifyChanged(code, argument); }

int plHandleChartEvent(int code, EPlotChartWindow* window) {
  EPlot* plot = plPlotList().FindByWindow(window);
  // An event from a chart without a plot is answered with 0.
  return plot ? plot->HandleChartEvent(code) : 0;
}

plInteraction& plInteractionState() {
  static plInteraction state;
  return state;
}

// Assigning a fresh state also drops the owner pointer, so it cannot outlast the plot it named.
void plResetInteraction() { plInteractionState() = plInteraction{}; }
