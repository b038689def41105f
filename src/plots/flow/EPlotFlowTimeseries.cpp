/*
 * Draws flow against time for the selected feature objects, rebuilding the whole chart on
 * construction, on a selection or data change and after the options page. Update tries points, arc
 * groups, arcs and polygons in turn, and UseObjects hands the first kind that has a selection to
 * BuildSeries. BuildSeries gives every plotted object four consecutive subsets, so data, labels,
 * colours and the shown list all depend on the same object * 4 + series numbering. The selection
 * and the flows come from the installed flow sources; the show flags decide which subsets are
 * visible.
 */
#include "plots/flow/EPlotFlowTimeseries.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>

#include "base/text/FormatReal.h"
#include "plots/flow/FlowPlotLook.h"
#include "plots/widget/PlotData.h"

namespace {

struct KindText {
  const char* word;
  const char* one;
  const char* several;
};
// The kind's value is the index, so the rows must stay in the order of plFeatureKind: Arc is 2 and
// finds "ARC".
const KindText& textOf(plFeatureKind kind) {
  static const std::array<KindText, 4> texts = {{{"POINT", "Point Id: ", "Number of Selected Points: "},
                                                 {"ARCGROUP", "Arc Group Id: ", "Number of Selected Arc Groups: "},
                                                 {"ARC", "Arc Id: ", "Number of Selected Arcs: "},
                                                 {"POLY", "Polygon Id: ", "Number of Selected Polygons: "}}};
  return texts[std::size_t(kind)];
}

// The subsets of one object: computed, upper, lower, observed.
enum { kComputed, kUpper, kLower, kObserved, kPerObject };

struct SubsetLook {
  const char* label;
  int colour, lineType, pointType;  // lineType 0: the chart's default
};
// Indexed by the enum above, so a series added or moved there needs its row here in the same
// place.
constexpr SubsetLook kLooks[kPerObject] = {
    {"Computed Flow", 15, 0, 0}, {"Upper Interval", 1, -1, 1}, {"Lower Interval", 1, -1, 1}, {"Observed Flow", 1, 0, 3}};

using PointList = std::vector<std::pair<double, double>>;

// from_chars does not skip blanks itself, so leading ones are stepped over first: "  12.5" gives
// 12.5. Text that does not begin with a number leaves the value at 0.
double timeOf(const std::string& text) {
  double value = 0.0;
  const char* begin = text.data();
  while (begin < text.data() + text.size() && *begin == ' ') ++begin;
  std::from_chars(begin, text.data() + text.size(), value);
  return value;
}

}  // namespace

std::string plFeatureFlowKey(const std::string& guid, plFeatureKind kind, int id, double x, double y) {
  const auto coordinate = [](double v) { return ouFormatReal(v, -1, 15, 0); };
  return guid + " " + textOf(kind).word + " " + std::to_string(id) + " " + coordinate(x) + " " + coordinate(y);
}

EPlotFlowTimeseries::EPlotFlowTimeseries(int kind, const std::string& title) : EPlot(kind, title) {
  // A virtual call made while constructing would not reach a further derived class; the qualified
  // name makes that plain. The show flags that Update reads already hold their defaults here.
  EPlotFlowTimeseries::InitChart();
}

EPlotFlowTimeseries::EPlotFlowTimeseries(int kind, const std::string& title, int plotId, void* parentWindow,
                                         int controlId)
    : EPlot(kind, title, plotId, parentWindow, controlId) {
  EPlotFlowTimeseries::InitChart();
}

EPlotFlowTimeseries::~EPlotFlowTimeseries() = default;

void EPlotFlowTimeseries::SelectPoint(int index) {
  if (index == -1) Update();
}

void EPlotFlowTimeseries::OnDataChanged(const plChangeFlags&, void*) { Update(); }

bool EPlotFlowTimeseries::InitChart() {
  SetIntProperty(2617, 0);
  SetIntProperty(2435, 0);
  SetYAxisTitle("Flow");
  SetXAxisTitle("Time");
  SetTitle("Flow vs. Time");
  SetMenuItems(-5);
  Update();
  return true;
}

void EPlotFlowTimeseries::EditPlotData() {
  plRunFlowDataOptions(*this);
  Update();
}

void EPlotFlowTimeseries::Update() {
  // Empty data goes in first, so curves of an earlier selection do not stay when nothing is
  // selected now or BuildSeries returns early.
  EPlotSeriesData().Apply(ChartWindow());
  std::vector<int> shown;
  // The || stops at the first kind with a selection: with two points and one arc selected, only
  // the points are plotted.
  const bool any = UsePoints(shown) || UseArcGroups(shown) || UseArcs(shown) || UsePolygons(shown);
  SetShownSubsets(any ? shown : std::vector<int>{});
  Legend().SetLocation(true, -1);
  ApplyLegendEntries();
  Redraw();
}

bool EPlotFlowTimeseries::UseObjects(plFeatureKind kind, std::vector<int>& shown) {
  plFeatureSelection selection;
  if (!plFlowSources().SelectedFeatures(kind, selection) || selection.objects.empty()) return false;
  const KindText& text = textOf(kind);
  // Counts the full selection, not the plotted part: seven selected points read "Number of
  // Selected Points: 7" while five are drawn.
  const std::string subtitle = selection.objects.size() == 1
                                   ? text.one + std::to_string(selection.objects.front().id)
                                   : text.several + std::to_string(selection.objects.size());
  BuildSeries(kind, selection, subtitle, shown);
  return true;
}

