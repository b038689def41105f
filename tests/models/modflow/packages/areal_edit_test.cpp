// The recharge and ET edits: effective periods, layer indicators, the activity mask, transient
// dataset import, arrays by period, Reset and the write-back on Commit.
#include <gtest/gtest.h>

#include "PackageFixture.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/packages/ArealEdit.h"
#include "models/modflow/simulation/ModflowCellStore.h"

namespace {

// The tests fill the model's recharge and ET arrays, open an edit on one kind of array and check
// both the edit's values and what the store holds. An edit works on its own copy of a period's
// array, and cell changes and imports reach the store through Commit, whereas Reset takes effect
// at once. The store counts periods from 0 and the edit from 1. The packages have to be
// initialised before an edit is made.
class ArealEditTest : public PackageFixture {
 protected:
  // A 2-row, 3-column, 3-layer simulation of the periods with recharge and ET on.
  void areal(int periods) {
    transient(3, 2, 3, periods);
    if (!mfPackages().recharge) { ASSERT_TRUE(mfInitializeRecharge()); }
    if (!mfPackages().evapotranspiration) { ASSERT_TRUE(mfInitializeET()); }
  }
  // This reads the store and not an open edit, so it shows whether changes have been committed.
  // The multiplier is fetched but not applied to the values.
  std::vector<double> storedArray(int kind, int period) {
    std::vector<double> values;
    double multiplier = 0.0;
    EXPECT_TRUE(mfModelData()->GetArealPeriodArray(period, kind, &values, &multiplier));
    return values;
  }
  static std::unique_ptr<EMfBcAreal> rech() { return std::make_unique<EMfBcRech>(); }
};

using V = std::vector<double>;

TEST_F(ArealEditTest, UsePreviousShowsTheLastPeriodWithoutItAndCommitWritesTheEdits) {
  areal(3);
  ASSERT_TRUE(mfModelData()->SetArealPeriodArray(0, 4, {{1, 2, 3}, {4, 5, 6}}, 2.0));
  // Index 1 is the edit's period 2, which from here on shows the array of period 1.
  mfModelData()->SetArealUseLast(1, 4, true);
  EArealEdit edit(4, rech());
  ASSERT_EQ(edit.Rows(), 2);
  ASSERT_EQ(edit.Cols(), 3);
  EXPECT_EQ(edit.values, (V{1, 2, 3, 4, 5, 6}));
  // The multiplier stays apart: the values above are the stored ones, not doubled.
  EXPECT_EQ(edit.multiplier, 2.0);
  edit.ChangePeriod(2);
  EXPECT_TRUE(edit.usePrevious);
  EXPECT_EQ(edit.GetEffectivePeriod(), 1);
  EXPECT_EQ(edit.values, (V{1, 2, 3, 4, 5, 6}));
  edit.ChangePeriod(3);
  EXPECT_FALSE(edit.usePrevious);
  // Cells are numbered from 0 along the rows, so 5 is row 2, column 3. Text that isn't a number is
  // refused.
  ASSERT_TRUE(edit.EditCell(5, "9.5"));
  EXPECT_FALSE(edit.EditCell(0, "rain"));
  // The store still holds zeros, because the edit hasn't been committed.
  EXPECT_EQ(storedArray(4, 2), (V{0, 0, 0, 0, 0, 0}));
  ASSERT_TRUE(edit.Commit());
  EXPECT_EQ(storedArray(4, 2), (V{0, 0, 0, 0, 0, 9.5}));
}

TEST_F(ArealEditTest, LayerIndicatorsOutsideTheGridBecomeOneAndBlankTheirCellForOptionOne) {
  areal(1);
  EArealEdit edit(5, rech());
  ASSERT_TRUE(edit.IntegerMode());
  // Valid layers are 1 to 3. A number outside them is accepted and turned into 1, unlike text that
  // can't be read.
  for (const char* text : {"0", "5", "-2"}) {
    ASSERT_TRUE(edit.EditCell(0, text));
    EXPECT_EQ(edit.values[0], 1.0) << text;
  }
  ASSERT_TRUE(edit.EditCell(1, "3"));
  EXPECT_EQ(edit.values[1], 3.0);

  // A stored indicator of 5 leaves its cell out; an inactive layer-1 cell counts only for option 2.
  ASSERT_TRUE(mfModelData()->SetArealPeriodArray(0, 5, {{5, 2, 1}, {1, 1, 1}}, 1.0));
  // Row 2, column 1 is position 3 in the masks below.
  mfCellRecord(geGet3DCell(2, 1, 1))->ibound = 0;
  EArealEdit flux(4, rech());
  // Position 0 drops out because its indicator 5 names no layer, and position 3 because its cell
  // is inactive. Option 0 ignores the indicators, so only position 3 is lost there.
  EXPECT_EQ(flux.ActivityMask(1), (std::vector<bool>{false, true, true, false, true, true}));
  EXPECT_EQ(flux.ActivityMask(0), (std::vector<bool>{true, true, true, false, true, true}));
  EXPECT_EQ(flux.ActivityMask(2), (std::vector<bool>(6, true)));
}

TEST_F(ArealEditTest, ATransientDatasetGivesEachPeriodItsStepOrTheWeightedMean) {
  transient(3, 2, 1, 3);
  mfModelData()->SetPeriodLength(0, 5.0);
  mfModelData()->SetPeriodLength(1, 5.0);
  mfModelData()->SetPeriodLength(2, 5.0);
  if (!mfPackages().recharge) { ASSERT_TRUE(mfInitializeRecharge()); }
  mfModelData()->SetArealUseLast(1, 4, true);
  EArealEdit edit(4, rech());
  // The periods start at 0, 5 and 10. The first and last meet a step exactly and take 2 and 4; the
  // second starts halfway between the steps, so it gets 0.5 x 2 + 0.5 x 4 = 3.
  edit.ImportTransient({0.0, 10.0}, {V(6, 2.0), V(6, 4.0)});
  ASSERT_TRUE(edit.Commit());
  EXPECT_EQ(storedArray(4, 0), V(6, 2.0));
  EXPECT_EQ(storedArray(4, 1), V(6, 3.0));
  EXPECT_EQ(storedArray(4, 2), V(6, 4.0));
  // The import gave period 2 an array of its own, so its use-previous mark has to be cleared or
  // that array would stay hidden.
  EXPECT_FALSE(mfModelData()->GetArealUseLast(1, 4));

  EArealEdit again(4, rech());
  std::vector<double> starts;
  std::vector<std::vector<double>> arrays;
  ASSERT_TRUE(again.PeriodArrays(&starts, &arrays));
  EXPECT_EQ(starts, (V{0, 5, 10}));
  ASSERT_EQ(arrays.size(), 3u);
  EXPECT_EQ(arrays[1], V(6, 3.0));
}

// The array goes to and from 2D grid datasets only where each grid cell holds one of its values.
TEST_F(ArealEditTest, DatasetExchangeNeedsACellCentredTwoDGridOfTheArraysShape) {
  areal(1);
  struct Case {
    int nx, ny, gridType;
    bool allowed;
  };
  // The 2 x 3 grid also has six cells, so comparing the number of values alone would wrongly let
  // it through.
  const Case cases[] = {
      {3, 2, kCellCentred, true},
      {3, 2, kMeshCentred, false},
      {2, 3, kCellCentred, false},
      {0, 0, kCellCentred, false},  // no 2D grid
  };
  for (const Case& c : cases) {
    // Each case starts without a 2D grid, otherwise the last one would still see the grid of the
    // case before it.
    daDelete2DGridData();
    if (c.nx > 0) {
      ASSERT_NO_FATAL_FAILURE(build2D(c.nx, c.ny));
      ge2DGrid().gridType = c.gridType;
    }
    EArealEdit edit(4, rech());
    EXPECT_EQ(edit.DatasetExchangeAllowed(), c.allowed) << c.nx << " x " << c.ny << ", grid type " << c.gridType;
  }
}

TEST_F(ArealEditTest, ResetInTheEtDialogLeavesTheRechargeData) {
  areal(1);
  ASSERT_TRUE(mfModelData()->SetArealPeriodArray(0, 4, {{1, 1, 1}, {1, 1, 1}}, 1.0));
  ASSERT_TRUE(mfModelData()->SetArealPeriodArray(0, 2, {{7, 7, 7}, {7, 7, 7}}, 1.0));
  // Both options are moved away from 1, so that a reset reaching the wrong package would show.
  mfPackages().evapotranspiration->option = 2;
  mfPackages().recharge->option = 3;
  EArealEdit edit(2, std::make_unique<EMfBcET>());
  EXPECT_EQ(edit.values, V(6, 7.0));
  edit.Reset();
  EXPECT_EQ(mfPackages().evapotranspiration->option, 1);
  EXPECT_EQ(mfPackages().recharge->option, 3);
  EXPECT_EQ(storedArray(4, 0), V(6, 1.0));
  // The open edit shows the cleared array straight away, with no Commit or change of period.
  EXPECT_EQ(edit.values, V(6, 0.0));
}

}  // namespace
