// The transient node importer (nodes found at exact locations, series per attribute row, the step
// question, bad and missing lines) and the pumping importer's hand-over to the polygon importer.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "SimulatorCoverage.h"
#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "data/DateFormat.h"
#include "io/textimport/ImportMapping.h"
#include "io/textimport/PumpingImport.h"
#include "io/textimport/TextImportDriver.h"
#include "io/textimport/TransientFeatureImport.h"
#include "io/textimport/TransientNodeImport.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/CoverageList.h"
#include "platform/RecordingUserInterface.h"
#include "plots/series/TimeSeriesDatabase.h"
#include "uikit/sheet/DateTimeText.h"

namespace {

using Points = std::vector<std::pair<double, double>>;

// Every call in one process writes the same path, so a second call replaces the first file; the
// process id keeps test programs that run at the same time apart. Binary mode stores the text byte
// for byte, which the test of the 30000-byte limit depends on. The unnamed stream closes at the
// end of its statement, so the text is on disk before the path is returned.
std::string write(const std::string& text) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("zelt-nodes-" + std::to_string(::getpid()) + ".csv")).string();
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// The column types go by position and match the order date, time, x, y, head, note of the test
// texts. The line count is the number of newlines, heading included, so a text whose last line has
// no newline would be counted one short.
ETextImportMapping nodeMapping(const std::string& text) {
  ETextImportMapping mapping;
  mapping.m_kind = kTiTransientNode;
  for (const char* type : {"Date (MM/DD/YYYY)", "Time (HH:MM:SS)", "X", "Y", "Head-Stage TS", "<Not Mapped>"})
    mapping.m_columns.push_back({type});
  mapping.m_parseOptions.m_delimiters = TI_COMMA;
  mapping.m_parseOptions.m_startRow = 1;
  mapping.m_parseOptions.m_headingRow = 1;
  mapping.m_parseOptions.m_lineCount = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  return mapping;
}

// The result is dereferenced unchecked, so pass a date that parseGridDateTime can read.
double day(const char* date) { return *parseGridDateTime(date); }

// Node b at (10, 20) meets a river arc and a specified-head arc: two attribute rows. Node a lies a
// hair off (100, 200).
class TransientNodeImportTest : public SimulatorCoverageTest {
 protected:
  void SetUp() override {
    SimulatorCoverageTest::SetUp();
    MakeCoverage("MODFLOW");
    Choose({"Specified Head", "River"});
    // The files below ask for 100.0, 200.0. The lookup is exact, so a distance of 1e-7 is enough
    // to miss this node, while the message with its six decimals still shows 200.000000.
    a = Node(100.0, 200.0000001);
    b = Node(10, 20);
    c = Node(30, 40);
    // Both arcs start at b, so one file row for b has to reach the Node1 column of two attribute
    // rows.
    river = Arc(b, c);
    head = Arc(b, a);
    EAttTable& arcs = *atts->GetTable(FK_ARC);
    arcs.SetStringValueByName(arcs.FindRowById(river->id), "Type", "river");
    arcs.SetStringValueByName(arcs.FindRowById(head->id), "Type", "spec. head");
    feSetActiveCoverage(coverage, false);
  }
  // The active coverage is global state set by SetUp, so it is cleared before the base fixture
  // takes down its own part.
  void TearDown() override {
    feSetActiveCoverage(nullptr, false);
    std::filesystem::remove(path_);
    SimulatorCoverageTest::TearDown();
  }
  // Keeps the path in path_ so that TearDown can remove the file even when the import fails.
  bool import(const std::string& text) {
    path_ = write(text);
    return daImportTransientNodeData(path_, nodeMapping(text));
  }
  // Reads the series id stored in the arc's row; the end is part of the column name, as in "Node1
  // Head-Stage TS".
  int arcSeries(const farcrec* arc, const char* end) const {
    int id = 0;
    atts->GetIntValue(FK_ARC, arc->id, std::string(end) + " Head-Stage TS", id);
    return id;
  }
  // An id without a curve gives an empty list, so a missing series shows up as a failed comparison
  // and not as a crash.
  Points points(int id) const {
    Points all;
    const CTimeSeriesCurve* curve = xyGlobalDatabase().FindCurve(id);
    if (curve)
      for (std::size_t i = 0; i < curve->xValues.size(); ++i) all.emplace_back(curve->xValues[i], curve->yValues[i]);
    return all;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> all;
    for (const auto& m : ui.messages) all.push_back(m.text);
    return all;
  }

  RecordingUserInterface ui;
  fpointrec *a = nullptr, *b = nullptr, *c = nullptr;
  farcrec *river = nullptr, *head = nullptr;
  std::string path_;
};

