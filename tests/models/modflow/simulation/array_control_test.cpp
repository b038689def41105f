// Array records and array controls: grid row and column edits, comparisons and the exchanges with
// the 2D grid and the cell records.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ModflowFixture.h"
#include "data/DataSet.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/simulation/ArrayGridExchange.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/mt3d/TransportCellRecord.h"
#include "models/mt3d/TransportCellStore.h"
#include "support/ActiveRefreshRecorder.h"

namespace {

// Checks array controls and records by reading values back after each edit or exchange. The
// control tests start from a column with known row numbers and read it through the control, so
// they see the loaded matrix while there is one and the stored values otherwise. The record tests
// build a grid first, then compare the record's values, which are indexed by column first and row
// second. Grid, cell and dataset state is shared through the fixture, so the grids must exist
// before an exchange is called.
class ArrayControlTest : public ModflowFixture {
 protected:
  // A stored control of one column whose rows hold 1, 2, ... rows.
  static EArrayControl rowNumbers(int rows) {
    EArrayControl a;
    a.createAndInitCells(0.0, 1, rows);
    // The loaded matrix is indexed [column][row], so the single column is [0] and rows 0, 1, 2
    // receive 1, 2, 3.
    for (int r = 0; r < rows; ++r) (*a.LoadValues())[0][r] = r + 1;
    // Storing has to come before freeCells(), which drops the loaded matrix along with any edit
    // not yet stored.
    a.FlushValues();
    a.freeCells();
    return a;
  }
  static std::vector<double> column(const EArrayControl& a) {
    std::vector<double> out;
    for (int r = 0; r < a.rows(); ++r) {
      double v = 0.0;
      // GetValue takes the row before the column, the reverse of the matrix order, and counts both
      // from 0.
      a.GetValue(r, 0, v);
      out.push_back(v);
    }
    return out;
  }
};

// Row edits count rows from 1. An insert repeats the named row below itself, so inserting at 2
// turns 1, 2, 3 into 1, 2, 2, 3. A delete is refused when its range is empty or reaches the last
// row, and a refused edit returns false with the column as it was.
TEST_F(ArrayControlTest, RowEditsRepeatOrDropRowsAndRefuseRangesTheyCannotServe) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    bool (*edit)(EArrayControl&);
    bool done;
    std::vector<double> rows;
  } cases[] = {
      {"insert after the last", [](EArrayControl& a) { return a.insertGridRow(5); }, true, {1, 2, 3, 4, 5, 5}},
      {"insert after row 2", [](EArrayControl& a) { return a.insertGridRow(2); }, true, {1, 2, 2, 3, 4, 5}},
      {"insert at 0", [](EArrayControl& a) { return a.insertGridRow(0); }, false, {1, 2, 3, 4, 5}},
      {"delete 2 to 3", [](EArrayControl& a) { return a.deleteGridRows(2, 3); }, true, {1, 4, 5}},
      {"delete to the last row", [](EArrayControl& a) { return a.deleteGridRows(4, 5); }, false, {1, 2, 3, 4, 5}},
      {"delete an empty range", [](EArrayControl& a) { return a.deleteGridRows(3, 2); }, false, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own control, since the edits would otherwise add up from one case to the
    // next.
    EArrayControl a = rowNumbers(5);
    EXPECT_EQ(c.edit(a), c.done);
    EXPECT_EQ(column(a), c.rows);
    EXPECT_FALSE(a.isLoaded()) << "an edit leaves the values stored";
  }
}

TEST_F(ArrayControlTest, ValuesOutsideTheArrayReadAsZeroAndAreNotWritten) {
  EArrayControl a = rowNumbers(3);
  // The nonzero start value shows that a failed read writes 0 into the result and does not leave
  // it alone.
  double v = 7.0;
  // Three rows have indices 0 to 2, so 3 is the first row past the end.
  EXPECT_FALSE(a.GetValue(3, 0, v));
  EXPECT_EQ(v, 0.0);
  // Row -1 is ignored without an error. Of the two writes only the one to row 1 shows up, which
  // gives 1, 9, 3.
  a.SetValue(-1, 0, 9.0);
  a.SetValue(1, 0, 9.0);
  EXPECT_EQ(column(a), (std::vector<double>{1, 9, 3}));
}

