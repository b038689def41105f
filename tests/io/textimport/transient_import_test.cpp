// The transient imports: observation series per point and measurement, matched by name or id, with
// no-data values and missing points; the point, arc and polygon family with its lookups, the step
// question and its warnings; pumping rows reaching the wells' flow-rate series.
#include "ImportFixture.h"
#include "io/textimport/PumpingImport.h"
#include "io/textimport/RowDateTime.h"
#include "io/textimport/TransientFeatureImport.h"
#include "io/textimport/TransientObservationImport.h"
#include "map/features/FeatureAllocation.h"

namespace {

using Points = std::vector<std::pair<double, double>>;

// The argument is the day in January. The result is dereferenced unchecked, so keep it within 1 to
// 31.
double day(int d) { return *tiParseUserDateTime("1/" + std::to_string(d) + "/2000 0:00:00"); }

// Copies the series out in its stored order, so that one comparison checks times, values and
// sorting together.
Points pointsOf(int id) {
  Points all;
  for (int i = 0; i < xyGetNumPoints(id); ++i) all.emplace_back(xyGetXValue(id, i), xyGetYValue(id, i));
  return all;
}

class TransientImportTest : public MapImportTest {
 protected:
  // A MODFLOW coverage with wells: point W1, an unnamed point at (10, 20), series columns m1, m2.
  void SetUp() override {
    MapImportTest::SetUp();
    ActiveCoverage("MODFLOW", {"Wells"});
    AddColumn(FK_POINT, "m1", ATT_INT);
    AddColumn(FK_POINT, "m2", ATT_INT);
    // Points are kept by id, since the attribute table and its series columns are looked up by id.
    w1 = Point(1, 1)->info->id;
    atts->GetTable(FK_POINT)->SetStringValueByName(atts->FindRow(FK_POINT, w1), "Name", "W1");
    // Not zero, so that a test can see the import of a flow-rate series reset it.
    atts->SetDoubleValue(FK_POINT, w1, "Flow rate", 5);
    at = Point(10, 20)->info->id;
  }
  // The mapping's kind stays empty because the importer is called directly and not chosen by kind.
  // extraLines raises the line count above what the file holds, to imitate a file that ends early.
  template <class Importer>
  bool Run(Importer importer, const std::vector<std::string>& types, const std::string& text, int extraLines = 0) {
    const std::string path = Write(text);
    ETextImportMapping mapping = Mapping("", types);
    mapping.m_parseOptions.m_lineCount += extraLines;
    return importer(path, mapping);
  }
  int w1 = 0, at = 0;
};

// The last two types are names of attribute columns: the importer stores the id of each new series
// in the column of that name.
const std::vector<std::string> kObsTypes{"Point Name", "Date", "Time", "m1", "m2"};

TEST_F(TransientImportTest, ObservationRowsBecomeOneSeriesPerPointAndMeasurement) {
  // The days come as 3, 1, 4, 2 and must be sorted in the series. The quoted "W1" has to find the
  // same point as the bare name, or day 4 would be missing.
  ASSERT_TRUE(Run(daiImportTransientObsData, kObsTypes,
                  "h\nW1,1/3/2000,0:00:00,3,30\nW1,1/1/2000,0:00:00,1,10\n\"W1\",1/4/2000,0:00:00,4,40\n"
                  "W1,1/2/2000,0:00:00,2,20\n"));
  const int m1 = Int(FK_POINT, w1, "m1"), m2 = Int(FK_POINT, w1, "m2");
  EXPECT_EQ(xyGetSeriesName(m1), "W1_m1");
  EXPECT_EQ(xyGetSeriesName(m2), "W1_m2");
  EXPECT_TRUE(xyGetDateTimeFlag(m1));
  EXPECT_EQ(pointsOf(m1), (Points{{day(1), 1}, {day(2), 2}, {day(3), 3}, {day(4), 4}}));
  EXPECT_EQ(pointsOf(m2), (Points{{day(1), 10}, {day(2), 20}, {day(3), 30}, {day(4), 40}}));
  // The import also turns the point into an observation point.
  EXPECT_EQ(Text(FK_POINT, w1, "Type"), "obs. pt");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TransientImportTest, NoDataValuesWithinTheToleranceAreLeftOut) {
  const std::string path =
      Write("h\nW1,1/1/2000,0:00:00,-999.0,1\nW1,1/2/2000,0:00:00,-999.000000000001,2\n"
            "W1,1/3/2000,0:00:00,-999.0000000000001,3\n");
  // The values lie on both sides of the tolerance: 1e-13 away from -999 still counts as no data,
  // 1e-12 away is a real value and is kept.
  ETextImportMapping mapping = Mapping(kTiTransientObservation, kObsTypes);
  mapping.m_parseOptions.m_useNoData = 1;
  ASSERT_TRUE(daiImportTransientObsData(path, mapping));
  // The measurement's series starts at its first value, after the no-data row.
  EXPECT_EQ(pointsOf(Int(FK_POINT, w1, "m1")), (Points{{day(2), -999.000000000001}}));
  // No data is judged for each value and not for the row, so the other measurement keeps all three
  // days.
  EXPECT_EQ(pointsOf(Int(FK_POINT, w1, "m2")).size(), 3u);
}

TEST_F(TransientImportTest, AnEmptyLineEndsTheObservationsAndAReimportMakesNewSeries) {
  const std::string text = "h\nW1,1/1/2000,0:00:00,1,10\nW1,1/2/2000,0:00:00,2,20\n\nW1,1/3/2000,0:00:00,3,30\n";
  ASSERT_TRUE(Run(daiImportTransientObsData, kObsTypes, text));
  const int first = Int(FK_POINT, w1, "m1");
  EXPECT_EQ(pointsOf(first), (Points{{day(1), 1}, {day(2), 2}})) << "the row after the empty line is not read";
  // The second import creates a new series and puts its id in the column. It neither adds to the
  // earlier series nor deletes it, so anything that still holds the old id keeps its values.
  ASSERT_TRUE(Run(daiImportTransientObsData, kObsTypes, text));
  const int second = Int(FK_POINT, w1, "m1");
  EXPECT_NE(second, first);
  EXPECT_EQ(pointsOf(second), pointsOf(first)) << "the new series holds only this import's values";
  EXPECT_EQ(pointsOf(first).size(), 2u) << "the earlier series is left as it was";
}

TEST_F(TransientImportTest, MissingObservationPointsAreWarnedOncePerRun) {
  std::string text = "h\n";
  // Ten equal rows in succession form one run and give one warning. The W1 row ends the run, so
  // the last P9 row is warned about again: two messages for eleven rows.
  for (int i = 0; i < 10; ++i) text += "P9,1/1/2000,0:00:00,1,1\n";
  text += "W1,1/1/2000,0:00:00,1,1\nP9,1/1/2000,0:00:00,1,1\n";
  ASSERT_TRUE(Run(daiImportTransientObsData, kObsTypes, text));
  const std::string missing = "The observation point P9 does not exist in the current coverage. Data associated "
                              "with this point will not be imported.";
  EXPECT_EQ(Texts(), (std::vector<std::string>{missing, missing}));
  // By id: the point of the id, and no warning for ids of no point.
  ui.messages.clear();
  ASSERT_TRUE(Run(daiImportTransientObsData, {"Point ID", "Date", "Time", "m1"},
                  "h\n" + std::to_string(at) + ",1/5/2000,0:00:00,7\n999,1/5/2000,0:00:00,8\n"));
  EXPECT_EQ(pointsOf(Int(FK_POINT, at, "m1")), (Points{{day(5), 7}}));
  // The series name is the point's name, an underscore and the measurement; this point has no
  // name, so the underscore comes first.
  EXPECT_EQ(xyGetSeriesName(Int(FK_POINT, at, "m1")), "_m1");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TransientImportTest, ObservationRefusalsAndBadRows) {
  const std::string refusal = "There must be an active coverage with observations in order to import observation data.";
  // Without a name or id column no row could be matched, and this is refused with the same text as
  // a missing coverage.
  EXPECT_FALSE(Run(daiImportTransientObsData, {"Date", "Time", "m1"}, "h\n1/1/2000,0:00:00,1\n"));
  EXPECT_EQ(Texts().back(), refusal) << "no key column";
  EXPECT_FALSE(daiImportTransientObsData("/nonexistent/zelt/obs.csv", Mapping("", kObsTypes)));
  EXPECT_EQ(Texts().back(), "Cannot open file obs.csv, check permissions");
  // The key column holds ids, so "W1" is not a readable number there. The error counts data rows:
  // it is the third line of the file but row 2.
  EXPECT_FALSE(Run(daiImportTransientObsData, {"Point ID", "Date", "Time", "m1"},
                   "h\n" + std::to_string(w1) + ",1/1/2000,0:00:00,1\nW1,1/2/2000,0:00:00,2\n"));
  EXPECT_EQ(Texts().back(), "An error occurred in line 2.  The rest of the file will not be imported.");
  EXPECT_EQ(pointsOf(Int(FK_POINT, w1, "m1")).size(), 1u) << "the first row stays";
  // Cleared last, because the calls before it need the active coverage to get as far as their own
  // errors.
  feSetActiveCoverage(nullptr, false);
  EXPECT_FALSE(Run(daiImportTransientObsData, kObsTypes, "h\nW1,1/1/2000,0:00:00,1,1\n"));
  EXPECT_EQ(Texts().back(), refusal);
}

const std::vector<std::string> kFlowTypes{"Name", "Date (MM/DD/YYYY)", "Time (HH:MM:SS)", "Flow rate TS"};

TEST_F(TransientImportTest, PointRowsMakeOneSeriesAndStepOnYes) {
  // The order matters: the second pass checks the series of the first and expects it stepped, so
  // IDYES has to come first.
  for (const int answer : {IDYES, IDNO}) {
    SCOPED_TRACE(answer);
    ui.queueAnswer(answer);
    // Read before the import, which replaces the id in this column.
    const int old = Int(FK_POINT, w1, "Flow rate TS");
    // The file ends without an empty line and before its counted rows: the rows read count.
    ASSERT_TRUE(Run(daiImportTransientPointData, kFlowTypes,
                    "h\nW1,1/2/2000,0:00:00,2\nW1,1/1/2000,0:00:00,1\nNobody,1/1/2000,0:00:00,9\nW1,1/3/2000,0:00:00,3",
                    5));
    const int id = Int(FK_POINT, w1, "Flow rate TS");
    EXPECT_NE(id, old);
    EXPECT_EQ(xyGetSeriesName(id), "W1");
    // Once the point has a series, its constant flow rate is set to 0; the fixture had set it to
    // 5.
    EXPECT_DOUBLE_EQ(Real(FK_POINT, w1, "Flow rate"), 0.0);
    // The rows come as day 2, 1, 3 and are sorted before the steps are made. Each later day first
    // repeats the value before it, so three values give five points.
    const Points stepped{{day(1), 1}, {day(2), 1}, {day(2), 2}, {day(3), 2}, {day(3), 3}};
    const Points plain{{day(1), 1}, {day(2), 2}, {day(3), 3}};
    EXPECT_EQ(pointsOf(id), answer == IDYES ? stepped : plain);
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "Do you want the time series to be a step function instead of continuous?"}))
        << "a missing name is dropped without a word";
    EXPECT_EQ(ui.messages.back().buttons, MessageButtons::YesNo) << "the step question has no Cancel";
    ui.messages.clear();
    if (old > 0) { EXPECT_EQ(pointsOf(old), stepped) << "the earlier import's series stays"; }
  }
}

