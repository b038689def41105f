// The shapefile layers of the GIS module: items under the GIS root in tree order, extents and
// selection over the shown layers, deletion, and the layers' paths and flags in the project file.
#include <gtest/gtest.h>

#include "OgrFiles.h"
#include "data/tree/LayerItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "gis/shapefile/Shapefile.h"
#include "gis/shapefile/ShapefileLayers.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "support/ProjectRoundTrip.h"

namespace {

// SetUp only writes the files: wells.shp with two points, lakes.shp with one polygon, and
// patch.shp, which is refused. The tests add the layers themselves, so each chooses which are
// shown.
class ShapefileLayersTest : public ProjectRoundTripTest {
 protected:
  ShapefileLayersTest() : ProjectRoundTripTest("shapefile-layers") {}
  void dropObjects() override { giDeleteAllShapefileLayers(); }
  void installObjects() override { daInstallProjectGroups(); }
  void SetUp() override {
    // The skip leaves SetUp before the base class has set anything up. GoogleTest then passes over
    // the test body but still runs TearDown.
    if (!ogrAvailable()) GTEST_SKIP() << "GDAL's Python bindings (python3-gdal) are not installed";
    ProjectRoundTripTest::SetUp();
    // Setting source to None in the script releases the data source, which makes OGR finish
    // writing that file.
    ASSERT_TRUE(runOgr(files, R"(
source, out = layer('wells', ogr.wkbPoint, [('NAME', ogr.OFTString)])
add(out, 'POINT (1 2)', NAME='a')
add(out, 'POINT (3 4)', NAME='b')
source = None
source, out = layer('lakes', ogr.wkbPolygon, [])
add(out, 'POLYGON ((10 10,10 20,30 20,30 10,10 10))')
source = None
)"));
    // A type 31 header and one record whose 4 content bytes hold nothing but the type, 31, which
    // the reader reports as an unknown shape.
    ShapeBytes().header(31).record(1, 4).le(31).write(files.file("patch.shp"));
  }
  // Puts order, name and shown flag into one list, so a single comparison checks all three. A
  // hidden layer reads as "lakes.shp hidden".
  std::vector<std::string> layerNames() {
    std::vector<std::string> names;
    for (EShapefile* layer : giGetShapefileLayers()) names.push_back(layer->GetName() + (layer->IsShown() ? "" : " hidden"));
    return names;
  }
  // Lives as long as the fixture, so the layer files are still there when a test reads its project
  // back.
  ShapefileFolder files;
};

TEST_F(ShapefileLayersTest, LayersGoUnderTheGisRootByKindAndAnswerForTheShownOnes) {
  ASSERT_TRUE(giAddShapefileLayer(files.file("wells.shp"), true));
  ASSERT_TRUE(giAddShapefileLayer(files.file("lakes.shp"), true));
  EXPECT_FALSE(giAddShapefileLayer(files.file("patch.shp"), true));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error reading from binary file (unknown shape record 1)");
  // Cleared so that the next count of 1 is the message of the missing file alone.
  ui.messages.clear();
  EXPECT_FALSE(giAddShapefileLayer(files.file("none.shp"), true));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Cannot open file " + files.file("none.shp") + ", check permissions.");

  EXPECT_EQ(layerNames(), (std::vector<std::string>{"wells.shp", "lakes.shp"}));
  ETreeItem* root = ptGetModuleRoot(MK_GIS);
  ASSERT_NE(root, nullptr);
  ETreeItem* first = ptGetFirstChildItem(root);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetKind(), TI_GENERICPOINT);
  EXPECT_EQ(ptGetNextSiblingItem(first)->GetKind(), TI_GENERICPOLYGON);
  // Two wells and one lake; the refused files added nothing.
  EXPECT_EQ(giCountShapes(), 3);

  Point3d min, max;
  // The wells span x from 1 to 3 and the lake from 10 to 30, so both together give 1 to 30. Once
  // the lake is hidden, the maximum falls back to 3.
  ASSERT_TRUE(giGetShapefileExtents(min, max));
  EXPECT_EQ(min.x, 1.0);
  EXPECT_EQ(max.x, 30.0);
  giSelectAllShapes();
  EXPECT_TRUE(giAnyShapeSelected());
  EShapefile* lakes = giGetShapefileLayers()[1];
  lakes->SetShown(false, true);
  EXPECT_EQ(ptGetItemCheck(lakes->GetTreeItem()), 0);
  ASSERT_TRUE(giGetShapefileExtents(min, max));
  EXPECT_EQ(max.x, 3.0);
  // A click anywhere drops the hidden layer's selection.
  giToggleShapesAt({1, 2, 0}, {0.1, 0.1, 0}, false);
  // The click at (1, 2) is on the first well, so the wells layer still has a selection.
  EXPECT_TRUE(giGetShapefileLayers()[0]->AnyShapeSelected());
  EXPECT_FALSE(lakes->AnyShapeSelected());
  EXPECT_EQ(FindShapeLayer(lakes->GetShapeList()), lakes);

  giDeleteAllShapefileLayers();
  EXPECT_FALSE(giHaveShapefileLayers());
  EXPECT_TRUE(giShapeListRegistry().empty());
}

// A file gone when the project is read is offered for browsing; declined, only its layer is missing.
TEST_F(ShapefileLayersTest, LayerPathsAndFlagsGoThroughTheProject) {
  ASSERT_TRUE(giAddShapefileLayer(files.file("wells.shp"), true));
  // Added hidden, unlike the wells, so the project has to carry a flag of each value.
  ASSERT_TRUE(giAddShapefileLayer(files.file("lakes.shp"), false));
  const std::string project = path("layers.zelt");
  ASSERT_TRUE(save(project));
  ASSERT_TRUE(read(project));
  // Two names and not four: the layers from before the read are gone.
  EXPECT_EQ(layerNames(), (std::vector<std::string>{"wells.shp", "lakes.shp hidden"}));
  // The count takes in hidden layers too, unlike the extents.
  EXPECT_EQ(giCountShapes(), 3);

  std::filesystem::remove(files.file("wells.shp"));
  ui.messages.clear();
  ASSERT_TRUE(read(project));
  EXPECT_EQ(layerNames(), (std::vector<std::string>{"lakes.shp hidden"}));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_NE(ui.messages[0].text.find("Can not find the external file referenced in the project"), std::string::npos);
}

}  // namespace
