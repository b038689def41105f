// The scatter point importer: data-set columns grouped into datasets and steps, labels, the
// every-n-th and area filters, no-data values and the lines that stop the import.
#include <string>
#include <vector>

#include "ScatterFilesFixture.h"
#include "data/DataSet.h"
#include "io/textimport/ImportMapping.h"
#include "io/textimport/ScatterPointImport.h"
#include "uikit/sheet/DateTimeText.h"

namespace {

// A time belongs to a data-set column: a day number when isDate is 1, otherwise a plain number.
// The defaults let columns such as {"X"} name nothing but their type.
struct Column {
  std::string type;
  std::string dataSet{};
  double time = 0;
  int isDate = 0;
};

// The columns are matched to the file by position, not by heading: the first test reads the
// columns headed D1 and D2 into a data set called "A". The line count is left at its default.
ETextImportMapping commaMapping(const std::vector<Column>& columns) {
  ETextImportMapping mapping;
  mapping.m_kind = kTiScatter2D;
  mapping.m_objectName = "wells";
  for (const Column& c : columns) mapping.m_columns.push_back({c.type, c.dataSet, c.time, c.isDate});
  mapping.m_parseOptions.m_delimiters = TI_COMMA;
  mapping.m_parseOptions.m_startRow = 1;
  mapping.m_parseOptions.m_headingRow = 1;
  return mapping;
}

class ScatterImportTest : public ScatterFilesTest {
 protected:
  std::string lastMessage() const { return ui.messages.empty() ? "" : ui.messages.back().text; }
  // Gives null for no set and also for more than one, so a test that expects one set fails on a
  // leftover from an earlier import too.
  scatterrec* onlySet() const {
    scatterlisttype& list = scGet2DScatterList();
    return list.count == 1 ? list.head : nullptr;
  }
};

std::vector<double> stepTimes(functionrec* d) {
  std::vector<double> times;
  for (int s = 0; s < d->GetNumTimesteps(); ++s) times.push_back(d->GetTimestep(s)->time);
  return times;
}

TEST_F(ScatterImportTest, DataSetColumnsBecomeDatasetsByNameWithAStepPerColumn) {
  // One day apart, so the second step of "A" must come out at time 1.
  const double day1 = *parseGridDateTime("1/1/2000"), day2 = *parseGridDateTime("1/2/2000");
  const std::string file = write("w.csv",
                                 "x,y,label,B,K0,K10,D1,D2\n"
                                 "1,2,\"well 1\",7,1,2,5,6\n"
                                 "3,4,w2,8,3,4,7,8\n");
  // Columns that share a data-set name become steps of one dataset: eight columns give
  // coordinates, a label and three datasets, of which "K" and "A" have two steps each.
  ASSERT_TRUE(daImportScatterPointFile(file,
                                       commaMapping({{"X"},
                                                     {"Y"},
                                                     {"Label"},
                                                     {"Data set", "B"},
                                                     {"Data set", "K", 0},
                                                     {"Data set", "K", 10},
                                                     {"Data set", "A", day1, 1},
                                                     {"Data set", "A", day2, 1}}),
                                       false))
      << lastMessage();
  scatterrec* set = onlySet();
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->name, "wells");
  ASSERT_EQ(set->points.count, 2);
  EXPECT_EQ(set->points.head->name, "well 1");
  // Halfway between the x values 1 and 3.
  EXPECT_DOUBLE_EQ(set->center.x, 2);
  std::vector<std::string> names;
  for (functionrec* d = set->points.scalars.head(); d; d = d->next.get()) names.push_back(d->GetName());
  // The list is in order of name, not in file order, which would be B, K, A.
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "K"}));
  functionrec* a = set->points.scalars.head();
  EXPECT_EQ(set->points.scalars.GetActive(false), a);
  // A dated dataset keeps its first date as reference time, and its steps count days from there: 0
  // and 1 instead of two large day numbers.
  EXPECT_DOUBLE_EQ(a->GetRefTime(), day1);
  EXPECT_EQ(stepTimes(a), (std::vector<double>{0, 1}));
  // Third in the list, after A and B.
  functionrec* k = a->next->next.get();
  EXPECT_EQ(stepTimes(k), (std::vector<double>{0, 10}));
  std::vector<float> values;
  std::vector<unsigned char> flags;
  // Step 1 is the column at time 10, which holds 2 and 4 in the two rows.
  k->GetScalarValues(1, values, flags);
  EXPECT_EQ(values, (std::vector<float>{2, 4}));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ScatterImportTest, EveryNthCountsFileLinesAndNoDataMakesPointsInactive) {
  std::string text = "x,y,v\n";
  for (int line = 2; line <= 10; ++line)
    text += std::to_string(line) + ",0," + (line == 6 ? "-999" : std::to_string(line)) + "\n";
  ETextImportMapping mapping = commaMapping({{"X"}, {"Y"}, {"Data set", "v"}});
  mapping.m_filterOptions.m_everyNth = 1;
  mapping.m_filterOptions.m_n = 3;
  mapping.m_parseOptions.m_useNoData = 1;
  ASSERT_TRUE(daImportScatterPointFile(write("n.csv", text), mapping, false)) << lastMessage();
  scatterrec* set = onlySet();
  ASSERT_NE(set, nullptr);
  std::vector<double> xs;
  std::vector<bool> active;
  for (const vertexrec* v = set->points.head; v; v = v->next) {
    xs.push_back(v->x);
    // A no-data value leaves the point in the set but clears its active flag.
    active.push_back((v->flags & VERTEX_ACTIVE) != 0);
  }
  EXPECT_EQ(xs, (std::vector<double>{3, 6, 9}));
  EXPECT_EQ(active, (std::vector<bool>{true, false, true}));
  functionrec* v = set->points.scalars.head();
  std::vector<float> values;
  std::vector<unsigned char> flags;
  v->GetScalarValues(0, values, flags);
  EXPECT_EQ(flags, (std::vector<unsigned char>{1, 0, 1}));
  // The smallest value is 3, so the -999 takes no part in the range.
  EXPECT_DOUBLE_EQ(v->GetTimestepMin(0), 3);
}

