/*
 * Draws parameter sensitivities as bars, with a subset for each solution and a category for each
 * parameter of the chosen type. BuildBars reads the solutions' files, filters the names by type
 * through the flow sources, then fills the chart from what it collected. It works from the public
 * members, so these must be set before it is called. Update first replaces the solution list when
 * the plot follows the current solution; EditPlotData rebuilds after the page is accepted.
 */
#include "plots/flow/EPlotSensitivity.h"

#include <algorithm>
#include <map>
#include <set>

#include "base/Messages.h"
#include "plots/flow/FlowPlotLook.h"
#include "plots/flow/FlowPlotSources.h"
#include "plots/flow/SolutionSensitivities.h"
#include "plots/observe/ObservationServices.h"
#include "plots/widget/PlotData.h"

namespace {
constexpr int kColourCycle[] = {6, 15, 2, 9, 14, 4, 7};
}  // namespace

// The colours repeat after seven subsets: subset 7 gets the colour of subset 0. The subset must
// not be negative.
int plSensitivityColour(int subset) { return kColourCycle[subset % 7]; }

std::vector<std::string> plCurrentSolution(const coveragerec* coverage) {
  std::vector<std::string> names;
  int current = -1;
  obGetSolutionNames(names, &current, coverage, 0, 0);
  // current stays -1 if the call sets nothing, so both ends of the range are checked before
  // indexing.
  if (current < 0 || std::size_t(current) >= names.size()) return {};
  return {names[std::size_t(current)]};
}

EPlotSensitivity::EPlotSensitivity(const std::string& title) : EPlotBar(title) {}

EPlotSensitivity::EPlotSensitivity(const std::string& title, int plotId, void* parentWindow, int controlId)
    : EPlotBar(title, plotId, parentWindow, controlId) {}

EPlotSensitivity::~EPlotSensitivity() = default;

void EPlotSensitivity::OnDataChanged(const plChangeFlags&, void*) { Update(); }

void EPlotSensitivity::Update() {
  // A plot with explicitly chosen solutions is left as it stands when data change.
  if (!useCurrentSolution) return;
  const coveragerec* coverage = obFindCoverage(coverageName);
  // Without the coverage the list becomes empty, and BuildBars then applies data with no subsets.
  solutions = coverage ? plCurrentSolution(coverage) : std::vector<std::string>{};
  BuildBars(true);
}

void EPlotSensitivity::EditPlotData() {
  // The coverage is tested first, so the page does not open without one; a cancelled page leaves
  // the chart untouched.
  if (!obFindCoverage(coverageName) || !plRunFlowDataOptions(*this)) return;
  SetIntProperty(3615, 0);
  SetIntProperty(3050, 0);
  BuildBars();
}

void EPlotSensitivity::BuildBars(bool quiet) {
  struct Read {
    std::vector<std::string> names;
    std::vector<double> values;
  };
  std::map<std::string, Read> plotted;  // ascending byte order of the names
  std::vector<std::string> pointNames, unreadable;
  const EFlowPlotSources& sources = plFlowSources();
  for (const std::string& solution : solutions) {
    Read read;
    if (!obReadScaledSensitivities(solution, read.names, read.values)) {
      // A solution listed twice is named once in the warning.
      if (std::find(unreadable.begin(), unreadable.end(), solution) == unreadable.end()) unreadable.push_back(solution);
      continue;
    }
    bool ofType = false;
    for (const std::string& name : read.names) {
      if (sources.ParameterType(name) != parameterType) continue;
      ofType = true;
      // Categories keep the order in which names are first met, while subsets follow the sorted
      // solution names. With solutions {"b", "a"}, b holding K1 and K2 and a holding K2 and K3,
      // the categories are K1, K2, K3 and subset 0 is "a".
      if (std::find(pointNames.begin(), pointNames.end(), name) == pointNames.end()) pointNames.push_back(name);
    }
    // A solution without a parameter of the type takes no subset or colour; a repeated solution
    // keeps its first entry.
    if (ofType) plotted.emplace(solution, std::move(read));
  }
  if (!quiet && !unreadable.empty()) {
    std::string list;
    for (const std::string& name : unreadable) list += "\n" + name;
    utMessage(MSG_WARNING, "The sensitivities of these solutions could not be read:" + list);
  }
  EPlotSeriesData data;
  data.SetSize(int(plotted.size()), int(pointNames.size()), 1);
  for (std::size_t p = 0; p < pointNames.size(); ++p) data.SetCategoryLabel(int(p), pointNames[p]);
  int s = 0;
  for (const auto& [solution, read] : plotted) {
    data.SetSubsetColor(s, plStandardColour(plSensitivityColour(s)));
    data.SetSubsetLabel(s, solution);
    // Matched by name, since each file has its own order. The first match wins, and a parameter
    // the solution lacks gets no value set.
    for (std::size_t p = 0; p < pointNames.size(); ++p)
      for (std::size_t i = 0; i < read.names.size(); ++i)
        if (read.names[i] == pointNames[p] && sources.ParameterType(read.names[i]) == parameterType) {
          data.SetY(s, int(p), read.values[i]);
          break;
        }
    ++s;
  }
  data.Apply(ChartWindow());
  SetSubTitle(parameterType);
}

void EPlotSensitivity::SetFonts() {
  for (int property : {2621, 3200, 2435}) SetIntProperty(property, 0);
  SetTitle("Paramater Sensitivities");
  SetYAxisTitle("Sensitivity");
  SetXAxisTitle("Parameter");
  BuildMenu(0);
  EPlotSeriesData data;
  data.SetSize(1, 6, 1);
  const double values[6] = {1, 4, 0, 2, 3, 6};
  for (int p = 0; p < 6; ++p) {
    data.SetCategoryLabel(p, "param" + std::to_string(p));
    data.SetY(0, p, values[p]);
  }
  data.Apply(ChartWindow());
}