TEST_F(TransientImportTest, UnnamedPointRowsAreFoundByTheirExactPlace) {
  // The point does have a name. The rows with an empty name must still find it, by place and not
  // by name.
  atts->GetTable(FK_POINT)->SetStringValueByName(atts->FindRow(FK_POINT, at), "Name", "P");
  ui.queueAnswer(IDNO);
  ASSERT_TRUE(Run(daiImportTransientPointData,
                  {"Name", "X", "Y", "Date (MM/DD/YYYY)", "Time (HH:MM:SS)", "Flow rate TS"},
                  "h\n\"\",10,20,1/1/2000,0:00:00,4\n\"\",10,20.000000000001,1/1/2000,0:00:00,5\n"
                  "\"\",10,20.000000000001,1/2/2000,0:00:00,6\n"));
  // A y that is off by 1e-12 is a different place, so the values 5 and 6 are dropped. The warning
  // shows six decimals and therefore looks like the place that did match.
  EXPECT_EQ(pointsOf(Int(FK_POINT, at, "Flow rate TS")), (Points{{day(1), 4}}));
  EXPECT_EQ(Texts().back(),
            "The Point at location 10.000000 20.000000 does not exist. The data for this point will not be imported.");
  // The step question and one warning, although two rows missed the point.
  EXPECT_EQ(Texts().size(), 2u);
}

