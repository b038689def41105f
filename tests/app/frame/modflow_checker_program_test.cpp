// MODFLOW > Check Simulation... opens the one model checker window: Run Check lists the report,
// a click on a well's line selects its hidden inactive cell, the listing options cut long runs, and
// the report is saved as text. Opening it for another model replaces the window; reading a project
// and emptying it close the window.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "ModflowProgramFixture.h"
#include "core/project/DeleteAllData.h"
#include "core/shell/CurrentModule.h"
#include "edit/selection/GridCellPicking.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/meshgen/MeshFromGrid.h"
#include "io/project/ProjectReader.h"
#include "models/modflow/checker/ui/CDlgModelChecker.h"
#include "models/modflow/checks/LayerRepair.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modpath/data/ModpathData.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/times/SimulatorTimes.h"

namespace {

// The first id is a menu command and kSelectCells a tool id as tnGetCurrentTool() returns it; the
// others are controls inside the checker window, looked up with kitDialogItem.
constexpr int kCheckSimulation = 37476, kRunCheck = 1798, kFixLayers = 2830, kSave = 3043, kLines = 3,
              kDisplayMax = 3127, kSelectCells = 34816;

// Builds a small model with no layer faults, so that a test plants the one defect it wants
// reported. The helpers drive the real menu item, buttons and list, and rowOfCode() ties a message
// code to its list row.
class ModflowCheckerProgramTest : public ModflowProgramFixture {
 protected:
  // A test that stops at a failed assertion can leave its window open. Closing it and then pumping
  // events until no checker widget remains keeps the base tear-down from running under a live
  // window.
  void TearDown() override {
    if (CDlgModelChecker* window = mcCurrentModelChecker()) window->close();
    processUntil([] { return checkerWindows() == 0; });
    ModflowProgramFixture::TearDown();
  }
  // Indices count from 1 as row, column, layer. Neither the cell nor its record is tested for
  // null, so call it only for cells of the grid that model() built.
  static mfcellrec& cell(int i, int j, int k) { return *mfCellRecord(geGet3DCell(i, j, k)); }
  // Counts the widgets themselves instead of asking mcCurrentModelChecker(), so a window that has
  // been replaced but not yet destroyed still counts.
  static int checkerWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += dynamic_cast<CDlgModelChecker*>(w) ? 1 : 0;
    return n;
  }
  // Four columns, two rows and two layers from the menu; every cell sound, heads at 25.
  void model() {
    start({"zelt", "-dm", "3dgrid"});
    // A fatal assertion leaves only the function it stands in, so the failure has to be passed on
    // here, and again by the tests that call model().
    ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({4, 2, 2, 40.0, 20.0, 20.0}));
    for (gridcellrec* c : ge3DGrid().cells) {
      mfcellrec& m = *mfCellRecord(c);
      // Layer 1 runs from 20 down to 10 and layer 2 from 10 down to 0, so the layers meet without
      // gap or overlap and the head of 25 lies above both tops.
      m.top = 30.0 - 10.0 * c->k(), m.bottom = 20.0 - 10.0 * c->k(), m.startingHead = 25.0;
      mfSetCellHorizontalConductivity(m, 1.0);
      mfSetCellVerticalConductivity(m, 1.0);
    }
  }
  // Opens the checker from the menu and waits for its window.
  CDlgModelChecker* openFromMenu() {
    // A null item gives a null window, which the callers assert on. The result of the wait below
    // is not tested either, so a timeout returns whatever window is current, possibly none.
    QAction* item = enabledModflowItem(kCheckSimulation);
    if (!item) return nullptr;
    item->trigger();
    processUntil([] { return mcCurrentModelChecker() && mcCurrentModelChecker()->isVisible(); });
    return mcCurrentModelChecker();
  }
  static QListWidget* lines(QWidget* window) { return qobject_cast<QListWidget*>(kitDialogItem(window, kLines)); }
  // A mouse click on the row, as the user gives it.
  static void clickLine(QWidget* window, int row, Qt::KeyboardModifiers modifiers) {
    QListWidget* list = lines(window);
    // Stops the -1 that rowOfCode() gives for a missing code before it is used as a row.
    ASSERT_GE(row, 0);
    // The click position is in viewport coordinates, so a row scrolled out of sight would put the
    // click outside the visible list.
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(list->item(row)).center());
  }
  // click() does nothing on a disabled button, so a press counts only once the window has enabled
  // it.
  static void press(QWidget* window, int id) { qobject_cast<QAbstractButton*>(kitDialogItem(window, id))->click(); }
  // Gives the first row whose record has the code, or -1. Links run parallel to the list rows and
  // are null for lines that stand for no record, hence the test before reading the code.
  static int rowOfCode(const CDlgModelChecker& window, int code) {
    for (int n = 0; n < window.Lines().count; ++n)
      if (window.Lines().links[n] && window.Lines().links[n]->code == code) return n;
    return -1;
  }
};

