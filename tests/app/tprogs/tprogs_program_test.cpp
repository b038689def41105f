// The T-PROGS menu in the running program: the wizard, GAMEAS run by Compute... with a fake program,
// the single step dialogs, and the menu's enable rules.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStatusBar>
#include <filesystem>
#include <functional>

#include "app/frame/RunningProgramFixture.h"
#include "base/units/Units.h"
#include "core/prefs/ModelExecutables.h"
#include "core/project/ProjectState.h"
#include "data/materials/MaterialList.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/tprogs/TprogsRecord.h"
#include "geom/borehole/tprogs/ui/CDlgMarkovChains.h"
#include "geom/borehole/tprogs/ui/CDlgMarkovOptions.h"
#include "geom/borehole/tprogs/ui/CDlgTprogsModel.h"
#include "geom/borehole/tprogs/ui/CDlgTsimOpts.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/TrueLayers.h"
#include "platform/process/FakeProgram.h"
#include "plots/widget/ui/PlotWidget.h"
#include "support/HufSimulation.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/ControlHints.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

// Command ids of the T-PROGS menu, as taken by command() and run().
enum {
  kNew = 37670,
  kDelete = 37669,
  kOptions = 37672,
  kVertical = 37676,
  kStrike = 37674,
  kDip = 37675,
  kRunTsim = 37673,
};

// Matches the whole text without its & mnemonic, and skips hidden buttons. It returns null when
// there is no such button, so the tests can poll with it: a run counts as ended once "Close" can
// be found.
QAbstractButton* button(QWidget* dialog, const QString& text) {
  for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
    if (b->text().remove('&') == text && b->isVisible()) return b;
  return nullptr;
}

// Clicks OK on the next message box.
void acceptNextMessage() {
  // Has to be called before the action that brings the box up, because a modal box holds that
  // action until it is answered.
  whenModal([](QWidget* box) { button(box, "OK")->click(); });
}

// GAMEAS as the dialog needs it: checks its parameter file, leaves five measured lags of three
// materials and reports success.
const char* kFakeGameas =
    "[ \"$(head -n 1 \"$1\")\" = \"START OF PARAMETERS\" ] || { echo bad parameters; exit 1; }\n"
    "{ echo '0.3 0.3 0.4'; for k in 1 2 3 4 5 6 7 8 9 10 11; do echo header; done\n"
    "  for h in 0.5 1.0 1.5 2.0 2.5; do echo \"$h 0.8 0.1 0.1 0.1 0.8 0.1 0.1 0.1 0.8\"; done; } > datatpz.eas\n"
    "echo ' Number of data: is 120'\n"
    "echo 'Successful Completion'\n";

// MCMOD reads mcmod.par for two materials; TSIM leaves one realization of a 2 x 2 x 2 grid: material 1
// below, 2 above.
const char* kFakeMcmod =
    "[ \"$(head -n 1 mcmod.par)\" = 2 ] || { echo bad parameters; exit 1; }\n"
    "echo 'Successful Completion'\n";
const char* kFakeTsim =
    "[ \"$(sed -n 8p tsim.par)\" = 1 ] || { echo bad parameters; exit 1; }\n"
    "printf '2 2 2\\n1\\n1\\n1\\n1\\n2\\n2\\n2\\n2\\n' > tsim.bgr\n"
    "echo 'Done with simulation'\n"
    "echo 'Successful Completion'\n";
// Writes to the error stream and exits with 1, without ever printing the success line.
const char* kFailingTsim = "echo 'forrtl: severe (24): end-of-file during read' >&2\nexit 1\n";
// The "started" line tells the test that TSIM is up. With exec the sleep takes the place of the
// shell, so killing the process ends the sleep as well instead of leaving it behind.
const char* kEndlessTsim = "echo started\nexec sleep 60\n";

// Runs T-PROGS commands in the real program with shell scripts in place of the executables. A
// modal dialog blocks whoever opened it, so the answers are queued beforehand with whenModal or
// whenReady, and what they see is stored in the test's locals and checked once the dialogs are
// closed.
class TprogsProgramTest : public RunningProgramFixture {
 protected:
  // The program is shut down first. The simulation, the boreholes and the 3D grid live outside the
  // fixture and would otherwise carry over into the next test.
  void TearDown() override {
    RunningProgramFixture::TearDown();
    tpDeleteSimulation();
    bhDeleteAllBoreholes();
    daDelete3DGridData(0);
  }

