// The project's list of model solutions: a save names each solution folder's kind and files relative
// to the project, a read hands every entry of a known kind, compared without case, to its model's
// reader with the path made whole again, and a list whose two columns disagree reads nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tree/TreeKinds.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "io/project/groups/FemwaterModelFiles.h"
#include "io/project/groups/SolutionsGroup.h"
#include "models/femwater/FemwaterDisplayOptions.h"
#include "support/ProjectRoundTrip.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZopaFile.h"

namespace {

namespace fs = std::filesystem;

class SolutionsGroupTest : public ProjectRoundTripTest {
 protected:
  SolutionsGroupTest() : ProjectRoundTripTest("solutions") {}
  void dropObjects() override {}
  void installObjects() override {
    daInstallSolutionsGroup();
    // A kind the cases leave without a reader has none, whichever tests of the process installed one.
    daSetSolutionKindReader("seepsol", {});
    for (const char* kind : {"modfsol", "mt3dsol"})
      daSetSolutionKindReader(kind, [this, kind](const std::string& path, bool&) {
        kindsRead.push_back(std::string(kind) + " " + path);
      });
  }
  void TearDown() override {
    for (const char* kind : {"modfsol", "mt3dsol"}) daSetSolutionKindReader(kind, {});
    ProjectRoundTripTest::TearDown();
  }
  // A project file whose "Solutions" group holds the two lists.
  std::string writeList(const std::vector<std::string>& kinds, const std::vector<std::string>& files) {
    const std::string file = path("list.kvj");
    hid_t handle = -1;
    EXPECT_GE(xfCreateFile(file.c_str(), &handle, true), 0);
    {
      const H5Handle group(H5Gcreate2(handle, "Solutions", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT), H5Gclose);
      // An empty list cannot be written: the group then lacks it.
      if (!kinds.empty()) { EXPECT_GE(zqWriteStringList(group.get(), "Solution Type", kinds), 0); }
      if (!files.empty()) { EXPECT_GE(zqWriteStringList(group.get(), "Solution File", files), 0); }
    }
    EXPECT_GE(xfCloseFile(handle), 0);
    return file;
  }

  std::vector<std::string> kindsRead;
};

TEST_F(SolutionsGroupTest, ASavedProjectListsItsSolutionsAndReadsEachAgain) {
  const std::string run = (folder / "run").string() + "/";
  ASSERT_TRUE(fnNewSolution(nullptr, MK_GRID3D, run + "site.hed", SOLUTION_MODFLOW));
  ASSERT_TRUE(fnNewSolution(nullptr, MK_GRID3D, run + "site.ucn", SOLUTION_MT3DMS));
  const std::string project = path("p.kvj");
  ASSERT_TRUE(save(project));
  {
    hid_t file = -1;
    ASSERT_GE(xfOpenFile(project.c_str(), true, &file), 0);
    const H5Handle group(H5Gopen2(file, "Solutions", H5P_DEFAULT), H5Gclose);
    std::vector<std::string> kinds, files;
    zqReadStringList(group.get(), "Solution Type", &kinds);
    zqReadStringList(group.get(), "Solution File", &files);
    EXPECT_EQ(kinds, (std::vector<std::string>{"MODFSOL", "MT3DSOL"}));
    EXPECT_EQ(files, (std::vector<std::string>{"run/site.mfr", "run/site.*"}));
    xfCloseFile(file);
  }
  ASSERT_TRUE(read(project));
  EXPECT_EQ(kindsRead, (std::vector<std::string>{"modfsol " + run + "site.mfr", "mt3dsol " + run + "site.*"}));
}

TEST_F(SolutionsGroupTest, AProjectWithoutSolutionsHasNoList) {
  const std::string project = path("p.kvj");
  ASSERT_TRUE(save(project));
  hid_t file = -1;
  ASSERT_GE(xfOpenFile(project.c_str(), true, &file), 0);
  EXPECT_LE(H5Lexists(file, "Solutions", H5P_DEFAULT), 0);
  xfCloseFile(file);
}

TEST_F(SolutionsGroupTest, KindsReadWithoutCaseAndListsOfUnequalLengthReadNothing) {
  const struct {
    std::vector<std::string> kinds, files, expected;
  } cases[] = {
      {{"MODFSOL"}, {"a.mfr"}, {"modfsol a.mfr"}},
      {{"mt3dSol", "SEEPSOL", "modfsol"}, {"b.*", "c.*", "d.mfr"}, {"mt3dsol b.*", "modfsol d.mfr"}},
      {{"MODFSOL", "MODFSOL", "MODFSOL"}, {"a.mfr", "b.mfr"}, {}},
      {{"MODFSOL"}, {}, {}},
  };
  for (const auto& c : cases) {
    kindsRead.clear();
    const std::string project = writeList(c.kinds, c.files);
    ASSERT_TRUE(read(project));
    std::vector<std::string> expected;
    for (const std::string& entry : c.expected) {
      const std::size_t blank = entry.find(' ');
      expected.push_back(entry.substr(0, blank + 1) + (folder / entry.substr(blank + 1)).string());
    }
    EXPECT_EQ(kindsRead, expected) << c.kinds.size() << " " << c.files.size();
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
  }
}

// A FEMWATER solution comes back after its mesh was drawn: the mesh's and FEMWATER's drawings are
// built again, whether or not its files are still there.
TEST_F(SolutionsGroupTest, AFemwaterSolutionRebuildsTheMeshDrawings) {
  daInstallFemwaterModelFiles();
  const std::string project = writeList({"FEMWSOL"}, {"gone/run.*"});
  fwSetDisplayAttsDirty(0);
  mdSet3DMeshDispAttsChanged(false);
  bool askAgain = false;
  hid_t file = -1;
  ASSERT_GE(xfOpenFile(project.c_str(), true, &file), 0);
  daiReadHdf5Solutions(file, folder.string() + "/", askAgain);
  xfCloseFile(file);
  daSetSolutionKindReader("femwsol", {});
  EXPECT_NE(mdGet3DMeshDispOpts().changed, 0);
  EXPECT_NE(fwDispAtts().head.IsDirty(), 0);
  mdSet3DMeshDispAttsChanged(false);
  fwSetDisplayAttsDirty(0);
}

}  // namespace