TEST_F(ModflowCheckerProgramTest, RunCheckListsTheReportAndAWellsLineSelectsItsHiddenCell) {
  ASSERT_NO_FATAL_FAILURE(model());
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 4; ++j) cell(i, j, 2).top = 5.0, cell(i, j, 2).bottom = 10.0;  // bottoms above tops
  const int hidden = static_cast<int>(geGet3DCell(2, 3, 1)->id());
  std::vector<int32_t> ibound;
  mfGetCellIboundVector(ibound);
  // Cell ids count from 1 and the vector from 0. The whole array is read, changed in one place and
  // written back, so the other cells keep their values.
  ibound[static_cast<size_t>(hidden - 1)] = 0;
  mfSetCellIbounds(ibound);
  // Clears the visibility bit alone and leaves the cell's other flags as they were.
  geGet3DCell(2, 3, 1)->gridFlags &= static_cast<unsigned char>(~GRID_CELL_VISIBLE);  // and hidden
  const BcCellSeries q = {{-10.0}};
  ASSERT_TRUE(mfModelData()->AddBcCells(3, {hidden}, {""}, {""}, {1.0}, {0}, &q));
  mfPackages().basic->iunit[mfIunitSlots().wel1] = 1;
  // Starts from the state without layer errors, in which the repair button is disabled. The run
  // then has to enable it, and closing the window has to bring the value back to 1.
  mcSetNoLayerErrors(1);

  CDlgModelChecker* window = openFromMenu();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Model Checker");
  EXPECT_FALSE(kitDialogItem(window, kFixLayers)->isEnabled());
  EXPECT_FALSE(kitDialogItem(window, kSave)->isEnabled());
  press(window, kRunCheck);
  ASSERT_GT(lines(window)->count(), 0);
  EXPECT_EQ(lines(window)->item(0)->text(), "BASIC PACKAGE:");
  EXPECT_TRUE(kitDialogItem(window, kFixLayers)->isEnabled());
  EXPECT_TRUE(kitDialogItem(window, kSave)->isEnabled());
  const int row = rowOfCode(*window, 73);
  ASSERT_GE(row, 0);
  EXPECT_EQ(lines(window)->item(row)->text(), " Warning:  Well in inactive cell i=2, j=3, k=1.");

  EXPECT_FALSE(seIsGridCellEligible(hidden)) << "the select tools pass the hidden cell by";
  // Starts from another tool, so that finding the select-cells tool afterwards proves the line
  // switched it.
  tnSetCurrentTool(34821);
  // Changes the current row without a mouse event. The cell is selected although the ordinary
  // eligibility test has just refused it.
  lines(window)->setCurrentRow(row);
  EXPECT_EQ(tnGetCurrentTool(), kSelectCells);
  const std::vector<gridcellrec*> selected = seGetSelectedGridCells();
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(static_cast<int>(selected.front()->id()), hidden);

  bool repairShown = false;
  // Queued before the press, because the repair dialog is modal and the press returns only after
  // it closes; that is also why the flag can be tested without waiting.
  whenModal([&repairShown](QWidget* dialog) {
    repairShown = dialog->windowTitle() == "Fix Layer Errors";
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_OK))->click();
  });
  press(window, kFixLayers);
  EXPECT_TRUE(repairShown);
  EXPECT_TRUE(kitDialogItem(window, kFixLayers)->isEnabled()) << "layer 2 still lies upside down";

  window->close();
  EXPECT_TRUE(processUntil([] { return checkerWindows() == 0; }));
  EXPECT_EQ(mcAllowHiddenCellSelection, 0);
  EXPECT_EQ(mcNoLayerErrors(), 1);
}

