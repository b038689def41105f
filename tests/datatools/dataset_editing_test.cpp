/*
 * Checks how edited values and activity flags get into a dataset, and the two tables in which they
 * are edited. A successful change builds a new dataset that takes over the old one's node and
 * place in the list, so the tests go on with the returned pointer; a refused one returns null and
 * leaves the old dataset in use. The fixture's table plays the object that owns the values: it
 * says which values count, names the rows and records activity changes. The inactive values are
 * shared state, so a test sets them before it rebuilds activity.
 */
#include <cmath>

#include "DataSetEditingFixture.h"
#include "data/tools/DataSetActivity.h"
#include "data/tools/DataSetValueEdit.h"
#include "data/tools/DataSetValueTable.h"
#include "data/tools/InactiveValueLists.h"

namespace {

using DataSetEditingTest = DataSetEditingFixture;

TEST_F(DataSetEditingTest, ReplacedValuesReachTheRebuiltDatasetWhichTakesTheOldOnesPlace) {
  functionrec* other = scalar("other", root);
  // The name carries an " (active)" ending to show that the rebuilt dataset drops it.
  functionrec* old = scalar("head (active)", root, {{1, 2, 3}, {4, 5, 6}});
  grid.scalars.SetActive(other);
  // The new values go into the current step, so this choice decides that step 1 is replaced and
  // step 0 is copied.
  old->SetCurrentTimestep(1);
  ETreeItemFunc* item = node(old);
  // Path and GUID are copied beforehand because old no longer exists after a successful
  // replacement.
  const std::string oldFile = old->GetFilePath();
  const Guid guid = old->guid;
  table.counted = {true, false, true};  // the object does not count the second value for the range

  functionrec* made = fnReplaceScalarDatasetValues(3, 3, {7, -50, 9}, old, MK_GRID3D);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(valuesOf(made, 0), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(valuesOf(made, 1), (std::vector<float>{7, -50, 9}));
  EXPECT_EQ(made->GetCurrentTimestep(), 1);
  // The -50 is stored but is the value not counted, so the step's range is 7 to 9. Joined with 1
  // to 3 from step 0 this gives 1 to 9 for the dataset.
  EXPECT_EQ(made->GetTimestepMin(1), 7);
  EXPECT_EQ(made->GetTimestepMax(1), 9);
  EXPECT_EQ(made->GetTimestepMax(0), 3);  // the other step keeps its range
  EXPECT_EQ(made->minimum, 1);
  EXPECT_EQ(made->maximum, 9);
  EXPECT_EQ(made->GetName(), "head");
  EXPECT_EQ(made->guid, guid);
  // The node shows the new dataset, which is active; the old dataset and its file are gone.
  EXPECT_EQ(item->GetDataSet(), made);
  EXPECT_EQ(made->GetTreeItem(), item);
  EXPECT_EQ(grid.scalars.GetActive(false), made);
  EXPECT_EQ(grid.scalars.count(), 2);
  EXPECT_TRUE(listed(made));
  EXPECT_FALSE(exists(oldFile));
  EXPECT_TRUE(exists(made->GetFilePath()));
}

TEST_F(DataSetEditingTest, AFailedRebuildLeavesTheOldDatasetAsItWas) {
  functionrec* old = scalar("head", root, {{1, 2, 3}});
  EXPECT_EQ(fnReplaceScalarDatasetValues(3, 3, {1, 2}, old, MK_GRID3D), nullptr);  // too few values
  EXPECT_EQ(fnReplaceScalarDatasetValues(0, 0, {}, old, MK_GRID3D), nullptr);
  EXPECT_EQ(fnReplaceScalarDatasetValues(3, 3, {1, 2, 3}, old, MK_SOLID), nullptr);  // no datasets there
  // A step that cannot be read: no half-made dataset stays behind.
  const std::string file = old->GetFilePath();
  // Moving the file away makes the old dataset unreadable. The rebuild fails even though its one
  // step is the one being replaced; the file is moved back so that the old values can be read
  // below.
  std::filesystem::rename(file, file + ".away");
  EXPECT_EQ(fnReplaceScalarDatasetValues(3, 3, {7, 8, 9}, old, MK_GRID3D), nullptr);
  std::filesystem::rename(file + ".away", file);
  EXPECT_EQ(grid.scalars.count(), 1);
  EXPECT_EQ(node(old)->GetDataSet(), old);
  EXPECT_EQ(valuesOf(old, 0), (std::vector<float>{1, 2, 3}));
}

TEST_F(DataSetEditingTest, ARebuiltVectorDatasetKeepsTheOldFilePath) {
  functionrec* old = vector("velocity", root, 2);
  const std::string path = old->GetFilePath();
  // Unlike the scalar case above, the path stays the same, while the other step must still come
  // through unchanged. The new magnitudes are 5 for (3, 4, 0) and 1 for (0, 0, 1), which gives the
  // step's range.
  functionrec* made = fnReplaceVectorDatasetValues(2, 2, {{3, 4, 0}, {0, 0, 1}}, old, MK_GRID3D);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetFilePath(), path);
  std::vector<EVector3f> values;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(made->GetVectorValues(0, values, flags));
  EXPECT_EQ(values, (std::vector<EVector3f>{{3, 4, 0}, {0, 0, 1}}));
  EXPECT_EQ(made->GetTimestepMin(0), 1);  // over the magnitudes
  EXPECT_EQ(made->GetTimestepMax(0), 5);
  ASSERT_TRUE(made->GetVectorValues(1, values, flags));
  EXPECT_EQ(values, (std::vector<EVector3f>{{2, 0, 0}, {0, 4, 6}}));
}

// The tolerance scales with the numbers compared: 1.0000001 matches 1.0 whichever of them is
// listed, and 1.001 does not. Around a listed 0 there is no slack, so 1e-30 stays active. Setting
// the list sorts it and removes duplicates, and an empty list switches its use off.
TEST_F(DataSetEditingTest, InactiveValuesMatchWithinTheRelativeTolerance) {
  struct Case {
    float value;
    std::vector<double> listed;
    bool inactive;
  } cases[] = {
      {1.0f, {1.0000001}, true},   {1.0000001f, {1.0}, true}, {1.001f, {1.0}, false},
      {0.0f, {0.0}, true},         {1e-30f, {0.0}, false},    {-999.0f, {5.0, -999.0}, true},
      {3.0f, {}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(fnIsInactiveValue(c.value, c.listed), c.inactive) << c.value;
  fnSetInactiveValues({3, 1, 3});
  EXPECT_EQ(fnInactiveValues().values, (std::vector<double>{1, 3}));
  EXPECT_TRUE(fnInactiveValues().use);
  fnSetInactiveValues({});
  EXPECT_FALSE(fnInactiveValues().use);
}

TEST_F(DataSetEditingTest, ActivityIsRebuiltForTheCurrentStepOrEveryStep) {
  functionrec* old = scalar("conc", root, {{-1, 2, 3}, {4, -1, 6}});
  old->SetCurrentTimestep(1);
  fnSetInactiveValues({-1.0});
  // With false, just the current step is recomputed. Step 1 gets flags 1, 0, 1 and its minimum
  // rises from -1 to 4, while step 0 keeps no flags and still counts its -1.
  functionrec* made = fnRebuildDatasetActivity(3, 3, false, old);
  ASSERT_NE(made, nullptr);
  std::vector<unsigned char> flags;
  valuesOf(made, 0, &flags);
  EXPECT_TRUE(flags.empty());  // not recomputed
  EXPECT_EQ(made->GetTimestepMin(0), -1);
  EXPECT_EQ(valuesOf(made, 1, &flags), (std::vector<float>{4, -1, 6}));
  EXPECT_EQ(flags, (std::vector<unsigned char>{1, 0, 1}));
  EXPECT_EQ(made->GetTimestepMin(1), 4);
  EXPECT_EQ(table.activityChanges, 1);

  // From here the rebuilt dataset is passed on, since old has been replaced. With true, step 0 is
  // recomputed as well and its minimum becomes 2.
  made = fnRebuildDatasetActivity(3, 3, true, made);
  ASSERT_NE(made, nullptr);
  valuesOf(made, 0, &flags);
  EXPECT_EQ(flags, (std::vector<unsigned char>{0, 1, 1}));
  EXPECT_EQ(made->GetTimestepMin(0), 2);

  // An empty list makes every recomputed entry active again.
  fnSetInactiveValues({});
  // The current step, still 1, was carried over by both rebuilds, so this call works on the same
  // step again and -1 counts once more.
  made = fnRebuildDatasetActivity(3, 3, false, made);
  ASSERT_NE(made, nullptr);
  valuesOf(made, 1, &flags);
  EXPECT_EQ(flags, (std::vector<unsigned char>{1, 1, 1}));
  EXPECT_EQ(made->GetTimestepMin(1), -1);
  // Flags that do not lie one per value are not guessed at.
  EXPECT_EQ(fnRebuildDatasetActivity(3, 2, false, made), nullptr);
  EXPECT_EQ(grid.scalars.count(), 1);
}

TEST_F(DataSetEditingTest, ScatterPointsTakeTheActivityOfTheCurrentStepOnceWritten) {
  ListOwner scatter;
  TableGrid points(scatter);
  fnSetDataSetOwner(OBJECT_SCAT2D, &points);
  ETreeItem* scatterRoot = ptGetOrCreateRootItem(ptGetRootIndex(MK_SCAT2D));
  functionrec* old = scalar("z", scatterRoot, {{5, 0, 5}, {0, 5, 5}}, &scatter.scalars);
  fnSetInactiveValues({0.0});
  // Both steps are recomputed, but the points take their bits from the current step, 0: its values
  // 5, 0, 5 give on, off, on. Step 1 would have given off, on, on.
  functionrec* made = fnRebuildDatasetActivity(3, 3, true, old);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(points.activeBits, (std::vector<std::pair<int, bool>>{{0, true}, {1, false}, {2, true}}));
  // The nodes go first, then the datasets they show, while the local owner of the list still
  // exists.
  ptResetTree();
  fnDeleteFunctionList(scatter.scalars);
}

TEST_F(DataSetEditingTest, InactiveValueListsAndTheirRowEdits) {
  // A flag of 0 marks an inactive value. Step 0 yields 7, -1, 7, listed sorted and without the
  // repeat as -1, 7; step 1 adds 3 and 9 when the steps are joined.
  functionrec* d = flagged("conc", {{7, -1, 7, 2}, {3, 9, 9, 9}}, {{0, 0, 0, 1}, {0, 1, 0, 0}});
  EInactiveValueLists lists(*d, 4);
  EXPECT_EQ(lists.Shown(), (std::vector<float>{-1, 7}));
  lists.ShowAllSteps(true);
  EXPECT_EQ(lists.Shown(), (std::vector<float>{-1, 3, 7, 9}));
  lists.Delete();  // no current row
  EXPECT_EQ(lists.Shown().size(), 4u);
  // Rows count from 1, and 0 means no current row, in which case Delete does nothing.
  lists.SetCurrentRow(1);
  lists.Delete();
  EXPECT_EQ(lists.CurrentRow(), 1);  // stays on the first row while entries remain
  EXPECT_EQ(lists.Shown(), (std::vector<float>{3, 7, 9}));
  lists.SetCurrentRow(3);
  // Insert puts a 0 in front of the current row, here before 9, and does not sort again, so the
  // new entry stays where the user can type over it.
  lists.Insert();
  EXPECT_EQ(lists.Shown(), (std::vector<float>{3, 7, 0, 9}));
  lists.SetValue(3, 8);
  EXPECT_EQ(lists.Shown(), (std::vector<float>{3, 7, 8, 9}));

  functionrec* none = scalar("none", root, {{1, 2}});
  EInactiveValueLists empty(*none, 2);
  // With no entries there is no row to insert before: the 0 becomes row 1, and deleting it brings
  // the current row back to 0.
  empty.Insert();
  EXPECT_EQ(empty.Shown(), std::vector<float>{0});
  EXPECT_EQ(empty.CurrentRow(), 1);
  empty.Delete();
  EXPECT_TRUE(empty.Shown().empty());
  EXPECT_EQ(empty.CurrentRow(), 0);
}

TEST_F(DataSetEditingTest, ValueTableListsTheObjectsRowsAndTakesOnlyNumbers) {
  // The first number of a row is the index of its value, and the rows are deliberately not in
  // index order: table row 1 shows value 1 (5.0), row 2 shows value 0 (4). Row 0 of the table
  // holds the headers.
  table.rows = {{1, "12", {1, 1, 2}, {}}, {0, "11", {1, 1, 1}, {}}};
  functionrec* d = flagged("head", {{4, 5}}, {{1, 0}});
  EDataSetValueTable values;
  ASSERT_TRUE(values.Load(*d, {MK_GRID3D, false, 2, 2, true}));
  std::vector<std::string> headers;
  for (int c = 0; c < values.ColumnCount(); ++c) headers.push_back(values.Text(0, c));
  EXPECT_EQ(headers, (std::vector<std::string>{"", "id", "k", "i", "j", "f", "Active"}));
  EXPECT_EQ(values.Text(1, 1), "12");
  EXPECT_EQ(values.Text(1, 5), "5.0");  // the row shows the value its object names
  EXPECT_EQ(values.Text(2, 6), "1");
  EXPECT_FALSE(values.IsEditable(4));
  EXPECT_TRUE(values.IsEditable(5));
  struct Case {
    const char* typed;
    const char* shown;
    float stored;
  } cases[] = {{"2.5", "2.5", 2.5f}, {"abc", "", 2.5f}, {"nan", "", 2.5f}, {"1e40", "", 2.5f}, {" -3", "-3.0", -3}};
  for (const Case& c : cases) {
    EXPECT_EQ(values.Edit(2, 5, c.typed), c.shown) << c.typed;
    EXPECT_EQ(values.ScalarValues()[0], c.stored) << c.typed;
  }
  EXPECT_EQ(values.Edit(2, 6, "0"), "1");  // the activity column is not edited here

  // Vectors are typed in on the 3D grid only; elsewhere they are shown.
  functionrec* v = vector("velocity", root);
  ASSERT_TRUE(values.Load(*v, {MK_GRID3D, true, 2, 2, true}));
  table.rows.clear();
  values.Show(false);
  // Without the k, i and j columns the components start at column 2, so column 4 is the third
  // component. The 2D mesh shows two components, hence four columns.
  EXPECT_EQ(values.Text(0, 2), "vx");
  EXPECT_TRUE(values.IsEditable(4));
  ASSERT_TRUE(values.Load(*v, {MK_MESH2D, true, 2, 2, true}));
  EXPECT_EQ(values.ColumnCount(), 4);  // number, id, vx, vy
  EXPECT_FALSE(values.IsEditable(2));
}

}  // namespace
