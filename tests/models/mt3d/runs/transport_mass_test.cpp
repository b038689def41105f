// The mass of a species in the 3D grid: saturated thickness from the head, the concentration range
// (bounds excluded), the pairing of concentration and head steps, and the datasets it is taken from.
#include <gtest/gtest.h>

#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/SolutionFolder.h"
#include "edit/selection/GridSelections.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridDataSetOwners.h"
#include "models/modflow/display/ModflowHeads.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/files/TransportFilesFixture.h"
#include "models/mt3d/runs/TransportMass.h"

namespace {

// Fixture with a grid of one cell, so each expected mass can be worked out by hand. The helpers
// below hang scalar datasets on the global 3D grid, each in a new solution folder under the grid's
// root item.
class TransportMassTest : public TransportFilesFixture {
 protected:
  void SetUp() override {
    TransportFilesFixture::SetUp();
    geInstallGridDataSetOwners();
    transportSimulation(1, 1, 1);  // one cell of 10 x 10 x 10
    gridRoot = ptGetOrCreateRootItem(ptGetRootIndex(kGridModule3D));
    gridcellrec* c = geGet3DCell(1, 1, 1);
    // With the bottom at 0 and the top at 10, the head value is itself the saturated thickness as
    // long as it lies between the two.
    mfCellRecord(c)->top = 10.0, mfCellRecord(c)->bottom = 0.0;
    mtCellRecord(c)->prsity = 0.3;
  }
  void TearDown() override {
    // The datasets belong to the global grid's list and were made with this fixture's pool, so
    // they go first, while the pool, the grid and the tree still exist.
    fnDeleteFunctionList(ge3DGrid().scalarData);
    TransportFilesFixture::TearDown();
    ptResetTree();
  }
  // Builds one dataset with a value list per time step. At least one step is needed, since the
  // value count is read from steps[0]. Without times, the steps fall at 0, 10, 20 and so on; given
  // times must be as many as the steps.
  functionrec* dataset(int model, const std::string& name, int code, std::vector<std::vector<float>> steps,
                       std::vector<double> times = {}) {
    ETreeItem* folder = fnNewSolution(gridRoot, kGridModule3D, path(name + ".sol"), model);
    EDataSetList::ScalarSteps s;
    s.name = name;
    s.nc = static_cast<int>(steps[0].size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
      s.times.push_back(times.empty() ? 10.0 * double(i) : times[i]);
      // The recorded range is 0 to 1 whatever the values are: a head of 15 also gets a maximum of
      // 1.
      s.minima.push_back(0), s.maxima.push_back(1);
    }
    // Moved only now, because the count and the loop above still read steps.
    s.values = std::move(steps);
    functionrec* d = fnNewFunctionToScalarList(&ge3DGrid().scalarData, kGridModule3D, s, folder, pool.Make(false), nullptr);
    if (d) d->dataCode = code;
    return d;
  }
  functionrec* concentration(std::vector<std::vector<float>> steps, std::vector<double> times = {}) {
    return dataset(SOLUTION_MT3DMS, "conc", kSolutionTransport, std::move(steps), std::move(times));
  }
  functionrec* heads(std::vector<std::vector<float>> steps, std::vector<double> times = {}) {
    return dataset(SOLUTION_MODFLOW, "heads", kSolutionHeads, std::move(steps), std::move(times));
  }

