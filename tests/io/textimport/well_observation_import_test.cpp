// The well and observation imports: wells with their screens, names and occupied places; observation
// points with their calibration targets, no-data rows, duplicate places and names, and bad rows.
#include <cmath>

#include "ImportFixture.h"
#include "base/numerics/SpecialFunctions.h"
#include "io/textimport/ImportRows.h"
#include "io/textimport/ObservationImport.h"
#include "io/textimport/WellImport.h"

namespace {

// Runs the well import against an active coverage whose wells option is on. Each test writes a
// small text file, names the type of its columns and then reads the resulting points and messages
// back.
class WellImportTest : public MapImportTest {
 protected:
  // The base SetUp must run first, because the coverage is set up on top of it. The default
  // elevation of 100 becomes the z of the imported wells, and a mapped depth is measured down from
  // it.
  void SetUp() override {
    MapImportTest::SetUp();
    ActiveCoverage("MODFLOW", {"Wells"});
    AddColumn(FK_POINT, "Radius", ATT_DOUBLE);
    coverage->SetDefaultElevation(100);
  }
  // The entry types[i] belongs to the i-th field of a row. The importer's own result is passed on,
  // so a refused or broken-off import gives false.
  bool Import(const std::vector<std::string>& types, const std::string& text) {
    const std::string path = Write(text);
    return daiImportWellData(path, Mapping(kTiWell, types));
  }
};

// Covers how the screen's top and bottom follow from whichever screen columns are mapped.
TEST_F(WellImportTest, ScreensFollowTheMappedColumns) {
  struct Case {
    std::vector<std::string> types;
    std::string row;
    double top, bottom;
  };
  // Depth 5 below elevation 100 gives a top of 95, and a default length of 10 puts the bottom at
  // 85. Bottom 50 with length 20 gives a top of 70. When top and bottom are both mapped, the
  // length of 5 is ignored and 80 to 60 stands. Top 80 alone takes the default length again, down
  // to 70.
  const Case cases[] = {
      {{"Name", "X", "Y", "Depth"}, "W1,10,20,5", 95, 85},
      {{"Name", "X", "Y", "Screen Bottom", "Screen Length"}, "W1,10,20,50,20", 70, 50},
      {{"Name", "X", "Y", "Screen Top", "Screen Bottom", "Screen Length"}, "W1,10,20,80,60,5", 80, 60},
      {{"Name", "X", "Y", "Screen Top"}, "W1,10,20,80", 80, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // All cases put W1 at the same place, so each needs a fresh coverage for the count of one
    // point to hold. Calling TearDown before SetUp keeps the two paired with the calls the test
    // framework makes around the test.
    TearDown();
    SetUp();
    ASSERT_TRUE(Import(c.types, "heading\n" + c.row + "\n"));
    ASSERT_EQ(PointIds().size(), 1u);
    const int id = PointIds()[0];
    const fpointrec* well = PointOf(id);
    EXPECT_EQ((std::vector<double>{well->x, well->y, well->z}), (std::vector<double>{10, 20, 100}));
    EXPECT_EQ(Text(FK_POINT, id, "Type"), "well");
    EXPECT_EQ(Text(FK_POINT, id, "Name"), "W1");
    EXPECT_EQ(Int(FK_POINT, id, "Use screen"), 1);
    EXPECT_DOUBLE_EQ(Real(FK_POINT, id, "Top scr."), c.top);
    EXPECT_DOUBLE_EQ(Real(FK_POINT, id, "Bot. scr."), c.bottom);
    // Neither radius nor flow rate is mapped in these cases, so both checks read defaults.
    EXPECT_DOUBLE_EQ(Real(FK_POINT, id, "Radius"), 0.1);
    EXPECT_DOUBLE_EQ(Real(FK_POINT, id, "Flow rate"), 0);
  }
}

// A name clash is solved by renaming, while a place clash with a point from before the import
// drops the row.
TEST_F(WellImportTest, NamesStayUniqueAndOnlyEarlierPointsOccupyTheirPlace) {
  fpointrec* before = Point(1, 1);
  // Gives the earlier point the z that imported wells get, so the W9 row meets it in all three
  // coordinates.
  before->z = 100;
  // The second W1 row repeats the place of the first and is still imported, since wells of the
  // same file do not block each other. The quoted name equals the default name of the earlier
  // point, so it counts as taken once the quotes are stripped.
  ASSERT_TRUE(Import({"Name", "X", "Y", "Flow Rate"},
                     "Name,X,Y,Q\nW1,5,5,-2.5\nW1,5,5,1\nW1,6,6,1\n\"point_" + std::to_string(before->info->id) +
                         "\",7,7,1\nW9,1,1,3\n"));
  const std::vector<int> ids = PointIds();
  // The earlier point comes first, followed by four wells; W9 adds none. The name loop therefore
  // starts at index 1.
  ASSERT_EQ(ids.size(), 5u);
  std::vector<std::string> names;
  for (std::size_t i = 1; i < ids.size(); ++i) names.push_back(Text(FK_POINT, ids[i], "Name"));
  const std::string taken = "point_" + std::to_string(ids[0]);
  EXPECT_EQ(names, (std::vector<std::string>{"W1", "W1_1", "W1_2", taken + "_1"}));
  EXPECT_DOUBLE_EQ(Real(FK_POINT, ids[1], "Flow rate"), -2.5);
  EXPECT_EQ(Int(FK_POINT, ids[1], "Use screen"), 0) << "no screen column mapped";
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "A point with the name W1 already exists. A new name will be assigned.",
                         "A point with the name W1 already exists. A new name will be assigned.",
                         "A point with the name " + taken + " already exists. A new name will be assigned.",
                         "Duplicate point found on line 5.  Point will be ignored."}));
}

