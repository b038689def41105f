// FEMWATER files among the project's files: File > Open of any FEMWATER file goes to the FEMWATER
// reader by its kind, and a text project's card names the super file, whose geometry line brings
// the 3D mesh.
#include <gtest/gtest.h>

#include "FemwaterFixture.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/groups/FemwaterModelFiles.h"
#include "io/project/groups/ModelFiles.h"
#include "models/femwater/FemwaterDisplayOptions.h"

namespace {

class FemwaterProjectFilesTest : public FemwaterFixture {
 protected:
  void SetUp() override {
    FemwaterFixture::SetUp();
    daInstallFemwaterModelFiles();
    std::ofstream(folder / "site.3dm") << "3DFEMGEO\nT1  \nT2  \nT3  \nGE4     1     1     2     3     4     1\n"
                                          "GN     1 0 0 0\nGN     2 1 0 0\nGN     3 0 1 0\nGN     4 0 0 1\nEND\n";
    std::ofstream(folder / "site.fws") << "FEMSUP\nGEOM\t\"site.3dm\"\nPRTF\t\"site.out\"\n";
  }
  void TearDown() override {
    daResetProjectReaders();
    daResetFileReaders();
    daResetModelFileWriters();
    FemwaterFixture::TearDown();
  }
};

TEST_F(FemwaterProjectFilesTest, FileOpenReadsASuperFileWithItsGeometry) {
  ASSERT_TRUE(daOpenFile((folder / "site.fws").string(), false));
  EXPECT_TRUE(fwSimulationExists());
  EXPECT_EQ(me3DMesh().nodes.numNodes, 4);
  EXPECT_EQ(fwRecord().printFileName, "site.out");
  EXPECT_EQ(fwRecord().geometryFolder, modelFolder());
}

TEST_F(FemwaterProjectFilesTest, ATextProjectsCardReadsTheSimulation) {
  daInstallProjectReader();
  std::ofstream(folder / "site.kvj") << "PROJECT\nfemwater site.fws\n";
  // Drawn before the read: the conditions are drawn anew after it.
  fwSetDisplayAttsDirty(0);
  ASSERT_TRUE(daOpenFile((folder / "site.kvj").string(), false));
  EXPECT_TRUE(fwDispAtts().head.IsDirty());
  EXPECT_TRUE(fwDispAtts().wells.IsDirty());
  EXPECT_TRUE(fwSimulationExists());
  EXPECT_EQ(me3DMesh().nodes.numNodes, 4);
  EXPECT_EQ(fwGetSuperFileName(), "site.fws");
  for (const auto& m : ui.messages) ADD_FAILURE() << m.text;
}

}  // namespace
