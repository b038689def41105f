// A coverage written as point, arc and polygon shapefiles: what OGR reads back from each, the
// kinds a coverage offers, the question before replacing files and the arc table left as it was.
#include "map/gisexport/CoverageExport.h"

#include <ogr_srs_api.h>

#include <ctime>

#include "ShapefileTestFiles.h"
#include "gis/coords/CoordState.h"
#include "gis/coords/CoordinateSystem.h"
#include "gis/map/SpatialReference.h"
#include "gis/export/GisExportSettings.h"
#include "map/conmod/ConModFixture.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Every test writes into a temporary folder of its own, named from the process id and the test's
// name, so test processes running side by side do not share files. The coverage under test belongs
// to `b`; `atts` is a plain pointer to that coverage's attributes and is not freed here.
class CoverageExportTest : public ConModTest {
 protected:
  void SetUp() override {
    ConModTest::SetUp();
    folder = std::filesystem::temp_directory_path() /
             ("zelt-coverage-export-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // What an earlier run may have left under the same name goes first, because several tests
    // check that a file does not exist.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    giExchangeSettings(2);
    b = std::make_unique<CoverageBuilder>();
    atts = fcGetCoverageAtts(b->coverage);
  }
  void TearDown() override {
    // The coverage is released before the base class tears down what it set up.
    b.reset();
    std::filesystem::remove_all(folder);
    ConModTest::TearDown();
  }
  // Ends in a slash, since tests append file names directly and the export functions take the
  // folder in this form.
  std::string dir() const { return folder.string() + "/"; }
  EAttTable& table(int kind) { return *atts->GetTable(kind); }
  // Uses EXPECT, not ASSERT, because gtest's ASSERT macros need a function returning void. After a
  // failed read the caller still gets the contents as they stand, so tests check sizes before
  // indexing where it matters.
  static OgrLayerContents read(const std::string& path) {
    OgrLayerContents contents;
    EXPECT_TRUE(ogrRead(path, contents)) << path;
    return contents;
  }

  std::filesystem::path folder;
  RecordingUserInterface ui;
  std::unique_ptr<CoverageBuilder> b;
  ECovAtts* atts = nullptr;
};

TEST_F(CoverageExportTest, PointsArcsAndPolygonsReadBackInOgrWithTheirAttributes) {
  fpointrec* well = b->Point('p', 10, 20, 3);
  fpointrec* spring = b->Point('p', 30, 40, 4);
  // The dot and the blank in these two names are there on purpose: the fields come back as
  // WELLDEPTH and TOPSCREEN, in capitals and without either character.
  table(FK_POINT).AddColumn(EAttColumn({"Well.depth", ATT_DOUBLE, ATT_EDIT_DOUBLE, 0}));
  table(FK_POINT).AddColumn(EAttColumn({"Top screen", ATT_INT, ATT_EDIT_INT, 0}));
  table(FK_POINT).AddColumn(EAttColumn({"Label", ATT_STRING, ATT_EDIT_NONE, 0}));
  atts->SetDoubleValue(FK_POINT, well->info->id, "Well.depth", 12.25);
  atts->SetIntValue(FK_POINT, well->info->id, "Top screen", 7);
  atts->SetStringValue(FK_POINT, spring->info->id, "Label", "spring");
  const std::vector<farcrec*> ring = b->Ring({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  // Only the first arc's start node gets a height, which has to show up as that arc's ARC_ELEV
  // value of 5.500 below.
  ring[0]->startNode->z = 5.5;
  b->Polygon(CoverageBuilder::Along(ring));

  coverageexportplan plan;
  // Planning derives the three file names from the one chosen name, site.shp, and running the plan
  // writes them. The array order is points, arcs, polygons.
  ASSERT_TRUE(giPlanCoverageExport(dir() + "site.shp", b->coverage, plan));
  EXPECT_EQ(plan.fileNames, (std::array<std::string, 3>{"site_pts.shp", "site_arcs.shp", "site_polys.shp"}));
  ASSERT_TRUE(giRunCoverageExport(plan));

  const OgrLayerContents points = read(dir() + "site_pts.shp");
  // New points join the head of the coverage's list, and the export follows the list.
  EXPECT_EQ(points.wkt, (std::vector<std::string>{"POINT (30 40)", "POINT (10 20)"}));
  ASSERT_GE(points.fieldNames.size(), 3u);
  // Gives the index of a field, or the number of fields when the name is missing. The ASSERT_LT
  // checks rely on that to stop before a row is indexed past its end.
  const auto field = [&](const std::string& name) {
    return std::find(points.fieldNames.begin(), points.fieldNames.end(), name) - points.fieldNames.begin();
  };
  ASSERT_LT(field("WELLDEPTH"), static_cast<long>(points.fieldNames.size()));
  ASSERT_LT(field("TOPSCREEN"), static_cast<long>(points.fieldNames.size()));
  // Row 1 is the well, created first and therefore listed last. Its 12.25 is written with three
  // decimals, while the integer column has none.
  EXPECT_EQ(points.values[1][field("WELLDEPTH")], "12.250");
  EXPECT_EQ(points.values[1][field("TOPSCREEN")], "7");
  EXPECT_EQ(points.values[0][field("LABEL")], "spring");

  const OgrLayerContents arcs = read(dir() + "site_arcs.shp");
  ASSERT_EQ(arcs.wkt.size(), 4u);
  EXPECT_EQ(arcs.wkt[0], "LINESTRING (0 0,100 0)");
  const long elevation =
      std::find(arcs.fieldNames.begin(), arcs.fieldNames.end(), "ARC_ELEV") - arcs.fieldNames.begin();
  ASSERT_LT(elevation, static_cast<long>(arcs.fieldNames.size()));
  EXPECT_EQ(arcs.values[0][elevation], "5.500");
  // The elevation exists as a field of the file only; the coverage's own arc table must not keep
  // the column after the export.
  EXPECT_FALSE(table(FK_ARC).HasColumn("Arc_elev"));

  const OgrLayerContents polygons = read(dir() + "site_polys.shp");
  ASSERT_EQ(polygons.wkt.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // ring's first vertex and direction are left open.
  EXPECT_EQ(polygons.wkt[0].rfind("POLYGON ((", 0), 0u) << polygons.wkt[0];
}

// What a GIS checks first: text values whole, the table's date of last update, and where the shapes lie.
TEST_F(CoverageExportTest, TextValuesAreWholeTheTableIsDatedTodayAndTheProjectSystemGoesToThePrjFile) {
  const std::string longText = "specified head, stage from the river gauge";
  fpointrec* gauge = b->Point('p', 500000, 4000000);
  b->Point('p', 500100, 4000100);
  table(FK_POINT).AddColumn(EAttColumn({"Remark", ATT_STRING, ATT_EDIT_NONE, 0}));
  atts->SetStringValue(FK_POINT, gauge->info->id, "Remark", longText);
  ECoordinateSystem& system = csGetProjectCoordSys();
  // The project system is reached by reference and outlives this test, so a copy is kept and put
  // back once the export has run.
  const ECoordinateSystem saved = system;
  system.horizDatum = CS_UTM_NAD83;
  system.horizUnits = CS_METERS;
  system.utmZoneIndex = 14;

  ASSERT_TRUE(giExportPointsToShapefile(b->coverage, dir(), "site_pts.shp"));
  system = saved;
  const OgrLayerContents points = read(dir() + "site_pts.shp");
  const long remark =
      std::find(points.fieldNames.begin(), points.fieldNames.end(), "REMARK") - points.fieldNames.begin();
  ASSERT_LT(remark, static_cast<long>(points.fieldNames.size()));
  EXPECT_EQ(points.values[1][remark], longText);
  // The second point never got a remark, and that reads back as an empty text.
  EXPECT_EQ(points.values[0][remark], "");

  // Bytes 1 to 3 of a dBASE header hold the year, month and day of the last update. The year is
  // counted from 1900, as in tm_year, so 2024 is stored as 124; tm_mon counts from 0 and needs the
  // 1 added.
  const std::vector<unsigned char> header = bytes(dir() + "site_pts.dbf");
  const std::time_t now = std::time(nullptr);
  std::tm today{};
  localtime_r(&now, &today);
  EXPECT_EQ(std::vector<unsigned char>(header.begin() + 1, header.begin() + 4),
            (std::vector<unsigned char>{static_cast<unsigned char>(today.tm_year),
                                        static_cast<unsigned char>(today.tm_mon + 1),
                                        static_cast<unsigned char>(today.tm_mday)}));

  OGRDataSourceH source = OGROpen((dir() + "site_pts.shp").c_str(), 0, nullptr);
  ASSERT_NE(source, nullptr);
  OGRSpatialReferenceH reference = OGR_L_GetSpatialRef(OGR_DS_GetLayer(source, 0));
  ASSERT_NE(reference, nullptr) << "no .prj beside the shapes";
  const char* code = OSRGetAuthorityCode(reference, nullptr);
  // The code's text belongs to the reference, which belongs to the open source, so it is compared
  // before the source is destroyed. A null code becomes an empty text and fails the comparison
  // instead of crashing.
  EXPECT_EQ(code ? std::string(code) : "", std::to_string(aoUTMNAD83Code(14)));
  OGR_DS_Destroy(source);
}

// Integer fields are at least 4 wide and as wide as their longest value: larger numbers come back
// whole, not as an exponent cut to the field.
TEST_F(CoverageExportTest, IntegerValuesComeBackWhole) {
  table(FK_POINT).AddColumn(EAttColumn({"Screen", ATT_INT, ATT_EDIT_INT, 0}));
  // The values cover one shorter than the minimum width, one just above it, one whose minus sign
  // takes a place, and the largest 32-bit integer with its ten digits.
  const std::vector<int> values = {7, 12345, -987654, 2147483647};
  for (int value : values) {
    fpointrec* p = b->Point('p', value % 100, 1);
    atts->SetIntValue(FK_POINT, p->info->id, "Screen", value);
  }
  ASSERT_TRUE(giExportPointsToShapefile(b->coverage, dir(), "wells_pts.shp"));
  const OgrLayerContents points = read(dir() + "wells_pts.shp");
  const long screen =
      std::find(points.fieldNames.begin(), points.fieldNames.end(), "SCREEN") - points.fieldNames.begin();
  ASSERT_LT(screen, static_cast<long>(points.fieldNames.size()));
  std::vector<std::string> screens;
  for (const std::vector<std::string>& row : points.values) screens.push_back(row[screen]);
  // The list runs from the newest point to the first.
  EXPECT_EQ(screens, (std::vector<std::string>{"2147483647", "-987654", "12345", "7"}));
}

TEST_F(CoverageExportTest, ALocalProjectWritesNoPrjFile) {
  b->Point('p', 1, 2);
  // The project system is shared state, so the test first makes sure it is local; otherwise a
  // missing .prj file would prove nothing.
  ASSERT_TRUE(csGetProjectCoordSys().isLocal());
  ASSERT_TRUE(giExportPointsToShapefile(b->coverage, dir(), "local_pts.shp"));
  // The table's presence shows that the export did write, so the .prj file was left out and not
  // merely lost with the rest.
  EXPECT_TRUE(std::filesystem::exists(dir() + "local_pts.dbf"));
  EXPECT_FALSE(std::filesystem::exists(dir() + "local_pts.prj"));
}

TEST_F(CoverageExportTest, ArcsAloneOfferNoPolygonsAndAPointFileOfItsHeaderOnly) {
  b->Arc(b->Node(0, 0), b->Node(5, 5), {{2, 3}});
  coverageexportplan plan;
  ASSERT_TRUE(giPlanCoverageExport(dir() + "arcs.shp", b->coverage, plan));
  // Points are offered and checked although the coverage has nodes but no 'p' point; their file
  // then holds no shapes.
  EXPECT_EQ(plan.has, (std::array<bool, 3>{true, true, false}));
  EXPECT_EQ(plan.checked, (std::array<bool, 3>{true, true, false}));
  ASSERT_TRUE(giRunCoverageExport(plan));
  // The main header of a .shp file is 100 bytes long, so this size means that no record follows
  // it.
  EXPECT_EQ(std::filesystem::file_size(dir() + "arcs_pts.shp"), 100u);
  EXPECT_TRUE(read(dir() + "arcs_pts.shp").wkt.empty());
  EXPECT_EQ(read(dir() + "arcs_arcs.shp").wkt, std::vector<std::string>{"LINESTRING (0 0,2 3,5 5)"});
  EXPECT_FALSE(std::filesystem::exists(dir() + "arcs_polys.shp"));
}

TEST_F(CoverageExportTest, TheArcTableLosesItsElevationColumnAlsoWhenWritingFails) {
  b->Arc(b->Node(0, 0), b->Node(5, 5));
  // The folder missing/ is never created, so the file cannot be opened. The temporary elevation
  // column has to be gone on this path too, and the message names the file without its folder.
  EXPECT_FALSE(giExportArcsToShapefile(b->coverage, dir() + "missing/", "a_arcs.shp"));
  EXPECT_FALSE(table(FK_ARC).HasColumn("Arc_elev"));
  EXPECT_EQ(ui.takeMessageTexts(), std::vector<std::string>{"Cannot open file a_arcs.shp, check permissions"});
}

TEST_F(CoverageExportTest, ExistingFilesAreNamedInOneQuestionAndNoWritesNothing) {
  b->Point('p', 1, 1);
  // The box adds arcs and a polygon, so all three kinds are to be written while only two of the
  // files exist. The question must name just those two.
  b->Box(b->coverage, 0, 0, 10, 10);
  for (const char* name : {"a_pts.shp", "a_polys.shp"}) std::ofstream(dir() + name) << "old";
  coverageexportplan plan;
  ASSERT_TRUE(giPlanCoverageExport(dir() + "a.shp", b->coverage, plan));
  // The answer is queued beforehand because the question is asked inside giRunCoverageExport.
  ui.queueAnswer(IDNO);
  EXPECT_FALSE(giRunCoverageExport(plan));
  EXPECT_EQ(ui.takeMessageTexts(),
            std::vector<std::string>{
                "The files a_pts.shp and a_polys.shp already exist. Do you want to replace the existing files?"});
  // A no stops the whole export: the arc file, which was not in the question, is not written
  // either, and the old point file keeps the 3 bytes of "old".
  EXPECT_FALSE(std::filesystem::exists(dir() + "a_arcs.shp"));
  EXPECT_EQ(std::filesystem::file_size(dir() + "a_pts.shp"), 3u);
}

// Three names take a comma before "and"; the form for two names, without a comma, is checked in
// the test above.
TEST_F(CoverageExportTest, TheQuestionTakesTheSingularOrAListOfNames) {
  EXPECT_EQ(giExistingFilesQuestion({"a_pts.shp"}),
            "The file a_pts.shp already exists. Do you want to replace the existing file?");
  EXPECT_EQ(giExistingFilesQuestion({"a_pts.shp", "a_arcs.shp", "a_polys.shp"}),
            "The files a_pts.shp, a_arcs.shp, and a_polys.shp already exist. Do you want to replace the existing "
            "files?");
}

TEST_F(CoverageExportTest, NoCoverageIsNothingToExport) {
  coverageexportplan plan;
  b.reset();
  EXPECT_FALSE(giPlanCoverageExport(dir() + "a.shp", nullptr, plan));
  EXPECT_EQ(ui.takeMessageTexts(), std::vector<std::string>{"Nothing to export."});
}

}  // namespace