// With no name column the importer makes up names; the first number runs 1, 2 over the two wells
// while the second stays 1.
TEST_F(WellImportTest, UnnamedWellsAreNamedAfterTheirNumber) {
  ASSERT_TRUE(Import({"X", "Y"}, "X,Y\n1,1\n2,2\n"));
  const std::vector<int> ids = PointIds();
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(Text(FK_POINT, ids[0], "Name"), "Well 1 1");
  EXPECT_EQ(Text(FK_POINT, ids[1], "Name"), "Well 2 1");
}

// The first bad row lacks its third field, the second has a word where a number belongs. W4 after
// them is well formed and must still not arrive.
TEST_F(WellImportTest, ABadRowStopsTheImportAndKeepsTheWellsBefore) {
  for (const char* bad : {"W3,7", "W3,seven,8"}) {
    SCOPED_TRACE(bad);
    ui.messages.clear();
    // The coverage is kept between the two passes, so this count is 0 and then 1. It also serves
    // as the y of W1, which gives (1,0) and (1,1) and avoids a clash of places.
    const std::size_t before = PointIds().size();
    EXPECT_FALSE(Import({"Name", "X", "Y"}, std::string("Name,X,Y\nW1,1,") + std::to_string(before) + "\n" + bad +
                                                "\nW4,9,9\n"));
    EXPECT_EQ(PointIds().size(), before + 1);
    // Only the last message is compared, because the second pass also reuses the name W1 and so
    // reports a renaming first.
    EXPECT_EQ(Texts().back(), "An error occurred in line 2.  The rest of the file will not be imported.");
  }
}

TEST_F(WellImportTest, RefusalsImportNothing) {
  EXPECT_FALSE(daiImportWellData("/nonexistent/zelt/wells.csv", Mapping(kTiWell, {"X", "Y"})));
  EXPECT_EQ(Texts().back(), "The well data file could not be opened for reading.");
  EXPECT_EQ(ui.beeps, 1);
  // The coverage stays active but now lacks the wells option. Having no active coverage, as below,
  // leads to the same refusal.
  Choose({"Specified Head"});
  EXPECT_FALSE(Import({"X", "Y"}, "X,Y\n1,2\n"));
  feSetActiveCoverage(nullptr, false);
  EXPECT_FALSE(Import({"X", "Y"}, "X,Y\n1,2\n"));
  const std::string refusal =
      "To import wells, the active coverage must have the option for wells turned on.  Import aborted.";
  EXPECT_EQ(Texts(), (std::vector<std::string>{"The well data file could not be opened for reading.", refusal,
                                               refusal}));
  EXPECT_TRUE(PointIds().empty());
}