  EDataSetNodePool pool;
  ETreeItem* gridRoot = nullptr;
};

TEST_F(TransportMassTest, SaturatedThicknessAndRangeDecideWhatCounts) {
  // The options are given in the order factor, range switch, lower bound, upper bound, selected
  // cells only.
  struct Case {
    float head, conc;
    mtmassoptions options;
    double mass;
  } const cases[] = {
      {5.0f, 2.0f, {}, 300.0},                           // 10 x 10 x 5 x 0.3 x 2
      {0.0f, 2.0f, {}, 0.0},                             // head at the bottom: no water
      {-3.0f, 2.0f, {}, 0.0},                            // below the bottom
      {15.0f, 2.0f, {}, 600.0},                          // above the top: the whole cell
      {5.0f, 2.0f, {2.0, false, 0.0, 0.0, false}, 600.0},  // the factor
      {5.0f, 2.0f, {1.0, true, 0.0, 0.0, false}, 0.0},   // range 0 and 0
      {5.0f, 2.0f, {1.0, true, 1.0, 3.0, false}, 300.0},
      {5.0f, 2.0f, {1.0, true, 2.0, 3.0, false}, 0.0},   // a bound is excluded
      {5.0f, 2.0f, {1.0, false, 0.0, 0.0, true}, 0.0},   // selected cells only, none selected
  };
  for (const Case& c : cases) {
    functionrec* conc = concentration({{c.conc}});
    functionrec* head = heads({{c.head}});
    const std::optional<double> mass = mtComputeStepMass(*conc, 0, *head, 0, c.options);
    // A mass of 0 is still a result; an empty optional means that no mass could be computed.
    ASSERT_TRUE(mass) << c.head;
    EXPECT_NEAR(*mass, c.mass, 1e-9) << c.head << " " << c.options.rangeMin << " " << c.options.factor;
  }
  // With its only cell selected, the grid gives the full 300 again. The -1 stands in for an empty
  // result and can't pass for a mass.
  geGet3DCell(1, 1, 1)->gridFlags |= GRID_CELL_SELECTED;
  mtmassoptions selected;
  selected.selectedOnly = true;
  EXPECT_NEAR(mtComputeStepMass(*concentration({{2.0f}}), 0, *heads({{5.0f}}), 0, selected).value_or(-1), 300.0, 1e-9);
}

TEST_F(TransportMassTest, MismatchedValueCountsGiveNoMass) {
  functionrec* conc = concentration({{2.0f}});
  // Two values on a grid of one cell. The second check passes this dataset as both arguments, so
  // the counts agree with each other and only the comparison with the grid can refuse them.
  functionrec* wrongSize = heads({{5.0f, 5.0f}});
  EXPECT_FALSE(mtComputeStepMass(*conc, 0, *wrongSize, 0, {}));
  EXPECT_FALSE(mtComputeStepMass(*wrongSize, 0, *wrongSize, 0, {})) << "value counts differ from the grid's";
}

TEST_F(TransportMassTest, ConcentrationStepsPairWithTheNearestHeadStep) {
  // Time 10 is 10 away from head time 0 and 14 from 24, so it pairs with head step 0. Time 20 is
  // only 4 away from 24 and pairs with head step 1, as do 30 and 40.
  functionrec* conc = concentration({{1}, {1}, {1}, {1}, {1}}, {0.0, 10.0, 20.0, 30.0, 40.0});
  functionrec* head = heads({{5}, {5}}, {0.0, 24.0});
  using Pairs = std::vector<std::pair<int, int>>;
  auto pairs = [&](bool allConc, bool allHeads, int selected) {
    Pairs out;
    for (const mtmasssteps& p : mtMassStepPairs(*conc, allConc, *head, allHeads, selected))
      out.push_back({p.concentration, p.head});
    return out;
  };
  EXPECT_EQ(pairs(true, true, -1), (Pairs{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}));
  // When only the concentrations run through all steps, the selected index names the one head step
  // used for them.
  EXPECT_EQ(pairs(true, false, 1), (Pairs{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}));
  // A selection of -1 falls back to the first step of both.
  EXPECT_EQ(pairs(false, false, -1), (Pairs{{0, 0}}));
  EXPECT_EQ(pairs(false, true, 4), (Pairs{{4, 1}})) << "fewer head steps: the nearest in time";
  // Head step 1 exists, so the selected index is used for both datasets, although time 10 is
  // nearer to head step 0.
  EXPECT_EQ(pairs(false, true, 1), (Pairs{{1, 1}}));
}

TEST_F(TransportMassTest, DatasetsAreFoundAndCheckedByKind) {
  EXPECT_FALSE(mtFindConcentrationDataset());
  functionrec* head = heads({{5}});
  EXPECT_EQ(mtFindHeadDataset(), head);
  // A head dataset alone must not be taken for a concentration.
  EXPECT_FALSE(mtFindConcentrationDataset());
  EXPECT_FALSE(mtIsConcentrationDataset(head));
  functionrec* conc = concentration({{2}});
  EXPECT_EQ(mtFindConcentrationDataset(), conc);
  EXPECT_TRUE(mtIsConcentrationDataset(conc));
  EXPECT_FALSE(mtIsHeadDataset(conc));
  EXPECT_TRUE(mtGridHasMassRecords());
}

}  // namespace
