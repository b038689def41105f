// The simulation's boundary conditions: the store made with the model data, its periods, the
// package records that set up and clear their objects, and the grid edits that reach them.
#include "models/modflow/simulation/ModflowFixture.h"

#include <filesystem>

#include "geom/grid/GridInterfaceInsert.h"
#include "geom/grid/GridInterfaceMerge.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/bc/BcStore.h"
#include "models/modflow/simulation/BcCellRemoval.h"

namespace {

class BoundaryConditionsTest : public ModflowFixture {
 protected:
  // River cells at the given ids with stage 10 + c over the store's periods.
  void addRivers(int type, const std::vector<int>& ids) {
    const int periods = mfModelData()->GetNumStressPeriods();
    BcCellSeries series;
    for (size_t c = 0; c < ids.size(); ++c) series.emplace_back(static_cast<size_t>(periods), 10.0 + c);
    ASSERT_TRUE(mfModelData()->AddBcCells(type, ids, {}, {}, {}, {}, &series, &series, &series));
  }
  std::vector<int> cellIds(int type) {
    std::vector<int> ids;
    EXPECT_TRUE(mfModelData()->GetBcCellIds(type, &ids));
    return ids;
  }
  static int id(int i, int j, int k) { return geGet3DCellId(i, j, k, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder); }
};

TEST_F(BoundaryConditionsTest, TheModelDataKeepsItsStoreInAWorkingFileThatFollowsThePeriods) {
  newSimulation(4, 3, 2);
  EMfBcStore* store = mfModelData()->GetBcStore();
  ASSERT_TRUE(store);
  const std::string path = store->StorePath();
  EXPECT_TRUE(std::filesystem::exists(path));
  mfSetNumStressPeriods(3);
  EXPECT_EQ(store->GetSourceSink(0)->NumPeriods(), 3);
  addRivers(0, {1, 2});
  EXPECT_EQ(mfModelData()->GetNumBcs(0), 2);
  EXPECT_EQ(mfModelData()->GetNumBcs(6), 0);
  EXPECT_EQ(mfModelData()->GetNumBcs(-1), 0);
  std::vector<int> ids = {7};
  EXPECT_FALSE(mfModelData()->GetBcCellIds(6, &ids));
  EXPECT_EQ(ids, std::vector<int>{7});

  // The bracket of a long task keeps the file open.
  mfModelData()->BeginBcAccess();
  EXPECT_NE(store->FileId(), -1);
  mfModelData()->EndBcAccess();
  EXPECT_EQ(store->FileId(), -1);

  mfDeleteSimulation(true);
  mfModelData().reset();
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(BoundaryConditionsTest, PackageRecordsSetUpAndClearTheirObjects) {
  newSimulation(4, 3, 2);
  mfSetNumStressPeriods(2);
  ASSERT_TRUE(mfInitializeRiver());
  ASSERT_TRUE(mfInitializeGeneralHead());
  addRivers(0, {1, 2});
  addRivers(2, {3, 4});
  mfDeleteRiver();
  EXPECT_EQ(mfModelData()->GetNumBcs(0), 0);
  EXPECT_EQ(mfModelData()->GetNumBcs(2), 2);

  ASSERT_TRUE(mfInitializeRecharge());
  ASSERT_TRUE(mfInitializeET());
  const EMfBcAreal* recharge = mfModelData()->GetBcStore()->GetAreal(4);
  EXPECT_EQ(recharge->NumRows(), 3);
  EXPECT_EQ(recharge->NumCols(), 4);
  EXPECT_EQ(recharge->NumPeriods(), 2);
  EXPECT_EQ(mfModelData()->GetBcStore()->GetAreal(0)->NumCells(), 12);
  mfDeleteRecharge();
  EXPECT_EQ(recharge->NumCells(), 0);

  // Deleting the simulation clears the cells even where a transport model keeps the periods.
  fdiSetGridModelHooks(GridModel::Transport, {[] { return true; }, [] {}});
  mfDeleteSimulation(true);
  ASSERT_TRUE(mfModelData());
  EXPECT_EQ(mfModelData()->GetNumBcs(2), 0);
  fdiSetGridModelHooks(GridModel::Transport, {});
  ASSERT_TRUE(mfNewSimulation());
  addRivers(2, {3, 4});

  mfRemoveBcCellsByName({4, 99}, "gen. head");
  EXPECT_EQ(cellIds(2), std::vector<int>{3});
  mfRemoveBcCellsByName({3}, "stream");  // no list package of that name
  EXPECT_EQ(cellIds(2), std::vector<int>{3});
  mfRemoveBcCellsById({3}, 2);
  EXPECT_EQ(mfModelData()->GetNumBcs(2), 0);
}

TEST_F(BoundaryConditionsTest, GridEditsRenumberTheCellsAndMergesRemoveThem) {
  newSimulation(4, 3, 2);  // three rows, four columns, two layers
  addRivers(0, {id(2, 2, 1), id(3, 4, 2)});
  addRivers(3, {id(1, 1, 1), id(3, 1, 1)});

  // A row after row 1: rows 2 and 3 become 3 and 4.
  gridcellrec* picked = geGet3DCell(1, 1, 1);
  ASSERT_TRUE(geiInsertGridInterface(false, kSplitI, *picked, geiSliceMiddle(false, kSplitI, *picked)));
  EXPECT_EQ(cellIds(0), (std::vector<int>{id(3, 2, 1), id(4, 4, 2)}));
  EXPECT_EQ(cellIds(3), (std::vector<int>{id(1, 1, 1), id(4, 1, 1)}));

  // Rows 1 and 2 merged: the cells of row 1 go, those below move up one row.
  ASSERT_TRUE(geiMergeGridSlices(false, 0, 1, 2));
  EXPECT_EQ(cellIds(0), (std::vector<int>{id(2, 2, 1), id(3, 4, 2)}));
  EXPECT_EQ(cellIds(3), (std::vector<int>{id(3, 1, 1)}));
}

TEST_F(BoundaryConditionsTest, AnEditedPeriodTableTakesTheBoundaryConditionsThroughItsMap) {
  newSimulation(4, 3, 2);
  mfSetNumStressPeriods(2);
  const BcCellSeries stages = {{1.0, 2.0}};
  ASSERT_TRUE(mfModelData()->AddBcCells(0, {5}, {}, {"r"}, {}, {}, &stages, &stages, &stages));
  mfModelData()->SetBcUseLast(1, 0, true);

  EMfModelData edited;
  edited.MakeBcStore();
  edited.SetNumStressPeriods(3);
  edited.CopyWithPeriodMap(*mfModelData(), {1, -1, 0});
  EXPECT_EQ(edited.GetNumBcs(0), 1);
  std::vector<BcCellSeries> values;
  ASSERT_TRUE(edited.GetRiverValues(&values));
  EXPECT_EQ(values[0][0], (std::vector<double>{2.0, 2.0, 1.0}));
  std::vector<std::string> names;
  ASSERT_TRUE(edited.GetBcNames(0, &names));
  EXPECT_EQ(names, std::vector<std::string>{"r"});
  EXPECT_TRUE(edited.GetBcUseLast(1, 0));  // flags are copied index for index
}

}  // namespace