TEST_F(ModflowCheckerProgramTest, TheMaximumCutsALongRunAndTheSavedFileHoldsTheLinesAsListed) {
  ASSERT_NO_FATAL_FAILURE(model());
  // Entry 0 is layer 1. The bottoms of layer 2 are 0 as well, yet the counts below expect only the
  // seven of layer 1.
  mfBcfRecord()->layers[0].layerType = 1;
  for (int j = 1; j <= 4; ++j) cell(1, j, 1).bottom = 0.0;
  for (int j = 1; j <= 3; ++j) cell(2, j, 1).bottom = 0.0;  // seven zero bottoms, one not
  CDlgModelChecker* window = openFromMenu();
  ASSERT_NE(window, nullptr);
  qobject_cast<QRadioButton*>(kitDialogItem(window, kDisplayMax))->click();
  press(window, kRunCheck);
  int shown = 0, maximum = -1;
  // Seven cells have the defect but five lines are listed for code 27, followed by one line saying
  // that the maximum was reached.
  for (int n = 0; n < window->Lines().count; ++n) {
    if (window->Lines().links[n] && window->Lines().links[n]->code == 27) ++shown;
    if (lines(window)->item(n)->text() == "Maximum messages of same type exeeded...") maximum = n;
  }
  EXPECT_EQ(shown, 5);
  ASSERT_GE(maximum, 0);
  EXPECT_EQ(window->Lines().links[maximum], nullptr);
  window->OnSelectLine(maximum, true);
  EXPECT_EQ(seCountSelectedGridCells(), 0) << "the maximum-messages line names nothing";
  const int zeroBottom = rowOfCode(*window, 27);
  clickLine(window, zeroBottom, Qt::NoModifier);
  EXPECT_EQ(seCountSelectedGridCells(), 1) << "a click selects the line's cell";
  // Seven is more than the five lines listed: the limit shortens the list, not the set of records
  // that a Shift click reaches.
  clickLine(window, zeroBottom, Qt::ShiftModifier);
  EXPECT_EQ(seCountSelectedGridCells(), 7) << "a Shift click on the same line selects every record of the code";
  // The row stays current while the selection is emptied, so the next click changes no current row
  // and must be handled as a click in its own right.
  seUnselectAll();
  clickLine(window, zeroBottom, Qt::NoModifier);
  EXPECT_EQ(seCountSelectedGridCells(), 1) << "clicking the chosen line again selects its cell again";

  // The process id keeps test programs running side by side from sharing a file.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("checker_" + std::to_string(::getpid()) + ".txt")).string();
  whenModal([path](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Input File Name");
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
    // accept() is protected in QFileDialog but public in QDialog. The call through the base class
    // is still virtual, so the file dialog's own handling runs.
    static_cast<QDialog*>(dialog)->accept();
  });
  press(window, kSave);
  ASSERT_TRUE(processUntil([&path] { return std::filesystem::exists(path) && !QApplication::activeModalWidget(); }));
  std::ifstream in(path);
  std::stringstream read;
  read << in.rdbuf();
  // The file holds a heading, a blank line and then each row's text unchanged, leading blanks
  // included.
  std::string expected = "Errors and warnings generated by the KVX Model Checker:\n\n";
  for (int n = 0; n < lines(window)->count(); ++n) expected += lines(window)->item(n)->text().toStdString() + "\n";
  EXPECT_EQ(read.str(), expected);
  std::filesystem::remove(path);
}