TEST_F(ScatterImportTest, LinesThatStopTheImport) {
  const struct Case {
    const char* name;
    std::string text;
    bool area;
    std::string message;
    int points;  // -1: no set
  } cases[] = {
      {"text in X", "x,y\n1,2\n3,4\nabc,5\n6,7\n", false, "An error occurred in line 4. Import will be canceled.", -1},
      {"all outside", "x,y\n100,2\n300,4\n", true, "No point lay inside the filter area.", -1},
      {"empty line", "x,y\n1,2\n\n3,4\n", false, "The lines after line 3 were not read.", 1},
      {"empty line at the end", "x,y\n1,2\n3,4\n\n\n", false, "", 2},
      {"short last line", "x,y\n1,2\n3\n5,6\n", false,
       "Line 3 has fewer fields than the file has columns and was not imported.", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the set of the previous case; otherwise two sets would exist and onlySet would return
    // null.
    scResetScatterModule();
    ui.messages.clear();
    ETextImportMapping mapping = commaMapping({{"X"}, {"Y"}});
    mapping.m_filterOptions.m_area = c.area;
    // The bounds are filled in for each case but count where m_area is set: x values of 100 and
    // 300 lie beyond 10, so no point is left and no set is made.
    mapping.m_filterOptions.m_areaXMin = 0, mapping.m_filterOptions.m_areaXMax = 10;
    mapping.m_filterOptions.m_areaYMin = 0, mapping.m_filterOptions.m_areaYMax = 10;
    // The import succeeds when at least one point was kept, even if it also gave a warning.
    EXPECT_EQ(daImportScatterPointFile(write("bad.csv", c.text), mapping, false), c.points > 0);
    EXPECT_EQ(lastMessage(), c.message);
    scatterrec* set = onlySet();
    EXPECT_EQ(set ? set->points.count : -1, c.points);
  }
}

TEST_F(ScatterImportTest, AFileSavedWithTheUtf8MarkImportsFromItsFirstLine) {
  ETextImportMapping mapping = commaMapping({{"X"}, {"Y"}, {"Data set", "v"}});
  // Without a heading the mark stands directly before the first number, so a mark left in place
  // would spoil the x of the first point.
  mapping.m_parseOptions.m_headingRow = 0;
  // The literal is split after the mark because a hex escape takes in every hex digit that
  // follows; written in one piece, the 1 would become part of \xbf.
  ASSERT_TRUE(daImportScatterPointFile(write("marked.csv", "\xef\xbb\xbf" "1,2,5\n3,4,6\n"), mapping, false))
      << lastMessage();
  scatterrec* set = onlySet();
  ASSERT_NE(set, nullptr);
  std::vector<double> xs;
  for (const vertexrec* v = set->points.head; v; v = v->next) xs.push_back(v->x);
  EXPECT_EQ(xs, (std::vector<double>{1, 3}));
  EXPECT_TRUE(ui.messages.empty()) << lastMessage();
}

TEST_F(ScatterImportTest, ThreeDimensionalPointsKeepTheirZAndIgnoreTheFilters) {
  ETextImportMapping mapping = commaMapping({{"X"}, {"Y"}, {"Z"}});
  mapping.m_kind = kTiScatter3D;
  mapping.m_filterOptions.m_area = 1;  // the area of a former 2D import: not applied
  // The last argument is true for 3D points; the set must land in the 3D list and leave the 2D
  // list empty.
  ASSERT_TRUE(daImportScatterPointFile(write("z.csv", "x,y,z\n1,2,3\n4,5,6\n"), mapping, true)) << lastMessage();
  scatterlisttype& list = scGet3DScatterList();
  ASSERT_EQ(list.count, 1);
  EXPECT_EQ(list.head->points.count, 2);
  EXPECT_DOUBLE_EQ(list.head->points.head->z, 3);
  EXPECT_EQ(scGet2DScatterList().count, 0);
}

}  // namespace
