// A project with a UTCHEM simulation reopens with it: the saved super file is imported again, and
// the simulation keeps its super file in the model folder beside the project.
#include <gtest/gtest.h>

#include <filesystem>

#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "io/project/FileSavingDefaults.h"
#include "io/project/grids/GridGroups.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "core/project/ProjectState.h"
#include "models/utchem/UtchemArrays.h"
#include "models/utchem/UtchemSimulation.h"
#include "support/ProjectRoundTrip.h"

namespace {

namespace fs = std::filesystem;

// Takes a UTCHEM simulation through a full project save and reopen. The hooks tell the round-trip
// base how to drop the grid and simulation and how to install the project groups that write and
// read them; the test sets a few values, saves, reads and compares.
class UtchemProjectReopenTest : public ProjectRoundTripTest {
 protected:
  UtchemProjectReopenTest() : ProjectRoundTripTest("utchem-reopen") {}
  void dropObjects() override {
    chDeleteSimulation();
    daDelete3DGridData(0);
  }
  void installObjects() override {
    daInstallProjectGroups();
    daInstallGridProjectGroups();
    chInstallUtchem();
  }
};

TEST_F(UtchemProjectReopenTest, AReopenedProjectRestoresItsSimulation) {
  // Puts the super file into site_UTCHEM beside the project, the path checked at the end.
  daSetModelSubfolders(true);
  gridcreaterec p;
  p.numCellsX = 3, p.numCellsY = 2, p.numCellsZ = 1, p.lengthX = 30, p.lengthY = 20, p.lengthZ = 10;
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  ASSERT_TRUE(chNewSimulation(true));
  chsimrec& sim = *chGetSimulation();
  sim.title.runNumber = "reopened";
  // One value away from the first cell, so a reopen that shifted or swapped the axes would not
  // find 0.35 here.
  sim.reservoir.POR[0][2][1] = 0.35;
  sim.time.TMAX = 12.5;
  const fs::path project = folder / "site.kvj";
  daSetProjectPath(project.string());
  ASSERT_TRUE(save(project.string()));
  ASSERT_TRUE(read(project.string()));
  ASSERT_TRUE(chSimulationExists());
  // Fetched anew, because sim refers to the simulation from before the reopen.
  const chsimrec& back = *chGetSimulation();
  EXPECT_EQ(back.title.runNumber, "reopened");
  EXPECT_DOUBLE_EQ(back.time.TMAX, 12.5);
  ASSERT_FALSE(back.reservoir.POR.empty());
  EXPECT_DOUBLE_EQ(back.reservoir.POR[0][2][1], 0.35);
  EXPECT_EQ(chGetSuperFilePath(), (folder / "site_UTCHEM" / "site.uts").string());
  EXPECT_EQ(chGetGridCounts().cells(), 6);
  // Any message shown along the way fails the test and prints its text.
  for (const auto& m : ui.messages) ADD_FAILURE() << m.text;
}

}  // namespace