void EPlotFlowTimeseries::BuildSeries(plFeatureKind kind, const plFeatureSelection& selection,
                                      const std::string& subtitle, std::vector<int>& shown) {
  const std::size_t used = std::min<std::size_t>(selection.objects.size(), PL_FLOW_OBJECTS);
  if (!selection.hasAttributes) return;
  // A skipped object keeps four empty lists, and with them its subset numbers, so f stays the same
  // index in the selection, the lists and the chart.
  std::vector<std::array<PointList, kPerObject>> lists(used);
  for (std::size_t f = 0; f < used; ++f) {
    const plFlowFeature& object = selection.objects[f];
    // An object without a row has no type: like "NONE", it gets no series.
    if (!object.hasRow || object.type.empty() || object.type == "NONE" || object.type == "obs. pt") continue;
    plTimedFlows flows;
    if (obGetComputedFeatureFlows(plFeatureFlowKey(selection.coverageGuid, kind, object.id, object.x, object.y),
                                  flows)) {
      // The map sorts by numeric time, which text order would not do ("10" before "9"), and keeps
      // the last flow when a time occurs twice.
      std::map<double, double> byTime;
      for (const auto& [time, flow] : flows) byTime[timeOf(time)] = flow;
      lists[f][kComputed].assign(byTime.begin(), byTime.end());
    }
    if (selection.transientObservedFlow && object.observedSeries != -1) {
      std::vector<double> times, values;
      obGetObservedFlowSeries(object.observedSeries, times, values);
      for (std::size_t i = 0; i < times.size() && i < values.size(); ++i) {
        // The interval is a half width: an observed flow of 10 with interval 2 gives 12 above and
        // 8 below.
        lists[f][kUpper].emplace_back(times[i], values[i] + object.observedInterval);
        lists[f][kLower].emplace_back(times[i], values[i] - object.observedInterval);
        lists[f][kObserved].emplace_back(times[i], values[i]);
      }
    }
  }
  // All subsets share one point count, that of the longest list: 12 computed and 5 observed points
  // size the data for 12.
  std::size_t longest = 0;
  for (const auto& object : lists)
    for (const PointList& list : object) longest = std::max(longest, list.size());
  EPlotSeriesData data;
  data.SetSize(int(used) * kPerObject, int(longest), 0);
  const double reference = plFlowSources().SolutionReferenceTime();
  if (reference != PLOT_NO_TIME) data.referenceTime = reference;
  std::vector<int> lineTypes, pointTypes;
  for (std::size_t f = 0; f < used; ++f)
    for (int s = 0; s < kPerObject; ++s) {
      // Object 2's observed flow, for example, is subset 2 * 4 + 3 = 11.
      const int subset = int(f) * kPerObject + s;
      data.SetSubsetLabel(subset, kLooks[s].label);
      data.SetSubsetColor(subset, plStandardColour(kLooks[s].colour));
      lineTypes.push_back(kLooks[s].lineType);
      pointTypes.push_back(kLooks[s].pointType);
      const PointList& list = lists[f][std::size_t(s)];
      for (std::size_t p = 0; p < list.size(); ++p) data.SetXY(subset, int(p), list[p].first, list[p].second);
    }
  // All four series are in the data whatever the flags say; the flags only pick the numbers to
  // show. For object 1, show = {1, 0, 1} gives 4, 5 and 6, as the third flag covers both edges of
  // the band.
  for (std::size_t f = 0; f < used; ++f) {
    const int base = int(f) * kPerObject;
    if (show[0]) shown.push_back(base + kComputed);
    if (show[1]) shown.push_back(base + kObserved);
    if (show[2]) shown.push_back(base + kUpper), shown.push_back(base + kLower);
  }
  SetSubTitle(subtitle);
  data.Apply(ChartWindow());
  SetSubsetCodes3270(lineTypes);
  SetSubsetCodes3271(pointTypes);
}

void EPlotFlowTimeseries::SetFonts() {
  for (int property : {2621, 3200, 2435}) SetIntProperty(property, 0);
  SetTitle("Flow vs. Time");
  SetYAxisTitle("Flow");
  SetXAxisTitle("Time");
  BuildMenu(0);
  // Fixed sample data that needs no selection: one computed curve and two band edges 4 apart, at
  // times 0 to 250 in steps of 50.
  EPlotSeriesData data;
  data.SetSize(3, 6, 0);
  const double y[3][6] = {
      {11, 13, 16, 18, 20, 21}, {11.5, 12.5, 14, 15.5, 16.5, 17}, {15.5, 16.5, 18, 19.5, 20.5, 21}};
  for (int s = 0; s < 3; ++s)
    for (int p = 0; p < 6; ++p) data.SetXY(s, p, 50.0 * p, y[s][p]);
  const int colours[3] = {16, 1, 1};
  for (int s = 0; s < 3; ++s) data.SetSubsetColor(s, plStandardColour(colours[s]));
  data.Apply(ChartWindow());
  for (int s : {1, 2}) SetSubsetCode3270(s, -1), SetSubsetCode3271(s, 1);
}
