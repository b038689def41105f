/*
 * Checks a typed column table kept in memory: lookups by id and by value, adding and removing
 * columns, appending, erasing and reordering rows, and copying values between tables. Small
 * builders turn literal vectors into columns, and most tests then change a table through its
 * public methods and read it back by row, name or whole column. Columns flagged as XY series hold
 * ids into a series store shared by the process, so copying such a cell also touches that store.
 * The fixture therefore empties the store around each test.
 */
#include <gtest/gtest.h>

#include "data/attributes/AttTable.h"
#include "plots/series/XYSeries.h"

namespace {

// The fourth field of the description is the series flag: callers pass 1 for a column whose ints
// are series ids, and leave the default 0 for plain numbers.
EAttColumn intColumn(const std::string& name, std::vector<int> values, int xyFlag = 0) {
  EAttColumn c({name, ATT_INT, ATT_EDIT_INT, xyFlag});
  c.AppendIntValues(values);
  return c;
}

EAttColumn doubleColumn(const std::string& name, std::vector<double> values) {
  EAttColumn c({name, ATT_DOUBLE, ATT_EDIT_DOUBLE, 0});
  c.AppendDoubleValues(values);
  return c;
}

EAttColumn stringColumn(const std::string& name, std::vector<std::string> values) {
  EAttColumn c({name, ATT_STRING, ATT_EDIT_NONE, 0});
  c.AppendStringValues(values);
  return c;
}

// "ID", "Name", "Head" (double), "Flow TS" (XY series) with n rows.
EAttTable featureTable(int n) {
  EAttTable t;
  // The columns start empty and AppendRows below gives them their rows, so with n = 0 the table
  // still has all four columns.
  t.AddColumn(intColumn(ATT_ID_COLUMN, {}));
  t.AddColumn(stringColumn("Name", {}));
  t.AddColumn(doubleColumn("Head", {}));
  t.AddColumn(intColumn("Flow TS", {}, 1));
  t.AppendRows(n);
  for (int r = 0; r < n; ++r) {
    // Ids begin at 10 so that an id is not mistaken for a row number: row 2 holds id 12.
    t.SetIntValue(r, 0, 10 + r);
    t.SetStringValue(r, 1, "p" + std::to_string(r));
    t.SetDoubleValue(r, 2, 1.5 * r);
    // AppendRows leaves 0 in a series column, so the "no series" value -1 has to be written here.
    t.SetIntValue(r, 3, -1);
  }
  return t;
}

// Returns the ids in row order, which lets a test compare the whole table's row order with one
// vector.
std::vector<int> ids(const EAttTable& t) {
  std::vector<int> v;
  t.GetIntColumnValues(ATT_ID_COLUMN, v);
  return v;
}

class AttTableTest : public ::testing::Test {
 protected:
  void SetUp() override { xyDeleteAllSeries(); }
  void TearDown() override { xyDeleteAllSeries(); }
};

TEST_F(AttTableTest, FindRowByIdGivesTheFirstOfARepeatedIdWithAndWithoutIndex) {
  EAttTable t;
  // Id 7 stands in rows 1 and 3; the lookup must give 1 both by searching and through the index.
  t.AddColumn(intColumn(ATT_ID_COLUMN, {4, 7, 9, 7}));
  EXPECT_EQ(t.FindRowById(7), 1);
  EXPECT_EQ(t.FindRowById(5), -1);
  t.BuildValueIndex(ATT_ID_COLUMN);
  EXPECT_TRUE(t.HasValueIndex(ATT_ID_COLUMN));
  EXPECT_EQ(t.FindRowById(7), 1);
  EXPECT_EQ(t.FindRowById(5), -1);
  t.ClearValueIndex(ATT_ID_COLUMN);
  EXPECT_FALSE(t.HasValueIndex(0));

  EAttTable noIds;
  // An id column of doubles is not accepted for id lookups, even though the value 7.0 is there.
  noIds.AddColumn(doubleColumn(ATT_ID_COLUMN, {7.0}));
  EXPECT_EQ(noIds.FindRowById(7), -1);
  double head = 0.0;
  EXPECT_FALSE(noIds.GetDoubleValueById(7, ATT_ID_COLUMN, head));
}

// A built index would give rows that no longer hold the id once rows move: every row change drops it.
TEST_F(AttTableTest, RowChangesDropTheIdIndexSoLookupsFollowTheRows) {
  // Each case changes a table with ids 10, 11, 12 and names an id with the row where it must be
  // found afterwards.
  struct Case {
    const char* change;
    void (*apply)(EAttTable&);
    int id;
    int row;
  };
  // Erasing row 0 moves id 12 from row 2 to row 1, and the order {2, 1, 0} moves it to row 0; an
  // index kept from before would still answer 2.
  const Case cases[] = {
      {"append", [](EAttTable& t) { t.AppendRow(); t.SetIntValue(3, 0, 42); }, 42, 3},
      {"append rows", [](EAttTable& t) { t.AppendRows(1); t.SetIntValue(3, 0, 42); }, 42, 3},
      {"erase", [](EAttTable& t) { t.EraseRows(0, -1); }, 12, 1},
      {"reorder", [](EAttTable& t) { t.ReorderRows({2, 1, 0}); }, 12, 0},
  };
  for (const Case& c : cases) {
    EAttTable t = featureTable(3);
    t.BuildValueIndex(ATT_ID_COLUMN);
    c.apply(t);
    EXPECT_FALSE(t.HasValueIndex(ATT_ID_COLUMN)) << c.change;
    EXPECT_EQ(t.FindRowById(c.id), c.row) << c.change;
  }
}

TEST_F(AttTableTest, DoubleAndStringIndexesGiveTheLastRowOnlyOnceBuilt) {
  EAttTable t;
  t.AddColumn(doubleColumn("Head", {1.0, 2.0, 1.0}));
  t.AddColumn(stringColumn("Name", {"a", "b", "a"}));
  // Unlike the id lookup, these two do not fall back to a search: without an index the answer is
  // -1 even for a value that is present.
  EXPECT_EQ(t.FindRowByDoubleValue("Head", 1.0), -1);
  EXPECT_EQ(t.FindRowByStringValue("Name", "a"), -1);
  t.BuildValueIndex("Head");
  t.BuildValueIndex("Name");
  // 1.0 is in rows 0 and 2, and the later row wins here, whereas a repeated id gives its first
  // row.
  EXPECT_EQ(t.FindRowByDoubleValue("Head", 1.0), 2);
  EXPECT_EQ(t.FindRowByStringValue("Name", "a"), 2);
  EXPECT_EQ(t.FindRowByIntValue("Head", 1), -1);  // another value type
  EXPECT_EQ(t.FindRowByDoubleValue(5, 1.0), -1);

  // A copied table needs its own BuildValueIndex call before its double and string lookups find
  // anything.
  const EAttTable copy = t;  // indexes are never copied
  EXPECT_FALSE(copy.HasValueIndex("Head"));
  EXPECT_EQ(copy.FindRowByStringValue("Name", "b"), -1);
}

TEST_F(AttTableTest, AddingRefusesADuplicateNameAndRemovingReindexesTheNames) {
  EAttTable t;
  EXPECT_TRUE(t.AddColumn(intColumn("A", {1})));
  // The name alone decides: a different value type does not make a second "A" acceptable.
  EXPECT_FALSE(t.AddColumn(doubleColumn("A", {2.0})));
  t.AddColumn(intColumn("B", {2}));
  t.AddColumn(intColumn("C", {3}));
  t.AddColumn(intColumn("D", {4}));
  EXPECT_TRUE(t.RemoveColumn(1));
  EXPECT_EQ(t.GetColumnIndex("B"), -1);
  // With "B" gone, "C" and "D" move down one place, so the name lookup must give 2 for "D" instead
  // of 3.
  EXPECT_EQ(t.GetColumnIndex("D"), 2);
  // Both ends of the range are inclusive. A first index after the last, or a last index of 3 with
  // three columns left, removes nothing.
  EXPECT_FALSE(t.RemoveColumns(2, 1));
  EXPECT_FALSE(t.RemoveColumns(1, 3));
  EXPECT_TRUE(t.RemoveColumns(1, 2));
  EXPECT_EQ(t.GetNumColumns(), 1);
  EXPECT_FALSE(t.HasColumn("C"));
  EXPECT_TRUE(t.HasColumn("A"));
}

TEST_F(AttTableTest, AddedColumnsTakeTheFirstColumnsRowCount) {
  EAttTable t;
  // This first column fixes the table at five rows; the shorter ones below are padded with zeros
  // and the longer one loses "f" and "g".
  t.AddColumn(intColumn(ATT_ID_COLUMN, {1, 2, 3, 4, 5}));
  t.AddColumn(doubleColumn("Short", {1.5, 2.5, 3.5}));
  t.AddColumn(stringColumn("Long", {"a", "b", "c", "d", "e", "f", "g"}));
  t.AddColumn(intColumn("Series", {7, 8, 9}, 1));
  std::vector<double> padded;
  ASSERT_TRUE(t.GetDoubleColumnValues("Short", padded));
  EXPECT_EQ(padded, (std::vector<double>{1.5, 2.5, 3.5, 0.0, 0.0}));
  std::vector<std::string> cut;
  ASSERT_TRUE(t.GetStringColumnValues("Long", cut));
  EXPECT_EQ(cut, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  std::vector<int> series;
  ASSERT_TRUE(t.GetIntColumnValues("Series", series));
  EXPECT_EQ(series, (std::vector<int>{7, 8, 9, 0, 0}));
}

TEST_F(AttTableTest, AppendedRowsTakeDefaultsOnlyAppendRowKnowsSeries) {
  EAttTable t = featureTable(0);
  // Row 0 comes from AppendRow, which puts -1 into a flagged series column; row 1 comes from
  // AppendRows, which puts 0 there.
  t.AppendRow();
  t.AppendRows(1);
  t.AppendRows(0);
  ASSERT_EQ(t.GetNumRows(), 2);
  // Starting at -5, a value neither call produces, shows that the reads really wrote their
  // results.
  int id = -5, series = -5;
  t.GetIntValueByName(0, ATT_ID_COLUMN, id);
  t.GetIntValueByName(0, "Flow TS", series);
  EXPECT_EQ(id, 0);
  EXPECT_EQ(series, -1);
  t.GetIntValueByName(1, "Flow TS", series);
  EXPECT_EQ(series, 0);
  std::string name = "x";
  EXPECT_TRUE(t.GetStringValueByName(1, "Name", name));
  EXPECT_EQ(name, "");
}

// A last index of -1 means that the first row alone is erased. A range reaching outside the table
// is dropped whole, not cut to fit: 3 to 9 on five rows erases nothing.
TEST_F(AttTableTest, EraseRowsRemovesTheRangeInEveryColumnAndIgnoresBadRanges) {
  struct Case {
    const char* what;
    int first, last;
    std::vector<int> ids;
  };
  const Case cases[] = {
      {"first alone", 2, -1, {10, 11, 13, 14}},
      {"a range", 1, 3, {10, 14}},
      {"first beyond the last row", 5, -1, {10, 11, 12, 13, 14}},
      {"last beyond the last row", 3, 9, {10, 11, 12, 13, 14}},
      {"negative first", -1, 2, {10, 11, 12, 13, 14}},
  };
  for (const Case& c : cases) {
    EAttTable t = featureTable(5);
    t.EraseRows(c.first, c.last);
    EXPECT_EQ(ids(t), c.ids) << c.what;
    std::vector<double> heads;
    t.GetDoubleColumnValues("Head", heads);
    // Columns must stay equally long, so the double column is measured as well as the ids.
    EXPECT_EQ(heads.size(), c.ids.size()) << c.what;
  }
}

TEST_F(AttTableTest, ReorderRowsMovesEveryColumnAndRefusesABadOrder) {
  EAttTable t = featureTable(3);
  // Entry i names the old row that moves to row i. Repeats are allowed, so {2, 0, 0} turns ids 10,
  // 11, 12 into 12, 10, 10 and id 11 is lost.
  t.ReorderRows({2, 0, 0});
  EXPECT_EQ(ids(t), (std::vector<int>{12, 10, 10}));
  std::string name;
  t.GetStringValueByName(0, "Name", name);
  EXPECT_EQ(name, "p2");
  // One order is too short, one names row 3 of three rows and one is negative; all must leave the
  // earlier result as it was.
  for (const std::vector<int>& bad : {std::vector<int>{0, 1}, std::vector<int>{0, 1, 3}, std::vector<int>{0, -1, 1}}) {
    t.ReorderRows(bad);
    EXPECT_EQ(ids(t), (std::vector<int>{12, 10, 10}));
  }
}

TEST_F(AttTableTest, WrongKindsAndBadIndexesFailWithoutChange) {
  EAttTable t = featureTable(2);
  int i = 99;
  EXPECT_FALSE(t.GetIntValue(0, 2, i));  // a double column
  EXPECT_EQ(i, 99);
  EXPECT_FALSE(t.SetAllIntValues("Name", 3));
  EXPECT_FALSE(t.SetStringValue(0, 2, "text"));
  EXPECT_FALSE(t.SetDoubleValue(2, 2, 1.0));  // row 2 does not exist
  EXPECT_FALSE(t.GetIntValue(0, 9, i));
  EXPECT_EQ(t.GetColumnName(9), "");
  // A bad column index yields ATT_INT, so this answer alone does not prove that the column exists.
  EXPECT_EQ(t.GetColumnValueType(9), ATT_INT);
  EXPECT_EQ(t.GetColumnEditor(9), ATT_EDIT_NONE);
  EXPECT_EQ(t.GetColumnXYSeriesFlag(-1), -1);
  EXPECT_EQ(EAttTable().GetNumRows(), 0);
  EXPECT_TRUE(t.SetAllDoubleValues("Head", 4.0));
  std::vector<double> heads;
  t.GetDoubleColumnValues(2, heads);
  EXPECT_EQ(heads, (std::vector<double>{4.0, 4.0}));
  EXPECT_TRUE(t.SetDoubleValueById(11, "Head", 6.0));
  double head = 0.0;
  EXPECT_TRUE(t.GetDoubleValueById(11, "Head", head));
  EXPECT_EQ(head, 6.0);
  EXPECT_FALSE(t.SetIntValueById(99, ATT_ID_COLUMN, 1));

  EAttColumn out({"x", ATT_STRING, ATT_EDIT_NONE, 0});
  EXPECT_TRUE(t.CopyColumnValues(2, out));  // types differ: nothing copied, still true
  EXPECT_EQ(out.GetNumValues(), 0);
  EXPECT_FALSE(t.CopyColumnValues(7, out));
  // GetColumn replaces the whole target, name and type included, while CopyColumnValues above
  // needed matching types to copy anything.
  ASSERT_TRUE(t.GetColumn("Head", out));
  EXPECT_EQ(out.GetName(), "Head");
  EXPECT_EQ(out.GetNumValues(), 2);
}

TEST_F(AttTableTest, CopyRowValuesSkipsIdAndMismatchedTypesAndCopiesSeries) {
  EAttTable source = featureTable(2);
  const int series = xyNewSeries(XY_NO_LIST, {0.0, 1.0}, {5.0, 6.0}, "Curve");
  source.SetIntValueByName(1, "Flow TS", series);

  EAttTable target;
  target.AddColumn(intColumn(ATT_ID_COLUMN, {77}));
  target.AddColumn(intColumn("Head", {3}));  // int here, double in the source
  target.AddColumn(stringColumn("Name", {"old"}));
  target.AddColumn(intColumn("Flow TS", {-1}, 1));
  target.AddColumn(stringColumn("Other", {"kept"}));
  source.CopyRowValuesTo(1, target, 0);

  int id = 0, head = 0, copied = 0;
  std::string name, other;
  target.GetIntValueByName(0, ATT_ID_COLUMN, id);
  target.GetIntValueByName(0, "Head", head);
  target.GetStringValueByName(0, "Name", name);
  target.GetStringValueByName(0, "Other", other);
  target.GetIntValueByName(0, "Flow TS", copied);
  EXPECT_EQ(id, 77);
  EXPECT_EQ(head, 3);
  EXPECT_EQ(name, "p1");
  EXPECT_EQ(other, "kept");
  // The target row gets a series of its own with the same points, so the two rows do not share one
  // id.
  EXPECT_NE(copied, series);
  std::vector<double> y;
  xyGetYValues(copied, y);
  EXPECT_EQ(y, (std::vector<double>{5.0, 6.0}));

  // Row 0 has no series: -1 arrives as -1, no series is made.
  source.CopyRowValuesTo(0, target, 0);
  target.GetIntValueByName(0, "Flow TS", copied);
  EXPECT_EQ(copied, -1);
  // New ids count upwards: the copy for row 1 took series + 1 and the -1 of row 0 took none, so
  // the next copy gets series + 2.
  EXPECT_EQ(xyCopySeries(series), series + 2);
}

TEST_F(AttTableTest, ColumnCopyValueNeedsTheSameNameTypeAndRows) {
  const EAttColumn a = intColumn("A", {1, 2});
  EAttColumn b = intColumn("B", {0});
  EAttColumn a2 = intColumn("A", {0});
  // In turn the name differs, the source row 2 is past the end, and the target row 1 is past the
  // end.
  EXPECT_FALSE(a.CopyValue(0, b, 0));
  EXPECT_FALSE(a.CopyValue(2, a2, 0));
  EXPECT_FALSE(a.CopyValue(0, a2, 1));
  EXPECT_TRUE(a.CopyValue(1, a2, 0));
  EXPECT_TRUE(a2.ContainsIntValue(2));
}

}  // namespace
