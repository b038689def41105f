// A project that lists a UTCHEM solution reads it again from its run's solution list: the stored
// "<run>/<name>.*" becomes the list "<name>.dss" beside it, read onto the 3D grid.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/tools/SolutionFolder.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDataSetOwners.h"
#include "geom/grid/GridDeletion.h"
#include "io/project/groups/SolutionsGroup.h"
#include "io/project/OpenFile.h"
#include "io/project/groups/UtchemModelFiles.h"
#include "io/project/kinds/FileKinds.h"
#include "support/ProjectRoundTrip.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZopaFile.h"

namespace {

// Checks the reading of a listed UTCHEM solution and the opening of a lone UTCHEM input file. The
// first test writes the project's "Solutions" group by hand instead of saving a project, then lets
// daiReadHdf5Solutions build the tree items on a fresh 3D grid. The second looks only at how the
// file is recognized and passed on, so it needs no grid.
class UtchemSolutionProjectTest : public ProjectRoundTripTest {
 protected:
  UtchemSolutionProjectTest() : ProjectRoundTripTest("utchem-solution") {}
  void dropObjects() override {}
  void installObjects() override {
    daInstallSolutionsGroup();
    daInstallUtchemModelFiles();
    geInstallGridDataSetOwners();
  }
  void TearDown() override {
    daDelete3DGridData(0);
    // Takes the reader out of the process-wide registration, so that later tests do not find it.
    daSetSolutionKindReader("utchemsol", {});
    ProjectRoundTripTest::TearDown();
  }
};

TEST_F(UtchemSolutionProjectTest, TheListedSolutionIsReadFromItsSolutionList) {
  gridcreaterec p;
  p.numCellsX = 2, p.numCellsY = 2, p.numCellsZ = 1;
  p.lengthX = 20.0, p.lengthY = 20.0, p.lengthZ = 10.0;
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  std::filesystem::create_directories(folder / "run");
  std::ofstream(folder / "run" / "run.dss") << "DATA conc.dat\n";
  // ND and NC are 4 to match the 2 x 2 x 1 grid, and one value follows for each cell.
  std::ofstream(folder / "run" / "conc.dat")
      << "DATASET\nOBJTYPE \"grid3d\"\nBEGSCL\nND 4\nNC 4\nNAME \"conc\"\nTS 0 0.0\n1\n2\n3\n4\nENDDS\n";
  const std::string project = path("p.kvj");
  hid_t file = -1;
  ASSERT_GE(xfCreateFile(project.c_str(), &file, true), 0);
  {
    // The handle closes the group at the end of this block, before the file is read and closed.
    const H5Handle group(H5Gcreate2(file, "Solutions", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT), H5Gclose);
    ASSERT_GE(zqWriteStringList(group.get(), "Solution Type", {"UTCHEMSOL"}), 0);
    // The two lists run in parallel: entry 0 here belongs to the type UTCHEMSOL above. With the
    // folder passed to the reader, "run/run.*" leads to run/run.dss.
    ASSERT_GE(zqWriteStringList(group.get(), "Solution File", {"run/run.*"}), 0);
  }
  bool askAgain = false;
  daiReadHdf5Solutions(file, folder.string() + "/", askAgain);
  xfCloseFile(file);
  std::vector<ETreeItem*> folders;
  ptFindItemsOfKind(ptGetModuleRoot(MK_GRID3D), TI_SOLUTION, folders);
  // Has to be an assertion, since folders[0] is used next.
  ASSERT_EQ(folders.size(), 1u);
  EXPECT_EQ(folders[0]->GetName(), "run (UTCHEM)");
  ETreeItem* dataset = ptGetFirstChildItem(folders[0]);
  ASSERT_TRUE(dataset);
  // The name comes from the NAME card, not from the file name conc.dat.
  EXPECT_EQ(dataset->GetName(), "conc");
  EXPECT_TRUE(ui.messages.empty());
}

// An input file opened by itself (its first card is no "utchem") goes to the importer, as the
// super file does, not to the unknown-file error.
TEST_F(UtchemSolutionProjectTest, AnInputFileOpenedByItselfReachesTheImporter) {
  const std::string input = path("alone.utc");
  std::ofstream(input) << "CC a run without its super file\n";
  ASSERT_EQ(daGetFileKind(input), 35);
  EXPECT_TRUE(daHasFileReader(35));
  ui.messages.clear();
  daReadFileByType(input, 35, "alone.utc", folder.string() + "/", OPEN_PATH_GIVEN);
  // The result of the read is ignored and other messages are allowed; only the unknown-file error
  // counts as a failure.
  for (const MessageBoxRequest& m : ui.messages) EXPECT_NE(m.text, "Error: alone.utc is not a recognizable file by KVX");
}

}  // namespace
