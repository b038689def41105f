#include "plots/factory/EPlotDataSet1DReach.h"

#include <algorithm>

#include "plots/factory/EPlotDataSetTimeseries.h"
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

EPlotDataSet1DReach::EPlotDataSet1DReach(int kind, const std::string& title) : EPlot(kind, title) { InitChart(); }

EPlotDataSet1DReach::EPlotDataSet1DReach(int kind, const std::string& title, int plotId, void* hostWindow,
                                         int controlId)
    : EPlot(kind, title, plotId, hostWindow, controlId) {
  InitChart();
}

EPlotDataSet1DReach::~EPlotDataSet1DReach() = default;

void EPlotDataSet1DReach::SelectPoint(int index) {
  if (index == -1) Update();
}

std::string EPlotDataSet1DReach::GetTypeName() const { return "Data Set 1D Reach"; }
void EPlotDataSet1DReach::EditPlotData() { Update(); }
void EPlotDataSet1DReach::OnDataChanged(const plChangeFlags&, void*) { Update(); }
void EPlotDataSet1DReach::SetFonts() { plShowDataSetPlotSample(*this, kTitle, "Distance"); }

bool EPlotDataSet1DReach::InitChart() {
  plInitDataSetPlot(*this, kTitle, "Distance");
  Update();
  return true;
}

void EPlotDataSet1DReach::Update() {
  const std::optional<plReachSeries> reaches = source() ? source()() : std::nullopt;
  if (!reaches || !Chart()) return;
  const std::size_t r = std::min({reaches->labels.size(), reaches->x.size(), reaches->y.size(), kMostSubsets});
  EPlotData data;
  data.SetSize(static_cast<int>(r), reaches->points, 0);
  for (std::size_t i = 0; i < r; ++i) {
    for (std::size_t j = 0; j < reaches->x[i].size() && j < reaches->y[i].size(); ++j)
      data.SetXY(int(i), int(j), reaches->x[i][j], reaches->y[i][j]);
    data.SetSubsetLabel(int(i), reaches->labels[i]);
  }
  plShowDataSetSeries(*this, data);
}
