// With ZOPA geometry a save writes the domains' meshes into one ".geo" file, in the groups the super
// file's reader looks for and with the project file's mesh groups inside them.
#include <gtest/gtest.h>
#include <hdf5.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "WashMeshes.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "io/project/groups/OneDMeshGroup.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "models/wash123d/WashSimulation.h"
#include "support/ProjectRoundTrip.h"

namespace {

namespace fs = std::filesystem;

// Tells whether a path leads to an object in the file. The link is tested first, and the object
// behind it is looked up if the link is there, since a link can exist without its target.
// H5Lexists returns a negative value when a group earlier in the path is absent, which the
// comparison turns into "not found"; the TRY macros keep HDF5 from printing its error stack for
// that expected case.
bool hasObject(hid_t file, const char* path) {
  htri_t found = 0;
  H5E_BEGIN_TRY { found = H5Lexists(file, path, H5P_DEFAULT) > 0 && H5Oexists_by_name(file, path, H5P_DEFAULT); }
  H5E_END_TRY;
  return found > 0;
}

// Saves whole projects with a WASH123D simulation through the round-trip base class. The two
// overrides tell the base how to clear the global simulation and meshes and how to install the
// project groups that a save writes. Tests set the project path before making the simulation, then
// fill a mesh and save.
class WashGeometryFileTest : public ProjectRoundTripTest {
 protected:
  WashGeometryFileTest() : ProjectRoundTripTest("wash-geometry") {}
  void dropObjects() override {
    wsSimulation.reset();
    me2DMesh().Reset();
    me3DMesh().Reset();
    meSet1DMesh(nullptr);
  }
  void installObjects() override {
    daInstallProjectGroups();
    // The 1D mesh group has an installer of its own, called in addition to the general one.
    daInstall1DMeshProjectGroup();
  }
};

TEST_F(WashGeometryFileTest, TheMeshesGoIntoTheGroupsOfOneGeometryFile) {
  const fs::path project = folder / "site" / "model.kvj";
  fs::create_directories(project.parent_path());
  daSetProjectPath(project.string());
  ASSERT_TRUE(wsNewSimulation(""));
  wsSimulation->saveGeometryZopa = true;
  wsSimulation->model2DFlow = true;
  makeWashFan2DMesh();
  ASSERT_TRUE(save(project.string())) << (ui.messages.empty() ? "" : ui.messages.back().text);
  const fs::path model = project.parent_path() / "model_WASH123";
  // With the geometry going into the ".geo" file, the mesh must not be written a second time as a
  // ".2dm" file.
  EXPECT_FALSE(fs::exists(model / "model.2dm"));
  std::ifstream in(model / "model.wss");
  const std::string wss{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The search text spans the line break, so it also fixes the card's place directly before the
  // BC3F line.
  EXPECT_NE(wss.find("HDFGEO \"model.geo\"\nBC3F"), std::string::npos) << wss;

  // The program's own hold on the project files is released before the test opens the geometry
  // file through HDF5 itself.
  daUnlockProjectFiles();
  zqCloseAllFiles();
  const hid_t file = H5Fopen((model / "model.geo").c_str(), H5F_ACC_RDONLY, H5P_DEFAULT);
  ASSERT_GE(file, 0);
  EXPECT_TRUE(hasObject(file, "3DMeshModule"));
  EXPECT_FALSE(hasObject(file, "3DMeshModule/3DMesh")) << "no 3D mesh to write";
  EXPECT_TRUE(hasObject(file, "2DMeshModule/2DMesh"));
  // The file is closed after the last check; the EXPECT checks above do not leave the test early,
  // so a failed one still reaches this call.
  EXPECT_FALSE(hasObject(file, "1DMesh")) << "1D flow is not modelled";
  H5Fclose(file);
}

// The geometry file is written during the project's save and holds the meshes' datasets too; the
// datasets still load their values from the project file's own groups afterwards.
TEST_F(WashGeometryFileTest, TheMeshesDatasetsStillReadFromTheProjectAfterTheSave) {
  const fs::path project = folder / "site" / "model.kvj";
  fs::create_directories(project.parent_path());
  daSetProjectPath(project.string());
  ASSERT_TRUE(wsNewSimulation(""));
  wsSimulation->saveGeometryZopa = true;
  wsSimulation->model1DFlow = true;
  // Three nodes joined by two elements; the dataset below therefore has three values in its single
  // time step, with 4 and 6 as the step's minimum and maximum.
  makeWash1DMesh({{0, 0, 1}, {10, 0, 2}, {20, 0, 3}}, {{0, 1}, {1, 2}}, {1, 1});
  E1DMesh& mesh = *ptGet1DMesh();
  EDataSetNodePool nodes;
  EDataSetList::ScalarSteps steps;
  steps.name = "depth";
  steps.values = {{4, 5, 6}};
  steps.minima = {4};
  steps.maxima = {6};
  functionrec* depth =
      fnNewFunctionToScalarList(&mesh.nodeDataSets, 11, steps, mesh.treeItem, nodes.Make(false), nullptr);
  ASSERT_NE(depth, nullptr);
  ASSERT_TRUE(save(project.string())) << (ui.messages.empty() ? "" : ui.messages.back().text);
  ASSERT_TRUE(fs::exists(project.parent_path() / "model_WASH123" / "model.geo"));
  // Saving to the geometry file must not redirect the dataset: its path has to be the project
  // file, and the read below shows that its group path is valid there too.
  EXPECT_EQ(depth->GetFilePath(), project.string());
  std::vector<float> values;
  std::vector<unsigned char> active;
  EXPECT_TRUE(depth->GetScalarValues(0, values, active)) << depth->groupPath;
  EXPECT_EQ(values, (std::vector<float>{4, 5, 6}));
}

}  // namespace
