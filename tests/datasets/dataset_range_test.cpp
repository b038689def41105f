/*
 * Checks how a dataset's stored minimum and maximum follow its values, first after single edits
 * and then when all values are clamped to a wanted range. An edit writes to the file and then
 * reports the old and new value, from which the range is left alone, widened or found again by a
 * scan. Both the range of the step and that of the whole dataset have to agree afterwards. The
 * tolerance that decides whether a value has changed is shared by all datasets.
 */
#include <filesystem>

#include "DataSetFixtures.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetRange.h"

namespace {

EDataSetList::ScalarSteps oneStep(std::vector<float> values, std::vector<unsigned char> flags = {}) {
  EDataSetList::ScalarSteps steps;
  steps.name = "Head";
  // The count must be taken before the moves below empty both vectors. Without flags it equals the
  // number of values.
  steps.nc = static_cast<int>(flags.empty() ? values.size() : flags.size());
  steps.values = {std::move(values)};
  steps.flags = {std::move(flags)};
  return steps;
}

// Edits value index (from 1) of step 0 in the file, then tells the range keeper.
void edit(functionrec* d, int index, float oldValue, float newValue, bool force) {
  // The new value has to be in the file before the range is updated, since a rescan would
  // otherwise still find the old one.
  ASSERT_TRUE(d->SetScalarDatum(0, index, &newValue, 1, nullptr));
  fnUpdateRangeAfterEdit(newValue, d, oldValue, force);
}

}  // namespace

// Lowering the 5 in 1, 5, 3 to 2 removes the maximum, so a scan finds 3. Changing it to -2 also
// moves the minimum. An old value of -9999 starts no scan although it is the minimum, so the range
// keeps -9999 until a scan is forced.
TEST_F(DataSetTest, RangeAfterAnEdit) {
  struct Case {
    const char* what;
    std::vector<float> values;
    int index;
    float newValue;
    bool force;
    double minimum, maximum;
  } cases[] = {
      {"largest value lowered: rescan", {1, 5, 3}, 2, 2, false, 1, 3},
      {"inner value inside the range: nothing", {1, 5, 3}, 3, 4, false, 1, 5},
      {"above the maximum: widened", {1, 5, 3}, 3, 9, false, 1, 9},
      {"largest below the minimum: widened and rescanned", {1, 5, 3}, 2, -2, false, -2, 3},
      {"placeholder old value: no rescan", {-9999, 5, 3}, 1, 4, false, -9999, 5},
      {"placeholder old value, forced", {-9999, 5, 3}, 1, 4, true, 3, 5},
      {"unchanged value: nothing", {1, 5, 3}, 2, 5, false, 1, 5},
  };
  for (const Case& c : cases) {
    functionlisttype list;
    functionrec* d = list.NewScalarDataSet(3, oneStep(c.values), nullptr, nullptr);
    d->SetCurrentTimestep(0);
    edit(d, c.index, c.values[c.index - 1], c.newValue, c.force);
    EXPECT_EQ(d->GetTimestepMin(0), c.minimum) << c.what;
    EXPECT_EQ(d->GetTimestepMax(0), c.maximum) << c.what;
    EXPECT_EQ(d->minimum, c.minimum) << c.what;
    EXPECT_EQ(d->maximum, c.maximum) << c.what;
    fnDeleteFunctionList(list);
  }
  fnUpdateRangeAfterEdit(1.0, nullptr, 2.0, true);  // no dataset: nothing, even forced
  functionlisttype list;
  // A dataset without steps has nothing to scan and keeps its initial range, even when forced.
  functionrec* empty = fnNewFunction(list, nullptr, nullptr);
  fnUpdateRangeAfterEdit(1.0, empty, 2.0, true);
  EXPECT_EQ(empty->maximum, -DBL_MAX);
}

TEST_F(DataSetTest, RangeAfterAnEditSkipsInactiveGridCells) {
  FakeOwner grid;
  grid.shape.isGrid = true;
  grid.shape.cellCentred = true;
  grid.shape.ni = 3, grid.shape.nj = 1, grid.shape.nk = 1;
  fnSetDataSetOwner(OBJECT_GRID3D, &grid);
  functionlisttype list;
  FakeNode item(TREE_KIND_SCALAR_DATASET, 7);
  functionrec* d = list.NewScalarDataSet(7, oneStep({1, 9, 5}, {1, 0, 1}), fakeParent(), &item);
  // The forced scan sees only the active cells, with 1 and the new 4.
  edit(d, 3, 5, 4, true);
  EXPECT_EQ(d->GetTimestepMax(0), 4.0);  // 9 lies in an inactive cell
  EXPECT_EQ(d->GetTimestepMin(0), 1.0);
  fnDeleteFunctionList(list);
}

