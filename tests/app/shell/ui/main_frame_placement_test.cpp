#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <memory>

#include "app/shell/ui/CMainFrame.h"
#include "platform/Profile.h"

namespace {

int placementArgc = 1;
char placementName[] = "zelt-test";
char* placementArgv[] = {placementName, nullptr};

struct PlacementCase {
  const char* name;
  const char *left, *top, *right, *bottom;
  QSize size;  // the frame's size after construction
};

// A stored rectangle is used when right and bottom are above 10; one that is missing, too small or
// not a number at all keeps the default size instead of stopping the program.
const PlacementCase kPlacementCases[] = {
    {"Stored", "20", "30", "620", "430", QSize(600, 400)},
    {"TooSmall", "0", "0", "10", "500", QSize(1024, 768)},
    {"NotANumber", "left", "", "abc", "x500", QSize(1024, 768)},
};

class MainFramePlacementTest : public ::testing::TestWithParam<PlacementCase> {
 protected:
  static void SetUpTestSuite() {
    if (!qApp) new QApplication(placementArgc, placementArgv);
  }
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("zelt-placement-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ouSetProfileFile((folder / "profile.ini").string());
  }
  void TearDown() override {
    ouSetProfileFile("");
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
};

TEST_P(MainFramePlacementTest, TheFrameTakesTheStoredRectangleOnlyWhenItIsUsable) {
  const PlacementCase& c = GetParam();
  ouWriteProfileString("MainFrame", "left", c.left);
  ouWriteProfileString("MainFrame", "top", c.top);
  ouWriteProfileString("MainFrame", "right", c.right);
  ouWriteProfileString("MainFrame", "bottom", c.bottom);
  std::unique_ptr<CMainFrame> frame;
  ASSERT_NO_THROW(frame = std::make_unique<CMainFrame>());
  EXPECT_EQ(frame->size(), c.size);
}

INSTANTIATE_TEST_SUITE_P(Table, MainFramePlacementTest, ::testing::ValuesIn(kPlacementCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
