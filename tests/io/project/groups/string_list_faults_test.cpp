// A string list the file being written refuses (its name already taken there) fails the save the
// way the writer's other writes fail it: the save answers false and the project saved before stays
// byte for byte, with no file of the failed save beside it; the material names only warn, as the
// materials' other writes do. A name beside the list taken the same way saves as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "OgrVectorFiles.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "edit/drawing/DrawingObjects.h"
#include "geom/scatter/ScatterSet.h"
#include "gis/shapefile/ShapefileLayers.h"
#include "geom/scatter/items/ScatterTreeItem.h"
#include "io/project/ProjectWriter.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "io/project/groups/ScatterGroups.h"
#include "support/ProjectRoundTrip.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQCheckedMeshes.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZopaGroups.h"

namespace {

namespace fs = std::filesystem;

std::string stringListFaultsBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StringListFaultsTest : public ProjectRoundTripTest {
 protected:
  StringListFaultsTest() : ProjectRoundTripTest("string-list-faults") {}
  void dropObjects() override {
    mwFreeAllDrawingObjects();
    scResetScatterModule();
    giDeleteAllShapefileLayers();
  }
  void installObjects() override {
    mwInitDrawingDefaults(2);
    scInstallScatterTreeItems();
    daInstallProjectGroups();
    daInstallScatterProjectGroups();
  }
  // Where a row takes its name: the group the writer writes the list into, made as the writer makes it.
  using Place = std::function<H5Handle(hid_t file)>;
  static Place genericGroups(std::vector<std::string> path) {
    return [path](hid_t file) {
      H5Handle at;
      for (const std::string& name : path) {
        hid_t id = -1;
        zqCreateGenericGroup(at.valid() ? at.get() : file, name.c_str(), &id);
        at = H5Handle(id, H5Gclose);
      }
      return at;
    };
  }
  static H5Handle scatterPointProperties(hid_t file) {
    hid_t module = -1, mesh = -1, properties = -1;
    zqCreateGenericGroup(file, "2DScatterModule", &module);
    const H5Handle moduleOwner(module, H5Gclose);
    zqCreateMeshGroup(module, "Scatter1", &mesh);
    const H5Handle meshOwner(mesh, H5Gclose);
    zqOpenNodePropertyGroup(mesh, &properties);
    return H5Handle(properties, H5Gclose);
  }
  // Before any writer of the project runs, takes the name there in the file being written.
  static void takeName(const Place& place, const std::string& name) {
    daSetProjectGroupWriter(ProjectWriteStep::Grid2D, [place, name](ProjectWriteContext& context) {
      zqWriteStringListChecked(place(context.file).get(), name.c_str(), {"taken"});
      return true;
    });
  }
  std::set<std::string> filesInFolder() const {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
  }
};

TEST_F(StringListFaultsTest, AListNotWrittenFailsItsWritersSaveAndKeepsTheOldFile) {
  DrawingObject& label = mwAddDrawingObject(kDrawingText);
  label.text = "well field";
  mlAddMaterial(3)->name = "sand";
  vertexrec* point = nullptr;
  vrAddVertex(scCreateScatterSet(scGet2DScatterList(), true)->points, point, true);
  const std::string wells = path("wells.shp");
  ASSERT_TRUE(writeOgrLayer(wells, "ESRI Shapefile", "wells", wkbPoint, {{"ID", OFTInteger}}, {{"POINT (1 2)", {"1"}}}));
  ASSERT_TRUE(giAddShapefileLayer(wells, true));
  const struct {
    const char* what;
    Place place;
    const char* list;
    const char* warning;  // null: the save fails
  } cases[] = {
      {"drawing text names", genericGroups({"Drawing Objects", "Text"}), "Names", nullptr},
      {"drawing text fonts", genericGroups({"Drawing Objects", "Text"}), "Font String", nullptr},
      {"scatter point labels", scatterPointProperties, "Label", nullptr},
      {"shapefile layers", genericGroups({"Generic Shapefiles"}), "Files", nullptr},
      {"project tree", genericGroups({"Tree"}), "Tree", nullptr},
      {"material names", genericGroups({"Material"}), "Name", "Error writing materials to ZOPA."},
  };
  const std::string project = path("model.gpr");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    takeName(c.place, "Unused");
    ASSERT_TRUE(save(project)) << "a name beside the list stops nothing";
    ui.takeMessageTexts();
    const std::string before = stringListFaultsBytes(project);
    const std::set<std::string> files = filesInFolder();

    takeName(c.place, c.list);
    const bool saved = save(project);
    if (c.warning) {
      EXPECT_TRUE(saved);
      EXPECT_EQ(ui.takeMessageTexts(), std::vector<std::string>{c.warning});
      continue;
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(stringListFaultsBytes(project) == before) << "the old project file changed";
    EXPECT_EQ(filesInFolder(), files);
  }
}

}  // namespace
