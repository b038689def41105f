// The project's drawing: saved beside the project as a DXF file of its name and read back with it,
// from the project file and from a text project's "dxf" card.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "display/CadData.h"
#include "io/project/groups/CadDataGroup.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "support/ProjectRoundTrip.h"

namespace {

// Checks that a drawing is written as a DXF file beside the project and loaded again by either
// project format. makeDrawing() fills the global CAD data, and layers() reports what is there
// after a read.
class CadDataGroupTest : public ProjectRoundTripTest {
 protected:
  CadDataGroupTest() : ProjectRoundTripTest("cad") {}
  void dropObjects() override { dxSetCADData(nullptr); }
  void installObjects() override { daInstallProjectGroups(); }
  static void makeDrawing() {
    ASSERT_TRUE(dxNewCADData());
    dxGetCADData().addLayer("roads");
    // In DXF, codes 10, 20, 30 are the line's start and 11, 21, 31 its end: (1, 2, 0) to (3, 4,
    // 0).
    dxGetCADData().addEntity({"LINE", "roads", {{10, "1.0"}, {20, "2.0"}, {30, "0.0"}, {11, "3.0"}, {21, "4.0"}, {31, "0.0"}}, {}});
  }
  // Without a drawing the list is empty, so dxGetCADData() is not called.
  static std::vector<std::string> layers() { return dxHaveCADData() ? dxGetCADData().layers() : std::vector<std::string>{}; }
};

TEST_F(CadDataGroupTest, TheDrawingIsSavedBesideTheProjectAndComesBackWithIt) {
  ASSERT_TRUE(save(path("empty.kvj")));
  EXPECT_FALSE(std::filesystem::exists(path("empty.dxf"))) << "no CAD data, no drawing";
  makeDrawing();
  ASSERT_TRUE(save(path("site.kvj")));
  EXPECT_EQ(daCadDataPath(path("site.kvj")), path("site.dxf"));
  ASSERT_TRUE(std::filesystem::exists(path("site.dxf")));
  ASSERT_TRUE(read(path("site.kvj")));
  EXPECT_EQ(layers(), std::vector<std::string>{"roads"});
  EXPECT_EQ(dxGetCADData().entities().size(), 1u);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CadDataGroupTest, ATextProjectReadsItsDrawingFromTheDxfCard) {
  makeDrawing();
  ASSERT_TRUE(save(path("drawn.kvj")));
  clearProject();
  // The temporary stream closes at the end of the statement, so the text is on disk before fopen.
  std::ofstream(path("old.kvj")) << "project\ndxf \"drawn.dxf\"\n";
  std::FILE* file = std::fopen(path("old.kvj").c_str(), "r");
  ASSERT_NE(file, nullptr);
  // The card's relative name is found in the folder passed here.
  EXPECT_TRUE(daReadProject(file, folder.string(), path("old.kvj"), false));
  std::fclose(file);
  EXPECT_EQ(layers(), std::vector<std::string>{"roads"});
}

}  // namespace
