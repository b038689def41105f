/*
 * Builds and refreshes charts that set computed values or errors against observations, choosing
 * the kind of chart by comparing typeName with fixed strings. The constructors reset the members
 * first, because the chart's setup already depends on the type. Data changes arrive as flags in
 * OnDataChanged, which decides whether a rebuild is due, holds it back while updates are nested,
 * and then runs BuildPlot and Redraw. Clicks go the other way: a data point hit on a scatter plot
 * selects its observation point.
 */
#include "plots/observe/EPlotObserve.h"

#include "base/Messages.h"
#include "plots/widget/ChartModel.h"
#include "plots/widget/PlotData.h"
#include "wingui/draw/Attributes.h"

namespace {

constexpr int kAnnotationMode = 3090, kSelectedPoint = 2618, kShownSubsets = 3080;
constexpr int kScatterAnnotationMode = 2;
constexpr uint32_t kDialogFace = 0xF0F0F0;  // the light grey of dialog faces
constexpr uint32_t kLightGrey = 0xC0C0C0;

bool isScatter(const std::string& t) {
  return t == "Plot Computed" || t == "Plot Computed_WT" || t == "Plot Residual" || t == "Plot Residual_WT";
}

struct Titles {
  const char* type;
  const char* title;
  const char* y;
  const char* x;
};
// The y title stands before the x title. "Plot Summary" has no row because SetDefaultTitles deals
// with it before searching here.
constexpr Titles kTitles[] = {
    {"Plot Computed", "Computed vs. Observed Values", "Computed", "Observed"},
    {"Plot Computed_WT", "Computed vs. Observed Values (Weighted)", "Computed (Weighted)", "Observed (Weighted)"},
    {"Plot Residual", "Residual vs. Observed Values", "Residual", "Observed"},
    {"Plot Residual_WT", "Residual vs. Observed Values (Weighted)", "Residual (Weighted)", "Observed (Weighted)"},
    {"Plot Simulation", "Error vs. Simulation", "Error", "Simulation"},
    {"Plot Timestep", "Error vs. Time Step", "Error", "Time"},
    {"Plot Timeseries", "Time Series", "Value", "Time"},
};

const char* const kSummaryLabels[] = {"Mean Error:", "Mean Abs. Error:", "Root Mean Sq. Error:"};

}  // namespace

EPlotObserve::EPlotObserve(int kind, const std::string& title, const std::string& type) : EPlot(kind, title) {
  Init(type);
  // A virtual call in a constructor does not reach a derived class's override; naming the class
  // makes that plain.
  EPlotObserve::InitChart();
}

EPlotObserve::EPlotObserve(int kind, const std::string& title, int plotId, void* parentWindow, int controlId,
                           const std::string& type)
    : EPlot(kind, title, plotId, parentWindow, controlId) {
  Init(type);
  EPlotObserve::InitChart();
}

EPlotObserve::~EPlotObserve() = default;

void EPlotObserve::Init(const std::string& type) {
  summaryAllTimes = activeSolutionOnly = false;
  showMeanAbsError = showMeanError = showRmsError = showIntervals = showObserved = false;
  rebuildPending = allMeasurements = false;
  // Listening from the start, with updateDepth at 0, lets the first data change rebuild at once.
  listening = true;
  coverage = nullptr;
  coverageName.clear(), measurementName.clear();
  timeRangeMax = timeRangeMin = 0.0;
  objectKind = 0, measurementIndex = -1, updateDepth = 0, statsPerSolution = 0;
  solutionNames.clear(), observationTimes.clear(), observationArcs.clear(), observationPoints.clear();
  arcSelection.clear(), pointSelection.clear();
  typeName = type;
}

bool EPlotObserve::InitChart() {
  if (isScatter(typeName)) {
    SetIntProperty(kAnnotationMode, kScatterAnnotationMode);
  } else if (typeName == "Plot Summary") {
    SetIntProperty(PLOT_METHOD, PLOT_METHOD_BAR);  // this chart draws the summary's bars by its method
    SetIntProperty(3029, 3);
    for (int i = 0; i < 3; ++i) SetSubsetLabel(i, kSummaryLabels[i]);
    SetIntProperty(3355, 1);
    SetIntProperty(2320, int(kDialogFace));
    SetIntProperty(2340, int(kLightGrey));
    SetIntProperty(2335, 0);
    SetTitle("Error Summary");
    SetSubTitle("");
    SetXAxisTitle("");
    SetYAxisTitle("");
    for (int property : {2435, 2185, 2621}) SetIntProperty(property, 0);
  } else if (typeName == "Plot Simulation") {
    SetUnitFactors();
  }
  BuildDefaultMenu();
  return ChartWindow() != nullptr;
}