TEST_F(ModflowCheckerProgramTest, MessagesSavedToAFullDiskAreReportedLost) {
  // On Linux this device can be opened, but writes to it fail with "no space left", which gives a
  // full disk without filling one.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  ASSERT_NO_FATAL_FAILURE(model());
  cell(1, 1, 1).bottom = 40.0;  // above its top
  CDlgModelChecker* window = openFromMenu();
  ASSERT_NE(window, nullptr);
  press(window, kRunCheck);
  ASSERT_GT(lines(window)->count(), 0);
  // The save dialog gives every name ".txt", so the full disk is a text file that leads to it.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("checker_full_" + std::to_string(::getpid()) + ".txt")).string();
  // create_symlink throws if the name is taken. remove() deletes the link itself and never the
  // device it points to.
  std::filesystem::remove(path);
  std::filesystem::create_symlink("/dev/full", path);
  // The file dialog, its question whether to replace the existing file, then the report.
  std::vector<std::string> messages;
  // A named std::function, so that the handler can queue itself again. It captures by reference,
  // so the path, the messages and the handler must outlive the last dialog.
  std::function<void(QWidget*)> answer = [&](QWidget* modal) {
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
    } else {
      auto* box = qobject_cast<QMessageBox*>(modal);
      messages.push_back(box ? box->text().toStdString() : "not a message box");
    }
    // Queued before this dialog is answered, since the answer may bring up the next one at once.
    // The count is 0 after the file dialog and 1 after the replace question, so both queue again;
    // the report makes it 2 and ends the chain.
    if (messages.size() < 2) whenModal(answer);
    // The replace question has a Yes button and needs it pressed; the file dialog and the report
    // are simply accepted.
    if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->button(QMessageBox::Yes))
      box->button(QMessageBox::Yes)->click();
    else
      static_cast<QDialog*>(modal)->accept();
  };
  whenModal(answer);
  press(window, kSave);
  const bool reported = processUntil([&messages] { return messages.size() == 2 && !QApplication::activeModalWidget(); });
  std::filesystem::remove(path);
  ASSERT_TRUE(reported) << ::testing::PrintToString(messages);
  EXPECT_EQ(messages.back(), "Error: the file " + path + " could not be written.");
}

TEST_F(ModflowCheckerProgramTest, OpeningForTheShownModelFocusesAndForAnotherReplacesTheWindow) {
  ASSERT_NO_FATAL_FAILURE(model());
  CDlgModelChecker* first = openFromMenu();
  ASSERT_NE(first, nullptr);
  mcShowModelChecker(1);
  EXPECT_EQ(mcCurrentModelChecker(), first);
  // The new window is current at once, while the old one may need some event processing to
  // disappear, so the count of one is waited for. The pointer to the first window must not be used
  // after this.
  mcShowModelChecker(4);
  CDlgModelChecker* second = mcCurrentModelChecker();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Model(), 4);
  EXPECT_TRUE(processUntil([] { return checkerWindows() == 1; }));
  press(second, kRunCheck);
  EXPECT_EQ(lines(second)->count(), 0) << "without a transport simulation there is nothing to check";
  EXPECT_FALSE(kitDialogItem(second, kSave)->isEnabled());
  // A model number closes the window only if it shows that model; 0 closes it whichever model it
  // shows.
  mcCloseModelChecker(1);
  EXPECT_EQ(mcCurrentModelChecker(), second) << "closing MODFLOW's leaves the MT3D window";
  mcCloseModelChecker(0);
  EXPECT_TRUE(processUntil([] { return checkerWindows() == 0; }));
}

TEST_F(ModflowCheckerProgramTest, ReadingAProjectClosesTheMt3dWindowAndTheOtherModelsItemsStayDisabled) {
  ASSERT_NO_FATAL_FAILURE(model());
  // Refreshes the enabled states first, so that the items are judged against the present model.
  app->frame()->actions().updateCommands();
  for (int id : {37414, 37557, 37612}) EXPECT_FALSE(command(id)->isEnabled()) << id;
  mcShowModelChecker(4);
  const std::string path =
      (std::filesystem::temp_directory_path() / ("checker_" + std::to_string(::getpid()) + ".txt")).string();
  std::ofstream(path) << "project\n";
  // The reader takes an open stream, and the test closes it itself after the read.
  std::FILE* file = std::fopen(path.c_str(), "r");
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(daReadProject(file, std::filesystem::temp_directory_path().string(), path, true));
  std::fclose(file);
  std::filesystem::remove(path);
  EXPECT_TRUE(processUntil([] { return checkerWindows() == 0; }));
}

