// The GIS map's layers through a project file: each saved as a layer file beside the project, listed
// in the group "ArcObjects", and put back in the map with its name and visibility when the project
// is read. The project names the layer files and shapefile layers relative to its folder, and a layer
// file its data relative to its own, so a project folder moved elsewhere reads them there.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "gis/map/AddData.h"
#include "gis/map/DataSets.h"
#include "gis/map/GisMap.h"
#include "gis/map/LayerCommands.h"
#include "gis/map/MapWindows.h"
#include "gis/map/OgrVectorFiles.h"
#include "gis/map/PutLayers.h"
#include "gis/shapefile/ShapefileLayers.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "support/ProjectRoundTrip.h"

namespace {

// Sends GIS map layers and shapefile layers through save and read of a project and checks what is
// rebuilt. Each test writes small OGR data files, puts them in the map with add, saves, reads the
// project and compares the layers. The map, the shapefile layers and the map windows are
// program-wide state, so dropObjects clears all three. Where a test moves the folder, it must drop
// the project first, so that the layers it finds afterwards can come from the read alone.
class GisMapProjectTest : public ProjectRoundTripTest {
 protected:
  GisMapProjectTest() : ProjectRoundTripTest("gismap") {}
  void dropObjects() override {
    giDeleteAllShapefileLayers();
    aoResetGisModule();
    aoSetMapWindows({});
  }
  void installObjects() override { daInstallProjectGroups(); }
  void add(const std::string& file) {
    // A failed ASSERT here leaves only this helper, not the calling test, which goes on and then
    // fails at its layer counts.
    aoChosenDataSet set;
    ASSERT_TRUE(aoAddFileToChosenData(file, set));
    bool isNew = false;
    ASSERT_EQ(aoAddDatasets(aoMapForNewData(isNew), set), S_OK);
  }
};

TEST_F(GisMapProjectTest, LayersComeBackWithTheirNamesAndVisibility) {
  ASSERT_TRUE(writeOgrLayer(path("wells.gpkg"), "GPKG", "wells", wkbPoint, {}, {{"POINT (1 2)", {}}}));
  ASSERT_TRUE(writeOgrLayer(path("lakes.shp"), "ESRI Shapefile", "lakes", wkbPolygon, {},
                            {{"POLYGON ((0 0,1 0,1 1,0 0))", {}}}));
  add(path("wells.gpkg"));
  add(path("lakes.shp"));
  // The layer added last stands at index 0, so this renames lakes and the next line hides wells.
  // The new name differs from that of the shapefile, which shows below that the layer file is
  // named after the layer: ponds.lyr, not lakes.lyr.
  aoGetGisMap()->GetLayer(0)->SetName("ponds");
  aoGetGisMap()->GetLayer(1)->SetVisible(false);
  ASSERT_TRUE(save(path("site.zpr")));
  EXPECT_TRUE(std::filesystem::exists(path("ponds.lyr")));
  EXPECT_TRUE(std::filesystem::exists(path("wells.lyr")));

  ASSERT_TRUE(read(path("site.zpr")));
  ASSERT_NE(aoGetGisMap(), nullptr);
  EXPECT_TRUE(aoStarted(false));
  ASSERT_EQ(aoGetGisMap()->GetLayerCount(), 2);
  EXPECT_EQ(aoGetGisMap()->GetLayer(0)->GetName(), "ponds");
  EXPECT_TRUE(aoGetGisMap()->GetLayer(0)->IsVisible());
  EXPECT_EQ(aoGetGisMap()->GetLayer(1)->GetName(), "wells");
  EXPECT_FALSE(aoGetGisMap()->GetLayer(1)->IsVisible());
  std::vector<std::string> items;
  // The tree items under the GIS root must follow the map's layer order, with the renamed layer
  // first.
  for (ETreeItem* item = ptGetFirstChildItem(ptGetModuleRoot(MK_GIS)); item; item = ptGetNextSiblingItem(item))
    items.push_back(item->GetName());
  EXPECT_EQ(items, (std::vector<std::string>{"ponds", "wells"}));
}

TEST_F(GisMapProjectTest, AMovedProjectFolderReadsItsLayersFromItsNewPlace) {
  namespace fs = std::filesystem;
  const fs::path before = folder / "before", after = folder / "after";
  fs::create_directories(before / "data");
  ASSERT_TRUE(writeOgrLayer((before / "data" / "lakes.shp").string(), "ESRI Shapefile", "lakes", wkbPolygon, {},
                            {{"POLYGON ((0 0,1 0,1 1,0 0))", {}}}));
  ASSERT_TRUE(writeOgrLayer((before / "data" / "wells.shp").string(), "ESRI Shapefile", "wells", wkbPoint, {},
                            {{"POINT (1 2)", {}}}));
  add((before / "data" / "lakes.shp").string());
  // This layer goes into the list of shapefile layers and not into the map, hence the map's count
  // of 1 after the read. The false passed here is what comes back as the 0 in shown.
  ASSERT_TRUE(giAddShapefileLayer((before / "data" / "wells.shp").string(), false));
  ASSERT_TRUE(save((before / "site.zpr").string()));
  clearProject();
  // A rename leaves nothing at the old place, so a path stored in full would find no data when the
  // project is read from the new folder.
  fs::rename(before, after);

  ASSERT_TRUE(read((after / "site.zpr").string()));
  EXPECT_TRUE(ui.messages.empty()) << (ui.messages.empty() ? "" : ui.messages[0].text);
  ASSERT_NE(aoGetGisMap(), nullptr);
  ASSERT_EQ(aoGetGisMap()->GetLayerCount(), 1);
  // Both paths are normalised before comparing, because joining a folder and a relative path can
  // leave parts such as "." or ".." in the result.
  EXPECT_EQ(fs::path(aoGetGisMap()->GetLayer(0)->GetSource()).lexically_normal(), after / "data" / "lakes.shp");
  std::vector<std::string> paths;
  std::vector<unsigned char> shown;
  giGetShapefileLayerPaths(paths, &shown);
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(fs::path(paths[0]).lexically_normal(), after / "data" / "wells.shp");
  EXPECT_EQ(shown, (std::vector<unsigned char>{0}));
}

}  // namespace
