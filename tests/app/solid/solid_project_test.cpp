// Solids through a project file: saved, cleared and read back; a save that cannot read a solid's
// triangles fails and leaves the old file as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/solid/SolidPrimitives.h"
#include "app/solid/SolidProjectGroups.h"
#include "geom/solid/items/SolidTreeItem.h"
#include "geom/solid/records/Solid.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "support/ProjectRoundTrip.h"

namespace {

class SolidProjectTest : public ProjectRoundTripTest {
 protected:
  SolidProjectTest() : ProjectRoundTripTest("solid") {}
  void dropObjects() override { soDeleteAllSolids(); }
  void installObjects() override {
    soInstallSolidTreeItems();
    daInstallSolidProjectGroups();
  }
  bool readBack() { return read(project); }

  std::string project = path("solids.zelt");
};

TEST_F(SolidProjectTest, SolidsComeBackWithTheirTrianglesLeftOnDiskUntilUsed) {
  CubeValues cube;
  spAddPrimitiveSolid("cube", spBuildCubeList(cube));
  SphereValues ball;
  ball.divisions = 1;
  solidrec* sphere = spAddPrimitiveSolid("ball", spBuildSphereList(ball));
  soSetSolidVisible(sphere, false, true);
  ASSERT_TRUE(daiWriteHdf5Project(project, 1, PW_PROJECT));
  EXPECT_EQ(soGetFirstSolid()->triangles.FileName(), project) << "the saved solid now loads from the project";
  EXPECT_EQ(soGetFirstSolid()->triangles.InMemory(), nullptr);

  ASSERT_TRUE(readBack());
  ASSERT_EQ(soGetSolidCount(), 2);
  solidrec* first = soGetFirstSolid();
  EXPECT_EQ(first->name, "cube");
  EXPECT_EQ(first->next->name, "ball");
  EXPECT_EQ(first->next->visible, 0);
  EXPECT_NE(first->treeItem, nullptr);
  EXPECT_EQ(first->triangles.InMemory(), nullptr) << "read without its triangles";
  EXPECT_NEAR(first->volume, 1e6, 1e-6);
  EXPECT_EQ(soGetSolidTriangleCount(first->next), 48);
}

TEST_F(SolidProjectTest, ASaveThatCannotReadASolidFailsAndKeepsTheOldFile) {
  spAddPrimitiveSolid("kept", spBuildCubeList({}));
  ASSERT_TRUE(daiWriteHdf5Project(project, 1, PW_PROJECT));
  const auto written = std::filesystem::last_write_time(project);
  const auto size = std::filesystem::file_size(project);
  solidrec* solid = soGetFirstSolid();
  solid->triangles.SetPlace((folder / "missing.zelt").string(), "/SolidModule/Solid1");

  EXPECT_FALSE(daiWriteHdf5Project(project, 1, PW_PROJECT));
  EXPECT_EQ(std::filesystem::last_write_time(project), written);
  EXPECT_EQ(std::filesystem::file_size(project), size);
  bool told = false;
  for (const auto& m : ui.messages) told = told || m.text.find("\"kept\"") != std::string::npos;
  EXPECT_TRUE(told);
}

// A project imported into one that holds the same objects (the same file imported twice) adds copies:
// each keeps a GUID of its own, so that links by GUID find one object.
TEST_F(SolidProjectTest, AnImportedCopyOfASolidGetsAGuidOfItsOwn) {
  daInstallProjectGroups();
  spAddPrimitiveSolid("cube", spBuildCubeList({}));
  ASSERT_TRUE(daiWriteHdf5Project(project, 1, PW_PROJECT));
  ASSERT_TRUE(readBack());
  daUnlockProjectFiles();
  ASSERT_TRUE(daiReadHdf5Project(project, true));
  ASSERT_EQ(soGetSolidCount(), 2);
  const solidrec* first = soGetFirstSolid();
  EXPECT_NE(first->guid, first->next->guid);
  EXPECT_NE(first->next->treeItem, nullptr);
}

}  // namespace
