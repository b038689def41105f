// In the running program: Data > Flow Budget... of the 3D Grid module on a flow file of the grid,
// its "Cells" and "Zones" pages, and the selection it makes when no cell is selected.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QMenuBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <filesystem>

#include "CcfFileWriter.h"
#include "ModflowProgramFixture.h"
#include "data/tools/SolutionFolder.h"
#include "data/tree/TreeKinds.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/solution/CcfFunction.h"
#include "models/modflow/tree/ZoneBudgetIds.h"
#include "uikit/ControlHints.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

namespace {

// The command's number, used both to find its entry in the Data menu and to run it.
constexpr int kFlowBudget = 37196;
// The grid and the flow arrays are both sized from these, one layer of 3 x 4 = 12 cells, so that
// the records fit the grid.
constexpr int kRows = 3, kColumns = 4, kCells = kRows * kColumns;

class FlowBudgetGuiTest : public ModflowProgramFixture {
 protected:
  // The order matters: the program starts, the grid is built, and then the flow file is written to
  // disk before it is attached to a solution of that grid. A fatal failure in building the grid
  // ends the set-up there.
  void SetUp() override {
    ModflowProgramFixture::SetUp();
    start({"zelt", "-dm", "3dgrid"});
    ASSERT_NO_FATAL_FAILURE(buildTestGrid({kColumns, kRows, 1, 10.0 * kColumns, 10.0 * kRows, 10.0}));
    const std::string base = dir.filePath("run").toStdString();
    CcfFileWriter flows(true, false);
    flows.Full(1, 1, "FLOW RIGHT FACE ", kColumns, kRows, 1, std::vector<float>(kCells, 1.0f));
    flows.Full(1, 1, "FLOW FRONT FACE ", kColumns, kRows, 1, std::vector<float>(kCells, 0.0f));
    std::vector<float> wells(kCells, 0.0f);
    // One well cell among zeros: the sum over the whole grid is -100, which the dialog has to show
    // as the outflow of the wells, with "0.0" as their inflow.
    wells[5] = -100.0f;
    flows.Full(1, 1, "           WELLS", kColumns, kRows, 1, wells);
    flows.Save(base + ".ccf");
    // The solution is given a head file name, but no head file is written; these tests use the
    // flow file alone.
    ETreeItemSolution* solution = fnNewSolution(nullptr, MK_GRID3D, base + ".hed", 1);
    ASSERT_TRUE(mfAddCCFFile(DATASET_NONE, base + ".ccf", solution));
  }
  // Runs after every test because the zones test puts its own zone access in place. Both calls
  // come before the base class takes the program down.
  void TearDown() override {
    mfInstallZoneBudgetIds();
    mfDeleteAllCCFFunctions();
    ModflowProgramFixture::TearDown();
  }
  // What the dialog showed when it opened.
  struct Shown {
    QString title, count;
    std::vector<QString> tabs, zones;
    // Both start as true, the opposite of what the test expects, so a dialog that was never
    // inspected, or a box that was not found, fails the test.
    bool cancel = true, allStepsEnabled = true;
    int selectedWhileOpen = 0;
    std::string wellsIn, wellsOut;
    // The weights the Cells page's model gives its cells' texts, row by row (0: the grid's font).
    std::vector<std::array<int, 3>> weights;
  };
  // Opens the dialog from the menu and leaves it by OK or Escape.
  Shown openAndLeave(bool ok) {
    Shown shown;
    bool done = false;
    // Registered before the command runs, since the dialog is modal and its widgets can be read
    // only while it is open. Everything the tests need is copied into shown here.
    whenModal([&](QWidget* dialog) {
      shown.title = dialog->windowTitle();
      auto* tabs = qobject_cast<QTabWidget*>(kitDialogItem(dialog, 2577));
      // Without a tab widget the list stays empty, and the comparison in the test reports it
      // instead of a null pointer ending the run.
      for (int i = 0; tabs && i < tabs->count(); ++i) shown.tabs.push_back(tabs->tabText(i));
      shown.cancel = kitDialogItem(dialog, IDC_KIT_CANCEL) != nullptr;
      if (auto* count = qobject_cast<QLabel*>(kitDialogItem(dialog, 2079))) shown.count = count->text();
      if (auto* sheet = dynamic_cast<CSpreadSheetZELT*>(kitDialogItem(dialog, 3021))) {
        // Row 0 holds the column titles and row 8 the wells; column 1 is the inflow and column 2
        // the outflow.
        shown.wellsIn = sheet->GetItemText(8, 1);
        shown.wellsOut = sheet->GetItemText(8, 2);
        for (int r = 0; r < sheet->GetRowCount(); ++r) {
          std::array<int, 3> row{};
          for (int c = 0; c < 3; ++c) {
            const QVariant font = sheet->model()->index(r, c).data(Qt::FontRole);
            row[static_cast<std::size_t>(c)] = font.isValid() ? font.value<QFont>().weight() : 0;
          }
          shown.weights.push_back(row);
        }
      }
      if (tabs) tabs->setCurrentIndex(tabs->count() - 1);  // the "Zones" page fills when shown
      if (auto* zones = qobject_cast<QComboBox*>(kitDialogItem(dialog, 3071)))
        for (int i = 0; i < zones->count(); ++i) shown.zones.push_back(zones->itemText(i));
      if (QWidget* box = kitDialogItem(dialog, 3078)) shown.allStepsEnabled = box->isEnabled();
      // Counted while the dialog is still open, because a selection made by the dialog itself is
      // gone once it closes.
      shown.selectedWhileOpen = seCountSelectedGridCells();
      // Queued, so the dialog closes from the event loop after this callback has returned. The
      // slot is called by name because the dialog is known here only as a QWidget.
      QMetaObject::invokeMethod(dialog, ok ? "accept" : "reject", Qt::QueuedConnection);
      done = true;
    });
    runInModule(MODULE_3DGRID, kFlowBudget);
    // The flag done is not enough by itself: it is set while the queued close is still waiting.
    // The modal window must also be gone and the program ready for commands before the selection
    // is counted again.
    EXPECT_TRUE(processUntil([&] { return done && !QApplication::activeModalWidget() && commandsAccepted(); }));
    return shown;
  }

