// Coverages written into a new file geodatabase, read back through GDAL: the classes made per
// coverage and kind with their names and shapes, the dataset's spatial reference, and the refusals
// that write nothing.
#include "map/gisexport/GeodatabaseExport.h"

#include <cpl_conv.h>
#include <gdal.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "gis/coords/CoordState.h"
#include "map/conmod/ConModFixture.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Compared letter for letter with the message shown, including the two blanks after the question
// mark.
const char* const kMappingQuestion =
    "Do you wish to specify which coverage attributes will be mapped to the geodatabase?  If not, all attributes "
    "will be automatically mapped.";

// What one layer of the geodatabase gives when read back. The epsg text stays empty if the layer
// has no spatial reference or the reference has no code.
struct classcontents {
  std::vector<std::string> fields;  // the FID column, the geometry column, then the attribute fields
  std::vector<std::string> wkt;
  std::string epsg;
};

// Each test exports the coverages in the global list, so the fixture fills that list through
// coverage() and restores the project coordinate system it changes.
class GeodatabaseExportTest : public ConModTest {
 protected:
  void SetUp() override {
    ConModTest::SetUp();
    saved = csGetProjectCoordSys();
    csGetProjectCoordSys().horizDatum = CS_UTM_NAD83;
    // This is an index, not the zone number: 7 has to come back as EPSG 26910, which is NAD83 /
    // UTM zone 10N.
    csGetProjectCoordSys().utmZoneIndex = 7;
    folder = std::filesystem::temp_directory_path() /
             ("zelt-geodatabase-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    for (auto& b : builders) b->coverage = nullptr;  // the global list frees them
    builders.clear();
    csGetProjectCoordSys() = saved;
    std::filesystem::remove_all(folder);
    ConModTest::TearDown();
  }
  // Creates a named coverage and appends it to the global list the export works from. The builder
  // sits behind a unique_ptr, so the returned reference stays valid when a later call makes the
  // vector grow.
  CoverageBuilder& coverage(const std::string& name) {
    builders.push_back(std::make_unique<CoverageBuilder>());
    builders.back()->coverage->name = name;
    feAppendCoverageToList(&feCoverageList, builders.back()->coverage);
    return *builders.back();
  }
  std::string gdb() const { return (folder / "site.gdb").string(); }

  // Every class of the geodatabase by name, with the feature dataset each sits in.
  std::map<std::string, classcontents> read() const {
    // The map sorts by class name, so the comparisons do not depend on the order in which GDAL
    // lists the layers.
    std::map<std::string, classcontents> classes;
    GDALDatasetH data = GDALOpenEx(gdb().c_str(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr);
    EXPECT_NE(data, nullptr);
    if (!data) return classes;
    for (int i = 0; i < GDALDatasetGetLayerCount(data); ++i) {
      OGRLayerH layer = GDALDatasetGetLayer(data, i);
      classcontents& c = classes[OGR_L_GetName(layer)];
      // These two names come first, so a class without attributes gives exactly OID and Shape.
      c.fields = {OGR_L_GetFIDColumn(layer), OGR_L_GetGeometryColumn(layer)};
      OGRFeatureDefnH definition = OGR_L_GetLayerDefn(layer);
      for (int f = 0; f < OGR_FD_GetFieldCount(definition); ++f)
        c.fields.push_back(OGR_Fld_GetNameRef(OGR_FD_GetFieldDefn(definition, f)));
      if (OGRSpatialReferenceH reference = OGR_L_GetSpatialRef(layer))
        c.epsg = OSRGetAuthorityCode(reference, nullptr) ? OSRGetAuthorityCode(reference, nullptr) : "";
      OGR_L_ResetReading(layer);
      while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
        // Stays null for a feature without a shape, which is then recorded as an empty text;
        // CPLFree accepts null. The shape is owned by its feature, so the feature is destroyed
        // only after the text has been made.
        char* text = nullptr;
        OGRGeometryH shape = OGR_F_GetGeometryRef(feature);
        if (shape) OGR_G_ExportToWkt(shape, &text);
        c.wkt.push_back(text ? text : "");
        CPLFree(text);
        OGR_F_Destroy(feature);
      }
    }
    // The layers belong to the dataset, so it is closed after the last of them has been read.
    GDALClose(data);
    return classes;
  }

  RecordingUserInterface ui;
  ECoordinateSystem saved;
  std::filesystem::path folder;
  std::vector<std::unique_ptr<CoverageBuilder>> builders;
};

TEST_F(GeodatabaseExportTest, CoveragesBecomeTheirPointLineAndPolygonClasses) {
  // The blanks around this name matter: " Wells 2 " and the later "Wells 2" both lead to Wells_2,
  // which forces the export to tell their point classes apart.
  CoverageBuilder& wells = coverage(" Wells 2 ");
  fpointrec* a = wells.Node(0, 0);
  fpointrec* b = wells.Node(100, 0);
  wells.Point('p', 10, 20);
  farcrec* bottom = wells.Arc(a, b);
  // This arc runs back from b to a over two vertices, so together with the bottom arc it closes a
  // square of 100 by 100.
  farcrec* top = wells.Arc(b, a, {{100, 100}, {0, 100}});
  wells.Polygon(CoverageBuilder::Along({bottom, top}));
  CoverageBuilder& nodes = coverage("Wells 2");
  nodes.Node(5, 5);

  ASSERT_EQ(aoExportCoveragesToGeodatabase(folder.string(), "site"), S_OK);
  // Only the mapping question; it was answered no, so no mapping dialog ran.
  EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{kMappingQuestion}));

  const std::map<std::string, classcontents> classes = read();
  std::vector<std::string> names;
  for (const auto& [name, c] : classes) names.push_back(name);
  // The first coverage gives three classes and the second, with its single node, only points. The
  // name already taken gets an underscore at its end.
  EXPECT_EQ(names, (std::vector<std::string>{"Wells_2_line", "Wells_2_point", "Wells_2_point_", "Wells_2_polygon"}));
  for (const auto& [name, c] : classes) {
    EXPECT_EQ(c.fields, (std::vector<std::string>{"OID", "Shape"})) << name;
    EXPECT_EQ(c.epsg, "26910") << name;
  }
  // Nodes first, then the feature points; the vertices of the arcs are no points of their own.
  EXPECT_EQ(classes.at("Wells_2_point").wkt.size(), 3u);
  EXPECT_EQ(classes.at("Wells_2_point").wkt.back(), "POINT (10 20)");
  EXPECT_EQ(classes.at("Wells_2_point_").wkt, (std::vector<std::string>{"POINT (5 5)"}));
  EXPECT_EQ(classes.at("Wells_2_line").wkt,
            (std::vector<std::string>{"MULTILINESTRING ((0 0,100 0))", "MULTILINESTRING ((100 0,100 100,0 100,0 0))"}));
  ASSERT_EQ(classes.at("Wells_2_polygon").wkt.size(), 1u);
  // Only the type and one corner are checked, which leaves the ring's first vertex and direction
  // open.
  EXPECT_NE(classes.at("Wells_2_polygon").wkt[0].find("MULTIPOLYGON"), std::string::npos);
  EXPECT_NE(classes.at("Wells_2_polygon").wkt[0].find("100 100"), std::string::npos);

  // Each coverage shows its progress, and the status bar is cleared after each and after saving.
  std::vector<std::string> texts;
  // The status texts carry the coverage name as entered, so the first shows two blanks on either
  // side of "Wells 2", unlike the cleaned class names.
  for (const auto& status : ui.statusTexts) texts.push_back(status.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Converting  Wells 2  coverage to feature class(es).",
                                             "Converting Wells 2 coverage to feature class(es).", "Saving edits."}));
  EXPECT_EQ(ui.statusClears, 3);
}

