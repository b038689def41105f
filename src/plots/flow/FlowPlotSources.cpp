/*
 * Keeps the one installed sources object and forwards the flow plots' requests to it.
 */
#include "plots/flow/FlowPlotSources.h"

#include "plots/series/XYSeries.h"
#include "plots/widget/PlotData.h"

namespace {
std::unique_ptr<EFlowPlotSources>& installed() {
  static std::unique_ptr<EFlowPlotSources> sources = std::make_unique<EFlowPlotSources>();
  return sources;
}
}  // namespace

double EFlowPlotSources::SolutionReferenceTime() const { return PLOT_NO_TIME; }

void plSetFlowPlotSources(std::unique_ptr<EFlowPlotSources> sources) {
  // Null installs the default object, so plFlowSources can always dereference. Replacing destroys
  // the old object, so references obtained earlier must not be kept.
  installed() = sources ? std::move(sources) : std::make_unique<EFlowPlotSources>();
}

EFlowPlotSources& plFlowSources() { return *installed(); }

void mfLoadCCFData() { plFlowSources().LoadCCFData(); }

bool obGetComputedFeatureFlows(const std::string& key, plTimedFlows& flows) {
  // Filled separately so that a failed lookup leaves the caller's flows unchanged.
  plTimedFlows found;
  if (!plFlowSources().ComputedFeatureFlows(key, found)) return false;
  flows = std::move(found);
  return true;
}

void obGetObservedFlowSeries(int series, std::vector<double>& times, std::vector<double>& values) {
  xyGetXValues(series, times);
  xyGetYValues(series, values);
}