void EPlotObserve::SetDefaultTitles() {
  if (typeName == "Plot Summary") {
    SetTitle("Error Summary");
    for (int i = 0; i < 3; ++i) SetSubsetLabel(i, kSummaryLabels[i]);
    return;
  }
  // A type without a row keeps the titles it has.
  for (const Titles& t : kTitles) {
    if (typeName != t.type) continue;
    SetTitle(t.title);
    SetYAxisTitle(t.y);
    SetXAxisTitle(t.x);
  }
}

// The test is on the annotation mode that InitChart sets for scatter types, not on the type name.
// An index of -1 leaves the marked point as it is.
void EPlotObserve::SelectPoint(int index) {
  if (GetIntProperty(kAnnotationMode) != kScatterAnnotationMode || index == -1) return;
  SetIntProperty(kSelectedPoint, index);
  Redraw();
}

void EPlotObserve::AfterMenuCommand() {
  AdjustZoom();
  DrawReferenceLine();
}

void EPlotObserve::BuildPlot() {
  if (isScatter(typeName)) {
    BuildScatterPlot();
  } else if (typeName == "Plot Simulation") {
    BuildSimulationPlot();
  } else if (typeName == "Plot Timestep") {
    // The same vector is passed for each solution, and this has to finish before the plot is built
    // from it.
    for (const std::string& name : solutionNames)
      obGetObservationTimes(observationTimes, coverage, measurementIndex, name, objectKind, true);
    BuildTimestepPlot();
  } else if (typeName == "Plot Summary") {
    BuildSummaryPlot();
  } else if (typeName == "Plot Timeseries") {
    if (measurementName == OB_ALL_MEASUREMENTS)
      BuildAllMeasurementsPlot();
    else
      BuildTimeSeriesPlot();
  }
  BuildLegendEntries();
  int location = 1;
  const bool shown = GetObservePlotLegendMode(typeName, &location);
  Legend().SetLocation(shown, location);
  // Runs at every build, so for the types it knows it replaces titles changed since the last one.
  SetDefaultTitles();
  SetIntProperty(2931, 0);
  SetIntProperty(2936, 0);
  AdjustZoom();
  DrawReferenceLine();
}

void EPlotObserve::OnDataChanged(const plChangeFlags& flags, void*) {
  if (flags[29])
    listening = false;
  else if (flags[30])
    listening = true;
  if (flags[33])
    listening = false;
  else if (flags[34])
    listening = true;
  // While paused, the call ends before the nesting flags and the refresh checks, so nothing in it
  // marks a rebuild as pending.
  if (!listening) return;
  // Flag 31 opens a group of updates and flag 32 closes it. An unmatched close must not take the
  // depth below 0, because a rebuild needs it to be exactly 0.
  if (flags[31])
    ++updateDepth;
  else if (flags[32] && updateDepth > 0)
    --updateDepth;
  bool rebuild = false;
  if (isScatter(typeName))
    rebuild = RefreshComputed(flags);
  else if (typeName == "Plot Simulation")
    rebuild = RefreshSimulation(flags);
  else if (typeName == "Plot Timestep")
    rebuild = RefreshTimestep(flags);
  else if (typeName == "Plot Summary")
    rebuild = RefreshSummary(flags);
  else if (typeName == "Plot Timeseries")
    rebuild = RefreshTimeseries(flags);
  // The need for a rebuild is remembered across calls. If a change inside a group asks for one at
  // depth 1, the closing call rebuilds at depth 0 even when its own flags ask for nothing.
  if (rebuild) rebuildPending = true;
  if (updateDepth != 0 || !rebuildPending) return;
  utWaitCursor(1);
  rebuildPending = false;
  // Flag 26 keeps the current scale properties through the rebuild; otherwise both are set to 0
  // first.
  if (!flags[26]) {
    SetIntProperty(PLOT_X_SCALE, 0);
    SetIntProperty(PLOT_Y_SCALE, 0);
  }
  BuildPlot();
  Redraw();
  utWaitCursor(0);
}