  // The directory is deleted with this object, so it is a member and the flow files last through
  // the test and TearDown.
  QTemporaryDir dir;
};

TEST_F(FlowBudgetGuiTest, WithNoCellSelectedEveryCellIsSummedAndTheSelectionGoesWithTheDialog) {
  bool inDataMenu = false;
  // The ampersand marks the shortcut letter in a menu title and is removed before comparing.
  for (QAction* menu : app->frame()->menuBar()->actions())
    if (menu->menu() && menu->text().remove('&') == "Data") inDataMenu = findMenuItem(menu->menu(), kFlowBudget);
  EXPECT_TRUE(inDataMenu);
  // OK and Escape must both clear the dialog's selection. The second pass also shows that the
  // dialog opens the same way again after the first.
  for (const bool ok : {true, false}) {
    const Shown shown = openAndLeave(ok);
    EXPECT_EQ(shown.title, "Flow Budget");
    EXPECT_EQ(shown.tabs, (std::vector<QString>{"Cells", "Zones"}));
    EXPECT_FALSE(shown.cancel);
    // The label counts what the user had selected, 0, while the grid itself has all 12 cells
    // selected at that moment.
    EXPECT_EQ(shown.count, "0 (data for all cells is displayed below)");
    EXPECT_EQ(shown.selectedWhileOpen, kCells);
    EXPECT_EQ(shown.wellsIn, "0.0");
    EXPECT_EQ(shown.wellsOut, "-100.0");
    // The column titles, group titles, totals and summary are heavy; the terms are not.
    ASSERT_EQ(shown.weights.size(), 29u);
    constexpr int kHeavy = QFont::Black;
    EXPECT_EQ(shown.weights[0], (std::array<int, 3>{0, kHeavy, kHeavy}));
    EXPECT_EQ(shown.weights[1], (std::array<int, 3>{kHeavy, 0, 0}));
    EXPECT_EQ(shown.weights[8], (std::array<int, 3>{0, 0, 0})) << "the wells";
    for (std::size_t r : {12u, 21u, 23u, 25u, 26u, 27u, 28u})
      EXPECT_EQ(shown.weights[r], (std::array<int, 3>{kHeavy, kHeavy, kHeavy})) << r;
    EXPECT_EQ(shown.weights[14][0], kHeavy);
    // No zone-budget array: only the all-zones budget; one step keeps "Use all timesteps" off.
    EXPECT_EQ(shown.zones, std::vector<QString>{"All zones"});
    EXPECT_FALSE(shown.allStepsEnabled);
    EXPECT_EQ(seCountSelectedGridCells(), 0) << (ok ? "OK" : "Escape");
  }
}

TEST_F(FlowBudgetGuiTest, ASelectionOfTheUserIsSummedAndKept) {
  // With one cell selected beforehand the dialog must neither widen the selection nor clear it on
  // closing.
  seSelectGridCell(1, false, false);
  const Shown shown = openAndLeave(true);
  EXPECT_EQ(shown.count, "1");
  EXPECT_EQ(seCountSelectedGridCells(), 1);
}

// Cells of the first row in zone 3, the others in zone 7: "All zones" reports every cell and then
// each zone, and a zone's block names the flows to and from the other zone.
TEST_F(FlowBudgetGuiTest, TheZonesPageReportsAllZonesThenEachZone) {
  // Static, so the lambda below can use it without a capture and it still exists while the access
  // stays installed after the test body ends.
  static std::vector<int> zones;
  zones.assign(kCells, 7);
  for (const gridcellrec* cell : ge3DGrid().cells)
    if (cell->i() == 1) zones[cell->id() - 1] = 3;
  mfSetZoneBudgetAccess({[](std::vector<int>& ids) { ids = zones; return true; }, nullptr, nullptr});
  std::vector<QString> entries;
  std::vector<std::string> zone3, all;
  bool done = false;
  whenModal([&](QWidget* dialog) {
    auto* tabs = qobject_cast<QTabWidget*>(kitDialogItem(dialog, 2577));
    tabs->setCurrentIndex(tabs->count() - 1);
    auto* combo = qobject_cast<QComboBox*>(kitDialogItem(dialog, 3071));
    auto* sheet = dynamic_cast<CSpreadSheetZELT*>(kitDialogItem(dialog, 1783));
    const auto labels = [sheet] {
      std::vector<std::string> column;
      // Starts at row 1, leaving out the sheet's first row, so index 0 of the result is the blank
      // row that opens a block.
      for (int r = 1; r < sheet->GetRowCount(); ++r) column.push_back(sheet->GetItemText(r, 0));
      return column;
    };
    for (int i = 0; i < combo->count(); ++i) entries.push_back(combo->itemText(i));
    // Read before the combo box is touched: the page starts on its first entry, which is zone 3.
    zone3 = labels();
    combo->setCurrentIndex(combo->count() - 1);
    // In Qt, setCurrentIndex does not emit activated, which is kept for a choice by the user, so
    // the signal is sent by hand to have the sheet refilled.
    emit combo->activated(combo->count() - 1);
    all = labels();
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    done = true;
  });
  runInModule(MODULE_3DGRID, kFlowBudget);
  ASSERT_TRUE(processUntil([&] { return done && !QApplication::activeModalWidget() && commandsAccepted(); }));
  EXPECT_EQ(entries, (std::vector<QString>{"3", "7", "All zones"}));
  ASSERT_GE(zone3.size(), 2u);
  EXPECT_EQ(zone3[0], "");
  EXPECT_EQ(zone3[1], "Flow Budget for Zone 3");
  const auto at = [](const std::vector<std::string>& rows, const std::string& label) {
    // Gives the position of the label's first row, or the number of rows when the label is absent.
    return std::find(rows.begin(), rows.end(), label) - rows.begin();
  };
  // The comparisons fix the order of groups and neighbour flows without depending on which term
  // rows lie between them.
  EXPECT_LT(at(zone3, "IN:"), at(zone3, "Zone 7 to zone 3"));
  EXPECT_LT(at(zone3, "Zone 7 to zone 3"), at(zone3, "OUT:"));
  EXPECT_LT(at(zone3, "OUT:"), at(zone3, "Zone 3 to zone 7"));
  std::vector<std::string> titles;
  // rfind with position 0 can match only at the start of the label, so this is a test for the
  // prefix.
  for (const std::string& label : all)
    if (label.rfind("Flow Budget for", 0) == 0) titles.push_back(label);
  EXPECT_EQ(titles, (std::vector<std::string>{"Flow Budget for All Zones", "Flow Budget for Zone 3",
                                              "Flow Budget for Zone 7"}));
  EXPECT_NE(std::find(all.begin(), all.end(), "Zone 7 to zone 3"), all.end()) << "the zones' own blocks";
}

// A flow file cut short is dropped when the command first reads it: the dialog does not open on the
// record that is gone.
TEST_F(FlowBudgetGuiTest, AFlowFileCutShortOpensNoDialog) {
  // Drops the complete flow file attached by SetUp, so that the shortened one is all the command
  // can find.
  mfDeleteAllCCFFunctions();
  const std::string path = dir.filePath("short.ccf").toStdString();
  CcfFileWriter flows(true, false);
  flows.Full(1, 1, "FLOW RIGHT FACE ", kColumns, kRows, 1, std::vector<float>(kCells, 1.0f));
  flows.Save(path);
  // Takes the last 8 bytes off the file's only record; its beginning stays intact.
  std::filesystem::resize_file(path, std::filesystem::file_size(path) - 8);
  ETreeItemSolution* solution = fnNewSolution(nullptr, MK_GRID3D, dir.filePath("short.hed").toStdString(), 1);
  // Adding the file still succeeds, so the shortage comes to light only when the command reads the
  // data.
  ASSERT_TRUE(mfAddCCFFile(DATASET_NONE, path, solution));
  std::vector<QString> titles;
  // Accepts whatever modal window appears and notes its title. The wait below needs at least one
  // title, so a window must come up, but none may be the "Flow Budget" dialog.
  whenModal([&titles](QWidget* dialog) {
    titles.push_back(dialog->windowTitle());
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  runInModule(MODULE_3DGRID, kFlowBudget);
  ASSERT_TRUE(processUntil([&] { return !titles.empty() && !QApplication::activeModalWidget() && commandsAccepted(); }));
  EXPECT_EQ(std::count(titles.begin(), titles.end(), QString("Flow Budget")), 0);
  // The record itself must be gone from the grid, not just the dialog.
  EXPECT_TRUE(ge3DGrid().ccfData.empty());
}

}  // namespace
