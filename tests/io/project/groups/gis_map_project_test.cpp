// The GIS map's layers through a project file: each saved as a layer file beside the project, listed
// in the group "ArcObjects", and put back in the map with its name and visibility when the project
// is read.
#include <gtest/gtest.h>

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
#include "io/project/groups/ProjectGroupsInstall.h"
#include "support/ProjectRoundTrip.h"

namespace {

class GisMapProjectTest : public ProjectRoundTripTest {
 protected:
  GisMapProjectTest() : ProjectRoundTripTest("gismap") {}
  void dropObjects() override {
    aoResetGisModule();
    aoSetMapWindows({});
  }
  void installObjects() override { daInstallProjectGroups(); }
  void add(const std::string& file) {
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
  for (ETreeItem* item = ptGetFirstChildItem(ptGetModuleRoot(MK_GIS)); item; item = ptGetNextSiblingItem(item))
    items.push_back(item->GetName());
  EXPECT_EQ(items, (std::vector<std::string>{"ponds", "wells"}));
}

}  // namespace
