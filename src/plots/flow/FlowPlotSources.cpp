#include "plots/flow/FlowPlotSources.h"

#include "plots/widget/PlotData.h"

namespace {
std::unique_ptr<EFlowPlotSources>& installed() {
  static std::unique_ptr<EFlowPlotSources> sources = std::make_unique<EFlowPlotSources>();
  return sources;
}
}  // namespace

double EFlowPlotSources::SolutionReferenceTime() const { return PLOT_NO_TIME; }

void plSetFlowPlotSources(std::unique_ptr<EFlowPlotSources> sources) {
  installed() = sources ? std::move(sources) : std::make_unique<EFlowPlotSources>();
}

EFlowPlotSources& plFlowSources() { return *installed(); }
