// MODFLOW > Convergence Options... keeps the four settings on Cancel and stores them on OK, the
// writers then reading a zero "MINTHICK" while cell drying is allowed; the layer repair dialog lists
// every layer with its thin cells, shows a picture beside each method and repairs the selected one,
// and leaves the stored settings alone when it is closed without OK.
#include <gtest/gtest.h>

#include <functional>

#include <QDialog>
#include <QImage>
#include <QListWidget>

#include "ModflowProgramFixture.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/checks/LayerRepair.h"
#include "models/modflow/checks/ui/CDlgFixLayers.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/solvers/ConvergenceOptions.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/EditZELTFloat.h"

namespace {

// Drives the convergence options and layer repair dialogs through the running program, then
// compares the stored settings and cell records. A test starts the program, builds a model with
// simulation(), makes chosen cells thin where it needs them, and queues a whenModal action before
// the command runs, because that action has to work the dialog while it is open. What the dialog
// showed is copied into locals and checked after it has closed. Settings, simulation and grid are
// shared by the whole program, so TearDown resets them for the next test.
constexpr int kConvergenceOptions = 37738, kPreventDrying = 36, kThickness = 35, kNoStop = 38;

class ModflowChecksProgramTest : public RunningProgramFixture {
 protected:
  // The simulation is deleted before the grid its cell records belong to, and the base fixture
  // ends last, after the model data is gone.
  void TearDown() override {
    mfConvergence() = {};
    mfResetLayerRepair();
    mcSetNoLayerErrors(1);
    mfDeleteSimulation(false);
    daDelete3DGridData(0);
    RunningProgramFixture::TearDown();
  }
  void simulation(int layers) {
    ASSERT_NO_FATAL_FAILURE(buildTestGrid({2, 2, layers, 20.0, 20.0, 10.0 * layers}));
    ASSERT_TRUE(mfNewSimulation());
    // Building the grid and the simulation can mark the project modified; with the flags cleared
    // here, a later zero means that the dialog stored nothing.
    setProjectModifiedFlags(PM_ALL, 0);
  }
  // Gives null when the dialog has no item of that id or the item is of another type. Callers use
  // the result directly, so the type named must fit the id.
  template <typename T>
  static T* item(QWidget* dialog, int id) {
    return dynamic_cast<T*>(kitDialogItem(dialog, id));
  }
  static void press(QWidget* dialog, int id) { item<QAbstractButton>(dialog, id)->click(); }
  // Runs the convergence options command and acts on its dialog.
  void convergenceOptions(const std::function<void(QWidget*)>& action) {
    bool acted = false;
    // The flag is shared by reference with the wait at the end, while the action is copied into
    // the queued handler.
    whenModal([&acted, action](QWidget* dialog) {
      acted = true;
      EXPECT_EQ(dialog->windowTitle(), "Convergence Options");
      action(dialog);
    });
    // The enabled state is refreshed on each pass before it is read, so the wait sees the
    // simulation just built and not a state from before it.
    ASSERT_TRUE(processUntil([this] {
      app->frame()->actions().updateCommands();
      return command(kConvergenceOptions)->isEnabled();
    }));
    triggerWhenAccepted(kConvergenceOptions);
    // Both halves are needed: acted turns true while the dialog is still open, and having no modal
    // widget is also the state before it appears.
    ASSERT_TRUE(processUntil([&acted] { return acted && !QApplication::activeModalWidget(); }));
  }
};

TEST_F(ModflowChecksProgramTest, ConvergenceOptionsAreStoredOnOkOnly) {
  start({"zelt", "-dm", "3dgrid"});
  simulation(2);
  convergenceOptions([](QWidget* dialog) {
    // These three changes all differ from the stored values, so a Cancel that let one through
    // would show in the checks below.
    press(dialog, kPreventDrying);
    press(dialog, kNoStop);
    item<CEditZELTFloat>(dialog, kThickness)->SetDouble(2.5, 2);
    press(dialog, IDC_KIT_CANCEL);
  });
  EXPECT_FALSE(mfConvergence().preventCellDrying);
  EXPECT_FALSE(mfConvergence().noStopOnNonConvergence);
  // 10.0 is the thickness of untouched settings, as opposed to the 2.5 typed before Cancel.
  EXPECT_EQ(mfConvergence().minimumSaturatedThickness, 10.0);
  EXPECT_EQ(testProjectModifiedFlags(PM_ALL), 0);

  convergenceOptions([](QWidget* dialog) {
    // The cancelled click was not stored, so the box opens unticked again and one click ticks it.
    press(dialog, kPreventDrying);
    item<CEditZELTFloat>(dialog, kThickness)->SetDouble(2.5, 2);
    press(dialog, IDC_KIT_OK);
  });
  EXPECT_TRUE(mfConvergence().preventCellDrying);
  EXPECT_EQ(mfMinimumThicknessForWriters(), 2.5);
  EXPECT_EQ(mfNoStopFlag(), 0);
  EXPECT_NE(testProjectModifiedFlags(PM_DATA), 0);

  // Drying allowed again: the thickness is kept, the writers get 0.
  convergenceOptions([](QWidget* dialog) {
    // The box now opens ticked from the stored setting, so the same click clears it.
    press(dialog, kPreventDrying);
    press(dialog, IDC_KIT_OK);
  });
  EXPECT_EQ(mfConvergence().minimumSaturatedThickness, 2.5);
  EXPECT_EQ(mfMinimumThicknessForWriters(), 0.0);
}

TEST_F(ModflowChecksProgramTest, TheRepairListsEveryLayerAndFixesTheSelectedOne) {
  start({"zelt", "-dm", "3dgrid"});
  simulation(3);
  for (gridcellrec* cell : ge3DGrid().cells) {
    // k() counts layers from 1: layer 1 spans 30 to 20, layer 2 spans 20 to 10 and layer 3 spans
    // 10 to 0, so no cell starts out thin.
    mfCellRecord(cell)->top = 40.0 - 10.0 * cell->k();
    mfCellRecord(cell)->bottom = 30.0 - 10.0 * cell->k();
  }
  mfcellrec& thin = *mfCellRecord(geGet3DCell(1, 1, 2));
  // The top in layer 2 is 20, so the bottom becomes 19.95 and the thickness 0.05, under the
  // minimum of 0.1.
  thin.bottom = thin.top - 0.05;
  std::vector<QString> before, after;
  bool fixEnabledFirst = true, fixEnabledAfter = true;
  std::vector<QImage> pictures;
  whenModal([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Fix Layer Errors");
    // A missing canvas is skipped here and shows up as a count below four once the dialog has
    // closed.
    for (int id : {2865, 2868, 2869, 2870})
      if (QWidget* canvas = kitDialogItem(dialog, id)) pictures.push_back(canvas->grab().toImage());
    auto* list = item<QListWidget>(dialog, 2871);
    for (int n = 0; n < list->count(); ++n) before.push_back(list->item(n)->text());
    fixEnabledFirst = kitDialogItem(dialog, 1798)->isEnabled();
    // Rows count from 0, so row 1 is Layer 2, the one with the thin cell.
    list->setCurrentRow(1);
    press(dialog, 1798);
    // Reading the texts again in the same dialog shows that the fix refreshes the list without
    // waiting for OK.
    for (int n = 0; n < list->count(); ++n) after.push_back(list->item(n)->text());
    fixEnabledAfter = kitDialogItem(dialog, 1798)->isEnabled();
    press(dialog, IDC_KIT_OK);
  });
  mcSetNoLayerErrors(0);  // as a check that found the thin cell leaves it
  mfEditFixLayerErrors();
  EXPECT_EQ(before, (std::vector<QString>{"Layer 1 (0 errors)", "Layer 2 (1 errors)", "Layer 3 (0 errors)"}));
  EXPECT_FALSE(fixEnabledFirst) << "no line selected yet";
  ASSERT_EQ(pictures.size(), 4u) << "a picture beside each method";
  for (std::size_t m = 0; m < pictures.size(); ++m) {
    EXPECT_FALSE(pictures[m].isNull());
    // Four pictures make six pairs, each compared once; two methods sharing a picture fail with
    // both indexes in the message.
    for (std::size_t n = m + 1; n < pictures.size(); ++n) EXPECT_NE(pictures[m], pictures[n]) << m << " " << n;
  }
  EXPECT_EQ(after, (std::vector<QString>{"Layer 1 (0 errors)", "Layer 2 (0 errors)", "Layer 3 (0 errors)"}));
  EXPECT_FALSE(fixEnabledAfter);
  // The flag was set to 0 before the dialog and has to be on again now that no thin cell is left.
  EXPECT_TRUE(mcNoLayerErrors());
  EXPECT_NEAR(thin.top - thin.bottom, 0.1, 1e-9) << "averaged to the minimum";
  EXPECT_EQ(thin.ibound, 1) << "a repaired cell stays active after OK";
}

// The fix button: enabled while a thin cell is left and either a layer is picked or the method
// works on the whole grid, its caption saying which.
TEST_F(ModflowChecksProgramTest, TheFixButtonFollowsTheErrorsTheSelectedLayerAndTheMethod) {
  start({"zelt", "-dm", "3dgrid"});
  simulation(2);
  for (gridcellrec* cell : ge3DGrid().cells) {
    // Two layers here, 20 to 10 and 10 to 0; the thin cell below then spans 10 to 9.95.
    mfCellRecord(cell)->top = 30.0 - 10.0 * cell->k();
    mfCellRecord(cell)->bottom = 20.0 - 10.0 * cell->k();
  }
  mfcellrec& thin = *mfCellRecord(geGet3DCell(1, 1, 2));
  thin.bottom = thin.top - 0.05;
  constexpr int kAverage = 2864, kTruncate = 2867, kFix = 1798;
  struct Step {
    const char* what;
    std::function<void(QWidget*)> act;
    bool enabled;
    QString caption;
  };
  const QString selected = "Fix Selected Layer", affected = "Fix Affected Layers";
  auto row = [](int n) { return [n](QWidget* d) { item<QListWidget>(d, 2871)->setCurrentRow(n); }; };
  auto click = [](int id) { return [id](QWidget* d) { press(d, id); }; };
  // The steps run in one dialog and build on each other, so their order matters. Truncate needs no
  // row, while Average does; row 0 is enough although Layer 1 has no thin cell, because errors
  // anywhere in the grid count. After the fix none is left, which disables the button under both
  // methods.
  const std::vector<Step> steps = {
      {"opened, no layer picked", [](QWidget*) {}, false, selected},
      {"Truncate to bedrock", click(kTruncate), true, affected},
      {"back to Average", click(kAverage), false, selected},
      {"a layer without thin cells picked", row(0), true, selected},
      {"the thin layer picked and fixed", [&](QWidget* d) { row(1)(d), press(d, kFix); }, false, selected},
      {"Truncate with no thin cell left", click(kTruncate), false, affected},
  };
  std::vector<std::pair<bool, QString>> seen;
  whenModal([&](QWidget* dialog) {
    for (const Step& step : steps) {
      step.act(dialog);
      const QWidget* fix = kitDialogItem(dialog, kFix);
      // Recorded at once, since the next step changes the button again.
      seen.emplace_back(fix->isEnabled(), qobject_cast<const QAbstractButton*>(fix)->text());
    }
    press(dialog, IDC_KIT_OK);
  });
  mfEditFixLayerErrors();
  // Guards the indexing below: if the dialog did not come up, seen is empty.
  ASSERT_EQ(seen.size(), steps.size());
  for (std::size_t n = 0; n < steps.size(); ++n) {
    EXPECT_EQ(seen[n].first, steps[n].enabled) << steps[n].what;
    EXPECT_EQ(seen[n].second, steps[n].caption) << steps[n].what;
  }
}

// Escape keeps what the fix button repaired but takes none of the dialog's settings and inactivates
// nothing: the top cell left thin stays active, which OK would have inactivated.
TEST_F(ModflowChecksProgramTest, ClosingTheRepairWithoutOkKeepsItsFixesButNoSetting) {
  start({"zelt", "-dm", "3dgrid"});
  simulation(3);
  for (gridcellrec* cell : ge3DGrid().cells) {
    mfCellRecord(cell)->top = 40.0 - 10.0 * cell->k();
    mfCellRecord(cell)->bottom = 30.0 - 10.0 * cell->k();
  }
  mfcellrec& repaired = *mfCellRecord(geGet3DCell(1, 1, 2));
  repaired.bottom = repaired.top - 0.05;
  // The second thin cell sits in another layer, so a fix of Layer 2 leaves it as it is.
  mfcellrec& leftThin = *mfCellRecord(geGet3DCell(2, 2, 1));
  leftThin.bottom = leftThin.top - 0.05;
  constexpr int kMinimum = 25, kPreserveTop = 112, kInactivate = 2863, kFix = 1798;
  whenModal([](QWidget* dialog) {
    // 0.2 differs from the stored 0.1, so the repaired thickness tells which of the two the fix
    // button worked with.
    item<CEditZELTFloat>(dialog, kMinimum)->SetDouble(0.2, 2);
    press(dialog, kPreserveTop);
    press(dialog, kInactivate);
    item<QListWidget>(dialog, 2871)->setCurrentRow(1);
    press(dialog, kFix);
    // reject() is what QDialog calls for the Escape key.
    qobject_cast<QDialog*>(dialog)->reject();
  });
  mfEditFixLayerErrors();
  EXPECT_NEAR(repaired.top - repaired.bottom, 0.2, 1e-9) << "the repair made before Escape stays";
  // The dialog held 0.2, another method and a toggled box when it closed; the stored values must
  // still be those from before it opened.
  EXPECT_EQ(mfLayerRepair().minimumThickness, 0.1);
  EXPECT_EQ(mfLayerRepair().method, 0);
  EXPECT_TRUE(mfLayerRepair().inactivateThinCells);
  EXPECT_EQ(leftThin.ibound, 1) << "nothing inactivated";
}

}  // namespace