TEST_F(GeodatabaseExportTest, RefusalsShowTheirMessageAndWriteNothing) {
  coverage("wells").Node(1, 2);
  csGetProjectCoordSys().horizDatum = CS_STATE_PLANE_NAD27;
  csGetProjectCoordSys().spcZoneIndex = 19;  // District of Columbia - 1900 has no code
  // The message list holds the refusal alone, so the mapping question was not asked before it. No
  // geodatabase folder appears either, which the second half needs in order to set up its own.
  EXPECT_EQ(aoExportCoveragesToGeodatabase(folder.string(), "site"), E_FAIL);
  EXPECT_EQ(ui.takeMessageTexts(),
            (std::vector<std::string>{"Could not create spatial reference, check coordinate system"}));
  EXPECT_FALSE(std::filesystem::exists(gdb()));

  // A local system gets past the spatial reference check, so the export now reaches the folder
  // that already exists.
  csGetProjectCoordSys().horizDatum = CS_LOCAL;
  std::filesystem::create_directories(gdb());
  const std::filesystem::path keep = std::filesystem::path(gdb()) / "keep.txt";
  { std::ofstream(keep) << "mine"; }
  // Any failing result will do here, while the refusal above is held to E_FAIL.
  EXPECT_TRUE(aoFailed(aoExportCoveragesToGeodatabase(folder.string(), "site")));
  EXPECT_EQ(ui.takeMessageTexts(), (std::vector<std::string>{"Could not create workspace -- file already exists"}));
  // The existing folder still has its one file, with the 4 bytes of "mine", so nothing was added
  // or overwritten.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(gdb()), std::filesystem::directory_iterator()), 1);
  EXPECT_EQ(std::filesystem::file_size(keep), 4u);
}

}  // namespace