TEST_F(DataSetTest, DataToleranceStartsTinyAndIsReset) {
  EXPECT_EQ(fnGetDataTolerance(), 1e-10);
  fnSetDataTolerance(1e-3);
  functionlisttype list;
  functionrec* d = list.NewScalarDataSet(3, oneStep({1, 5, 3}), nullptr, nullptr);
  // As a float, 5.001 is about 5.00099993, so the change stays just under 0.001.
  edit(d, 2, 5.0f, 5.001f, false);  // within the tolerance: no rescan
  EXPECT_EQ(d->GetTimestepMax(0), 5.0);
  fnResetDataTolerance();
  EXPECT_EQ(fnGetDataTolerance(), 1e-10);
  fnDeleteFunctionList(list);
}

// Holds a dataset of three steps on a 3D grid, of which only step 1, with -5 to 10, goes beyond
// the wanted range of 0 to 2.
class TruncateTest : public DataSetTest {
 protected:
  void SetUp() override {
    DataSetTest::SetUp();
    EDataSetList::ScalarSteps steps;
    steps.name = "Conc";
    steps.values = {{0, 1, 2}, {-5, 3, 10}, {1, 1, 1}};
    steps.flags = {{}, {1, 0, 1}, {}};
    steps.times = {0, 1, 2};
    steps.nc = 3;
    d = list.NewScalarDataSet(7, steps, fakeParent(), &item);
    // Only the dataset's range is replaced; the steps keep their own, and comparing the two shows
    // which steps need clamping.
    d->minimum = 0.0;  // the range the caller wants
    d->maximum = 2.0;
  }
  void TearDown() override {
    fnDeleteFunctionList(list);
    DataSetTest::TearDown();
  }
  functionlisttype list;
  FakeNode item{TREE_KIND_SCALAR_DATASET, 7};
  functionrec* d = nullptr;
};

// The clamped step is written past the old end of the file and its position updated, while the
// others stay where they were. Values are limited one by one: -5 becomes 0, and 3 and 10 become 2,
// also in the inactive cell. The flags are kept.
TEST_F(TruncateTest, OnlyStepsBeyondTheRangeAreRewrittenAtTheEnd) {
  const std::int64_t first = d->GetTimestepFilePos(0), third = d->GetTimestepFilePos(2);
  const auto size = static_cast<std::int64_t>(std::filesystem::file_size(d->GetFilePath()));
  d->TruncatetoMinMax();
  EXPECT_EQ(d->GetTimestepFilePos(0), first);
  EXPECT_EQ(d->GetTimestepFilePos(2), third);
  EXPECT_GT(d->GetTimestepFilePos(1), size);
  std::vector<float> values;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(d->GetScalarValues(1, values, flags));
  EXPECT_EQ(values, (std::vector<float>{0, 2, 2}));
  EXPECT_EQ(flags, (std::vector<unsigned char>{1, 0, 1}));
  ASSERT_TRUE(d->GetScalarValues(2, values, flags));
  EXPECT_EQ(values, (std::vector<float>{1, 1, 1}));
  EXPECT_EQ(d->GetTimestepMin(1), 0.0);
  EXPECT_EQ(d->GetTimestepMax(1), 2.0);
  EXPECT_EQ(d->minimum, 0.0);
  EXPECT_EQ(d->maximum, 2.0);
  EXPECT_TRUE(ui.messages.empty());
}

// A step whose values could not be clamped keeps its range: the dataset's range is that of its steps.
TEST_F(TruncateTest, FailureLeavesTheStepsAsTheyAre) {
  // With its file gone the step cannot be read. The dataset's range then returns to that of the
  // unclamped steps, -5 to 10, instead of the wanted 0 to 2.
  std::filesystem::remove(d->GetFilePath());
  d->TruncatetoMinMax();
  EXPECT_EQ(ui.messages.back().text, "Error in TruncatetoMinMax.");
  EXPECT_EQ(d->GetTimestepMin(1), -5.0);
  EXPECT_EQ(d->minimum, -5.0);
  EXPECT_EQ(d->maximum, 10.0);
}

TEST_F(TruncateTest, OnlyDataSetsOfThe3DGridAreClamped) {
  FakeNode mesh(TREE_KIND_SCALAR_DATASET, 6);
  d->SetTreeItem(&mesh);
  d->TruncatetoMinMax();
  EXPECT_EQ(d->GetTimestepMax(1), 10.0);
  EXPECT_EQ(d->maximum, 2.0);
  // The local node ends with this test, but the dataset is deleted later in TearDown and must not
  // refer to it by then.
  d->SetTreeItem(&item);
}