  // A finished simulation of materials 1 and 2 over a 2 x 2 x 2 grid, with fake MCMOD and TSIM.
  void prepareTsimRun(const std::string& tsimBody) {
    // Two cells over a length of 20 along each axis make every cell 10 wide, deep and high.
    gridcreaterec p;
    p.numCellsX = p.numCellsY = p.numCellsZ = 2;
    p.lengthX = p.lengthY = p.lengthZ = 20.0;
    ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
    tprogsrec& tp = tpGetTprogs();
    // From here the record is filled by hand instead of through the wizard. Stage 5 is also the
    // last completed step that the wizard test finds after Finish.
    tpMakeTempFolder();
    tp.materials = {1, 2};
    tp.background = 2;
    // One chain serves all three directions, since the fake programs don't look at its rates.
    tp.vertical = tp.strike = tp.dip = tpBuildChain(false);
    tp.wizardStage = 5;
    tp.exists = 1;
    SetModelExecutablePath(MODEL_MCMOD, programs.script("mcmod", kFakeMcmod));
    SetModelExecutablePath(MODEL_TSIM, programs.script("tsim", tsimBody));
  }

  // Names the run "Run" in the TSIM options, then acts on the run dialog. The grid is uniform: TSIM
  // runs on its cells, so the background grid's counts stay disabled.
  static void answerTsimOptions(std::function<void(QWidget*)> onRunDialog) {
    // The callback is captured by value, here and in the inner lambda, because both run after this
    // function has returned.
    whenModal([onRunDialog](QWidget* options) {
      auto* dialog = dynamic_cast<CDlgTsimOpts*>(options);
      ASSERT_NE(dialog, nullptr);
      EXPECT_FALSE(dialog->NumX()->isEnabled() || dialog->NumY()->isEnabled() || dialog->NumZ()->isEnabled());
      EXPECT_FALSE(dialog->HufArrays()->isEnabled()) << "no MODFLOW simulation uses HUF";
      dialog->Name()->setText("Run");
      // A fake run can end, and its message box come up over the run dialog, before a poll for the
      // next modal window sees the run dialog: the run dialog is looked for by its kind.
      whenReady([] { return runDialog() != nullptr; }, [onRunDialog] { onRunDialog(runDialog()); },
                "no run dialog came up");
      // Clicked last: the click starts the run, so the watch for the run dialog must already be in
      // place.
      button(options, "OK")->click();
    });
  }

  // Looks through all top level windows rather than at the active one, so the run dialog is found
  // even with a message box above it. Returns null while none is visible.
  static CDlgTprogsModel* runDialog() {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* run = dynamic_cast<CDlgTprogsModel*>(top); run && run->isVisible()) return run;
    return nullptr;
  }

  // The line must match in full, not in part. A widget of another kind counts as not holding it.
  static bool listHolds(QWidget* run, const QString& line) {
    auto* dialog = dynamic_cast<CDlgTprogsModel*>(run);
    return dialog && !dialog->Lines()->findItems(line, Qt::MatchExactly).isEmpty();
  }

  // Three boreholes through materials 1, 2 and 3.
  static void addBoreholes() {
    // The boreholes stand at x 0, 10 and 20. Just the second contact differs between them, at z
    // 24, 23 and 22; the others are at 30, 15, 12 and 0 in all three.
    for (int k = 0; k < 3; ++k) {
      boreholerec* b = nullptr;
      bhNewBorehole(bhGetBoreholeList(), b, true, nullptr, nullptr, false);
      const double x = 10.0 * k;
      bhAddContact(b, x, 0, 30, 1, 1, 0);
      bhAddContact(b, x, 0, 24 - k, 2, 2, 0);
      bhAddContact(b, x, 0, 15, 3, 3, 0);
      bhAddContact(b, x, 0, 12, 1, 1, 0);
      bhAddContact(b, x, 0, 0, 2, 2, 0);
      // Comes after the last contact, since the borehole's ends follow from its contacts.
      bhSetEndPoints(b);
    }
  }

  // Runs the command once it is enabled and the program takes commands: one that comes while the
  // module thread is busy is dropped.
  void run(int id) {
    ASSERT_TRUE(processUntil([&] { return command(id)->isEnabled() && (wnWaitFlags() & WN_WAIT_COMMANDS); }));
    triggerWhenAccepted(id);
  }

  // Holds the fake executables. As a member it lasts as long as the test that runs them.
  FakeProgramFolder programs;
};

}  // namespace