TEST_F(TransientImportTest, ArcAndPolygonNamesMissingAreWarnedAfterOrAtOnce) {
  fpointrec* a = Node(0, 0);
  fpointrec* b = Node(5, 0);
  farcrec* arc = Arc(a, b);
  fpolyrec* polygon = nullptr;
  feNewFeaturePoly(coverage, &polygon);
  for (const int kind : {FK_ARC, FK_POLYGON}) {
    AddColumn(kind, "Flow rate TS", ATT_INT);
    AddColumn(kind, "Flow rate", ATT_DOUBLE);
  }
  EAttTable& arcs = *atts->GetTable(FK_ARC);
  arcs.SetStringValueByName(arcs.FindRowById(arc->id), "Name", "A1");
  EAttTable& polygons = *atts->GetTable(FK_POLYGON);
  // The polygon shares its name with the point W1, so the test can tell which of the two a row for
  // W1 reaches.
  polygons.SetStringValueByName(polygons.FindRowById(polygon->id), "Name", "W1");
  const std::string rows = "h\nA9,1/1/2000,0:00:00,1\nA9,1/2/2000,0:00:00,1\nA1,1/1/2000,0:00:00,1\n"
                           "W1,1/1/2000,0:00:00,2\nA9,1/3/2000,0:00:00,1\nA0,1/3/2000,0:00:00,1\n";
  const std::string question = "Do you want the time series to be a step function instead of continuous?";

  ui.queueAnswer(IDNO);
  ASSERT_TRUE(Run(daiImportTransientArcData, kFlowTypes, rows));
  EXPECT_EQ(pointsOf(Int(FK_ARC, arc->id, "Flow rate TS")), (Points{{day(1), 1}}));
  const auto arcWarning = [](const char* name) {
    return std::string("The Arc named ") + name + " does not exist. The data for this arc will not be imported.";
  };
  // The arc import collects the missing names and reports them after the question, sorted and each
  // once, although A9 occurs in three rows. W1 is missing as well, since points are not searched.
  EXPECT_EQ(Texts(), (std::vector<std::string>{question, arcWarning("A0"), arcWarning("A9"), arcWarning("W1")}));

  ui.messages.clear();
  ui.queueAnswer(IDNO);
  ASSERT_TRUE(Run(daiImportTransientPolyData, kFlowTypes, rows));
  const auto polygonWarning = [](const char* name) {
    return std::string("The feature Object named ") + name + " does not exist. The data will not be imported.";
  };
  // The polygon import warns while it reads, so the warnings are in file order and come before the
  // question. Rows of one name in succession give one warning, and A9 is named again after other
  // rows came between. A1 is an arc, which this import does not look up.
  EXPECT_EQ(Texts(), (std::vector<std::string>{polygonWarning("A9"), polygonWarning("A1"), polygonWarning("A9"),
                                               polygonWarning("A0"), question}));
  EXPECT_EQ(pointsOf(Int(FK_POINT, w1, "Flow rate TS")), (Points{{day(1), 2}})) << "the point comes first";
  EXPECT_EQ(Int(FK_POLYGON, polygon->id, "Flow rate TS"), 0) << "the polygon of the name is left alone";
}

