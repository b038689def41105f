// The flow plots' view of the 3D grid's current flow record: budgets of selected cells and of
// zone-budget zones, and the flow budget plot built over them.
#include <gtest/gtest.h>

#include <memory>

#include "ModflowTreeFixture.h"
#include "data/tools/items/CcfItems.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "plots/flow/FlowPlotSources.h"

namespace {

// Two steps; term t of cell c at step s flows (c - 2) * (t + 1) + s, "Rivers" (4) is missing.
class TestCcfRecord : public ECcfRecord {
 public:
  std::string GetName() const override { return "flows"; }
  bool IsRead() const override { return read; }
  void Read() override { read = true; }
  int GetNumTimesteps() const override { return 2; }
  double GetTime(int step) const override { return 5.0 * (step + 1); }
  int GetCurrentTimestep() const override { return current; }
  void SetCurrentTimestep(int step) override { current = step; }
  double GetRefTime() const override { return 0.0; }
  bool HasTerm(int term) const override { return term != 4; }
  std::vector<float> GetTermValues(int term, int step) const override {
    std::vector<float> values;
    for (int c = 1; c <= 4; ++c) values.push_back(float((c - 2) * (term + 1) + step));
    return values;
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
    flows = record.get();
    ge3DGrid().ccfData.push_back(std::move(record));
    ge3DGrid().currentCcf = flows;
  }
  void TearDown() override {
    seClearSelectedGridCells(false);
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
  const plBudgetTerms cells = sources.CellBudget({1, 4}, 1);
  EXPECT_EQ(cells.in[0], 3.0) << "cell 4: 2 + 1";
  EXPECT_EQ(cells.out[0], 0.0) << "cell 1: -1 + 1 is no outflow";
  EXPECT_EQ(cells.in[2], 7.0);
  EXPECT_EQ(cells.out[2], -2.0) << "Out stays negative for cells";
  EXPECT_EQ(cells.in[4], 0.0) << "a missing term adds nothing";

  mfSetZoneBudgetIds({3, 3, 7, 7});
  EXPECT_EQ(sources.ZoneBudgetIds(), (std::vector<int>{3, 7}));
  const plBudgetTerms zone = sources.ZoneBudget(3, 0);
  EXPECT_EQ(zone.in[1], 0.0);
  EXPECT_EQ(zone.out[1], 2.0) << "cells 1 and 2: -2 and 0, Out as a magnitude";
  EXPECT_EQ(sources.ZoneBudget(7, 0).in[1], 6.0);

  ge3DGrid().gridType = kMeshCentred;
  EXPECT_FALSE(sources.HasFlowSolution());
}

}  // namespace
