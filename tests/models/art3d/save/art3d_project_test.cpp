// The ART3D simulation through a project save and open: its file and grid file are written into the
// model folder beside the project, and opening the project reads every field back onto the
// project's grid.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/tools/GridNodeElevation.h"
#include "geom/grid/GridAdapters.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "io/project/FileSavingDefaults.h"
#include "io/project/grids/GridGroups.h"
#include "io/project/groups/ModelFiles.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "models/art3d/Art3dNewSimulation.h"
#include "models/art3d/Art3dSimulation.h"
#include "models/art3d/Art3dTemplates.h"
#include "support/ProjectRoundTrip.h"

namespace {

// Saves a project holding an ART3D simulation, opens it again and compares the simulation with
// copies taken before the save. The base class supplies the save and the read; this class gives it
// the steps that install the project groups and the simulation, and those that drop the simulation
// and then its grid. Tear-down also resets the model file writers, the grid hooks and the
// simulation, which are shared program state.
class Art3dProjectTest : public ProjectRoundTripTest {
 protected:
  Art3dProjectTest() : ProjectRoundTripTest("art3d") {}
  void dropObjects() override {
    artDeleteSimulation();
    daDelete3DGridData(0);
  }
  void installObjects() override {
    daInstallProjectGroups();
    daInstallGridProjectGroups();
    artInstallSimulation();
  }
  void TearDown() override {
    ProjectRoundTripTest::TearDown();
    daResetModelFileWriters();
    fdiResetGridModelHooks();
    artResetSimulation();
  }
};

TEST_F(Art3dProjectTest, AnEthanesSimulationComesBackWithEveryField) {
  ge3DGrid().gridType = kMeshCentred;
  gridcreaterec p;
  // Four cells in Y, since a simulation is refused on a mesh-centred grid with an odd number.
  p.numCellsX = 10, p.numCellsY = 4, p.numCellsZ = 2, p.lengthX = 100, p.lengthY = 40, p.lengthZ = 20;
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  // The project's grid group tells a mesh-centred grid by a dataset of node values.
  Grid3DElevationAdapter elevation;
  ASSERT_TRUE(noBuildGridNodeElevationFunction(&elevation));
  ASSERT_TRUE(artNewSimulationFromTemplate(ART_ETHANES));
  artSimulationRecord& s = artSimulation();
  // The type 1 here and the velocity 1.25 below differ from the defaults 0 and 1.5, so a field
  // that is not read back shows up.
  s.runOpts->simType = 1;
  s.runOpts->maxIter = 40, s.runOpts->relTol = 0.002;
  s.outputControl->numSteps = 5;
  s.parameters[ART_VELOCITY] = {1.25, 1.0, 1.5, false, 0, 0.15};
  s.species[1].sourceConc = {7.5, 5.0, 10.0, true, 0, 1.0};
  // These are copies by value, because s refers to the shared record that the read fills again;
  // comparing that record with itself would prove nothing.
  const EArt3dRunOpts runOpts = *s.runOpts;
  const EArt3dOutputControl outputControl = *s.outputControl;
  const std::vector<EArt3dParam> parameters = s.parameters;
  const std::vector<EArt3dSpecies> species = s.species;

  daSetModelSubfolders(true);
  // Set before the save, since the model files go into a folder named after the project,
  // site_ART3D.
  daSetProjectPath(path("site.kvj"));
  ASSERT_TRUE(save(path("site.kvj")));
  const std::filesystem::path models = folder / "site_ART3D";
  EXPECT_TRUE(std::filesystem::exists(models / "site.art"));
  EXPECT_TRUE(std::filesystem::exists(models / "site.3dg"));
  // The save also points the simulation at the file it has written.
  EXPECT_EQ(artGetSimulationPath(), (models / "site.art").string());

  ASSERT_TRUE(read(path("site.kvj")));
  ASSERT_TRUE(artSimulationExists()) << (ui.messages.empty() ? "" : ui.messages.back().text);
  EXPECT_EQ(ge3DGrid().countX, 10);
  EXPECT_EQ(*s.runOpts, runOpts);
  EXPECT_EQ(*s.outputControl, outputControl);
  EXPECT_EQ(s.parameters, parameters);
  EXPECT_EQ(s.species, species);
  EXPECT_EQ(artGetSimulationPath(), (models / "site.art").string());
}

}  // namespace
