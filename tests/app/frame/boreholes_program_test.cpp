// Boreholes in the running program: a borehole card file given with -f lists its boreholes in the
// "Boreholes" folder, and the Boreholes menu's and the nodes' commands act on them.
#include <filesystem>
#include <fstream>

#include "RunningProgramFixture.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/borehole/Borehole.h"

namespace {

constexpr int kSoilsToHgus = 37985, kLockAllBoreholes = 37300, kDuplicate = 38196;

class BoreholesProgramTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    std::ofstream(file) << "BHOLE\nDISW 1\nDSETS 0\n"
                           "BEGH\nBNAM \"north\"\nCONT 2\n  0\t0\t10\t1\t3\t0\n  0\t0\t0\t2\t4\t0\nENDH\n"
                           "BEGH\nBNAM \"south\"\nCONT 2\n  50\t0\t8\t1\t1\t0\n  50\t0\t-2\t2\t2\t0\nENDH\n";
    start({"zelt", "-f", file.string()});
    ASSERT_TRUE(processUntil([] { return bhCountBoreholes(bhGetBoreholeList()) == 2; }));
  }
  void TearDown() override {
    RunningProgramFixture::TearDown();
    std::filesystem::remove(file);
  }
  static std::vector<std::string> nodeNames() {
    std::vector<ETreeItem*> nodes;
    ptFindItemsOfKind(ptGetRootItem(2), TI_BRHOLE, nodes);
    std::vector<std::string> names;
    for (ETreeItem* node : nodes) names.push_back(node->GetName());
    return names;
  }
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("zelt-boreholes-" + std::to_string(QCoreApplication::applicationPid()) + ".bor");
};

TEST_F(BoreholesProgramTest, TheFileListsItsBoreholesUnderTheBoreholesFolder) {
  EXPECT_EQ(nodeNames(), (std::vector<std::string>{"north", "south"}));
  std::vector<ETreeItem*> folders;
  ptFindItemsOfKind(ptGetRootItem(2), TI_BRHOLEFOLDER, folders);
  ASSERT_EQ(folders.size(), 1u);
  EXPECT_EQ(folders.front()->GetName(), "Boreholes");
}

TEST_F(BoreholesProgramTest, MenuCommandsReachTheBoreholes) {
  ASSERT_TRUE(command(kSoilsToHgus)->isEnabled());
  command(kSoilsToHgus)->trigger();
  EXPECT_TRUE(processUntil([] { return bhGetBoreholeList()->contacts->hguId == 1; }));

  const bool locked = bhGetLockAllBoreholes();
  command(kLockAllBoreholes)->trigger();
  EXPECT_TRUE(processUntil([locked] { return bhGetLockAllBoreholes() != locked; }));

  ptTree().Select(bhGetBoreholeList()->treeItem);
  ASSERT_TRUE(processUntil([this] { return command(kDuplicate)->isEnabled(); }));
  command(kDuplicate)->trigger();
  EXPECT_TRUE(processUntil([] { return nodeNames().size() == 3; }));
  EXPECT_EQ(nodeNames().back(), "north copy");
}

}  // namespace
