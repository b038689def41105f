/*
 * Charts the inflow and outflow of each budget category over the time steps, for the selected
 * cells or for chosen zones. Selection changes, data changes and the data options all lead to
 * Update, which calls ComputeBudget to fill the chart and then shows the subsets the user chose.
 * Category i has subset 2i for inflow and 2i + 1 for outflow, a numbering that ComputeBudget and
 * ShownSubsets must share.
 */
#include "plots/flow/EPlotFlowBudget.h"

#include <array>

#include "base/progress/Progress.h"
#include "plots/flow/FlowPlotLook.h"
#include "plots/flow/FlowPlotSources.h"
#include "plots/widget/PlotData.h"

namespace {

// The position is the category index used for the in and out terms, the flowIn and flowOut choices
// and TermName, so reordering the rows breaks that match. The number is passed to
// plStandardColour.
constexpr std::array<plBudgetCategory, PL_BUDGET_CATEGORIES> kCategories = {{{"Storage", 1},
                                                                              {"Constant Head", 3},
                                                                              {"Drains", 4},
                                                                              {"General Heads", 5},
                                                                              {"Rivers", 6},
                                                                              {"Streams", 10},
                                                                              {"Wells", 12},
                                                                              {"Recharge", 15},
                                                                              {"Evapotranspiration", 11},
                                                                              {"Lake", 18}}};

std::string zoneSubtitle(const std::map<int, bool>& zones) {
  std::string numbers;
  int chosen = 0;
  for (const auto& [zone, on] : zones) {
    if (!on) continue;
    // The first number follows a space and later ones a comma: zones 1 and 3 on with 2 off give "
    // 1, 3" and so "Zone Budget IDs: 1, 3".
    numbers += (chosen++ ? ", " : " ") + std::to_string(zone);
  }
  return (chosen > 1 ? "Zone Budget IDs:" : "Zone Budget ID:") + numbers;
}

}  // namespace

// at() throws std::out_of_range for a bad index; a negative one becomes a huge size_t and throws
// as well.
const plBudgetCategory& plBudgetCategoryOf(int index) { return kCategories.at(std::size_t(index)); }

EPlotFlowBudget::EPlotFlowBudget(int kind, const std::string& title) : EPlot(kind, title) {
  // During construction a virtual call would not reach a further derived class anyway; the
  // qualified name makes that plain.
  EPlotFlowBudget::InitChart();
}

EPlotFlowBudget::EPlotFlowBudget(int kind, const std::string& title, int plotId, void* parentWindow, int controlId)
    : EPlot(kind, title, plotId, parentWindow, controlId) {
  EPlotFlowBudget::InitChart();
}

EPlotFlowBudget::~EPlotFlowBudget() = default;

void EPlotFlowBudget::SelectPoint(int index) {
  // Zone budgets do not depend on the selected cells, so a selection change matters only in cell
  // mode.
  if (index == -1 && choice.useZones == 0) Update();
}

void EPlotFlowBudget::OnDataChanged(const plChangeFlags&, void*) { Update(); }

bool EPlotFlowBudget::InitChart() {
  SetIntProperty(2617, 0);
  SetIntProperty(2435, 0);
  SetYAxisTitle("Flow");
  SetXAxisTitle("Time");
  SetTitle("Flow Budget vs. Time");
  SetMenuItems(-5);
  Update();
  return true;
}

void EPlotFlowBudget::EditPlotData() {
  plRunFlowDataOptions(*this);
  Update();  // a cancelled sheet still rebuilds
}

// Translates the chosen categories into subset numbers: Drains is category 2, so its inflow is
// subset 4 and its outflow 5.
std::vector<int> EPlotFlowBudget::ShownSubsets() const {
  std::vector<int> shown;
  for (int i = 0; i < PL_BUDGET_CATEGORIES; ++i) {
    if (choice.flowIn[std::size_t(i)]) shown.push_back(2 * i);
    if (choice.flowOut[std::size_t(i)]) shown.push_back(2 * i + 1);
  }
  return shown;
}

void EPlotFlowBudget::Update() {
  // Every category is computed whether chosen or not; the choice only decides which subsets are
  // shown. If ComputeBudget returns early, the steps below still run on the data the chart has.
  ComputeBudget();
  SetShownSubsets(ShownSubsets());
  Legend().SetLocation(true, -1);
  ApplyLegendEntries();
  Redraw();
}

