#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "LayerFixture.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/draw/FillPatterns.h"
#include "wingui/draw/Fonts.h"
#include "wingui/os/TempFolder.h"
#include "wingui/output/FrameFile.h"
#include "wingui/output/MenuPrompts.h"
#include "wingui/startup/LayerShutdown.h"

namespace {

class LayerShutdownTest : public LayerTest {
 protected:
  void TearDown() override {
    wnSetClosing(false);
    drClearPatternBitmaps();
    wnResetMenuPrompts();
    LayerTest::TearDown();
  }
};

TEST_F(LayerShutdownTest, DestroyingAllWindowsClosesTheLayerAndFreesThePatterns) {
  drLoadFillPatterns();
  wnGetWindowRecord(3, false, true);
  wnGetWindowRecord(14, true, true);
  ASSERT_EQ(factory.windows.size(), 2u);

  wnDestroyAllWindows();
  EXPECT_EQ(factory.windows[3]->destroys, 1);
  EXPECT_EQ(factory.windows[14]->destroys, 1);
  EXPECT_EQ(wnGetWindowRecord(3, false, false), nullptr);
  EXPECT_TRUE(wnIsClosing());
  EXPECT_EQ(drGetPatternBitmap(1), nullptr);
  EXPECT_EQ(drGetPatternBitmap(19), nullptr);
}

TEST_F(LayerShutdownTest, ShutdownAlsoFreesTheFontTable) {
  const FontHandle font = drAddFont();
  wnGetWindowRecord(5, false, true);
  drShutdown();
  EXPECT_EQ(factory.windows[5]->destroys, 1);
  EXPECT_EQ(drGetFont(font), nullptr);
}

TEST_F(LayerShutdownTest, ShutdownEndsThePromptsOfCommandsAddedAtRunTime) {
  wnSetMenuItemPrompt(40001, "Runs the first tool");
  std::string prompt;
  ASSERT_EQ(wnGetMenuItemPrompt(40001, &prompt), 1);
  drShutdown();
  EXPECT_EQ(wnGetMenuItemPrompt(40001, &prompt), 0);
}

TEST_F(LayerShutdownTest, ShutdownClosesTheRecordedFrameFileAndDeletesTheOneTheLayerMade) {
  const auto temporaryFrameFiles = [] {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ouGetTempDirectory()))
      count += entry.path().filename().string().rfind("tmp", 0) == 0 && entry.path().extension() == ".frm";
    return count;
  };
  const int before = temporaryFrameFiles();
  ASSERT_EQ(drOpenFrameFile(""), 0);
  ASSERT_EQ(drWriteFrameImage(2, 1, {1, 2}), 0);
  drShutdown();
  EXPECT_EQ(temporaryFrameFiles(), before);
  EXPECT_EQ(drGetFrameCount(), 0);
  EXPECT_EQ(drWriteFrameImage(2, 1, {1, 2}), -1) << "no frame file open";
}

// The ending process tells on stderr which message box it recorded, with its caption.
void terminateAndTellWhatWasShown(int code) {
  static RecordingUserInterface ui;
  ui.hasMainWindow = true;
  ui.mainTitle = "KVX - site.kvj";
  std::atexit([] {
    if (ui.messages.empty())
      std::fprintf(stderr, "shown: none\n");
    else
      std::fprintf(stderr, "shown: %s [%s]\n", ui.messages[0].text.c_str(), ui.messages[0].caption.c_str());
  });
  wnTerminate(code);
}

TEST(LayerTerminateTest, EndsTheProcessWithTheCodeAndTellsOnlyOfAnAbnormalEnd) {
  struct Case {
    int code;
    const char* shown;
  } cases[] = {{0, "none"}, {3, "Abnormal Program Termination \\[KVX \\]"}};
  for (const Case& c : cases)
    EXPECT_EXIT(terminateAndTellWhatWasShown(c.code), ::testing::ExitedWithCode(c.code),
                std::string("shown: ") + c.shown);
}

}  // namespace