// Runs the observation import against a coverage with two measurements. One name, Head, is also
// the tail of the other, Trans. Head, so column types must be matched on the whole name.
class ObservationImportTest : public MapImportTest {
 protected:
  void SetUp() override {
    MapImportTest::SetUp();
    ActiveCoverage("MODFLOW", {}, {"Head", "Trans. Head"});
  }
  // The no-data switch travels inside the mapping's parse options, so it is set after the mapping
  // is made and before the import reads it.
  bool Import(const std::vector<std::string>& types, const std::string& text, bool noData = false) {
    const std::string path = Write(text);
    ETextImportMapping mapping = Mapping(kTiObservation, types);
    mapping.m_parseOptions.m_useNoData = noData;
    return daiImportObservationData(path, mapping);
  }
};

// Interval and standard deviation are tied by interval = z * std. dev, with z taken from the
// confidence. Whichever of the two is read, the other is derived from it.
TEST_F(ObservationImportTest, TargetsAreDerivedFromTheColumnsRead) {
  struct Case {
    const char* name;
    std::vector<std::string> types;  // after X and Y
    std::string values;
    std::string measurement;
    int confidence;
    double interval, stdDev;
  };
  const double z95 = ZForConfidence(95), z90 = ZForConfidence(90);
  // A confidence of 0.9 is read as a fraction and stored as 90. A confidence column after the
  // value recomputes the derived one: with 3 and 90 the interval stays 3 and the deviation becomes
  // 3 / z90. The value 99.5 rounds to 100, where z has no finite value, and the defaults 1.0 and
  // 0.51021 remain.
  const Case cases[] = {
      {"std. dev alone", {"Obs. Head std. dev"}, "0.5", "Head", 95, z95 * 0.5, 0.5},
      {"fraction conf", {"Obs. Head conf(%)", "Obs. Head interval"}, "0.9,2", "Head", 90, 2, 2 / z90},
      {"std. dev then conf", {"Obs. Head std. dev", "Obs. Head conf(%)"}, "0.5,90", "Head", 90, z90 * 0.5, 0.5},
      {"interval then conf", {"Obs. Head interval", "Obs. Head conf(%)"}, "3,90", "Head", 90, 3, 3 / z90},
      {"zero interval", {"Obs. Head interval"}, "0", "Head", 95, 0, 0},
      {"rounded conf keeps the defaults", {"Obs. Head conf(%)"}, "99.5", "Head", 100, 1.0, 0.51021},
      {"the longer measurement", {"Obs. Trans. Head std. dev"}, "2", "Trans. Head", 95, z95 * 2, 2},
  };
  int x = 0;
  // The points gather in one coverage, so x grows by one per case to keep their places apart, and
  // the newest id is the case's own.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> types{"X", "Y"};
    types.insert(types.end(), c.types.begin(), c.types.end());
    ASSERT_TRUE(Import(types, "heading\n" + std::to_string(++x) + ",0," + c.values + "\n"));
    const int id = PointIds().back();
    const std::string obs = "Obs. " + c.measurement;
    EXPECT_EQ(Int(FK_POINT, id, obs + " conf(%)"), c.confidence);
    EXPECT_NEAR(Real(FK_POINT, id, obs + " interval"), c.interval, 1e-9);
    EXPECT_NEAR(Real(FK_POINT, id, obs + " std. dev"), c.stdDev, 1e-9);
  }
  EXPECT_DOUBLE_EQ(Real(FK_POINT, PointIds().back(), "Obs. Head std. dev"), 0.51021) << "Head left as it was";
}