TEST_F(TprogsProgramTest, NewSimulationWalksTheWizardAndComputeShowsMeasuredPoints) {
  start({"zelt"});
  addBoreholes();
  // The path must be set before the wizard opens, as Compute... is clicked from inside it.
  SetModelExecutablePath(MODEL_GAMEAS, programs.script("gameas", kFakeGameas));
  ASSERT_TRUE(processUntil([this] { return command(kNew)->isEnabled(); }));

  QStringList titles;
  // Filled in by the nested callbacks below and checked after the wizard has closed.
  std::size_t measuredPoints = 0, modelPoints = 0;
  QString runTitle;
  QStringList unitsShown;
  bool verticalHelp = false, runHelp = false;
  // No 3D grid: the warning, then Options, Vertical, Strike, Back to Vertical, Strike and Dip.
  whenModal([&](QWidget* box) {
    // The nesting follows the pages: each callback queues the answer to the next dialog and then
    // clicks the button that opens it. With the click first, the new dialog would have nothing to
    // answer it.
    whenModal([&](QWidget* options) {
      titles << options->windowTitle();
      whenModal([&](QWidget* vertical) {
        titles << vertical->windowTitle();
        auto* chains = dynamic_cast<CDlgMarkovChains*>(vertical);
        for (int id : {2487, 2488}) {
          auto* label = qobject_cast<QLabel*>(kitDialogItem(vertical, id));
          // A missing label adds an empty text, so the comparison at the end fails instead of the
          // test crashing here.
          unitsShown << (label ? label->text() : QString());
        }
        verticalHelp = button(vertical, "Help...") != nullptr;
        whenModal([&](QWidget* run) {
          runTitle = run->windowTitle();
          runHelp = button(run, "Help...") != nullptr;
          // The button appears once GAMEAS has ended, so it is polled for and not clicked straight
          // away.
          whenReady([run] { return button(run, "Close") != nullptr; }, [run] { button(run, "Close")->click(); },
                    "GAMEAS did not end");
        });
        // Returns after the run dialog has been closed, which is why the plot can be read on the
        // next lines.
        button(vertical, "Compute...")->click();
        const EPlotChart& plot = *chains->Plot(10)->Chart();
        ASSERT_EQ(plot.series.size(), 2u);
        // The first series holds the measured points and the second the model curve.
        measuredPoints = plot.series[0].x.size();
        modelPoints = plot.series[1].x.size();
        whenModal([&](QWidget* strike) {
          titles << strike->windowTitle();
          whenModal([&](QWidget* again) {
            titles << again->windowTitle();
            // The second visit to Strike records no title, so six pages are passed but five titles
            // are expected.
            whenModal([&](QWidget* strike2) {
              whenModal([&](QWidget* dip) {
                titles << dip->windowTitle();
                button(dip, "Finish")->click();
              });
              button(strike2, "Next >")->click();
            });
            button(again, "Next >")->click();
          });
          button(strike, "< Back")->click();
        });
        button(vertical, "Next >")->click();
      });
      button(options, "Next >")->click();
    });
    button(box, "OK")->click();
  });
  run(kNew);
  // The wizard is over when no modal window is left; the captured values are complete from then
  // on.
  ASSERT_TRUE(processUntil([] { return QApplication::activeModalWidget() == nullptr; }));

  EXPECT_EQ(titles, (QStringList{"T-PROGS Options", "Vertical (Z) Markov Chains", "Strike (X) Markov Chains",
                                 "Vertical (Z) Markov Chains", "Dip (Y) Markov Chains"}));
  EXPECT_EQ(runTitle, "TPROGS");
  std::string units;
  // The expected label comes from the program's own units, so the test doesn't depend on which
  // units are set.
  gnGetUnitsLabel(20000, units);
  EXPECT_EQ(unitsShown, QStringList(2, QString::fromStdString(units))) << "the lag fields' length units";
  EXPECT_TRUE(verticalHelp);
  EXPECT_TRUE(runHelp);
  EXPECT_EQ(measuredPoints, 5u) << "the measured points beside the model curve";
  EXPECT_GT(modelPoints, 0u);
  const tprogsrec& tp = tpGetTprogs();
  EXPECT_TRUE(tpIsSimulationDefined());
  EXPECT_EQ(tpGetLastCompletedStep(), 5);
  // Nobody ticked a material: these three come from the boreholes' contacts.
  EXPECT_EQ(tp.materials, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(tp.vertical.measuredLags.size(), 5u);
  EXPECT_TRUE(tp.strike.initialised && tp.dip.initialised);
}

TEST_F(TprogsProgramTest, TheMenuFollowsTheSimulationAndEachStepOpensAlone) {
  start({"zelt"});
  addBoreholes();
  // Every command of the menu except New, which alone is enabled without a simulation.
  const int steps[] = {kDelete, kOptions, kVertical, kStrike, kDip, kRunTsim};
  ASSERT_TRUE(processUntil([this] { return command(kNew)->isEnabled(); }));
  for (int id : steps) EXPECT_FALSE(command(id)->isEnabled()) << id;

  // A simulation read from a project: no wizard stage, yet every step opens.
  tprogsrec& tp = tpGetTprogs();
  tp.materials = {1, 2, 3};
  tp.background = 3;
  tp.exists = 1;
  tp.vertical = tp.strike = tp.dip = tpBuildChain(false);
  // Vertical is the one chain marked here; strike and dip keep the flag tpBuildChain gave them.
  tp.vertical.initialised = 1;
  // The record was changed behind the menu's back, so the test polls until the commands have
  // caught up.
  ASSERT_TRUE(processUntil([&] {
    for (int id : steps)
      if (!command(id)->isEnabled()) return false;
    return true;
  }));

  // Strike alone: a maximum lag of 50 makes the spacing 0.5; Cancel keeps the record.
  const markovchainrec before = tp.strike;
  QString title;
  double spacing = 0.0;
  whenModal([&](QWidget* dialog) {
    auto* chains = dynamic_cast<CDlgMarkovChains*>(dialog);
    title = dialog->windowTitle();
    // Calls the handler as the edit field would. The spacing is a hundredth of the maximum lag: 50
    // / 100 = 0.5.
    chains->OnMaxLagChange(50.0);
    // Read from the dialog's own chain. The simulation's record must not see this value, because
    // Cancel follows.
    spacing = chains->Chain().lagSpacing;
    button(dialog, "Cancel")->click();
  });
  run(kStrike);
  ASSERT_TRUE(processUntil([] { return QApplication::activeModalWidget() == nullptr; }));
  EXPECT_EQ(title, "Strike (X) Markov Chains");
  EXPECT_EQ(spacing, 0.5);
  EXPECT_EQ(tp.strike.lagSpacing, before.lagSpacing);
  EXPECT_EQ(tp.strike.initialised, before.initialised);

  // Vertical alone: a lens length of 0.1 becomes 0.25 and its rate -4.
  double lens = 0.0, rate = 0.0;
  whenModal([&](QWidget* dialog) {
    auto* chains = dynamic_cast<CDlgMarkovChains*>(dialog);
    CSpreadSheetZELT* grid = chains->ProportionGrid();
    chains->OnModeChosen(TP_MODE_EMBEDDED_TPS);
    // Setting the text alone changes nothing but the cell. The GRID_END_EDIT call below plays the
    // end of the user's edit and has the value checked.
    grid->SetItemText(1, 2, "0.1");
    // The handler shows its message before it returns, so the answer is queued ahead of the call.
    acceptNextMessage();
    chains->OnGridNotify(grid, GRID_END_EDIT, 1, 2);
    lens = std::stod(grid->GetItemText(1, 2));
    // The diagonal rate is minus one over the lens length, so the corrected 0.25 gives -1 / 0.25 =
    // -4, where the refused 0.1 would have given -10.
    rate = chains->Chain().transitionRates[0][0];
    button(dialog, "OK")->click();
  });
  run(kVertical);
  ASSERT_TRUE(processUntil([] { return QApplication::activeModalWidget() == nullptr; }));
  EXPECT_EQ(lens, 0.25);
  EXPECT_EQ(rate, -4.0);
  // OK, unlike Cancel above, carries the dialog's chain into the simulation.
  EXPECT_EQ(tp.vertical.lensLengths[0], 0.25);

  // Delete Simulation closes every step again.
  run(kDelete);
  // The simulation is gone as soon as the command has run; the menu follows a little later and is
  // polled for.
  EXPECT_FALSE(tpIsSimulationDefined());
  ASSERT_TRUE(processUntil([&] {
    for (int id : steps)
      if (command(id)->isEnabled()) return false;
    return true;
  }));
}

// OK and Cancel of the options and of the chains are the kit's buttons: the mouse over one of them
// puts its hint into the status bar.
TEST_F(TprogsProgramTest, TheOptionsAndChainsButtonsShowTheirHints) {
  start({"zelt"});
  tpGetTprogs().exists = 1;
  CDlgMarkovOptions options(app->frame());
  CDlgMarkovChains chains(app->frame());
  QStatusBar* status = app->frame()->statusBar();
  // The dialogs are shown without being modal, so the test goes on and can send them events
  // itself.
  for (CDialogZELT* dialog : {static_cast<CDialogZELT*>(&options), static_cast<CDialogZELT*>(&chains)}) {
    SCOPED_TRACE(dialog->metaObject()->className());
    dialog->show();
    ASSERT_TRUE(processUntil([dialog] { return dialog->isVisible(); }));
    for (int id : {IDC_KIT_OK, IDC_KIT_CANCEL}) {
      QWidget* button = kitDialogItem(dialog, id);
      ASSERT_NE(button, nullptr) << id;
      // Cleared for each button, so that a hint left by the one before cannot pass for this one's.
      status->clearMessage();
      const QPoint at(2, 2);
      QMouseEvent move(QEvent::MouseMove, at, button->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
      // sendEvent delivers the move before it returns, so the status bar can be read on the next
      // line.
      QApplication::sendEvent(button, &move);
      EXPECT_FALSE(status->currentMessage().isEmpty()) << id;
    }
    dialog->hide();
  }
}

TEST_F(TprogsProgramTest, TheOptionsRefuseASixthMaterial) {
  start({"zelt"});
  // The sheet needs a row for each material: with the heading in row 0 and six materials it has at
  // least 7 rows.
  for (int id = 1; id <= 6; ++id) mlEnsureMaterial(id);
  tprogsrec& tp = tpGetTprogs();
  tp.exists = 1;
  bool sixth = true;
  int ticked = 0;
  whenModal([&](QWidget* dialog) {
    auto* options = dynamic_cast<CDlgMarkovOptions*>(dialog);
    const int rows = options->Grid()->GetRowCount();
    ASSERT_GE(rows, 7);
    // SetCheck ticks the box without notifying the dialog. Just the sixth tick is followed by a
    // notification, so the refusal is tested once.
    for (int row = 1; row <= 5; ++row) options->SetCheck(row, 1, true);
    options->SetCheck(6, 1, true);
    // The refusal comes up as a message box inside OnGridNotify, so its answer is queued first.
    acceptNextMessage();
    options->OnGridNotify(options->Grid(), GRID_CELL_CHANGED, 6, 1);
    sixth = options->IsChecked(6, 1);
    // A ticked row adds 1. Five ticks in the end show that the refusal removed the sixth and left
    // the others alone.
    for (int row = 1; row < rows; ++row) ticked += options->IsChecked(row, 1);
    button(dialog, "Cancel")->click();
  });
  run(kOptions);
  ASSERT_TRUE(processUntil([] { return QApplication::activeModalWidget() == nullptr; }));
  EXPECT_FALSE(sixth);
  EXPECT_EQ(ticked, 5);
  EXPECT_TRUE(tp.materials.empty()) << "Cancel leaves the simulation as it was";
}

TEST_F(TprogsProgramTest, RunTsimMakesTheRealizationsMaterialSets) {
  start({"zelt"});
  prepareTsimRun(kFakeTsim);
  QString title;
  answerTsimOptions([&title](QWidget* run) {
    title = run->windowTitle();
    whenReady([run] { return button(run, "Close") != nullptr; }, [run] { button(run, "Close")->click(); },
              "MCMOD and TSIM did not end");
  });
  run(kRunTsim);
  ETreeItem* simulation = nullptr;
  // The folder doesn't exist until the results have been read, so null is a normal answer here.
  // Waiting also for the last dialog to close keeps the checks from running under an open window.
  ASSERT_TRUE(processUntil([&] {
    const ETreeItem* folder = ptGet3DGridMatFolder();
    simulation = folder ? ptFindDescendantByName(folder, "Run") : nullptr;
    return simulation && QApplication::activeModalWidget() == nullptr;
  }));
  EXPECT_EQ(title, "TPROGS");
  const ETreeItem* set = ptGetFirstChildItem(simulation);
  ASSERT_NE(set, nullptr);
  // A set is named after the run, with its number added.
  EXPECT_EQ(set->GetName(), "Run 1");
  EXPECT_TRUE(gd3DGridDisp.faces.IsOn()) << "the sets are shown with filled cells";
  EXPECT_TRUE(tpGetTprogs().runOk);
  EXPECT_FALSE(std::filesystem::exists(tpGetTprogs().tempFolder + "tsim.par")) << "the run folder is emptied";
}

TEST_F(TprogsProgramTest, RunTsimWithHufArraysMakesTheHufSetsOfARun) {
  start({"zelt"});
  prepareTsimRun(kFakeTsim);
  // The order matters: prepareTsimRun has built the 3D grid, the simulation is made on it, and
  // then it is switched to HUF, which is what enables the HUF choice in the TSIM options.
  ASSERT_TRUE(mfNewSimulation());
  switchSimulationToHuf();
  tlSetLayerElevationsFromEdges(ge3DGrid().edgesZ, ge3DGrid().originZ);
  // answerTsimOptions cannot be used here, because it expects the HUF choice and the background
  // grid's counts to be disabled.
  whenModal([](QWidget* options) {
    auto* dialog = dynamic_cast<CDlgTsimOpts*>(options);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->HufArrays()->isEnabled());
    // Clicked like a user would, before the layer count is typed, as the counts matter for HUF
    // arrays.
    dialog->HufArrays()->click();
    // TSIM's two layers of HUF arrays over the grid's 20 of height.
    dialog->NumZ()->setText("2");
    dialog->Name()->setText("Run");
    whenReady([] { return runDialog() && button(runDialog(), "Close"); }, [] { button(runDialog(), "Close")->click(); },
              "MCMOD and TSIM did not end");
    button(options, "OK")->click();
  });
  run(kRunTsim);
  ETreeItem* simulation = nullptr;
  ASSERT_TRUE(processUntil([&] {
    const ETreeItem* folder = ptGetHufDataFolder();
    simulation = folder ? ptFindDescendantByName(folder, "Run") : nullptr;
    return simulation && QApplication::activeModalWidget() == nullptr;
  }));
  ASSERT_NE(ptGetFirstChildItem(simulation), nullptr);
  EXPECT_EQ(ptGetFirstChildItem(simulation)->GetName(), "Run 1");
  // The upper layer is material 2, the lower material 1: a unit each, the upper one first.
  ASSERT_EQ(mfGetHUFData()->units.size(), 2u);
  EXPECT_EQ(mfGetHUFData()->units[0].materialId, 2);
  // One value for each of the 2 x 2 columns: a height of 20 over two layers makes each unit 10
  // thick.
  EXPECT_EQ(mfGetHUFData()->units[0].arrays[kHufThickness].values, std::vector<double>(4, 10.0));
  // HUF sets leave the filled cells off, where the material sets of the test above turn them on.
  EXPECT_FALSE(gd3DGridDisp.faces.IsOn());
  // Confirms that the run stored the HUF choice, so that the 0 checked below is a real change.
  ASSERT_EQ(tpGetTprogs().tsimOption, 1);
  setProjectModifiedFlags(~0u, 0);  // no save question
  mfOnDeleteSimulation(false);
  EXPECT_EQ(tpGetTprogs().tsimOption, 0) << "without a simulation TSIM makes material sets again";
}

// Every way a MODFLOW simulation goes puts the TSIM output back to material sets; clearing the slot
// before a first simulation is made keeps the choice read with the T-PROGS data.
TEST_F(TprogsProgramTest, TheHufChoiceGoesWithTheModflowSimulation) {
  start({"zelt"});
  // simulationBefore tells whether a MODFLOW simulation is made before act runs, and
  // tsimOutputAfter is the option expected afterwards: 0 for material sets, 1 for HUF arrays.
  const struct {
    const char* name;
    bool simulationBefore;
    std::function<void()> act;
    int tsimOutputAfter;
  } cases[] = {
      {"Delete Simulation", true, [] { mfOnDeleteSimulation(false); }, 0},
      {"deleting the 3D grid", true, [] { daDelete3DGridData(0); }, 0},
      {"a new simulation over the old", true,
       [] {
         // Replacing a simulation asks first. The question comes up inside mfNewSimulation, so OK
         // is queued before the call.
         whenModal([](QWidget* question) { button(question, "OK")->click(); });
         ASSERT_TRUE(mfNewSimulation());
       },
       0},
      {"a first simulation", false, [] { ASSERT_TRUE(mfNewSimulation()); }, 1},
  };
  // Each case builds its own grid and removes it again, because one of them deletes the grid
  // itself.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gridcreaterec p;
    p.numCellsX = p.numCellsY = p.numCellsZ = 2;
    p.lengthX = p.lengthY = p.lengthZ = 20.0;
    ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
    if (c.simulationBefore) {
      ASSERT_TRUE(mfNewSimulation());
    }
    // Set after the earlier simulation has been made and right before act, so that a change can
    // come from act alone.
    tpGetTprogs().tsimOption = 1;
    setProjectModifiedFlags(~0u, 0);  // no save question
    c.act();
    EXPECT_EQ(tpGetTprogs().tsimOption, c.tsimOutputAfter);
    // Some cases end with a simulation and some without, hence the check. It is removed before the
    // grid it was made on.
    if (mfSimulation()) mfDeleteSimulation(false);
    daDelete3DGridData(0);
  }
}