// Three rows belong to node b and two to the place that node a just misses. The empty line before
// the last row is passed over: the value 6 of 1/3/2000 is expected in the series.
const char* kFile =
    "date,time,x,y,head,note\n"
    "1/1/2000,0:00:00,10,20,5,x\n"
    "1/1/2000,0:00:00,100.0,200.0,3,x\n"
    "1/2/2000,0:00:00,100.0,200.0,4,x\n"
    "1/2/2000,0:00:00,10,20,7,x\n"
    "\n"
    "1/3/2000,0:00:00,10,20,6,x\n";

TEST_F(TransientNodeImportTest, RowsBecomeSeriesOfEveryRowOfTheNodeAndStepsOnYes) {
  // The question is asked inside the import, so its answer has to be queued beforehand.
  ui.queueAnswer(IDYES);
  // Cleared first, so that a dirty flag after the import can come from the import alone.
  feMapDisplayOptions().nodes.SetDirty(0);
  ASSERT_TRUE(import(kFile));
  EXPECT_TRUE(feMapDisplayOptions().nodes.IsDirty()) << "the map's displays are rebuilt";
  const double d1 = day("1/1/2000"), d2 = day("1/2/2000"), d3 = day("1/3/2000");
  // A step series repeats the previous value at each new time: 5, 7, 6 on three days become five
  // points, with 5 held until day 2 and 7 held until day 3.
  const Points stepped{{d1, 5}, {d2, 5}, {d2, 7}, {d3, 7}, {d3, 6}};
  // Node b is the start of both arcs; each arc's row names its own series.
  const int first = arcSeries(river, "Node1"), second = arcSeries(head, "Node1");
  ASSERT_NE(first, second);
  EXPECT_EQ(points(first), stepped);
  EXPECT_EQ(points(second), stepped);
  EXPECT_EQ(xyGlobalDatabase().FindCurve(first)->name, "0");
  EXPECT_EQ(xyGlobalDatabase().FindCurve(second)->name, "1");
  EXPECT_TRUE(xyGlobalDatabase().FindCurve(first)->isDateTime);
  // One curve for each arc row of b and none for the place without a node.
  EXPECT_EQ(xyGlobalDatabase().NumCurves(), 2);
  // The question comes before the warning, and the two rows of the missing node give a single
  // warning.
  EXPECT_EQ(texts(), (std::vector<std::string>{
                         "Do you want the time series to be a step function instead of continuous?",
                         "The Node at location 100.000000 200.000000 does not exist. The data for this node will not "
                         "be imported."}));
}

TEST_F(TransientNodeImportTest, BadOrMissingLinesKeepTheRowsBefore) {
  const struct Case {
    const char* name;
    std::string text;
    int lineCountExtra;
    std::string message;
  } cases[] = {
      {"bad line", "h\n1/1/2000,0:00:00,10,20,5,x\n1/2/2000,0:00:00,10,20,7,x\n1/3/2000,0:00:00,ten,20,6,x\n", 0,
       "An error occurred in line 3.  The rest of the file will not be imported."},
      {"early end", "h\n1/1/2000,0:00:00,10,20,5,x\n1/2/2000,0:00:00,10,20,7,x\n", 2,
       "The file ended after 2 of its 4 data lines."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    path_ = write(c.text);
    ETextImportMapping mapping = nodeMapping(c.text);
    mapping.m_parseOptions.m_lineCount += c.lineCountExtra;
    EXPECT_FALSE(daImportTransientNodeData(path_, mapping));
    // The single message is the error, so a failed import does not ask the step question.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages.back().text, c.message);
    // The rows read before the failure stay, as plain points without steps. The second case finds
    // two points again, so its values were not added to the series of the first case.
    EXPECT_EQ(points(arcSeries(river, "Node1")), (Points{{day("1/1/2000"), 5}, {day("1/2/2000"), 7}}));
  }
}

// The node rows' dates are read as the other transient imports read theirs: in the user's order,
// quotes removed, an unreadable date at day 0 and counted in one warning.
TEST_F(TransientNodeImportTest, DatesFollowTheUsersOrder) {
  ui.queueAnswer(IDNO);
  utSetUserDateFormats("dd/MM/yyyy", "");
  const bool imported = import(
      "date,time,x,y,head,note\n03/04/2004,14:30:00,10,20,5,x\n\"04/04/2004\",\"06:00:00\",10,20,6,x\n"
      "soon,0:00:00,10,20,8,x\n");
  // The date order is global. It is reset before the first ASSERT, because a failing ASSERT leaves
  // the test at once and would pass the order on to later tests.
  utSetUserDateFormats("", "");
  ASSERT_TRUE(imported) << (texts().empty() ? "" : texts().back());
  const Points got = points(arcSeries(river, "Node1"));
  // Day first, 03/04/2004 is 3 April, day 38080; month first it would be 4 March, day 38050. 14:30
  // adds 14.5/24 and 06:00 adds 0.25. The unreadable "soon" is the last row of the file but sorts
  // to the front at day 0.
  const Points expected{{0.0, 8}, {38080.0 + 14.5 / 24, 5}, {38081.25, 6}};
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    // The times are sums of fractions of a day, so they are compared to 1e-6 day, about a tenth of
    // a second.
    EXPECT_NEAR(got[i].first, expected[i].first, 1e-6) << i;
    EXPECT_EQ(got[i].second, expected[i].second) << i;
  }
  EXPECT_EQ(texts().back(), "1 row had a date that could not be read; their values were given the date 12/30/1899.");
}