// P1 holds the no-data value -999 and gets type NONE, while -999.5 is an ordinary reading. Unlike
// wells, observation points are also checked against places taken by earlier rows of the same
// file.
TEST_F(ObservationImportTest, NoDataDuplicatePlacesAndDuplicateNames) {
  const std::vector<std::string> types{"Name", "X", "Y", "Obs. Head", "Obs. Trans. Head"};
  ASSERT_TRUE(Import(types, "h\nP1,1,2,-999,7\n\"P2\",3,4,-999.5,7\nP2,1,2,5,7\nP2,5,5,6,7\n", true));
  const std::vector<int> ids = PointIds();
  ASSERT_EQ(ids.size(), 3u);
  struct Expected {
    std::string name, type;
    double head;
  };
  const Expected expected[] = {{"P1", "NONE", -999}, {"P2", "obs. pt", -999.5}, {"P2_1", "obs. pt", 6}};
  for (std::size_t i = 0; i < ids.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Text(FK_POINT, ids[i], "Name"), expected[i].name);
    EXPECT_EQ(Text(FK_POINT, ids[i], "Type"), expected[i].type);
    EXPECT_DOUBLE_EQ(Real(FK_POINT, ids[i], "Obs. Head"), expected[i].head);
    EXPECT_EQ(Int(FK_POINT, ids[i], "Obs. Trans. Head"), -1) << "another measurement's value is not stored";
  }
  // The third row clashes in both place and name but reports the place alone, so the place is
  // tested first. The last row has a free place and is renamed to P2_1.
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "The observation point 'P2' being imported to location x = 1.00, y = 2.00, z = 0.00 is a "
                         "duplicate point. It will be ignored.",
                         "The observation point 'P2' is a duplicate name. A new name will be assigned"}));
}

TEST_F(ObservationImportTest, ABadRowLeavesNoPointAndKeepsTheEarlierOnes) {
  const std::string longName(400, 'n');
  struct Case {
    const char* name;
    std::vector<std::string> types;
    std::string rows;
  };
  // The layer case fails at its first row because the coverage has no column to take the value. In
  // the other two, row A is good and must survive the failure of row B.
  const Case cases[] = {
      {"no layer column", {"Name", "X", "Y", "Layer"}, "A,1,1,2\nB,2,2,3\n"},
      {"missing field", {"Name", "X", "Y"}, "A,1,1\nB,2\n"},
      {"not a number", {"Name", "X", "Y", "Obs. Head"}, "A,1,1,5\nB,2,2,five\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ui.messages.clear();
    const bool layer = std::string(c.name) == "no layer column";
    EXPECT_FALSE(Import(c.types, "h\n" + c.rows));
    ASSERT_EQ(PointIds().size(), layer ? 0u : 1u);
    // Checks the attribute table as well as the point list, so a point removed without its table
    // row would be noticed.
    EXPECT_EQ(atts->GetTable(FK_POINT)->GetNumRows(), layer ? 0 : 1) << "the bad row's point has gone";
    EXPECT_EQ(Texts().back(), tiFormatLine("An error occurred in line %d.  The rest of the file will not be imported.",
                                           layer ? 1 : 2));
  }
  // A long line is one row, however long.
  ASSERT_TRUE(Import({"Name", "X", "Y"}, "h\n" + longName + ",9,9\n"));
  // The name alone has 400 characters and must come back whole.
  EXPECT_EQ(Text(FK_POINT, PointIds().back(), "Name"), longName);
}

// Covers an unreadable file, whose message quotes the path, and the lack of an active coverage.
TEST_F(ObservationImportTest, RefusalsImportNothing) {
  EXPECT_FALSE(daiImportObservationData("/nonexistent/zelt/obs.csv", Mapping(kTiObservation, {"X", "Y"})));
  feSetActiveCoverage(nullptr, false);
  EXPECT_FALSE(Import({"X", "Y"}, "X,Y\n1,2\n"));
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "Cannot open file /nonexistent/zelt/obs.csv, check permissions",
                         "There must be an active coverage with observations in order to import observation data."}));
  EXPECT_TRUE(PointIds().empty());
}

}  // namespace
