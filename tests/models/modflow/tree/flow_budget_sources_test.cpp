// The flow plots' view of the 3D grid's current flow record (budgets of selected cells and of
// zone-budget zones), of the simulation's parameters and of the MODFLOW solutions under the grid.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <fstream>
#include <memory>

#include "ModflowTreeFixture.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/items/CcfItems.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/tree/FlowBudgetSources.h"
#include "plots/flow/SolutionSensitivities.h"
#include "plots/widget/PlotData.h"

namespace {

// Two steps; term t of cell c at step s flows (c - 2) * (t + 1) + s, "Rivers" (4) is missing. Its
// budgets keep a well that injects 4 apart from one in the same cell that pumps 1.5 (net 2.5).
class TestCcfRecord : public ECcfRecord {
 public:
  std::string GetName() const override { return "flows"; }
  bool IsRead() const override { return read; }
  // Sets a flag instead of loading, so a test can see that LoadCCFData reaches the record the grid
  // points to.
  void Read() override { read = true; }
  int GetNumTimesteps() const override { return 2; }
  // Steps count from 0, so the two times are 5 and 10.
  double GetTime(int step) const override { return 5.0 * (step + 1); }
  int GetCurrentTimestep() const override { return current; }
  void SetCurrentTimestep(int step) override { current = step; }
  double GetRefTime() const override { return 0.0; }
  bool HasTerm(int term) const override { return term != 4; }
  std::vector<float> GetTermValues(int term, int step) const override {
    std::vector<float> values;
    // Cells count from 1. For term 6 at step 1, cell 1 gives -1 * 7 + 1 = -6 and cell 4 gives 2 *
    // 7 + 1 = 15, a net of 9 that cannot be mistaken for the budget's 5 and -1.5.
    for (int c = 1; c <= 4; ++c) values.push_back(float((c - 2) * (term + 1) + step));
    return values;
  }
  // Has no step parameter and takes the record's current step instead: with step 1 current, term 6
  // gets 4 + 1 = 5 in and -1.5 out. The mask's bit 6 marks the one term that is filled.
  int mfSumSelectedCellsBudget(std::array<double, CCF_TERM_COUNT>& in, std::array<double, CCF_TERM_COUNT>& out,
                          unsigned& mask) const override {
    in = {}, out = {}, mask = 1u << 6;
    in[6] = 4.0 + current, out[6] = -1.5;
    return 1;
  }
  // Puts its arguments into the result, so a caller that mixes up zone and step is noticed: zone 7
  // at step 1 gives 7 in and 1.5 + 1 = 2.5 out, in term 1.
  int mfSumZoneBudget(std::array<double, CCF_TERM_COUNT>& in, std::array<double, CCF_TERM_COUNT>& out,
                          std::map<int, double>&, std::map<int, double>&, unsigned& mask, int zone,
                          int step) const override {
    in = {}, out = {}, mask = 1u << 1;
    in[1] = zone, out[1] = 1.5 + step;
    return 1;
  }
  bool read = false;
  int current = 0;
};

class FlowBudgetSourcesTest : public ModflowTreeFixture {
 protected:
  void SetUp() override {
    ModflowTreeFixture::SetUp();
    newSimulation(2, 2, 1);
    auto record = std::make_unique<TestCcfRecord>();
    // Taken before the move, because the unique_ptr is null afterwards. The grid's ccfData owns
    // the record; flows and currentCcf only point to it.
    flows = record.get();
    ge3DGrid().ccfData.push_back(std::move(record));
    ge3DGrid().currentCcf = flows;
    plSetFlowPlotSources(std::make_unique<EGridFlowBudget>());
  }
  void TearDown() override {
    seClearSelectedGridCells(false);
    // The current pointer is cleared before the list that owns the record, so it does not point to
    // a destroyed object in between.
    ge3DGrid().currentCcf = nullptr;
    ge3DGrid().ccfData.clear();
    plSetFlowPlotSources(nullptr);
    ModflowTreeFixture::TearDown();
  }
  TestCcfRecord* flows = nullptr;
};

TEST_F(FlowBudgetSourcesTest, CellsAndZonesSumTheTermsOfTheCurrentRecord) {
  EFlowPlotSources& sources = plFlowSources();
  ASSERT_TRUE(sources.HasFlowSolution());
  sources.LoadCCFData();
  EXPECT_TRUE(flows->read);
  EXPECT_EQ(sources.NumTimeSteps(), 2);
  EXPECT_EQ(sources.TimeStepTime(1), 10.0);
  EXPECT_EQ(sources.TermName(0), "Storage");

  ASSERT_TRUE(seToggleGridCell(1, true, false));
  ASSERT_TRUE(seToggleGridCell(4, true, false));
  EXPECT_EQ(sources.SelectedCells().size(), 2u);
  // The expected 5 needs this step to be current; at step 0 the record would answer 4.
  sources.SetCurrentTimeStep(1);
  const plBudgetTerms cells = sources.CellBudget({1, 4}, 1);
  EXPECT_EQ(cells.in[6], 5.0) << "the record's budget at its current step, not the net flow of the cell";
  EXPECT_EQ(cells.out[6], -1.5) << "a cell's outflow is kept apart from its inflow";
  EXPECT_EQ(cells.in[0], 0.0);

  // One id per cell of the 2 by 2 grid; the sources list each zone once.
  mfSetZoneBudgetIds({3, 3, 7, 7});
  EXPECT_EQ(sources.ZoneBudgetIds(), (std::vector<int>{3, 7}));
  const plBudgetTerms zone = sources.ZoneBudget(7, 1);
  EXPECT_EQ(zone.in[1], 7.0) << "the zone asked for";
  EXPECT_EQ(zone.out[1], 2.5) << "at the step asked for";

  // The record is still current here, so the grid type alone turns the flow solution off.
  ge3DGrid().gridType = kMeshCentred;
  EXPECT_FALSE(sources.HasFlowSolution());
}

TEST_F(FlowBudgetSourcesTest, ParametersAndSolutionsAnswerTheSensitivityPlot) {
  // Mixed case on purpose: the lookup below asks for "KZONE" and must still find this name.
  mfSimulation()->parameters.emplace_back("Kzone", kParamHK, -10, 1.0);
  mfSimulation()->parameters.emplace_back("rch_1", kParamRecharge, -11, 1.0);
  EFlowPlotSources& sources = plFlowSources();
  EXPECT_EQ(sources.ParameterType("KZONE"), "HK") << "names compare without regard to case";
  EXPECT_EQ(sources.ParameterType("rch_1"), "RCH");
  EXPECT_EQ(sources.ParameterType("none"), "");

  const std::string file = testing::TempDir() + "flowsources.hed";
  ETreeItemSolution* modflow = fnNewSolution(root, MK_GRID3D, file, SOLUTION_MODFLOW);
  ASSERT_NE(modflow, nullptr);
  EXPECT_EQ(sources.SolutionFile(modflow->GetName()), file);
  EXPECT_EQ(sources.SolutionFile("missing"), "");
  ETreeItemSolution* transport = fnNewSolution(root, MK_GRID3D, testing::TempDir() + "other.ucn", SOLUTION_MT3DMS);
  ASSERT_NE(transport, nullptr);
  EXPECT_EQ(sources.SolutionFile(transport->GetName()), "") << "only MODFLOW solutions carry sensitivities";

  // Differs from the solution's file only in its extension. The reader is given the solution's
  // name, not this path, so it has to get here by way of the solution.
  const std::string sensitivities = testing::TempDir() + "flowsources._sc";
  // The temporary stream closes at the end of the statement, which puts the text on disk before
  // the reader opens the file.
  std::ofstream(sensitivities) << "Kzone 0.25\nrch_1 1.5\n";
  std::vector<std::string> names;
  std::vector<double> values;
  EXPECT_TRUE(obReadScaledSensitivities(modflow->GetName(), names, values));
  EXPECT_EQ(names, (std::vector<std::string>{"Kzone", "rch_1"}));
  EXPECT_EQ(values, (std::vector<double>{0.25, 1.5}));
  std::remove(sensitivities.c_str());

  EXPECT_EQ(sources.SolutionReferenceTime(), PLOT_NO_TIME) << "the grid has no active MODFLOW dataset";
}

}  // namespace
