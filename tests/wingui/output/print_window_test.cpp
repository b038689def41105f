/*
 * Checks how a graphics window and a printer are brought together into the shared print layout,
 * using a fake printer and a user interface that records messages. The fixture registers one
 * window under number 5 and lends the printer to the layer; choosing, checking or recomputing then
 * fills the layout that drPrintLayout returns. A last test covers the prompts of menu commands
 * added at run time, which have their own open and reset state.
 */
#include <gtest/gtest.h>

#include "FakePrinter.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/output/MenuPrompts.h"

namespace {

class PrintWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears the layout first, since it is shared and would carry the paper and resolution of an
    // earlier test.
    drResetPrintLayout();
    drSetPrinterAccess(&printer);
    window.width = 200;
    window.height = 100;
    drRegisterGraphicsWindow(5, -1, &window);
  }
  void TearDown() override {
    // The window stops being current before it is unregistered, and the printer is withdrawn
    // because both objects are members that die with the fixture.
    drSetCurrentGraphicsWindow(-1, -1);
    drUnregisterGraphicsWindow(5, -1);
    drSetPrinterAccess(nullptr);
  }

  FakePrinter printer;
  drDrawingRecord window;
  RecordingUserInterface ui;
};

TEST_F(PrintWindowTest, ChoosingThePrinterFitsTheWindowOnItsPaper) {
  ASSERT_TRUE(drChoosePrinter(5, -1));
  EXPECT_TRUE(drPrinterChosen());
  const drPrintSettings& s = drPrintLayout();
  EXPECT_EQ(s.printerName, "Test Printer");
  EXPECT_EQ(s.resolution, 100);
  EXPECT_DOUBLE_EQ(s.paperWidth, 8.5);
  EXPECT_DOUBLE_EQ(s.paperHeight, 11.0);
  EXPECT_EQ(s.windowNumber, 5);
  EXPECT_EQ(s.pictureWidth, 200);
  // One-inch margins: 6.5 across 200 pixels, 9 down 100; the smaller with keep aspect.
  EXPECT_DOUBLE_EQ(s.scaleX, 6.5 / 200);
  EXPECT_DOUBLE_EQ(s.scaleY, 6.5 / 200);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PrintWindowTest, RecomputingKeepsThePaperAndOrientationChosenInPageSetup) {
  ASSERT_TRUE(drChoosePrinter(5, -1));
  // A reference to the shared layout, so the edits below are what the recomputation reads.
  drPrintSettings& s = drPrintLayout();
  s.paperCode = 3;  // Tabloid, 11 by 17 inches
  s.landscape = true;
  ASSERT_EQ(drComputePrintLayout(5, -1), 1);
  EXPECT_DOUBLE_EQ(s.paperWidth, 17.0);
  EXPECT_DOUBLE_EQ(s.paperHeight, 11.0);
  // 17 - 2 = 15 inches over 200 pixels is 0.075, below 9 / 100 = 0.09 down the page, so the width
  // decides.
  EXPECT_DOUBLE_EQ(s.scaleX, 15.0 / 200) << "fitted to the wide page within its one-inch margins";
}

TEST_F(PrintWindowTest, CheckingNeedsTheWindowAndAPrinter) {
  struct Case {
    int number;
    bool present;
    bool expected;
    size_t messages;
  };
  // An unregistered window fails without a message; a missing printer reports one.
  const Case cases[] = {{5, true, true, 0}, {6, true, false, 0}, {5, false, false, 1}};
  for (const Case& c : cases) {
    ui.messages.clear();
    printer.present = c.present;
    EXPECT_EQ(drCheckPrintWindow(c.number, -1), c.expected) << c.number << " " << c.present;
    ASSERT_EQ(ui.messages.size(), c.messages);
    if (c.messages) { EXPECT_EQ(ui.messages[0].text, "Unable To Identify Printer"); }
    // The number asked for is kept in the layout even when the check fails.
    EXPECT_EQ(drPrintLayout().windowNumber, c.number);
  }
}

TEST_F(PrintWindowTest, WithoutAPrinterNoLayoutIsComputed) {
  printer.present = false;
  EXPECT_FALSE(drChoosePrinter(5, -1));
  EXPECT_TRUE(drPrinterChosen()) << "the choice is kept even when it failed";
  EXPECT_EQ(drComputePrintLayout(5, -1), 0);
  // Still the value from the reset in SetUp, so a failed attempt filled nothing in.
  EXPECT_EQ(drPrintLayout().resolution, 0);
}

TEST_F(PrintWindowTest, PapersAndSourcesAreListedByName) {
  const std::vector<drPaper> papers = drSortedPapers("");
  ASSERT_EQ(papers.size(), 3u);
  EXPECT_EQ(papers[0].name, "A4");
  EXPECT_EQ(papers[1].name, "Letter");
  EXPECT_EQ(papers[2].name, "Tabloid");
  const std::vector<drPaperSource> sources = drSortedSources("");
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources[0].name, "Manual");
  drSetPrinterAccess(nullptr);
  EXPECT_TRUE(drSortedPapers("").empty());
}

TEST(MenuPrompts, PromptsOfRunTimeCommandsUntilTheLayerCloses) {
  wnResetMenuPrompts();
  wnSetMenuItemPrompt(40001, "Runs the first tool");
  std::string prompt = "unchanged";
  // An unknown command returns 0 and leaves the caller's string alone.
  EXPECT_EQ(wnGetMenuItemPrompt(40002, &prompt), 0);
  EXPECT_EQ(prompt, "unchanged");
  EXPECT_EQ(wnGetMenuItemPrompt(40001, &prompt), 1);
  EXPECT_EQ(prompt, "Runs the first tool");
  wnCloseMenuPrompts();
  EXPECT_EQ(wnGetMenuItemPrompt(40001, &prompt), 0);
  wnResetMenuPrompts();
  EXPECT_EQ(wnGetMenuItemPrompt(40001, &prompt), 0) << "a new start has no prompts";
}

}  // namespace
