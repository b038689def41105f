#include "plots/factory/EPlotDataSetTimeseries.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/shell/CurrentModule.h"
#include "plots/widget/PlotData.h"
#include "wingui/draw/Colors.h"

namespace {

constexpr std::size_t kMostSubsets = 5;
constexpr char kTitle[] = "Active Data Set Time Series";

std::map<int, plItemSeriesSource>& sources() {
  static std::map<int, plItemSeriesSource> s;
  return s;
}

}  // namespace

void plSetToolSeriesSource(int toolId, plItemSeriesSource source) {
  if (source)
    sources()[toolId] = std::move(source);
  else
    sources().erase(toolId);
}

EPlotDataSetTimeseries::EPlotDataSetTimeseries(int kind, const std::string& title) : EPlot(kind, title) {
  InitChart();
}

EPlotDataSetTimeseries::EPlotDataSetTimeseries(int kind, const std::string& title, int plotId, void* hostWindow,
                                               int controlId)
    : EPlot(kind, title, plotId, hostWindow, controlId) {
  InitChart();
}

EPlotDataSetTimeseries::~EPlotDataSetTimeseries() = default;

void EPlotDataSetTimeseries::SelectPoint(int index) {
  if (index == -1) Update();
}

std::string EPlotDataSetTimeseries::GetTypeName() const { return "Data Set Time Series"; }
void EPlotDataSetTimeseries::EditPlotData() { Update(); }
void EPlotDataSetTimeseries::OnDataChanged(const plChangeFlags&, void*) { Update(); }

void plInitDataSetPlot(EPlot& plot, const char* title, const char* xTitle) {
  plot.SetIntProperty(2435, 0);
  plot.SetYAxisTitle("Value");
  plot.SetXAxisTitle(xTitle);
  plot.SetTitle(title);
  plot.BuildMenu(PLOT_MENU_ALL & ~(PLOT_MENU_DATA | PLOT_MENU_AXIS_TITLES));
}

void plShowDataSetSeries(EPlot& plot, const EPlotData& data) {
  plot.SetSubTitle(data.subsets == 1 ? data.subsetLabels.front() : std::string());
  data.Apply(plot.ChartWindow());
  plot.Legend().SetLocation(true, 0);
  plot.ApplyLegendEntries();
  plot.Redraw();
}

bool EPlotDataSetTimeseries::InitChart() {
  plInitDataSetPlot(*this, kTitle, "Time");
  Update();
  return true;
}

void plShowDataSetPlotSample(EPlot& plot, const char* title, const char* xTitle) {
  for (int property : {2621, 3200, 2435}) plot.SetIntProperty(property, 0);
  plot.SetTitle(title);
  plot.SetYAxisTitle("Value");
  plot.SetXAxisTitle(xTitle);
  plot.BuildMenu(0);
  EPlotData sample;
  sample.SetSize(2, 6, 0);
  const double first[] = {11, 13, 16, 18, 20, 21}, second[] = {11.5, 12.5, 14, 15.5, 16.5, 17};
  for (int j = 0; j < 6; ++j) {
    sample.SetXY(0, j, 50.0 * j, first[j]);
    sample.SetXY(1, j, 50.0 * j, second[j]);
  }
  for (const auto [subset, standard] : {std::pair{0, 7}, {1, 14}}) {
    drColor c;
    drGetStandardColor(standard, &c);
    sample.SetSubsetColor(subset, drColorToRGB(c));
  }
  sample.Apply(plot.ChartWindow());
}

void EPlotDataSetTimeseries::SetFonts() { plShowDataSetPlotSample(*this, kTitle, "Time"); }

void EPlotDataSetTimeseries::Update() {
  const auto it = sources().find(tnGetCurrentTool());
  if (it == sources().end() || !Chart()) return;
  const plItemSeries series = it->second();
  const std::size_t n = std::min({series.labels.size(), series.values.size(), kMostSubsets});
  const int steps = static_cast<int>(series.times.size());
  EPlotData data;
  data.SetSize(static_cast<int>(n), steps, 0);
  for (std::size_t k = 0; k < n; ++k) {
    for (int j = 0; j < steps && std::size_t(j) < series.values[k].size(); ++j)
      data.SetXY(int(k), j, series.times[std::size_t(j)], series.values[k][std::size_t(j)]);
    data.SetSubsetLabel(int(k), series.labels[k]);
  }
  plShowDataSetSeries(*this, data);
}