TEST_F(TransientNodeImportTest, RefusalsChangeNothing) {
  EXPECT_FALSE(daImportTransientNodeData("/nonexistent/zelt/nodes.csv", nodeMapping("")));
  EXPECT_EQ(ui.messages.back().text, "The file could not be opened for reading.");
  EXPECT_EQ(ui.beeps, 1);
  // The file of the next import exists, so the missing coverage is the one reason left to refuse
  // it.
  feSetActiveCoverage(nullptr, false);
  EXPECT_FALSE(import(kFile));
  EXPECT_EQ(ui.messages.back().text, "There is no active coverage to import the node data into.");
  EXPECT_EQ(xyGlobalDatabase().NumCurves(), 0);
}

// Accepts each call and does nothing; the test looks for progress in ui.statusTexts, not here.
class CountingProgress : public ProgressControl {
 public:
  void setRange(int, int) override {}
  void setPosition(int) override {}
  bool setVisible(bool) override { return false; }
};

// The progress names the file without its folder, as the other transient imports do.
TEST_F(TransientNodeImportTest, OnlyFilesOver30000BytesShowProgress) {
  CountingProgress control;
  utSetProgressWindow(&control);
  const std::string row = "1/1/2000,0:00:00,1,1,5,x\n";  // no node there: nothing is asked
  // The two sizes sit on either side of the limit: 30000 bytes must stay silent, one byte more
  // must show the title.
  for (const std::size_t size : {std::size_t{30000}, std::size_t{30001}}) {
    SCOPED_TRACE(size);
    ui.statusTexts.clear();
    std::string text = "h\n" + row;
    // Pads with one line of blanks to the exact size: heading and row take 27 bytes, so 30000
    // needs 29972 spaces and a newline. The blank line must not make the import fail.
    text += std::string(size - text.size() - 1, ' ') + "\n";
    ASSERT_EQ(text.size(), size);
    EXPECT_TRUE(import(text));
    bool shown = false;
    const std::string title = "Importing data file \"" + std::filesystem::path(path_).filename().string() + "\".";
    // The title has to open the status text; whatever follows it is ignored.
    for (const auto& status : ui.statusTexts) shown = shown || status.text.find(title) == 0;
    EXPECT_EQ(shown, size > 30000);
  }
  // The progress window is a global pointer to a local object, so it is cleared before that object
  // goes out of scope.
  utSetProgressWindow(nullptr);
}

class PumpingImportTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The test puts a lambda in this global table that refers to one of its local variables. The
    // real importer has to be put back, or a later pumping import would call into a dead stack
    // frame.
    daSetTextTableImporter(kTiTransientPolygon, daImportTransientPolygonData);
    std::filesystem::remove(path_);
  }
  RecordingUserInterface ui;
  std::string path_;
};

TEST_F(PumpingImportTest, WellColumnsReachThePolygonImporterAsNameAndFlowRateSeries) {
  std::vector<std::string> received;
  daSetTextTableImporter(kTiTransientPolygon, [&](const std::string&, const ETextImportMapping& mapping) {
    received = tiMappedTypes(mapping);
    return true;
  });
  path_ = write("w1\t1/1/2000\t0:00:00\t5\tx\n");
  ETextImportMapping mapping;
  mapping.m_kind = kTiPumping;
  mapping.m_parseOptions.m_delimiters = TI_TAB;
  for (const char* type : {"Well Name", "Date (MM/DD/YYYY)", "Time (HH:MM:SS)", "Flow Rate", "<Not Mapped>"})
    mapping.m_columns.push_back({type});
  const std::vector<std::string> renamed{"Name", "Date (MM/DD/YYYY)", "Time (HH:MM:SS)", "Flow rate TS",
                                         "<Not Mapped>"};
  EXPECT_TRUE(daImportPumpingData(path_, mapping));
  EXPECT_EQ(received, renamed);
  // The renaming is done in the caller's mapping itself, not in a copy.
  EXPECT_EQ(tiMappedTypes(mapping), renamed);

  EXPECT_FALSE(daImportPumpingData("/nonexistent/zelt/wells.txt", mapping));
  EXPECT_EQ(ui.messages.back().text, "The file could not be opened for reading.");
  EXPECT_EQ(ui.beeps, 1);
}

}  // namespace
