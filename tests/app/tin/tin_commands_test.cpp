// The TIN commands: the menu state record, the question before re-triangulating, and opening TIN files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/tin/TinCommands.h"
#include "app/tin/TinFileOpener.h"
#include "io/project/OpenFile.h"
#include "geom/tin/records/TinFixture.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/TinSelections.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinLinks.h"
#include "geom/tin/items/TinTreeItem.h"

namespace {

TEST(TinMenuState, FlagsFollowTheTinsAndTheSelection) {
  struct Case {
    const char* name;
    TinMenuFacts facts;
    bool makeActive, triangulate, fillBetween, lockAll, snap;
  };
  const Case cases[] = {
      {"no TINs", {}, false, false, false, false, false},
      {"an active TIN", {.tinsExist = true, .activeTinExists = true}, true, true, false, true, false},
      {"two selected, none active", {.tinsExist = true, .selectedTins = 2}, false, true, true, true, false},
      {"one selected with vertices", {.tinsExist = true, .selectedTins = 1, .verticesSelected = true},
       true, true, false, true, true},
  };
  for (const Case& c : cases) {
    const TinMenuState state = tnBuildTinMenuState(c.facts);
    EXPECT_TRUE(state.newTin && state.tinSettings) << c.name;
    EXPECT_EQ(state.makeActive, c.makeActive) << c.name;
    EXPECT_EQ(state.triangulate, c.triangulate) << c.name;
    EXPECT_EQ(state.duplicate, c.triangulate) << c.name;
    EXPECT_EQ(state.fillBetweenTinsToSolid, c.fillBetween) << c.name;
    EXPECT_EQ(state.lockAllVertices, c.lockAll) << c.name;
    EXPECT_EQ(state.snapVerticesToTin, c.snap) << c.name;
  }
  EXPECT_TRUE(tnBuildTinMenuState({.tinsExist = true, .selectedTins = 2, .mesh2dExists = true}).fillBetweenTinsTo3DMesh);
}

class TinCommandsTest : public TinTest {
 protected:
  void SetUp() override {
    TinTest::SetUp();
    seInstallTinSelections();
    tnInstallTinTreeItems();
  }
  void TearDown() override {
    TinTest::TearDown();
    tnSetTreeItemLink({});
    tnSetSelectionLink(nullptr);
  }
  static tinrec* squareTin() {
    tinrec* tin = tnNewTin(true, nullptr, "tin (1)");
    addVertices(*tin, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1.2, 0}});
    tnSetActiveTin(tin);
    return tin;
  }
};

TEST_F(TinCommandsTest, TriangulateAsksOnlyWhenTrianglesExistAndCancelKeepsThem) {
  tinrec* tin = squareTin();
  tnTriangulateCommand();
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_EQ(tin->triangles.count, 2);
  const tintrianglerec* before = tin->triangles.head;

  ui.queueAnswer(2);  // Cancel
  tnTriangulateCommand();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Retriangulating will delete existing triangles.");
  EXPECT_EQ(tin->triangles.head, before);

  ui.queueAnswer(1);  // OK
  tnTriangulateCommand();
  EXPECT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(tin->triangles.count, 2);
}

TEST_F(TinCommandsTest, NewTinIsActiveAndLockAllVerticesToggles) {
  tnNewTinCommand();
  tnNewTinCommand();
  EXPECT_EQ(tnGetTinCount(), 2);
  EXPECT_EQ(tnGetActiveTin()->name, "tin (2)");
  const unsigned char before = tnGetLockAllVertices();
  tnLockAllVerticesCommand();
  EXPECT_NE(tnGetLockAllVertices(), before);
}

TEST_F(TinCommandsTest, OpeningATinFileGoesToTheTinReaderWhichListsItsTinsInFileOrder) {
  const std::string path = (std::filesystem::temp_directory_path() / "zelt-three.tin").string();
  std::ofstream(path) << "TIN\nBEGT\nTNAM \"north\"\nENDT\nBEGT\nTNAM \"south\"\nENDT\nBEGT\nTNAM \"east\"\nENDT\n";
  daInstallTinFileReader();
  ASSERT_TRUE(daOpenFile(path, false));
  std::vector<std::string> names;
  for (ETreeItem* n = ptGetFirstChildItem(ptGetRootItem(1)); n; n = ptGetNextSiblingItem(n)) names.push_back(ptGetItemText(n));
  EXPECT_EQ(names, (std::vector<std::string>{"north", "south", "east"}));

  const std::string other = (std::filesystem::temp_directory_path() / "zelt-other.txt").string();
  std::ofstream(other) << "MESH2D\n";
  EXPECT_FALSE(daOpenFile(other, false));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Error: zelt-other.txt is not a recognizable file by KVX");
  daResetFileReaders();
}

}  // namespace