TEST_F(ModflowCheckerProgramTest, TheModpathCheckerListsItsSectionAndAZoneCodeLineSelectsTheCell) {
  ASSERT_NO_FATAL_FAILURE(model());
  ASSERT_EQ(mpNewSimulation(), 1);
  const int zoned = static_cast<int>(geGet3DCell(1, 2, 2)->id());
  std::vector<int32_t> ibound;
  mfGetCellIboundVector(ibound);
  // 1001 is the first value above the range of 1 to 1000 named in the message.
  ibound[static_cast<size_t>(zoned - 1)] = 1001;
  mfSetCellIbounds(ibound);
  mcShowModelChecker(3);
  CDlgModelChecker* window = mcCurrentModelChecker();
  ASSERT_TRUE(processUntil([window] { return window->isVisible(); }));
  press(window, kRunCheck);
  ASSERT_GT(lines(window)->count(), 0);
  EXPECT_EQ(lines(window)->item(0)->text(), " MODPATH MODEL:");
  const int row = rowOfCode(*window, 22);
  ASSERT_GE(row, 0);
  EXPECT_EQ(lines(window)->item(row)->text(),
            " Error:  Zone code is not within the 1 - 1000 range in cell i=1, j=2, k=2.");
  tnSetCurrentTool(34821);
  lines(window)->setCurrentRow(row);
  EXPECT_EQ(tnGetCurrentTool(), kSelectCells);
  const std::vector<gridcellrec*> selected = seGetSelectedGridCells();
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(static_cast<int>(selected.front()->id()), zoned);
  mpDeleteSimulation();
}

TEST_F(ModflowCheckerProgramTest, TheMt3dCheckSimulationItemOpensTheTransportChecker) {
  ASSERT_NO_FATAL_FAILURE(model());
  // The flag alone is enough to make the item available. The enabled state is worked out again on
  // each pass of the wait, because setting the flag does not refresh the commands.
  mtSimulation().exists = true;
  ASSERT_TRUE(processUntil([this] {
    app->frame()->actions().updateCommands();
    return command(37557)->isEnabled() && commandsAccepted();
  }));
  command(37557)->trigger();
  EXPECT_TRUE(processUntil([] { return mcCurrentModelChecker() && mcCurrentModelChecker()->isVisible(); }));
  ASSERT_NE(mcCurrentModelChecker(), nullptr);
  EXPECT_EQ(mcCurrentModelChecker()->Model(), 4);
  // Cleared again so that a later test in the same process does not find a transport simulation.
  mtSimulation().exists = false;
}

TEST_F(ModflowCheckerProgramTest, TheFemwaterItemNeedsA3DMeshAndFemwaterData) {
  start({"zelt", "-dm", "3dgrid"});
  ge3DGrid().gridType = kMeshCentred;
  ASSERT_TRUE(fdiBuildUnit3DGrid(2, 1, 1));
  ASSERT_TRUE(bmBuild3DMeshFromGrid());
  app->frame()->actions().updateCommands();
  EXPECT_FALSE(command(37414)->isEnabled()) << "a mesh without FEMWATER data";
  SimulatorTimeQueries femwater;
  // The item learns of FEMWATER data through this registered query, so a function that answers
  // true stands for a simulation with time steps.
  femwater.hasTimeSteps = [] { return true; };
  smSetSimulatorTimeQueries(TimedSimulator::Femwater, femwater);
  ASSERT_TRUE(processUntil([this] {
    app->frame()->actions().updateCommands();
    return command(37414)->isEnabled() && commandsAccepted();
  }));
  command(37414)->trigger();
  EXPECT_TRUE(processUntil([] { return mcCurrentModelChecker() && mcCurrentModelChecker()->isVisible(); }));
  ASSERT_NE(mcCurrentModelChecker(), nullptr);
  EXPECT_EQ(mcCurrentModelChecker()->Model(), 2);
  // Puts back empty queries before the mesh goes, so that neither is left for later tests.
  smSetSimulatorTimeQueries(TimedSimulator::Femwater, {});
  daDelete3DMeshData();
}

TEST_F(ModflowCheckerProgramTest, EmptyingTheProjectClosesTheWindow) {
  ASSERT_NO_FATAL_FAILURE(model());
  ASSERT_NE(openFromMenu(), nullptr);
  // Emptying the project has to close the window unasked; once it is destroyed, the current
  // checker must be null and not a stale pointer.
  daDeleteAllData(0);
  EXPECT_TRUE(processUntil([] { return checkerWindows() == 0; }));
  EXPECT_EQ(mcCurrentModelChecker(), nullptr);
}

}  // namespace