TEST_F(TprogsProgramTest, AFailingTsimAfterMcmodReportsItAndReadsNothing) {
  start({"zelt"});
  prepareTsimRun(kFailingTsim);
  QString message;
  // Two independent watches: one answers the message, the other closes the run dialog when its
  // Close button appears. Neither depends on when the other is first polled.
  answerTsimOptions([&message](QWidget* run) {
    // The message may be up already: it is looked for, not waited for as the next modal window.
    whenReady([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
              [&message] {
                QWidget* box = QApplication::activeModalWidget();
                // The text is copied before the click, since the box may be gone afterwards.
                message = qobject_cast<QMessageBox*>(box)->text();
                button(box, "OK")->click();
              },
              "no message came up");
    whenReady([run] { return button(run, "Close") != nullptr; }, [run] { button(run, "Close")->click(); },
              "TSIM did not end");
  });
  run(kRunTsim);
  ASSERT_TRUE(processUntil([] { return QApplication::activeModalWidget() == nullptr && !tpGetTprogs().runOk; }));
  EXPECT_EQ(message, "Unsuccessful TSIM run");
  // The folder for material sets is made along with the first set, so null means that no result
  // was read.
  EXPECT_EQ(ptGet3DGridMatFolder(), nullptr);
}

TEST_F(TprogsProgramTest, AbortDuringTsimKillsItAndReadsNothing) {
  start({"zelt"});
  prepareTsimRun(kEndlessTsim);
  // Set when the run dialog is closed after the abort. Without it the wait below could end in a
  // moment when no dialog is open yet.
  bool closeShown = false;
  answerTsimOptions([&closeShown](QWidget* run) {
    // The fake MCMOD never prints "started", so this line proves that TSIM is the program running
    // when Abort is clicked.
    whenReady([run] { return listHolds(run, "started"); }, [run] { button(run, "Abort")->click(); },
              "TSIM did not start");
    whenReady([run] { return button(run, "Close") != nullptr; },
              [run, &closeShown] {
                closeShown = true;
                button(run, "Close")->click();
              },
              "Abort did not end TSIM");
  });
  run(kRunTsim);
  ASSERT_TRUE(processUntil([&] { return closeShown && QApplication::activeModalWidget() == nullptr; }));
  EXPECT_FALSE(tpGetTprogs().runOk);
  EXPECT_EQ(ptGet3DGridMatFolder(), nullptr);
}
