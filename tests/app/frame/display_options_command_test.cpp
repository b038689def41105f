// Display > Display Options in the running program: the command opens the dialog with the entries of the
// project, and turning the TIN's contours on rebuilds its contour list in the main window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "RunningProgramFixture.h"
#include "core/view/ViewRecord.h"
#include "support/FieldTyping.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "base/text/GuidText.h"
#include "display/ui/DlgDisplayOptions.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayOptions.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/TabDialogZELT.h"

namespace {

constexpr int kContoursCheck = 26, kZMagnificationEdit = 1000;
constexpr int kDisplayOptionsCommandDisplayOptions = 37322;

class DisplayOptionsCommandTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    RunningProgramFixture::TearDown();
    std::filesystem::remove(path);
  }
  // The program with a plane TIN (z = x over 0..100) open, drawn once in the main window.
  void startWithTin() {
    std::ofstream(path) << "TIN\nBEGT\nTNAM \"plane\"\nVERT 4\n0 0 0 0\n100 0 100 0\n100 100 100 0\n0 100 0 0\n"
                           "TRI 2\n1 2 3\n1 3 4\nENDT\n";
    start({"zelt", "-f", path});
    ASSERT_TRUE(processUntil([] { return tnGetFirstTin() != nullptr; }));
  }
  const drDisplayList* contourList() {
    const tinrec* tin = tnGetFirstTin();
    if (!tin) return nullptr;
    drDrawingRecord& record = app->frame()->graphicsWindow()->graphics().record();
    return record.lists.find("TIN_" + utGuidToText(tin->guid) + "_lcontour");
  }
  std::string path = (std::filesystem::temp_directory_path() /
                      ("zelt-display-options-" + std::to_string(QCoreApplication::applicationPid()) + ".tin"))
                         .string();
};

TEST_F(DisplayOptionsCommandTest, TheCommandListsTheTinsEntriesAndContoursOnRebuildTheContourList) {
  startWithTin();
  ASSERT_EQ(tnGetDisplayOptions().contours.IsOn(), 0);
  std::vector<std::string> texts;
  // The dialog is found among the top-level windows: it need not be the active one here.
  static CDlgDisplayOptions* shown = nullptr;
  shown = nullptr;
  whenReady(
      [] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* d = dynamic_cast<CDlgDisplayOptions*>(w); d && d->isVisible()) shown = d;
        return shown != nullptr;
      },
      [&texts] {
        CDlgDisplayOptions* dialog = shown;
        texts = dialog->ListTexts();
        auto* tinPage = dialog->TabOf(" TIN Data")->currentWidget();
        qobject_cast<QAbstractButton*>(kitDialogItem(tinPage, kContoursCheck))->click();
        qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_OK))->click();
      },
      "the Display Options dialog did not come up");
  ASSERT_TRUE(command(kDisplayOptionsCommandDisplayOptions)->isEnabled());
  triggerWhenAccepted(kDisplayOptionsCommandDisplayOptions);
  EXPECT_TRUE(processUntil([&texts] { return !texts.empty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(texts, (std::vector<std::string>{" TIN Data", " Lighting Options", " Axes", " Drawing Grid"}));
  EXPECT_EQ(tnGetDisplayOptions().contours.IsOn(), 1);
  EXPECT_TRUE(processUntil([this] { return contourList() && contourList()->shown; }))
      << "the redraw after OK rebuilds the TIN's contour list";
  EXPECT_EQ(tnGetFirstTin()->rebuildFlags & TIN_REBUILD_CONTOUR_LINES, 0u);
}

// The z magnification divides the drawing's z in places (a TIN's circumcircles in plan view vanish at 0, a
// negative one turns the model upside down): what is typed is held to a positive factor.
TEST_F(DisplayOptionsCommandTest, TheZMagnificationTypedIsKeptPositive) {
  struct Typed {
    const char* text;
    double kept;
  };
  const Typed cases[] = {{"0", 0.0001}, {"-2", 0.0001}, {"5", 5.0}};
  startWithTin();
  for (const Typed& typed : cases) {
    SCOPED_TRACE(typed.text);
    static CDlgDisplayOptions* shown = nullptr;
    static const char* text = nullptr;
    shown = nullptr, text = typed.text;
    bool closed = false;
    whenReady(
        [] {
          for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<CDlgDisplayOptions*>(w); d && d->isVisible()) shown = d;
          return shown != nullptr;
        },
        [&closed] {
          typeOverField(shown, kZMagnificationEdit, text);
          qobject_cast<QAbstractButton*>(kitDialogItem(shown, IDC_KIT_OK))->click();
          closed = true;
        },
        "the Display Options dialog did not come up");
    triggerWhenAccepted(kDisplayOptionsCommandDisplayOptions);
    ASSERT_TRUE(processUntil([&closed] { return closed && !QApplication::activeModalWidget(); }));
    EXPECT_DOUBLE_EQ(maGetZMagnification(), typed.kept);
  }
}

}  // namespace