void EPlotFlowBudget::ComputeBudget() {
  EPlotSeriesData data;
  EWaitCursor busy;
  busy.Begin();
  EProgress progress;
  progress.Begin("Updating Plot", 0.01);
  EFlowPlotSources& sources = plFlowSources();
  if (!sources.HasFlowSolution()) return;  // the chart keeps what it showed
  mfLoadCCFData();
  const int steps = sources.NumTimeSteps();
  const int subsets = 2 * int(choice.flowOut.size());
  data.SetSize(subsets, steps, 0);
  const std::vector<int> cells = sources.SelectedCells();
  std::vector<int> lineTypes(static_cast<std::size_t>(subsets)), pointTypes(static_cast<std::size_t>(subsets));
  // Each subset gets its own line type, while the point type is 0 for inflow and 1 for outflow.
  for (int i = 0; i < subsets; ++i) lineTypes[std::size_t(i)] = i, pointTypes[std::size_t(i)] = i % 2;
  // Without zone mode and without selected cells no values are written and the subtitle stays as
  // it was, yet the subsets are still labelled, coloured and applied below.
  if (choice.useZones != 0 || !cells.empty()) {
    // The loop moves the current time step kept by the sources, so it is remembered here and put
    // back after the last step.
    const int remembered = sources.CurrentTimeStep();
    for (int k = 0; k < steps; ++k) {
      sources.SetCurrentTimeStep(k);
      plBudgetTerms sum;
      if (choice.useZones == 0) {
        sum = sources.CellBudget(cells, k);
      } else {
        // Terms of all zones switched on are added up, so the chart shows one total per category,
        // not a curve per zone.
        for (const auto& [zone, on] : choice.zones) {
          if (!on) continue;
          const plBudgetTerms z = sources.ZoneBudget(zone, k);
          for (int i = 0; i < PL_BUDGET_CATEGORIES; ++i) sum.in[std::size_t(i)] += z.in[std::size_t(i)];
          for (int i = 0; i < PL_BUDGET_CATEGORIES; ++i) sum.out[std::size_t(i)] += z.out[std::size_t(i)];
        }
      }
      const double time = sources.TimeStepTime(k);
      for (int i = 0; i < PL_BUDGET_CATEGORIES && 2 * i + 1 < subsets; ++i) {
        data.SetXY(2 * i, k, time, sum.in[std::size_t(i)]);
        data.SetXY(2 * i + 1, k, time, sum.out[std::size_t(i)]);
      }
      // Progress runs from 0 and stays below 1 in the loop: four steps report 0, 0.25, 0.5 and
      // 0.75, and the final 1.0 comes after the data is applied.
      progress.Update(double(k) / steps);
    }
    sources.SetCurrentTimeStep(remembered);
    if (choice.useZones != 0)
      SetSubTitle(zoneSubtitle(choice.zones));
    else
      SetSubTitle(cells.size() == 1 ? "Cell Id: " + std::to_string(cells.front())
                                    : "Number of Selected Cells: " + std::to_string(cells.size()));
  }
  for (int i = 0; i < PL_BUDGET_CATEGORIES && 2 * i + 1 < subsets; ++i) {
    const std::string term = sources.TermName(i);
    // Inflow and outflow of a category share a colour, so the label and the line and point types
    // tell them apart.
    const uint32_t colour = plStandardColour(kCategories[std::size_t(i)].colour);
    data.SetSubsetLabel(2 * i, term + " In");
    data.SetSubsetLabel(2 * i + 1, term + " Out");
    data.SetSubsetColor(2 * i, colour);
    data.SetSubsetColor(2 * i + 1, colour);
  }
  data.Apply(ChartWindow());
  SetSubsetCodes3270(lineTypes);
  SetSubsetCodes3271(pointTypes);
  progress.Update(1.0);
}

// Besides resetting properties and titles, this replaces the chart's data with two made-up curves
// of six points at times 0 to 250. The wizard's preview calls it right after construction; on a
// plot with real data, Update has to run afterwards to bring the budget back.
void EPlotFlowBudget::SetFonts() {
  for (int property : {2621, 3200, 2435}) SetIntProperty(property, 0);
  SetTitle("Flow Budget vs. Time");
  SetYAxisTitle("Flow");
  SetXAxisTitle("Time");
  BuildMenu(0);
  EPlotSeriesData data;
  data.SetSize(2, 6, 0);
  const double y[2][6] = {{11, 13, 16, 18, 20, 21}, {11.5, 12.5, 14, 15.5, 16.5, 17}};
  for (int s = 0; s < 2; ++s)
    for (int p = 0; p < 6; ++p) data.SetXY(s, p, 50.0 * p, y[s][p]);
  data.SetSubsetColor(0, plStandardColour(6));
  data.SetSubsetColor(1, plStandardColour(10));
  data.Apply(ChartWindow());
  SetSubsetCode3270(1, -1);
  SetSubsetCode3271(1, 1);
}
