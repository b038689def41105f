// A project that lists a SEEP2D solution reads it again from the files beside its super file: the
// stored "<run>/<name>.*" names the ".ssl" (or ".sol") of the run, read onto the 2D mesh without a
// question; only when none of them is there is the super file asked after.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/tools/SolutionFolder.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshDataSetOwners.h"
#include "io/datafiles/dataset/DatasetFileDispatch.h"
#include "io/project/groups/Seep2dModelFiles.h"
#include "io/project/groups/SolutionsGroup.h"
#include "models/seep2d/Seep2dSimulation.h"
#include "models/seep2d/Seep2dSolution.h"
#include "platform/UserInterface.h"
#include "support/ProjectRoundTrip.h"
#include "support/SquareMesh.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZopaFile.h"

namespace {

class Seep2dSolutionProjectTest : public ProjectRoundTripTest {
 protected:
  Seep2dSolutionProjectTest() : ProjectRoundTripTest("seep2d-solution") {}
  void dropObjects() override {}
  void installObjects() override {
    daInstallSolutionsGroup();
    daInstallSeep2dModelFiles();
    meInstallMeshDataSetOwners();
    spSetSolutionReaders({[](const std::string& path, ETreeItem* item) { return daReadDatasetFile(path, item); }, {}});
  }
  void TearDown() override {
    spSetSolutionReaders({});
    daSetSolutionKindReader("seepsol", {});
    daDelete2DMeshData();
    // The solution read made a SEEP2D simulation: the next test's save would write its files too.
    spiResetSimulation();
    ProjectRoundTripTest::TearDown();
  }
  // Reads a project whose list holds the one SEEP2D entry.
  void readListed(const std::string& stored, bool askAgain) {
    const std::string project = path("p.kvj");
    hid_t file = -1;
    ASSERT_GE(xfCreateFile(project.c_str(), &file, true), 0);
    {
      const H5Handle group(H5Gcreate2(file, "Solutions", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT), H5Gclose);
      ASSERT_GE(zqWriteStringList(group.get(), "Solution Type", {"SEEPSOL"}), 0);
      ASSERT_GE(zqWriteStringList(group.get(), "Solution File", {stored}), 0);
    }
    daiReadHdf5Solutions(file, folder.string() + "/", askAgain);
    xfCloseFile(file);
  }
  static std::vector<ETreeItem*> solutionFolders() {
    std::vector<ETreeItem*> folders;
    ptFindItemsOfKind(ptGetModuleRoot(MK_MESH2D), TI_SOLUTION, folders);
    return folders;
  }
};

TEST_F(Seep2dSolutionProjectTest, TheListedSolutionIsReadFromTheFilesBesideItsSuperFile) {
  makeSquare2DMesh(0.0, 10.0);
  std::filesystem::create_directories(folder / "run");
  std::ofstream(folder / "run" / "site.ssl")
      << "DATASET\nOBJTYPE \"mesh2d\"\nBEGSCL\nND 4\nNC 2\nNAME \"total head\"\nTS 0 0.0\n1\n2\n3\n4\nENDDS\n";
  readListed("run/site.*", true);
  const std::vector<ETreeItem*> folders = solutionFolders();
  ASSERT_EQ(folders.size(), 1u);
  EXPECT_EQ(folders[0]->GetName(), "site (SEEP2D)");
  ETreeItem* dataset = ptGetFirstChildItem(folders[0]);
  ASSERT_TRUE(dataset);
  EXPECT_EQ(dataset->GetName(), "total head");
  EXPECT_TRUE(ui.messages.empty()) << "the files are there: nothing to browse for";
}

TEST_F(Seep2dSolutionProjectTest, ARunWithoutSolutionFilesAsksAfterItsSuperFileAndReadsNothing) {
  makeSquare2DMesh(0.0, 10.0);
  ui.queueAnswer(IDNO);
  readListed("gone/site.*", true);
  EXPECT_TRUE(solutionFolders().empty());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("\"" + (folder / "gone" / "site.sps").string() + "\""), std::string::npos)
      << ui.messages[0].text;
}

// A list entry with a folder but no run name is skipped without a question.
TEST_F(Seep2dSolutionProjectTest, AnEntryWithoutARunNameIsSkippedWithoutAskingForAFile) {
  makeSquare2DMesh(0.0, 10.0);
  std::filesystem::create_directories(folder / "run");
  readListed("run/.*", true);
  EXPECT_TRUE(solutionFolders().empty());
  EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].text;
}

}  // namespace