// A value set goes into the stored values alone: edits of the loaded matrix that were not stored
// stay out of the dataset, and the matrix keeps them.
TEST_F(ArrayControlTest, ASetValueLeavesTheLoadedMatrixAndItsUnstoredEditsApart) {
  EArrayControl a = rowNumbers(3);
  (*a.LoadValues())[0][0] = 5.0;
  a.SetValue(2, 0, 9.0);
  // The matrix must still be loaded here, or the next read would come from the stored values and
  // prove nothing about it.
  ASSERT_TRUE(a.isLoaded());
  EXPECT_EQ(column(a), (std::vector<double>{5, 2, 3})) << "the matrix is not touched";
  // Dropping the matrix discards the unstored 5, so the following read shows the dataset: the
  // original 1 and 2, and the 9 that was set.
  a.freeCells();
  EXPECT_EQ(column(a), (std::vector<double>{1, 2, 9})) << "the dataset holds the last store and the set value";
}

// Two records that both hold values are equal whatever the numbers are: {1.0} and {2.0} match.
// Having values on one side only, or a different constant in value, makes them unequal.
TEST_F(ArrayControlTest, RecordsCompareByTheirSettingsAndWhetherTheyHoldValues) {
  arrayrec a, b;
  mfInitConstantArrayRec(a, kRealArray);
  mfInitConstantArrayRec(b, kRealArray);
  EXPECT_TRUE(mfArrayRecEquals(a, b));
  a.values = {{1.0}};
  EXPECT_FALSE(mfArrayRecEquals(a, b));
  b.values = {{2.0}};
  EXPECT_TRUE(mfArrayRecEquals(a, b));
  b.value = 2.0;
  EXPECT_FALSE(mfArrayRecEquals(a, b));
}

TEST_F(ArrayControlTest, The2DGridExchangesClampCheckTheSizeAndRangeOverActiveCells) {
  build3D(2, 1, 1);  // one row of two columns
  build2D(2, 1);
  arrayrec rec;
  mfInitConstantArrayRec(rec, kRealArray);
  rec.values = {{-3.0}, {12.0}};
  rec.value = 2.0;
  // Refreshes recorded while the grids were built are dropped, so the list below holds those of
  // the export alone.
  refreshedScalarModuleKinds().clear();
  mfArrayValuesTo2DGridDataSet(rec, "exported");
  functionrec* exported = ge2DGrid().scalarData.GetActive(false);
  ASSERT_TRUE(exported);
  EXPECT_EQ(refreshedScalarModuleKinds(), std::vector<int>{kGridModule2D}) << "the 2D grid shows its new active dataset";
  // The export multiplies the values by the record's multiplier: -3 * 2 = -6 and 12 * 2 = 24.
  EXPECT_EQ(exported->GetTimestepMin(0), -6.0);
  EXPECT_EQ(exported->GetTimestepMax(0), 24.0);

  arrayrec back;
  // Reading back with the clamp on and limits 0 and 10 turns -6 into 0 and 24 into 10.
  mfArrayFrom2DGridDataSet(back, *exported, 0, true, 0, 10);
  EXPECT_EQ(back.values, (mfmatrix{{0.0}, {10.0}}));
  // The dataset already contains the factor 2, so the record read back has multiplier 1; keeping 2
  // would apply it twice.
  EXPECT_EQ(back.value, 1.0);

  // With no active cell left there is nothing to take a range from, and the expected range becomes
  // 0 to 1.
  for (int id = 1; id <= ge2DGrid().NumCells(); ++id) ge2DGrid().SetCellActive(id, false);
  mfArrayValuesTo2DGridDataSet(rec, "inactive");
  functionrec* inactive = ge2DGrid().scalarData.GetActive(false);
  // The second export has to make its own dataset active, otherwise the range checks would look at
  // the first one.
  ASSERT_NE(inactive, exported);
  EXPECT_EQ(inactive->GetTimestepMin(0), 0.0);
  EXPECT_EQ(inactive->GetTimestepMax(0), 1.0);
}

