// The scatter sets in the running program: a SCAT2D file given with -f is listed in the explorer
// and drawn, and the scatter commands reach their handlers.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "app/frame/RunningProgramFixture.h"
#include "app/shell/CurrentModule.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeServices.h"
#include "geom/scatter/ScatterDisplayOptions.h"
#include "geom/scatter/ScatterSet.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kModule2DScatter = 5;
constexpr int kLockAll2D = 37855, kDataColorOptions2D = 37164;

class ScatterProgramTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    std::ofstream(file) << "SCAT2D\n"
                           "BEGSET\nNAME  \"wells\"\nID   1\nSYMBOLID    4\nCOLOR\t255\t0\t0\nSIZE    8\nIXY 3\n"
                           "\"w1\" 0 0 1 0\n\"w2\" 100 0 1 0\n\"w3\" 50 80 1 1\nENDSET\n"
                           "BEGSET\nACTIVESET\nNAME  \"springs\"\nID   2\nIXY 2\n\"s1\" 20 40\n\"s2\" 70 30\nENDSET\n";
    start({"zelt", "-f", file.string()});
    ASSERT_TRUE(processUntil([] { return scGet2DScatterList().count == 2; }));
  }
  void TearDown() override {
    RunningProgramFixture::TearDown();
    scExchange2DDisplayOptions(2);
    std::filesystem::remove(file);
  }
  static bool drawn(const scatterrec* set, unsigned lists) { return (set->builtLists & lists) == lists; }

  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("zelt-scatter-" + std::to_string(QCoreApplication::applicationPid()) + ".xy");
};

TEST_F(ScatterProgramTest, BothSetsAreListedDrawnAndOneCanBeHidden) {
  scatterrec* wells = scGet2DScatterList().head;
  scatterrec* springs = wells->next;
  ASSERT_NE(wells->treeItem, nullptr);
  ASSERT_NE(springs->treeItem, nullptr);
  EXPECT_EQ(ptGetItemText(wells->treeItem), "wells");
  EXPECT_EQ(ptGetItemText(springs->treeItem), "springs");
  EXPECT_EQ(ptGetParentItem(wells->treeItem), ptGetParentItem(springs->treeItem));
  EXPECT_EQ(scGet2DScatterList().active, springs);

  // Labels on, as the display options would set them (the program reads its defaults at start).
  scGetDisplayOptions(SCATTER_KIND_2D).pointLabels.SetOn(1);
  wells->rebuildLists = springs->rebuildLists = SCATTER_REBUILD_ALL;
  drRequestRedraw(0);
  EXPECT_TRUE(processUntil([&] {
    return drawn(wells, SCATTER_LIST_SYMBOLS | SCATTER_LIST_LABELS) && drawn(springs, SCATTER_LIST_SYMBOLS);
  }));

  setProjectModifiedFlags(PM_ALL, 0);
  wells->treeItem->SetVisible(0, true);
  EXPECT_EQ(wells->visible, 0);
  EXPECT_EQ(ptGetItemCheck(wells->treeItem), 0);
  EXPECT_TRUE(processUntil([this] { return app->frame()->windowTitle().endsWith(" *"); }));
}

TEST_F(ScatterProgramTest, PropertiesShowTheSetNameRow) {
  QString labels;
  whenModal([&labels](QWidget* dialog) {
    if (const auto* sheet = dialog->findChild<CSpreadSheetZELT*>()) {
      for (int r = 0; r < sheet->GetRowCount(); ++r)
        for (int c = 0; c < sheet->GetColumnCount(); ++c)
          labels += QString::fromStdString(sheet->GetItemText(r, c)) + "|";
    }
    dialog->close();
  });
  scGet2DScatterList().head->treeItem->ShowProperties();
  EXPECT_TRUE(labels.contains("Scatter set name:")) << labels.toStdString();
}

TEST_F(ScatterProgramTest, TheScatterMenuCommandsReachTheirHandlers) {
  tnSetCurrentModule(kModule2DScatter);
  ASSERT_TRUE(processUntil([this] { return command(kLockAll2D) && command(kLockAll2D)->isEnabled(); }));
  const bool locked = scGetScatterLocked(SCATTER_KIND_2D);
  command(kLockAll2D)->trigger();
  EXPECT_EQ(scGetScatterLocked(SCATTER_KIND_2D), !locked);

  QString title;
  whenModal([&title](QWidget* dialog) {
    title = dialog->windowTitle();
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == "Cancel") button->click();
  });
  command(kDataColorOptions2D)->trigger();
  EXPECT_EQ(title, "Scatter Data Color Options");
}

}  // namespace
