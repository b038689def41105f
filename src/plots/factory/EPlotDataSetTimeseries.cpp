/*
 * Charts the active dataset over time at the items selected with the current tool. A process-wide
 * map ties each tool id to a callback; Update looks up the current tool, calls its source and
 * copies at most five items into an EPlotData for ShowSeries. A tool without an entry leaves the
 * chart unchanged.
 */
#include "plots/factory/EPlotDataSetTimeseries.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/shell/CurrentModule.h"
#include "plots/widget/PlotData.h"

namespace {

constexpr std::size_t kEPlotDataSetTimeseriesMostSubsets = 5;
constexpr char kEPlotDataSetTimeseriesTitle[] = "Active Data Set Time Series";

std::map<int, plItemSeriesSource>& sources() {
  static std::map<int, plItemSeriesSource> s;
  return s;
}

}  // namespace

void plSetToolSeriesSource(int toolId, plItemSeriesSource source) {
  // An empty source removes the entry, so the map holds callable sources only and Update can call
  // what it finds without a test.
  if (source)
    sources()[toolId] = std::move(source);
  else
    sources().erase(toolId);
}

EPlotDataSetTimeseries::EPlotDataSetTimeseries(int kind, const std::string& title)
    : EPlotActiveDataSet(kind, title, kEPlotDataSetTimeseriesTitle, "Time") {
  InitChart();
}

EPlotDataSetTimeseries::EPlotDataSetTimeseries(int kind, const std::string& title, int plotId, void* hostWindow,
                                               int controlId)
    : EPlotActiveDataSet(kind, title, plotId, hostWindow, controlId, kEPlotDataSetTimeseriesTitle, "Time") {
  InitChart();
}

EPlotDataSetTimeseries::~EPlotDataSetTimeseries() = default;

std::string EPlotDataSetTimeseries::GetTypeName() const { return "Data Set Time Series"; }

void EPlotDataSetTimeseries::Update() {
  const auto it = sources().find(tnGetCurrentTool());
  if (it == sources().end() || !Chart()) return;
  const plItemSeries series = it->second();
  const std::size_t n = std::min({series.labels.size(), series.values.size(), kEPlotDataSetTimeseriesMostSubsets});
  const int steps = static_cast<int>(series.times.size());
  EPlotData data;
  data.SetSize(static_cast<int>(n), steps, 0);
  for (std::size_t k = 0; k < n; ++k) {
    // The items share one list of times; a value row shorter than it ends its copy early instead
    // of being read past its end.
    for (int j = 0; j < steps && std::size_t(j) < series.values[k].size(); ++j)
      data.SetXY(int(k), j, series.times[std::size_t(j)], series.values[k][std::size_t(j)]);
    data.SetSubsetLabel(int(k), series.labels[k]);
  }
  ShowSeries(data);
}
