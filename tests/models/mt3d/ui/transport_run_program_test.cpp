// The run commands of the MT3D menu in the running program: Run Options... opens its dialog on the
// current MODFLOW solution, and Run MT3DMS... goes through the model launcher to the run dialog,
// here on the test's stand-in for the simulator, which plays its script from the name file; and
// Calculate Mass... on the solutions of a run.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>

#include "ModflowProgramFixture.h"
#include "data/DataSet.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/display/ModflowHeads.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/mt3d/TransportCellStore.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "core/prefs/ModelExecutables.h"
#include "models/mt3d/TransportObservationData.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/files/TransportSuperFile.h"
#include "models/mt3d/simulation/TransportLifecycle.h"
#include "platform/process/FakeProgram.h"

namespace {

// Drives the program through its menu: a test arms a handler for the next modal dialog, triggers
// an item of the MT3D menu, and the handler reads and closes the dialog. Both tests first make a
// MODFLOW simulation and then a transport simulation on it, and go on to the item under test. The
// simulation, the run options and the path of the executable are held outside the fixture, so what
// a test changes there has to be put back.
constexpr int kNewTransport = 37566, kRunOptions = 37572, kRun = 37571, kCalculateMass = 37899;

class TransportRunProgramTest : public ModflowProgramFixture {
 protected:
  // The transport state goes first, while the grid and the MODFLOW simulation it was made on still
  // exist; without this the next test would start with this one's simulation and options.
  void TearDown() override {
    mtDeleteSimulation();
    mtRunOptions() = {};
    ModflowProgramFixture::TearDown();
  }
  // A one-step dataset of the 3D grid in a solution folder of the model.
  functionrec* solutionDataset(int model, const std::string& name, int code, float value) {
    ETreeItem* folder = fnNewSolution(ge3DGrid().treeItem, kGridModule3D, name + ".sol", model);
    EDataSetList::ScalarSteps s;
    s.name = name;
    s.nc = 1;
    // One step with one value, so this fits a grid of a single cell; the minimum and maximum are
    // that same value.
    s.values = {{value}}, s.times = {0.0}, s.minima = {value}, s.maxima = {value};
    functionrec* d = fnNewFunctionToScalarList(&ge3DGrid().scalarData, kGridModule3D, s, folder, pool.Make(false), nullptr);
    // The step data carries no kind code, so it is set on the finished dataset. A null result is
    // passed on for the caller's assertion to report.
    if (d) d->dataCode = code;
    return d;
  }
  // The MT3D menu's item brought up to date as opening the menu does, once it is enabled.
  QAction* mt3dItem(int id) {
    tnSetCurrentModule(MODULE_3DGRID);
    QAction* item = nullptr;
    // Each pass looks the item up afresh, and the outcome of the wait is not checked here: the
    // result can be null or a disabled item, which runDialog asserts against.
    processUntil([&] {
      // Cleared on each pass so that a pointer from an earlier pass cannot be returned when the
      // menu is not found.
      item = nullptr;
      for (QAction* menu : app->frame()->menuBar()->actions())
        if (menu->menu() && menu->text().remove('&') == "MT3D") {
          // The update comes before the lookup, so the enabled state tested below is that of the
          // present simulation.
          app->frame()->actions().updateMenu(menu->menu());
          item = findMenuItem(menu->menu(), id);
        }
      return item && item->isEnabled() && commandsAccepted();
    });
    return item;
  }
  EDataSetNodePool pool;
  // Triggers the item; inside runs on the dialog that comes up, which it closes.
  void runDialog(int id, const std::function<void(QWidget*)>& inside) {
    bool done = false;
    // Armed before the item is triggered, because a modal dialog can run its own event loop inside
    // trigger() and would then have nobody to close it.
    whenModal([&](QWidget* dialog) {
      inside(dialog);
      done = true;
    });
    QAction* item = mt3dItem(id);
    // A fatal assertion only leaves this function, which is why the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(item && item->isEnabled()) << id;
    item->trigger();
    // Waits for the handler to have run and for commands to be accepted again, so that the caller
    // can go straight on to another item.
    ASSERT_TRUE(processUntil([&] { return done && commandsAccepted(); }));
  }
};

TEST_F(TransportRunProgramTest, RunOptionsAndRunOpenTheirDialogs) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({2, 2, 1, 20.0, 20.0, 10.0}));
  ASSERT_NO_FATAL_FAILURE(runDialog(
      kNewTransport, [](QWidget* basic) { qobject_cast<QAbstractButton*>(kitDialogItem(basic, 2))->click(); }));
  ASSERT_TRUE(mtSimulation().exists);

  QString title;
  bool currentChecked = false;
  ASSERT_NO_FATAL_FAILURE(runDialog(kRunOptions, [&](QWidget* dialog) {
    title = dialog->windowTitle();
    // The cast gives null for a missing or different control, and currentChecked then stays false
    // instead of the test crashing.
    auto* current = qobject_cast<QRadioButton*>(kitDialogItem(dialog, 9));
    currentChecked = current && current->isChecked() && current->text() == "Use current MODFLOW solution/solution set.";
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 2))->click();
  }));
  EXPECT_EQ(title, "Run Options");
  EXPECT_TRUE(currentChecked);

  FakeProgramFolder dir;
  dir.file("run.mtn");
  dir.file("fake_transport.txt", "MT3DMS stand-in\n Program completed.\n");
  // The name is given without its extension; the file made above is run.mtn.
  mtSetSuperFileName(dir.folder() + "run");
  // Kept so that the configured path can be put back once the run dialog has closed.
  const std::string executable = GetModelExecutablePath(MODEL_MT3D);
  SetModelExecutablePath(MODEL_MT3D, FAKE_TRANSPORT);
  setProjectModifiedFlags(PM_ALL, 0);
  QStringList listed;
  int bar = -1;
  title.clear();
  ASSERT_NO_FATAL_FAILURE(runDialog(kRun, [&](QWidget* dialog) {
    auto* button = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 2269));
    auto* list = qobject_cast<QListWidget*>(kitDialogItem(dialog, 2268));
    // The button is tested first, so the last line of the list is looked at only once the button
    // reads Close.
    processUntil(
        [&] { return button->text() == "Close" && list->item(list->count() - 1)->text() == "MT3DMS finished."; });
    title = dialog->windowTitle();
    // Skips the first nine lines, 0 to 8. The four lines expected below are the rest, so a
    // finished list has 13.
    for (int i = 9; i < list->count(); ++i) listed << list->item(i)->text();
    bar = qobject_cast<QProgressBar*>(kitDialogItem(dialog, 2320))->value();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 2246))->setChecked(false);
    // By now the button reads Close, so this click ends the dialog; whatever is read from its
    // controls has to be read before.
    button->click();
  }));
  SetModelExecutablePath(MODEL_MT3D, executable);
  EXPECT_EQ(title, "MT3DMS");
  EXPECT_EQ(listed, (QStringList{"Executable started", "MT3DMS stand-in", " Program completed.", "MT3DMS finished."}));
  EXPECT_EQ(bar, 100);
}

