/*
 * Charts the reaches that a replaceable callback supplies. plSetReachSource keeps the callback in
 * one process-wide slot shared by the plots of this class, and Update calls it, copies at most
 * five reaches into an EPlotData and passes that to ShowSeries. Until a source is set, Update
 * returns without touching the chart.
 */
#include "plots/factory/EPlotDataSet1DReach.h"

#include <algorithm>
#include <utility>

#include "plots/widget/PlotData.h"

namespace {

constexpr std::size_t kMostSubsets = 5;
constexpr char kTitle[] = "Active Data Set 1D Reach";

plReachSource& source() {
  static plReachSource s;
  return s;
}

}  // namespace

void plSetReachSource(plReachSource s) { source() = std::move(s); }

EPlotDataSet1DReach::EPlotDataSet1DReach(int kind, const std::string& title)
    : EPlotActiveDataSet(kind, title, kTitle, "Distance") {
  InitChart();
}

EPlotDataSet1DReach::EPlotDataSet1DReach(int kind, const std::string& title, int plotId, void* hostWindow,
                                         int controlId)
    : EPlotActiveDataSet(kind, title, plotId, hostWindow, controlId, kTitle, "Distance") {
  InitChart();
}

EPlotDataSet1DReach::~EPlotDataSet1DReach() = default;

std::string EPlotDataSet1DReach::GetTypeName() const { return "Data Set 1D Reach"; }

void EPlotDataSet1DReach::Update() {
  // Calling an empty std::function throws, so the slot is tested before it is called.
  const std::optional<plReachSeries> reaches = source() ? source()() : std::nullopt;
  if (!reaches || !Chart()) return;
  // The shortest list decides: 7 labels, 7 x lists and 4 y lists give min(7, 7, 4, 5) = 4 subsets.
  const std::size_t r = std::min({reaches->labels.size(), reaches->x.size(), reaches->y.size(), kMostSubsets});
  EPlotData data;
  data.SetSize(static_cast<int>(r), reaches->points, 0);
  for (std::size_t i = 0; i < r; ++i) {
    for (std::size_t j = 0; j < reaches->x[i].size() && j < reaches->y[i].size(); ++j)
      data.SetXY(int(i), int(j), reaches->x[i][j], reaches->y[i][j]);
    data.SetSubsetLabel(int(i), reaches->labels[i]);
  }
  ShowSeries(data);
}
