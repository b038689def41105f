// The list-package edits: periods and use-previous, cell moves, values, names, Delete All, and the
// write-back into the store only at Commit.
#include <gtest/gtest.h>

#include "PackageFixture.h"
#include "models/modflow/packages/SourceSinkEdit.h"

namespace {

using SourceSinkEditTest = PackageFixture;
using V = std::vector<double>;

// Three columns, two rows and two layers give the ids 1 to 12, so 99 lies outside the grid. One
// such id empties the whole edit: the valid cell 1 is not offered either.
TEST_F(SourceSinkEditTest, APackageWithoutCellsOrWithACellOutsideTheGridHasNothingToEdit) {
  transient(3, 2, 2, 2);
  EXPECT_EQ(ESourceSinkEdit(3, nullptr).NumCells(), 0);
  addCells(3, {1, 99});
  ESourceSinkEdit outside(3, nullptr);
  EXPECT_EQ(outside.NumCells(), 0);
  EXPECT_TRUE(outside.HasCellsOutsideGrid());
}

// The fixture's values here are 100 * property + 10 * position in the list + period index. The
// store counts periods from 0 and the edit from 1, so the flags on indices 1 and 2 lead period 3
// back through period 2 to period 1, whose {0, 10} is shown.
TEST_F(SourceSinkEditTest, UsePreviousShowsTheEffectivePeriodAndLeavingWritesItIntoTheCurrentOne) {
  transient(3, 2, 2, 3);
  addCells(0, {1, 2});
  mfModelData()->SetBcUseLast(1, 0, true);
  mfModelData()->SetBcUseLast(2, 0, true);
  ESourceSinkEdit edit(0, nullptr);
  ASSERT_EQ(edit.NumCells(), 2);
  EXPECT_EQ(edit.LastPeriod(), 3);
  EXPECT_FALSE(edit.UsePreviousInEffect());
  EXPECT_EQ(edit.ChangePeriod(3), 3);
  EXPECT_EQ(edit.GetEffectivePeriod(), 1);
  EXPECT_TRUE(edit.UsePreviousInEffect());
  EXPECT_EQ(edit.values[0], (V{0, 10}));
  EXPECT_EQ(edit.ChangePeriod(1), 1);
  // Only Commit reaches the store.
  EXPECT_EQ(stored(0, 0, 2), (V{2, 12}));
  ASSERT_TRUE(edit.Commit());
  EXPECT_EQ(stored(0, 0, 2), (V{0, 10}));
  // The copy takes in property 2 as well: period 1's 200 and 210 replace 202 and 212.
  EXPECT_EQ(stored(0, 2, 2), (V{200, 210}));
}

TEST_F(SourceSinkEditTest, PeriodsAreClampedAndASteadySimulationHasOne) {
  transient(3, 2, 2, 3);
  addCells(3, {4});
  {
    ESourceSinkEdit edit(3, nullptr);
    EXPECT_EQ(edit.ChangePeriod(0), 1);
    EXPECT_EQ(edit.ChangePeriod(9), 3);
    EXPECT_EQ(edit.values[0], (V{2}));
  }
  // The store still holds three periods; the steady flag alone brings the edit down to one.
  mfSimulation()->steadyState = 1;
  ESourceSinkEdit steady(3, nullptr);
  EXPECT_EQ(steady.LastPeriod(), 1);
  EXPECT_EQ(steady.ChangePeriod(2), 1);
}

TEST_F(SourceSinkEditTest, CellEditsTakeOnlyPositionsInsideTheGrid) {
  transient(3, 2, 2, 1);  // 2 rows, 3 columns, 2 layers in MODFLOW order
  const int first = id(1, 1, 1);
  addCells(2, {first});
  ESourceSinkEdit edit(2, nullptr);
  // The cases build on each other in one edit: a refused text leaves the position as it was, and k
  // = 2 still holds when j becomes 3. Zeros in i, j, k mark the case whose position is not
  // compared.
  struct Case {
    int column;  // 1 id, 2 i, 3 j, 4 k
    const char* text;
    bool accepted;
    int i, j, k;
  } cases[] = {
      {1, "0", false, 1, 1, 1}, {1, "13", false, 1, 1, 1}, {2, "3", false, 1, 1, 1}, {2, "x", false, 1, 1, 1},
      {4, "2", true, 1, 1, 2},  {3, "3", true, 1, 3, 2},   {1, "2", true, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + " " + c.text);
    const bool accepted = c.column == 1 ? edit.EditCellId(0, c.text) : edit.EditIjk(0, c.column - 2, c.text);
    EXPECT_EQ(accepted, c.accepted);
    if (c.i > 0) { EXPECT_EQ(edit.cellIds[0], id(c.i, c.j, c.k)); }
    // Whichever of id and i, j, k was typed, the other has to follow.
    EXPECT_EQ(edit.cellIds[0], id(edit.i[0], edit.j[0], edit.k[0]));
  }
  EXPECT_EQ(edit.cellIds[0], 2);
  EXPECT_FALSE(edit.EditValue(0, 0, "head"));
  EXPECT_TRUE(edit.EditValue(0, 1, "2.5"));
  ASSERT_TRUE(edit.Commit());
  EXPECT_EQ(storedIds(2), (std::vector<int>{2}));
}

TEST_F(SourceSinkEditTest, WellNamesAndFlowsAreWrittenBackOnCommit) {
  transient(3, 2, 2, 2);
  addCells(3, {1, 2, 3}, {"a", "b", "c"});
  ESourceSinkEdit edit(3, nullptr);
  EXPECT_EQ(edit.names, (std::vector<std::string>{"a", "b", "c"}));
  edit.EditName(1, "north");
  // The arguments are row, then property. The edit stands in period 1, so -250 replaces 10 there
  // and period 2 keeps its 11.
  ASSERT_TRUE(edit.EditValue(1, 0, "-250"));
  ASSERT_TRUE(edit.Commit());
  EXPECT_EQ(stored(3, 0, 0), (V{0, -250, 20}));
  EXPECT_EQ(stored(3, 0, 1), (V{1, 11, 21}));
  std::vector<std::string> names;
  ASSERT_TRUE(mfModelData()->GetBcNames(3, &names));
  EXPECT_EQ(names, (std::vector<std::string>{"a", "north", "c"}));
}

TEST_F(SourceSinkEditTest, DeleteAllEmptiesTheStoreOnlyOnCommit) {
  transient(3, 2, 2, 2);
  addCells(1, {1, 2});
  {
    // This edit goes out of scope without a Commit, so both cells must still be in the store.
    ESourceSinkEdit cancelled(1, nullptr);
    cancelled.DeleteAll();
    EXPECT_EQ(cancelled.NumCells(), 0);
  }
  EXPECT_EQ(mfModelData()->GetNumBcs(1), 2);
  ESourceSinkEdit edit(1, nullptr);
  edit.DeleteAll();
  ASSERT_TRUE(edit.Commit());
  EXPECT_EQ(mfModelData()->GetNumBcs(1), 0);
}

}  // namespace
