// Tables of scatter points: the tabular import's two forms and non-detect values, and the two
// tab-delimited exports.
#include <filesystem>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "geom/scatter/ScatterDataSets.h"
#include "io/datafiles/scatter/ScatterTableWriter.h"
#include "io/datafiles/scatter/ScatterTabularImport.h"
#include "io/datafiles/scatter/ScatterTextExport.h"
#include "ScatterFilesFixture.h"

namespace {

using ScatterTablesTest = ScatterFilesTest;

// The step is an index, not a time. In the result 1 marks a usable value and 0 a non-detect.
std::vector<unsigned char> flagsOf(functionrec* d, int step = 0) {
  std::vector<float> values;
  std::vector<unsigned char> flags;
  d->GetScalarValues(step, values, flags);
  return flags;
}

TEST_F(ScatterTablesTest, SteadyTablesMakeOneDatasetPerColumnAndMarkExactNonDetects) {
  const struct Case {
    // In the first case -999 matches the second row of "head". In the other case 0.1 in the first
    // row is not flagged: -999 has an exact float form and 0.1 does not, so an exact comparison
    // finds only the former.
    const char* nonDetect;
    std::vector<unsigned char> flags;
  } cases[] = {{"NONDETECT -999", {1, 0, 1}}, {"nodata 0.1", {1, 1, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nonDetect);
    scResetScatterModule();
    // The blank line between w1 and w2 must not count as a point. The material column goes to the
    // points' material ids, which leaves two data sets from three columns.
    const std::string file = write("wells.txt", std::string(c.nonDetect) +
                                                    "\nid x y head material conc\n"
                                                    "w1 0 0 0.1 3 1\n\nw2 1 0 -999 3 2\nw3 0 1 5 4 3\n");
    ASSERT_TRUE(scImportTabularScatterFile(file, SCATTER_KIND_2D));
    scatterrec* set = scGet2DScatterList().head;
    // The set is named after the file, without its folder.
    EXPECT_EQ(set->name, "wells.txt");
    ASSERT_EQ(set->points.count, 3);
    EXPECT_EQ(set->points.head->name, "w1");
    EXPECT_EQ(set->points.head->next->next->materialId, 4);
    ASSERT_EQ(set->points.scalars.count(), 2);
    functionrec* conc = set->points.scalars.head();  // made last-first: the list runs backwards
    // Each data set owns the next one through a smart pointer, so this pointer is only borrowed
    // and ends with the list.
    functionrec* head = conc->next.get();
    EXPECT_EQ(conc->GetName(), "conc");
    EXPECT_EQ(head->GetName(), "head");
    EXPECT_EQ(flagsOf(head), c.flags);
    EXPECT_EQ(head->GetTimestepMin(0), -999.0);  // a non-detect value counts in a steady range
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ScatterTablesTest, SteadyHeadersThatCannotBeRead) {
  // Two coordinates and 47 value columns make 49 columns, which are still accepted. The case that
  // appends "one_more" has 50 and must be refused.
  std::string tooMany = "x y";
  for (int i = 0; i < 47; ++i) tooMany += " v" + std::to_string(i);
  const struct Case {
    std::string text;
    std::string message;
    // Says whether a set is made, which is not the same as being free of messages: a table with
    // coordinates only makes its set and still reports that it has no data sets.
    bool made;
  } cases[] = {
      {"X y\n1 2\n", "t.txt contains no data sets for the given scatter point set.", true},
      {"x y ID\n", "", true},  // a header without data lines makes a set without points
      {"v x y\n1 2 3\n", "Header in t.txt not consistent with file format.", false},  // "x" makes it steady
      {"ID x y v\na 1 2\n", "The number of values on line 2 of t.txt does not correspond with the header of the same file.",
       false},
      // A transient table counts its bad line the same way: heading 1, then each non-empty data line.
      {"heads\n0 5\n1 2 3 4\n\n1 2 3\n",
       "The number of values on line 3 of t.txt does not correspond with the header of the same file.", false},
      {tooMany + "\n", "", true},
      {tooMany + " one_more\n", "Header in t.txt not consistent with file format.", false},
      // Only its first letter capital: not a non-detect line but the (transient) name line.
      {"Nondetect 5\nx y v\n", "t.txt contains no timesteps for the given data set.", false},
      // No such file: the message names it without its folders, as every other one does.
      {"", "Cannot open file t.txt, check permissions", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    scResetScatterModule();
    ui.messages.clear();
    // An empty text stands for the missing file; its path leads into a folder that is never
    // created.
    const std::string file = c.text.empty() ? path("no folder/t.txt") : write("t.txt", c.text);
    EXPECT_EQ(scImportTabularScatterFile(file, SCATTER_KIND_2D), c.made);
    // The result and the list have to agree: a refused table must not leave a partly filled set
    // behind.
    EXPECT_EQ(scGet2DScatterList().count, c.made ? 1 : 0);
    if (!c.message.empty()) {
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].text, c.message);
    }
  }
}

TEST_F(ScatterTablesTest, TransientTablesDecideLabelsOnTheFirstLine) {
  const struct Case {
    // With three times, a line of six numbers has a label (7, then x 1 and y 2) and a line of five
    // has none (x 1, y 2). In the second table the second line has six numbers, but the first line
    // has already settled the matter: x is 3, y is 4, -999 is the first value and the last 5 is
    // passed over.
    const char* lines;
    std::string label;
    double x;
  } cases[] = {{"7 1 2 10 20 30\n8 3 4 -999 21 31\n", "7", 1}, {"1 2 10 20 30\n3 4 -999 21 31 5\n", "", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    scResetScatterModule();
    const std::string file =
        write("t.txt", std::string("NONDETECT -999\nheads ignored\n0 5 10\n") + c.lines);
    ASSERT_TRUE(scImportTabularScatterFile(file, SCATTER_KIND_2D));
    const scatterrec* set = scGet2DScatterList().head;
    EXPECT_EQ(set->points.head->name, c.label);
    EXPECT_EQ(set->points.head->x, c.x);
    functionrec* heads = set->points.scalars.head();
    ASSERT_NE(heads, nullptr);
    EXPECT_EQ(heads->GetName(), "heads");
    ASSERT_EQ(heads->GetNumTimesteps(), 3);
    // The step is looked up by its time, so the checks do not depend on where the steps are
    // stored.
    const int first = heads->FindTimestepIndex(0.0);
    EXPECT_EQ(flagsOf(heads, first), (std::vector<unsigned char>{1, 0}));
    EXPECT_EQ(heads->GetTimestepMin(first), 10.0);  // the non-detect value is left out
  }
}

// Memory running out at any allocation of an import is reported, never thrown at the file opener.
// Under the importer's own name nothing is made; the data set routines report under theirs.
TEST_F(ScatterTablesTest, MemoryRunningOutDuringAnImportIsReportedNotThrown) {
  // One steady and one transient table, because each runs through an import routine of its own and
  // reports under that routine's name.
  const struct Case {
    const char* table;
    const char* routine;
  } cases[] = {{"NONDETECT -999\nid x y head material\nw1 0 0 0.1 3\nw2 1 0 -999 3\nw3 0 1 5 4\n",
                "scImportTabularScatteredData"},
               {"NONDETECT -999\nheads\n0 5\n7 1 2 10 20\n8 3 4 -999 21\n", "scImportTabularTransientData"}};
  const std::string outOfMemory = utOutOfMemoryText("");
  // The text made without a routine name, less its last two characters, is the beginning that
  // every out-of-memory report must share, whichever routine it names.
  const std::string prefix = outOfMemory.substr(0, outOfMemory.size() - 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.routine);
    const std::string file = write("t.txt", c.table);
    int ownReports = 0;
    // Round n makes the n-th allocation fail. An import that needs 40 allocations would fail
    // somewhere in rounds 1 to 40 and run through in round 41, which ends the loop.
    for (long n = 1;; ++n) {
      // The reset comes before the counter is armed, so its own allocations are not counted.
      scResetScatterModule();
      ui.messages.clear();
      failAllocationAfter(n);
      bool made = false;
      EXPECT_NO_THROW(made = scImportTabularScatterFile(file, SCATTER_KIND_2D)) << "allocation " << n;
      // Noted before the counter is switched off in the next line, and that has to happen before
      // the checks below, which allocate memory themselves.
      const bool ranOut = allocationFailed();
      failAllocationAfter(0);
      if (!ranOut) {
        EXPECT_TRUE(made);
        break;
      }
      if (ui.messages.empty()) {  // a failure the allocating routine works around
        EXPECT_TRUE(made) << "allocation " << n;
        continue;
      }
      const std::string& text = ui.messages.back().text;
      EXPECT_EQ(text.rfind(prefix, 0), 0u) << "allocation " << n << ": " << text;
      // Reports under either importer name mean that the whole import was given up, so no set may
      // remain. A report from another routine is checked for its beginning only, since the set may
      // then exist.
      if (text == utOutOfMemoryText(c.routine) || text == utOutOfMemoryText("scImportTabularScatterFile")) {
        ++ownReports;
        EXPECT_FALSE(made) << "allocation " << n;
        EXPECT_EQ(scGet2DScatterList().count, 0) << "allocation " << n;
      }
    }
    // Without this the test could pass although no failure had ever reached the importer's own
    // handling.
    EXPECT_GT(ownReports, 0);
  }
}

TEST_F(ScatterTablesTest, TheActiveSetsTextExportWritesOneFilePerKind) {
  scatterrec* set3D = scCreate3DScatterSet(scGet3DScatterList(), false);
  scatterrec* set2D = scCreateScatterSet(scGet2DScatterList(), false);
  for (int i = 1; i <= 3; ++i) {
    vertexrec* v = nullptr;
    vrAddVertex(set2D->points, v, true);
    v->x = i, v->y = 2 * i;
    // Only the second point has a name. The export gives the others their position in the list as
    // id, so the file shows "1", "b" and "3".
    v->name = i == 2 ? "b" : "";
  }
  vertexrec* only = nullptr;
  vrAddVertex(set3D->points, only, true);
  EDataSetList::ScalarSteps steps;
  steps.name = "conc";
  // A float whose eighth digit counts: written to seven digits it would come back as 2.0.
  steps.values = {{1.5f, 2.0000002f, 3.0f}};
  // The third value is flagged as non-detect, so the file must show -999.0 instead of 3.0 and open
  // with a NONDETECT line.
  steps.flags = {{1, 1, 0}};
  steps.nc = 3;
  steps.times = {0.0};
  ASSERT_NE(scNewScatterDataSet(*set2D, steps), nullptr);
  // With sets of both kinds present, the given name is split into scat2d.txt and scat3d.txt. The
  // 3D set has no flagged values, so its file has no NONDETECT line.
  scExportActiveScatterSetsAsText(path("scat.txt"));
  EXPECT_EQ(contents(path("scat2d.txt")),
            "NONDETECT -999\n\"id\"\t\"x\"\t\"y\"\t\"conc\"\t\n\"1\"\t1.0\t2.0\t1.5\t\n\"b\"\t2.0\t4.0\t2.0000002384186\t\n"
            "\"3\"\t3.0\t6.0\t-999.0\t\n");
  EXPECT_EQ(contents(path("scat3d.txt")), "\"id\"\t\"x\"\t\"y\"\t\"z\"\t\n\"1\"\t0.0\t0.0\t0.0\t\n");

  scatterrec* gone = set3D;
  scDeleteScatterSet(scGet3DScatterList(), gone);
  // Now only the 2D set is left, so the file gets exactly the name asked for, with nothing added.
  scExportActiveScatterSetsAsText(path("only.txt"));
  EXPECT_NE(contents(path("only.txt")).find("\"conc\""), std::string::npos);

  scResetScatterModule();
  scExportActiveScatterSetsAsText(path("none.txt"));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "There are no scatter points to export.");
}

// The active data set decides the layout: a transient one gives a column per step under its name
// and times, a steady one a column per steady data set; either way the others are named in a warning.
TEST_F(ScatterTablesTest, TheActiveSetsTextExportFollowsTheActiveDataSet) {
  scatterrec* set = scCreateScatterSet(scGet2DScatterList(), false);
  for (int i = 1; i <= 2; ++i) {
    vertexrec* v = nullptr;
    vrAddVertex(set->points, v, true);
    v->x = i, v->y = 0.5;
  }
  EDataSetList::ScalarSteps transientSteps;
  transientSteps.name = "head";
  // The outer index is the step and the inner one the point: at time 7.5 the points have 3.0 and
  // 4.5. The flag of 0 hides the 4.5, which is exported as -999.0.
  transientSteps.values = {{1.0f, 2.0f}, {3.0f, 4.5f}};
  transientSteps.flags = {{1, 1}, {1, 0}};
  transientSteps.nc = 2;
  transientSteps.times = {0.0, 7.5};
  functionrec* transient = scNewScatterDataSet(*set, transientSteps);
  EDataSetList::ScalarSteps steadySteps;
  steadySteps.name = "k";
  // A single step makes this data set steady. It has no flags, so its export needs no NONDETECT
  // line.
  steadySteps.values = {{10.0f, 20.0f}};
  steadySteps.nc = 2;
  steadySteps.times = {0.0};
  functionrec* steady = scNewScatterDataSet(*set, steadySteps);
  ASSERT_TRUE(transient && steady);
  const std::string mixed = "This scatter point set has both transient and non-transient";
  struct Case {
    const char* name;
    functionrec* active;
    // In the transient layout the line of times starts with three tabs, which leave the columns
    // for id, x and y without a heading.
    const char* file;
    const char* warningPart;
  } cases[] = {
      {"transient", transient,
       "NONDETECT -999\n\"head\"\n\t\t\t0.0\t7.5\t\n\"1\"\t1.0\t0.5\t1.0\t3.0\t\n\"2\"\t2.0\t0.5\t2.0\t-999.0\t\n",
       "Since the active data set is transient, it is the only data set that will be exported."},
      {"steady", steady, "\"id\"\t\"x\"\t\"y\"\t\"k\"\t\n\"1\"\t1.0\t0.5\t10.0\t\n\"2\"\t2.0\t0.5\t20.0\t\n",
       "Since the active data set is non-transient, all the non-transient data sets will be exported."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both data sets stay in the set throughout; the choice of the active one is all that differs
    // between the cases.
    set->points.scalars.SetActive(c.active);
    ui.messages.clear();
    scExportActiveScatterSetsAsText(path("out.txt"));
    EXPECT_EQ(contents(path("out.txt")), c.file);
    ASSERT_EQ(ui.messages.size(), 1u);
    // A search from position 0 backwards can match only at the very start, so this checks how the
    // message begins.
    EXPECT_EQ(ui.messages[0].text.rfind(mixed, 0), 0u) << ui.messages[0].text;
    EXPECT_NE(ui.messages[0].text.find(c.warningPart), std::string::npos) << ui.messages[0].text;
  }
}

TEST_F(ScatterTablesTest, TheSetTableHasAColumnPerStep) {
  scatterrec* set = scCreateScatterSet(scGet2DScatterList(), false);
  for (int i = 0; i < 2; ++i) {
    vertexrec* v = nullptr;
    vrAddVertex(set->points, v, true);
    // Gives the points (0, 2) and (1.5, 2).
    v->x = 1.5 * i, v->y = 2;
  }
  EDataSetList::ScalarSteps steps;
  steps.name = "h";
  steps.values = {{1.5f, 2.0f}, {3.0f, 4.25f}};
  steps.times = {0.0, 10.0};
  functionrec* transient = scNewScatterDataSet(*set, steps);
  ASSERT_NE(transient, nullptr);
  daWriteScatterText2D(path("t.txt"), *set, {transient});
  // Each step has its own column, titled with name and time as in h|10.0. The values are turned
  // around from steps of points to lines of points: the first point has 1.5 and 3.0. Every line
  // ends with a tab, the header too.
  EXPECT_EQ(contents(path("t.txt")), "X\tY\th|0.0\th|10.0\t\n0.0\t2.0\t1.5\t3.0\t\n1.5\t2.0\t2.0\t4.25\t\n");
  // An empty list of data sets is allowed and leaves just the coordinates.
  daWriteScatterText2D(path("plain.txt"), *set, {});
  EXPECT_EQ(contents(path("plain.txt")), "X\tY\t\n0.0\t2.0\t\n1.5\t2.0\t\n");
}

TEST_F(ScatterTablesTest, A3DSetTableHasAZColumnAndASteadyDataSetIsTitledByItsName) {
  scatterrec* set = scCreateScatterSet(scGet3DScatterList(), false);
  vertexrec* v = nullptr;
  vrAddVertex(set->points, v, true);
  v->x = 1, v->y = 2, v->z = -3.5;
  EDataSetList::ScalarSteps steps;
  steps.name = "conc";
  steps.values = {{7.0f}};
  // The time 5.0 must not show up in the title: with one step the column is called conc, not
  // conc|5.0.
  steps.times = {5.0};
  functionrec* steady = scNewScatterDataSet(*set, steps);
  ASSERT_NE(steady, nullptr);
  daWriteScatterText3D(path("s.txt"), *set, {steady});
  EXPECT_EQ(contents(path("s.txt")), "X\tY\tZ\tconc\t\n1.0\t2.0\t-3.5\t7.0\t\n");
}

TEST_F(ScatterTablesTest, ATableThatCannotBeCreatedIsReportedAndNothingIsWritten) {
  scatterrec* set = scCreateScatterSet(scGet2DScatterList(), false);
  vertexrec* v = nullptr;
  vrAddVertex(set->points, v, true);
  // The folder is missing and the writers are not expected to create it, so opening the file fails
  // on any system.
  const std::string file = path("no such folder/t.txt");
  // Both writers share one signature, so the same loop checks them for the same message. Unlike
  // the importer's message, this one gives the full path.
  for (auto write : {daWriteScatterText2D, daWriteScatterText3D}) {
    write(file, *set, {});
    EXPECT_EQ(ui.takeMessageTexts(), (std::vector<std::string>{"Error: Could not open the file, " + file +
                                                                ", for writing.  Check permission."}));
    EXPECT_FALSE(std::filesystem::exists(file));
  }
}

TEST_F(ScatterTablesTest, ATableTheDiskCannotTakeIsReported) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  scatterrec* set = scCreateScatterSet(scGet2DScatterList(), false);
  vertexrec* v = nullptr;
  vrAddVertex(set->points, v, true);
  for (auto write : {daWriteScatterText2D, daWriteScatterText3D}) {
    // Here the file does open and the failure comes only with the data, so the message speaks of
    // writing and not of opening.
    write("/dev/full", *set, {});
    EXPECT_EQ(ui.takeMessageTexts(), (std::vector<std::string>{"Error: the file /dev/full could not be written."}));
  }
}

}  // namespace