TEST_F(TransportRunProgramTest, CalculateMassShowsTheMassOfTheSolutions) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({1, 1, 1, 10.0, 10.0, 10.0}));
  ASSERT_NO_FATAL_FAILURE(runDialog(
      kNewTransport, [](QWidget* basic) { qobject_cast<QAbstractButton*>(kitDialogItem(basic, 2))->click(); }));
  gridcellrec* cell = geGet3DCell(1, 1, 1);
  ASSERT_TRUE(mfCellRecord(cell) && mtCellRecord(cell));
  // The head of 5 given below lies halfway up this cell, so the water is 5 thick. The mass is 10 x
  // 10 x 5 x 0.3 x 2.0 = 300; with the full thickness of 10 it would be 600.
  mfCellRecord(cell)->top = 10.0, mfCellRecord(cell)->bottom = 0.0;
  mtCellRecord(cell)->prsity = 0.3;
  ASSERT_TRUE(solutionDataset(SOLUTION_MODFLOW, "heads", kSolutionHeads, 5.0f));
  ASSERT_TRUE(solutionDataset(SOLUTION_MT3DMS, "conc", kSolutionTransport, 2.0f));
  QString title, mass;
  ASSERT_NO_FATAL_FAILURE(runDialog(kCalculateMass, [&](QWidget* dialog) {
    title = dialog->windowTitle();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 1807))->click();
    auto* results = dynamic_cast<CSpreadSheetZELT*>(kitDialogItem(dialog, 2893));
    // Read only when the sheet has exactly two rows; otherwise mass stays empty and the comparison
    // at the end fails.
    if (results && results->GetRowCount() == 2) mass = QString::fromStdString(results->GetItemText(1, 2));
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 1))->click();
  }));
  EXPECT_EQ(title, "Calculate Mass");
  EXPECT_EQ(mass, "300.000000");
}

}  // namespace