TEST_F(TransientImportTest, FamilyRefusalsAndBadRows) {
  const std::string refusal = "There must be an active coverage with observations in order to import observation data.";
  // An X without a Y is not a place, so these columns cannot identify a point.
  EXPECT_FALSE(Run(daiImportTransientPointData, {"Date (MM/DD/YYYY)", "Time (HH:MM:SS)", "X", "Flow rate TS"},
                   "h\n1/1/2000,0:00:00,1,1\n"));
  EXPECT_EQ(Texts().back(), refusal) << "neither a name nor a place";
  EXPECT_FALSE(daiImportTransientArcData("/nonexistent/zelt/arcs.csv", Mapping("", kFlowTypes)));
  EXPECT_EQ(Texts().back(), "The file could not be opened for reading.");
  EXPECT_EQ(ui.beeps, 1);
  ui.messages.clear();
  // The second row has "x" as its flow rate. The import stops there, and the value of the first
  // row stays in the series.
  EXPECT_FALSE(Run(daiImportTransientPolyData, kFlowTypes, "h\nW1,1/1/2000,0:00:00,1\nW1,1/2/2000,0:00:00,x\n"));
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "An error occurred in line 2.  The rest of the file will not be imported."}))
      << "no question after a bad row";
  EXPECT_EQ(pointsOf(Int(FK_POINT, w1, "Flow rate TS")).size(), 1u);
  feSetActiveCoverage(nullptr, false);
  EXPECT_FALSE(Run(daiImportTransientArcData, kFlowTypes, "h\nA1,1/1/2000,0:00:00,1\n"));
  EXPECT_EQ(Texts().back(), refusal);
}