void EPlotObserve::OnClick(int, int, double, double, bool* drag, bool* line) {
  *drag = *line = false;
  if (!isScatter(typeName)) return;
  const std::vector<int> spot = GetIntArray(PLOT_HOT_SPOT);
  constexpr int kDataPoint = 5;
  // Elements 4 and 5 are read, so fewer than six means no usable hit.
  if (spot.size() < 6 || spot[4] != kDataPoint) return;
  obServices().ClearPointSelection();
  // An empty list has to stop here, as the remainder below would divide by zero.
  if (observationPoints.empty()) return;
  // Indexes past the end wrap round: with 10 points, 23 gives point 3. Negative ones give point 0.
  const std::size_t at = std::size_t(spot[5] < 0 ? 0 : spot[5]) % observationPoints.size();
  obServices().SelectPoint(observationPoints[at]);
  obServices().RefreshDisplay();
}

void EPlotObserve::GetData(std::vector<std::vector<double>>& x, std::vector<std::vector<double>>& y) {
  x.clear(), y.clear();
  const int subsets = GetIntProperty(PLOT_NUM_SUBSETS), points = GetIntProperty(PLOT_NUM_POINTS);
  const std::vector<double> xs = GetDoubleArray(PLOT_X_VALUES), ys = GetDoubleArray(PLOT_Y_VALUES);
  std::vector<int> reported;
  // These two types report only the subsets on display, the others report all of them.
  if (typeName == "Plot Timestep" || typeName == "Plot Simulation") {
    reported = GetIntArray(kShownSubsets);
  } else {
    for (int s = 0; s < subsets; ++s) reported.push_back(s);
  }
  for (int s : reported) {
    if (s < 0 || s >= subsets) continue;
    std::vector<double> sx, sy;
    for (int p = 0; p < points; ++p) {
      // Values lie subset after subset: with 10 points each, point 3 of subset 2 is at 23. Missing
      // values become 0.0, so each row keeps its full number of points.
      const std::size_t i = std::size_t(s) * std::size_t(points) + std::size_t(p);
      sx.push_back(i < xs.size() ? xs[i] : 0.0);
      sy.push_back(i < ys.size() ? ys[i] : 0.0);
    }
    x.push_back(std::move(sx));
    y.push_back(std::move(sy));
  }
}

void EPlotObserve::GetSubsetLabels(std::vector<std::string>& labels) {
  EPlot::GetSubsetLabels(labels);
  if (typeName != "Plot Timestep") return;
  const std::vector<std::string> base = labels;
  labels.clear();
  for (int s : GetIntArray(kShownSubsets)) {
    // The base labels repeat in threes, so subset 4 takes label 1. The space added below separates
    // the label from the solution name.
    const std::size_t k = std::size_t(s < 0 ? 0 : s) % 3;
    labels.push_back((k < base.size() ? base[k] : std::string()) + " ");
  }
  for (std::size_t a = 0; a < solutionNames.size(); ++a)
    for (int i = 0; i < statsPerSolution; ++i) {
      // Labels run solution by solution: with 2 statistics each, solution 1 owns labels 2 and 3.
      // The check below guards against fewer shown subsets than that.
      const std::size_t at = std::size_t(i) + std::size_t(statsPerSolution) * a;
      if (at < labels.size()) labels[at] += solutionNames[a];
    }
}

namespace {
plObservationDataEditor& dataEditor() {
  // A static inside the function is created on first use, so an editor can be set even during
  // static initialisation.
  static plObservationDataEditor editor;
  return editor;
}
}  // namespace

// Replaces any earlier editor; an empty one turns EditPlotData into a no-op.
void plSetObservationDataEditor(plObservationDataEditor editor) { dataEditor() = std::move(editor); }

void EPlotObserve::EditPlotData() {
  coveragerec* found = obFindCoverage(coverageName);
  if (!found || !dataEditor()) return;  // the plot's coverage is gone under its saved name
  // A false result from the editor leaves the plot and its scales as they were.
  if (!dataEditor()(*this, found)) return;
  SetIntProperty(PLOT_X_SCALE, 0);
  SetIntProperty(PLOT_Y_SCALE, 0);
  BuildPlot();
}

bool IsTimeStepStatisticsPlot(const std::string& type) { return type == "Plot Timestep" || type == "Plot Summary"; }

// location must not be null. It is written even when the result is false, so BuildPlot passes a
// definite place for a hidden legend too.
bool GetObservePlotLegendMode(const std::string& type, int* location) {
  if (type == "Plot Simulation") {
    *location = 3;
    return true;
  }
  *location = 1;
  return type == "Plot Timestep";
}
