#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "uikit/BitmapFace.h"
#include "uikit/FolderChooser.h"
#include "uikit/ToolBarResources.h"

namespace {

namespace fs = std::filesystem;

TEST(BitmapFaceTest, StateChoosesTheBitmap) {
  const BitmapButtonIds all{10, 11, 12}, normalOnly{10, 0, 0};
  const struct {
    const char* name;
    BitmapButtonIds ids;
    bool pressed, disabled;
    int id;
    bool dithered;
  } rows[] = {
      {"normal", all, false, false, 10, false},
      {"pressed", all, true, false, 11, false},
      {"pressed without picture", normalOnly, true, false, 10, false},
      {"disabled", all, false, true, 12, false},
      {"disabled without picture", normalOnly, false, true, 10, true},
  };
  for (const auto& row : rows) {
    const FaceBitmap face = bitmapButtonFace(row.ids, row.pressed, row.disabled);
    EXPECT_EQ(face.id, row.id) << row.name;
    EXPECT_EQ(face.dithered, row.dithered) << row.name;
  }
}

TEST(BitmapFaceTest, PictureKeepsClearOfTheEdgeAndLosesItsExcess) {
  const struct {
    const char* name;
    int button, bitmap;
    FaceAlign align;
    int offset, skip;
  } rows[] = {
      {"start", 40, 16, FaceAlign::Start, 3, 0},
      {"end", 40, 16, FaceAlign::End, 21, 0},
      {"centre", 40, 16, FaceAlign::Centre, 12, 0},
      {"start, too wide: cut at its end", 20, 24, FaceAlign::Start, 3, 0},
      {"end, too wide: cut at its start", 20, 24, FaceAlign::End, 3, 10},
      {"centre, too wide: cut on both sides", 20, 24, FaceAlign::Centre, 3, 5},
  };
  for (const auto& row : rows) {
    const FaceAxis axis = placeBitmapOnAxis(row.button, row.bitmap, 1, row.align);
    EXPECT_EQ(axis.offset, row.offset) << row.name;
    EXPECT_EQ(axis.skip, row.skip) << row.name;
  }
}

TEST(ToolBarResourcesTest, PromptAndTipAreTheFirstLine) {
  EXPECT_EQ(toolBarPrompt("Insert a row\nInsert row"), "Insert a row");
  EXPECT_EQ(toolBarPrompt("No line feed"), "No line feed");
  EXPECT_EQ(toolBarTip(std::string(100, 'x') + "\ntip"), std::string(79, 'x'));
  kitAddToolBarResource(295, {16, 16, {{37765, "Insert"}, {0, ""}, {37766, "Delete"}}});
  ASSERT_NE(kitFindToolBarResource(295), nullptr);
  EXPECT_EQ(kitFindToolBarResource(295)->buttons[2].command, 37766);
  EXPECT_EQ(kitFindToolBarResource(296), nullptr);
}

class ScriptedFolderAsker : public FolderAsker {
 public:
  bool askFolder(const std::string& title, std::string& folder) override {
    asked = title;
    started = folder;
    if (answer.empty()) return false;
    folder = answer;
    return true;
  }
  std::string asked, started, answer;
};

TEST(FolderChooserTest, ChoiceEndsInASeparatorAndBecomesTheCurrentDirectory) {
  const fs::path before = fs::temp_directory_path();
  fs::current_path(before);
  const fs::path chosen = before / ("zelt-folder-" + std::to_string(::getpid()));
  fs::create_directories(chosen);
  ScriptedFolderAsker asker;
  setFolderAsker(&asker);

  std::string path = "/start/here/";
  EXPECT_EQ(ouChooseFolder("Select directory", path), 0);
  EXPECT_EQ(path, "/start/here/") << "cancel leaves the path";
  EXPECT_EQ(asker.started, "/start/here/");
  EXPECT_EQ(fs::current_path(), before);

  asker.answer = chosen.string();
  EXPECT_EQ(ouChooseFolderCString("Select directory", path), 1);
  EXPECT_EQ(asker.asked, "Select directory");
  EXPECT_EQ(path, chosen.string() + "/");
  EXPECT_EQ(fs::current_path(), chosen);

  setFolderAsker(nullptr);
  EXPECT_EQ(ouChooseFolder("Select directory", path), 0) << "headless, nothing is chosen";
  fs::current_path(before);
  fs::remove_all(chosen);
}

}  // namespace