TEST_F(ArrayControlTest, A2DGridOfAnotherSizeIsRefused) {
  build3D(2, 1, 1);
  build2D(3, 1);
  // Exporting a constant gives the 2D grid an active dataset, which the call below dereferences.
  mfArrayValuesTo2DGridDataSet(arrayrec{kArrayConstant, 1.0, -1, {}}, "constant");
  arrayrec rec;
  mfArrayFrom2DGridDataSet(rec, *ge2DGrid().scalarData.GetActive(false), 0, false, 0, 0);
  EXPECT_TRUE(asked("2D grid does not match 3D grid.  Operation aborted."));
  EXPECT_FALSE(rec.hasValues());
}

TEST_F(ArrayControlTest, ALayerArrayFromTheCellsTakesTheKindsField) {
  newSimulation(2, 2, 2);
  // The cell at row 1, column 2 appears at values[1][0], and the one at row 2, column 1 below at
  // values[0][1].
  mfCellRecord(geGet3DCell(1, 2, 2))->ibound = -1;
  mfCellRecord(geGet3DCell(2, 1, 2))->top = 4.5;
  struct Case {
    int code;
    mfmatrix values;
  } cases[] = {{10, {{1, 1}, {-1, 1}}},
               {50, {{1, 1}, {1, 1}}},
               {18, {{10, 4.5}, {10, 10}}},
               {51, {{0.3, 0.3}, {0.3, 0.3}}}};
  for (const Case& c : cases) {
    arrayrec rec;
    // The layer argument counts from 1: the 2 here selects the cells edited with k = 2.
    EXPECT_TRUE(mfFillArrayFromMaterials(rec, c.code, 2, 0));
    EXPECT_EQ(rec.values, c.values) << "code " << c.code;
  }
}

// The transport kinds read the cell's transport record, the per-species ones at the caller's index.
TEST_F(ArrayControlTest, ALayerArrayOfATransportKindTakesTheSpeciesItem) {
  newSimulation(1, 1, 1);
  auto t = std::make_unique<mtcellrec>();
  // Every list holds two different numbers, so reading the wrong species or the wrong list gives a
  // wrong value.
  t->sconc() = {1.0, 2.0};
  t->reactionParams() = {3.0, 4.0};
  t->sp1() = {5.0, 6.0};
  t->sp2() = {7.0, 8.0};
  t->dechlorinators[1] = 9.0;
  t->rhob = 1.5;
  // The store takes over the record, so t is empty from here on and the record is reached through
  // the cell.
  mtSetCellRecord(geGet3DCell(1, 1, 1), std::move(t));
  struct Case {
    int code, species;
    double value;
  } cases[] = {{31, 1, 2.0}, {36, 0, 3.0}, {36, 1, 4.0}, {46, 1, 6.0}, {47, 0, 7.0}, {48, 1, 9.0}, {37, 0, 1.5}};
  for (const Case& c : cases) {
    arrayrec rec;
    EXPECT_TRUE(mfFillArrayFromMaterials(rec, c.code, 1, c.species));
    EXPECT_EQ(rec.values, (mfmatrix{{c.value}})) << "code " << c.code << " species " << c.species;
  }
  arrayrec past;
  // Species index 5 lies past a list of two. The fill still reports success and gives 0 for the
  // cell.
  EXPECT_TRUE(mfFillArrayFromMaterials(past, 36, 1, 5));
  EXPECT_EQ(past.values, (mfmatrix{{0.0}}));
  EXPECT_EQ(mtCellRecord(geGet3DCell(1, 1, 1))->reactionParams().size(), 2u) << "a read never grows the cell's list";
  // The transport records are cleared by the test itself so that none stays behind after it.
  mtClearCellRecords();
}

}  // namespace
