// The cards of a text project that name transport, UTCHEM, ART3D and WASH123D files, their solutions
// and GIS layers reach the readers those modules registered: a card whose file is gone is reported
// by its name, a solution card is looked for by its own kind's reader, none of them is named among
// the cards nothing read, and a shapefile card adds its layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gis/map/GisMap.h"
#include "gis/map/LayerCommands.h"
#include "gis/map/MapWindows.h"
#include "gis/map/OgrVectorFiles.h"
#include "gis/shapefile/ShapefileLayers.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "support/ProjectRoundTrip.h"

namespace {

class TextProjectCardsTest : public ProjectRoundTripTest {
 protected:
  TextProjectCardsTest() : ProjectRoundTripTest("text-cards") {}
  void dropObjects() override {
    giDeleteAllShapefileLayers();
    aoResetGisModule();
    aoSetMapWindows({});
  }
  void installObjects() override { daInstallProjectGroups(); }
  bool shown(const std::string& text) const {
    for (const auto& message : ui.messages)
      if (message.text.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(TextProjectCardsTest, ModelSolutionAndLayerCardsReachTheirReaders) {
  const char* const fileCards[] = {"mt3d gone.mts",     "RT3D gone.rts",  "seam3d gone.viz",
                                   "utchem gone.uts",   "art3d gone.art", "wash123d gone.wss",
                                   "gis gone.lyr",      "shapefile gone.shp"};
  const char* const solutionCards[] = {"mt3dsol run.*", "rt3dsol run.*", "seam3dsol run.*", "femwsol run.*",
                                       "washsol run.*", "art3dsol run.*", "seepsol run.*"};
  ASSERT_TRUE(writeOgrLayer(path("wells.shp"), "ESRI Shapefile", "wells", wkbPoint, {}, {{"POINT (1 2)", {}}}));
  std::string text = "PROJECT\nshapefile wells.shp\n";
  for (const char* card : fileCards) text += std::string(card) + "\n";
  for (const char* card : solutionCards) text += std::string(card) + "\n";
  const std::string project = path("site.kvj");
  std::ofstream(project) << text;

  ASSERT_TRUE(daOpenFile(project, false));
  EXPECT_FALSE(shown("were not read"));
  for (const char* card : fileCards) {
    const std::string name = std::string(card).substr(std::string(card).find(' ') + 1);
    EXPECT_TRUE(shown("Error: the file " + name + " does not exist.")) << card;
  }
  std::vector<std::string> paths;
  giGetShapefileLayerPaths(paths, nullptr);
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(std::filesystem::path(paths[0]).lexically_normal(), folder / "wells.shp");
}

}  // namespace