TEST_F(TransientImportTest, PumpingRowsBecomeTheWellsFlowRateSeries) {
  ui.queueAnswer(IDNO);
  // The unmapped Note column stands between the time and the rate, so the rate is found only if
  // unmapped columns keep their position. Negative rates must keep their sign.
  const std::string path = Write("Well,Date,Time,Note,Q\nW1,1/1/2000,0:00:00,a,-4\nW1,1/2/2000,0:00:00,b,-6\n");
  ETextImportMapping mapping =
      Mapping(kTiPumping, {"Well Name", "Date (MM/DD/YYYY)", "Time (HH:MM:SS)", "<Not Mapped>", "Flow Rate"});
  ASSERT_TRUE(daImportPumpingData(path, mapping));
  EXPECT_EQ(pointsOf(Int(FK_POINT, w1, "Flow rate TS")), (Points{{day(1), -4}, {day(2), -6}}));
  // The type names are collected after the import to show that "Well Name" and "Flow Rate" were
  // replaced in the caller's own mapping, while the other columns stayed as they were.
  std::vector<std::string> types;
  for (const auto& column : mapping.m_columns) types.push_back(column.m_type);
  EXPECT_EQ(types, (std::vector<std::string>{"Name", "Date (MM/DD/YYYY)", "Time (HH:MM:SS)", "<Not Mapped>",
                                             "Flow rate TS"}))
      << "the caller's mapping is renamed in place";

  ui.messages.clear();
  // The mapping was already renamed by the first call; the missing file alone makes this one fail,
  // with a single message.
  EXPECT_FALSE(daImportPumpingData(path + ".missing", mapping));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"The file could not be opened for reading."}));
}

}  // namespace
