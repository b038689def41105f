// MODFLOW > Run MODFLOW in the running program: the launcher opens the run dialog on the simulation's
// name file. Fake simulators show the plot, the progress bar, the pause answer, a failed run and
// Abort; the real MODFLOW-2000 runs a small model whose heads reach the grid on Close. A modified
// project is saved first, so the run reads the package set of the boundary conditions just made.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ModflowProgramFixture.h"
#include "core/prefs/ModelExecutables.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionQueries.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "models/modflow/simulation/ui/CDlgMfWrapper.h"
#include "platform/process/FakeProgram.h"
#include "plots/widget/ui/PlotWidget.h"
#include "support/DrawnMarks.h"
#include "support/Simulators.h"
#include "support/SmallModflowModel.h"
#include "wingui/dialogs/ui/DlgYesNoCancel.h"

namespace {

constexpr int kRunModflow = 37493, kModflowRunProgramGlobalOptions = 37479, kFileSaveAs = 37451;
// Items of the packages dialog: the button that opens it from the options and the boxes switched
// on by the boundary-condition tests.
enum { kPackagesButton = 1839, kRiverBox = 21, kWellBox = 23, kSpecHeadBox = 55 };
// Boundary-condition types as AddBcCells and SetBcUseLast take them.
enum { kRiver = 0, kWell = 3, kSpecHead = 5 };
// Items of the run dialog. The last is one button with two uses: it aborts while the simulator
// runs and closes the dialog once the run has ended.
enum { kStatus = 2178, kProgress = 2320, kLines = 2268, kReadSolution = 2246, kAbortClose = 2269 };

// A test writes a fake simulator into the programs folder or takes the real one, builds a
// simulation run by it, and passes runModflow a lambda that watches the run dialog. The static
// helpers read that dialog's list, status, buttons and plot.
class ModflowRunProgramTest : public ModflowProgramFixture {
 protected:
  void SetUp() override {
    ModflowProgramFixture::SetUp();
    // The executable path and the wrapper choice are settings shared by the whole process. They
    // are kept here and put back in TearDown, so that a fake simulator does not stay set for later
    // tests.
    savedExecutable = GetModelExecutablePath(MODEL_MODFLOW);
    savedWrapper = modelExecutables().useModelWrapper;
  }
  void TearDown() override {
    SetModelExecutablePath(MODEL_MODFLOW, savedExecutable);
    modelExecutables().useModelWrapper = savedWrapper;
    ModflowProgramFixture::TearDown();
  }

  // A simulation on the grid, run by the program at path.
  void newSimulationRunBy(const TestGridSize& size, const std::string& program) {
    start({"zelt"});
    ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu(size));
    // Set after the program has started and the simulation exists, so nothing done on starting can
    // replace the path.
    SetModelExecutablePath(MODEL_MODFLOW, program);
    // With the wrapper on, the run goes through the run dialog that the tests look for.
    modelExecutables().useModelWrapper = 1;
  }
  // A simulation on the grid whose files are folder/site.*, run by the program at path, in a project
  // with nothing to save.
  void newRunnableSimulation(const TestGridSize& size, const std::string& folder, const std::string& program) {
    ASSERT_NO_FATAL_FAILURE(newSimulationRunBy(size, program));
    // The folder is joined to the name as it stands, so it has to end in a separator: "/tmp/x/"
    // gives "/tmp/x/site".
    mfSimulation()->name = folder + "site";
    // The grid built for it counts as a change, which the run would ask to save.
    setProjectModifiedFlags(PM_ALL, 0);
  }
  // The small model without stress packages, on BCF and the GMG solver, run by the program at path.
  void newSmallGmgSimulationRunBy(const std::string& program) {
    ASSERT_NO_FATAL_FAILURE(newRunnableSimulation(
        {kSmallModelColumns, kSmallModelRows, kSmallModelLayers, 100.0, 100.0, 20.0}, programs.folder(), program));
    EMfSimulation& simulation = *mfSimulation();
    // With both LPF and HUF off, the flow package left is BCF.
    simulation.usesLpf = simulation.usesHuf = false;
    mfbasicrec& basic = *mfPackages().basic;
    const mfiunitslots& slot = mfIunitSlots();
    // A unit of zero takes a package out of the run, so files for these packages are not called
    // for.
    for (int package : {slot.wel1, slot.drn1, slot.riv1, slot.evt1, slot.ghb1, slot.rch1, slot.hfb1, slot.str1,
                        slot.chd1, slot.mnw1, slot.lak3})
      basic.iunit[package] = 0;
    basic.iunit[slot.slvr] = 3;  // GMG
  }
  // MODFLOW > Global Options, its "Packages..." with the package boxes of the ids checked, both OK.
  void switchPackagesOn(std::initializer_list<int> boxes) {
    QAction* item = enabledModflowItem(kModflowRunProgramGlobalOptions);
    ASSERT_TRUE(item);
    bool acted = false;
    // The handlers are nested in the order the dialogs open: the one for the packages is set
    // inside the one for the options, just before the button that opens it is clicked.
    whenModal([&](QWidget* options) {
      whenModal([&](QWidget* packages) {
        for (int id : boxes) {
          auto* box = qobject_cast<QAbstractButton*>(kitDialogItem(packages, id));
          EXPECT_TRUE(box) << id;
          // Setting the state, unlike a click, leaves a box on if it was on already.
          if (box) box->setChecked(true);
        }
        static_cast<QDialog*>(packages)->accept();
      });
      qobject_cast<QAbstractButton*>(kitDialogItem(options, kPackagesButton))->click();
      static_cast<QDialog*>(options)->accept();
      acted = true;
    });
    item->trigger();
    // Besides the dialogs being closed, the program must accept commands again, or a menu item
    // triggered next could come too early.
    ASSERT_TRUE(processUntil([&] { return acted && !QApplication::activeModalWidget() && commandsAccepted(); }));
  }

  // Run MODFLOW from the menu; act works on the run dialog, which is cancelled afterwards if still open.
  // A modified project is first asked about: the question is answered Yes and the Save As dialog
  // accepted, the question's text going to question.
  void runModflow(const std::function<void(CDlgMfWrapper&)>& act, QString* question = nullptr) {
    QAction* item = enabledModflowItem(kRunModflow);
    ASSERT_TRUE(item);
    bool acted = false;
    // The step on the run dialog is kept in a lambda because it is set at one of two moments: at
    // once for a saved project, or after the save question and the Save As dialog for a modified
    // one.
    const auto onRunDialog = [&] {
      whenModal([&](QWidget* w) {
        auto* dialog = dynamic_cast<CDlgMfWrapper*>(w);
        EXPECT_TRUE(dialog) << "not the run dialog";
        if (dialog) act(*dialog);
        // A failed assertion makes act return early with the dialog still open. Rejecting it ends
        // the modal loop, so the test can report the failure and finish.
        if (w->isVisible()) qobject_cast<QDialog*>(w)->reject();
        acted = true;
      });
    };
    // Passing a question pointer says that the project is modified. The windows then come in the
    // order question, Save As, run dialog, and each handler is set just before the step that
    // brings up its window.
    if (question)
      whenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        EXPECT_TRUE(box && box->button(QMessageBox::Yes)) << "not the save question";
        // Some other window is dismissed without an answer; no run dialog handler is set then,
        // acted stays false and the wait below fails.
        if (!box || !box->button(QMessageBox::Yes)) return qobject_cast<QDialog*>(w)->reject();
        *question = box->text();
        whenModal([&](QWidget* saveAs) {
          // Has to come before the accept, since the run dialog follows the save.
          onRunDialog();
          static_cast<QDialog*>(saveAs)->accept();
        });
        box->button(QMessageBox::Yes)->click();
      });
    else
      onRunDialog();
    item->trigger();
    // A real simulator may be running behind this wait, hence a limit of a minute.
    ASSERT_TRUE(processUntil([&] { return acted && !QApplication::activeModalWidget() && commandsAccepted(); },
                             std::chrono::seconds(60)));
  }

  // Leaves the program as a user quits it: what it held goes with it.
  void quit() {
    ASSERT_TRUE(processUntil([] { return commandsAccepted(); }));
    // With nothing marked as modified, leaving has nothing to ask about.
    setProjectModifiedFlags(PM_ALL, 0);
    // The simulation, its cell data and the grid are reached through global accessors. They are
    // dropped before the stop, so that what a test finds after the next start was brought back by
    // the project file.
    mfDeleteSimulation(true);
    mfModelData().reset();
    daDelete3DGridData(0);
    stop();
  }

  // Gives an empty list when the item is not a list widget, so callers that take the last line
  // rely on the list being there and filled.
  static QStringList lines(QWidget& dialog) {
    QStringList texts;
    auto* list = qobject_cast<QListWidget*>(kitDialogItem(&dialog, kLines));
    for (int i = 0; list && i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
  }
  static QString status(QWidget& dialog) { return qobject_cast<QLabel*>(kitDialogItem(&dialog, kStatus))->text(); }
  static QAbstractButton* button(QWidget& dialog, int id) {
    return qobject_cast<QAbstractButton*>(kitDialogItem(&dialog, id));
  }
  // Returns the first plot among the nested children, or null if the dialog has none; the tests
  // assert it before use.
  static CPlotWidget* chartOf(QWidget& dialog) {
    for (QWidget* w : dialog.findChildren<QWidget*>())
      if (auto* chart = dynamic_cast<CPlotWidget*>(w)) return chart;
    return nullptr;
  }
  // The button's text is the sign that the run is over, whether it finished, failed or was
  // aborted.
  static bool ended(QWidget& dialog) { return button(dialog, kAbortClose)->text() == "Close"; }

  // Holds the scripts, and for most tests the model's files as well. The scripts use relative
  // names, so files put here are found by a simulator running in the same folder.
  FakeProgramFolder programs;
  std::string savedExecutable;
  int savedWrapper = 0;
};

TEST_F(ModflowRunProgramTest, ATransientFakeRunPlotsStepsAnswersThePauseAndEndsInError) {
  // The simulator waits for "go" after its first line, so that the bar can be seen before the end.
  const std::string fake = programs.script(
      "mf2k",
      "[ \"$1\" = site.mfn ] || echo \"not the name file: $1\"\n"
      "echo 'MODELDATA 3 0.25 2 5'\n"
      "while [ ! -e go ]; do sleep 0.05; done\n"
      "echo 'Press Enter to continue'\n"
      "read answer\n"
      "echo 'after the pause'\n"
      "echo ' Solution terminated without converging'\n");
  // Laid out beforehand as the simulator's error file; its two lines are expected in the dialog's
  // list once the run has ended.
  programs.file("mf2kerr.p00", "first error line\nsecond error line\n");
  ASSERT_NO_FATAL_FAILURE(newRunnableSimulation({4, 3, 1, 40.0, 30.0, 10.0}, programs.folder(), fake));
  // A transient run is what gives the dialog a progress bar; a steady one hides it.
  mfSimulation()->steadyState = 0;
  mfSetNumStressPeriods(2);
  // The same record serves both periods with just the step count changed, 3 steps and then 5,
  // which makes 8 in all.
  mfstressperiodrec period;
  period.numTimeSteps = 3;
  mfSetStressPeriod(0, kCallerInitialisation, period);
  period.numTimeSteps = 5;
  mfSetStressPeriod(1, kCallerInitialisation, period);

  runModflow([&](CDlgMfWrapper& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "MODFLOW-2000");
    auto* bar = qobject_cast<QProgressBar*>(kitDialogItem(&dialog, kProgress));
    // The simulator's line ends in 2 5, period 2 and step 5. The 3 steps of the first period and
    // the 4 before the current step are done, so the bar stands at 7 of 8.
    ASSERT_TRUE(processUntil([&] { return bar->value() == 3 + 4; })) << bar->value();
    EXPECT_EQ(bar->maximum(), 8);
    CPlotWidget* chart = chartOf(dialog);
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->Data().title, "Error vs. Iteration");
    ASSERT_FALSE(chart->Data().series.empty());
    // In this transient run the point is drawn at 0, although the line's first number is 3; its
    // second number, 0.25, is the error.
    EXPECT_EQ(chart->Data().series[0].x, std::vector<double>{0.0});
    EXPECT_EQ(chart->Data().series[0].y, std::vector<double>{0.25});
    // Creating the file lets the waiting script go on. What has to be seen in mid-run is therefore
    // checked above this step.
    programs.file("go");
    ASSERT_TRUE(processUntil([&] { return ended(dialog); }));
    const QStringList shown = lines(dialog);
    EXPECT_TRUE(shown.contains("Executable started"));
    // The script blocks on its read until it gets a line, so this text can appear only if the
    // dialog answered the prompt.
    EXPECT_TRUE(shown.contains("after the pause")) << "the pause was answered";
    // The prompt and the MODELDATA line are messages to the dialog: they are acted on and kept out
    // of the list.
    EXPECT_FALSE(shown.contains("Press Enter to continue"));
    EXPECT_FALSE(shown.contains("MODELDATA 3 0.25 2 5"));
    EXPECT_TRUE(shown.contains("first error line") && shown.contains("second error line"));
    EXPECT_EQ(shown.last(), "MODFLOW 2000 finished.");
    // The script prints this complaint when its argument is not site.mfn, so its absence shows
    // that the name file was passed.
    for (const QString& line : shown) EXPECT_FALSE(line.startsWith("not the name file")) << line.toStdString();
    EXPECT_EQ(status(dialog), "Error");
    EXPECT_FALSE(qobject_cast<QCheckBox*>(kitDialogItem(&dialog, kReadSolution))->isChecked());
    // The bar goes from 7 to full at the end, even though the run failed.
    EXPECT_EQ(bar->value(), 8);
    button(dialog, kAbortClose)->click();
  });
}

TEST_F(ModflowRunProgramTest, AbortEndsARunningSimulatorAsAborted) {
  // exec replaces the shell with sleep, so the process that the dialog stops is the sleeping one
  // itself and no child is left behind.
  const std::string fake = programs.script("mf2k", "echo running\nexec sleep 60\n");
  ASSERT_NO_FATAL_FAILURE(newRunnableSimulation({3, 3, 1, 30.0, 30.0, 10.0}, programs.folder(), fake));
  runModflow([&](CDlgMfWrapper& dialog) {
    EXPECT_TRUE(kitDialogItem(&dialog, kProgress)->isHidden()) << "a steady run has no bar";
    // Waits for output first, so that the abort meets a simulator that has really started.
    ASSERT_TRUE(processUntil([&] { return lines(dialog).contains("running"); }));
    EXPECT_EQ(status(dialog), "Running MODFLOW-2000...");
    // The first click stops the simulator and leaves the dialog open with its button reading
    // "Close"; the click at the end closes it.
    button(dialog, kAbortClose)->click();
    ASSERT_TRUE(processUntil([&] { return status(dialog) == "Aborted"; }));
    EXPECT_TRUE(ended(dialog));
    EXPECT_FALSE(qobject_cast<QCheckBox*>(kitDialogItem(&dialog, kReadSolution))->isChecked());
    button(dialog, kAbortClose)->click();
  });
}

// The simulators that broke the run dialog: killed by a signal, not executable, or printing 400 KB of
// binary output and no normal end. Each run ends "Error", says why, and leaves "Read solution" clear.
TEST_F(ModflowRunProgramTest, ABadSimulatorEndsInErrorAndSaysWhy) {
  // Each simulator is paired with the last line expected in the list, as that is where the reason
  // for the failure is given.
  const struct {
    const char* simulator;
    const char* lastLine;
  } cases[] = {
      {"sim-segv.sh", "MODFLOW 2000 was ended by signal 11."},
      {"sim-notexec.sh", "MODFLOW 2000 could not be started."},
      {"sim-garbage.sh", "MODFLOW 2000 ended without its normal termination."},
  };
  const std::string simulators = std::string(ZELT_TEST_DATA) + "/bad-inputs/simulators/";
  // Just the folder is given as the program for now; the loop sets the full path of a simulator
  // before each run.
  ASSERT_NO_FATAL_FAILURE(newRunnableSimulation({3, 3, 1, 30.0, 30.0, 10.0}, programs.folder(), simulators));
  for (const auto& c : cases) {
    SetModelExecutablePath(MODEL_MODFLOW, simulators + c.simulator);
    setProjectModifiedFlags(PM_ALL, 0);  // a closed run marks the simulation modified
    runModflow([&](CDlgMfWrapper& dialog) {
      // Waits on the end of the run and not on the status, so an unexpected status is reported by
      // the checks that follow together with the simulator's name.
      ASSERT_TRUE(processUntil([&] { return ended(dialog); }, std::chrono::seconds(60))) << c.simulator;
      EXPECT_EQ(status(dialog), "Error") << c.simulator;
      EXPECT_FALSE(qobject_cast<QCheckBox*>(kitDialogItem(&dialog, kReadSolution))->isChecked()) << c.simulator;
      EXPECT_EQ(lines(dialog).last(), c.lastLine) << c.simulator;
      button(dialog, kAbortClose)->click();
    });
  }
}

TEST_F(ModflowRunProgramTest, AbortAnswersWithinASecondWhateverTheSimulatorPrints) {
  // Random bytes without end: there are no dependable line breaks or readable text, and the output
  // never pauses.
  const std::string fake = programs.script("mf2k", "while :; do head -c 100000 /dev/urandom; done\n");
  ASSERT_NO_FATAL_FAILURE(newRunnableSimulation({3, 3, 1, 30.0, 30.0, 10.0}, programs.folder(), fake));
  runModflow([&](CDlgMfWrapper& dialog) {
    // More than 100 lines show that the flood is under way, so the abort is tried while output is
    // still arriving.
    ASSERT_TRUE(processUntil([&] { return lines(dialog).size() > 100; }, std::chrono::seconds(30)));
    button(dialog, kAbortClose)->click();
    // The limit of one second is the point of the test. EXPECT is used so that a late answer still
    // lets the checks and the closing click run.
    EXPECT_TRUE(processUntil([&] { return status(dialog) == "Aborted"; }, std::chrono::seconds(1)));
    // The list holds the last lines, each cut to a length the dialog can show.
    const QStringList shown = lines(dialog);
    // The simulator can print far more than this before it is stopped, so the bound shows that the
    // list drops lines and does not grow with the output.
    EXPECT_LE(shown.size(), 2000);
    for (const QString& line : shown) EXPECT_LE(line.size(), 503);
    button(dialog, kAbortClose)->click();
  });
}

TEST_F(ModflowRunProgramTest, ASimulationInAFolderThatCannotBeWrittenEndsInErrorUnrun) {
  // The script leaves a file named ran in its working folder if it is ever started, which the end
  // of the test looks for.
  const std::string fake = programs.script("mf2k", "echo ran > ran\necho ' Normal termination of MODFLOW-2000'\n");
  // A folder of its own for the model, so that taking away the write permission does not touch the
  // script's folder.
  const std::filesystem::path model = programs.path() / "model";
  std::filesystem::create_directories(model);
  ASSERT_NO_FATAL_FAILURE(newRunnableSimulation({3, 3, 1, 30.0, 30.0, 10.0}, model.string() + "/", fake));
  std::filesystem::permissions(model, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // Some users, such as root, can write in spite of the permissions, and the case cannot be made
  // for them. The permissions are put back before the skip so that the folder can be removed.
  if (::access(model.c_str(), W_OK) == 0) {
    std::filesystem::permissions(model, std::filesystem::perms::owner_all);
    GTEST_SKIP() << "permissions do not hold back this user";
  }
  runModflow([&](CDlgMfWrapper& dialog) {
    ASSERT_TRUE(processUntil([&] { return ended(dialog); }));
    EXPECT_EQ(status(dialog), "Error");
    EXPECT_TRUE(lines(dialog).last().contains("cannot be written")) << lines(dialog).last().toStdString();
    EXPECT_FALSE(qobject_cast<QCheckBox*>(kitDialogItem(&dialog, kReadSolution))->isChecked());
    button(dialog, kAbortClose)->click();
  });
  // Write permission returns after the run, so the folder can be cleared away. The marker file is
  // then looked for: the run must have ended before the simulator was started.
  std::filesystem::permissions(model, std::filesystem::perms::owner_all);
  EXPECT_FALSE(std::filesystem::exists(model / "ran"));
}

TEST_F(ModflowRunProgramTest, ASteadyFakeRunDrawsErrorVersusIterationAndEndsNormally) {
  // Three iterations whose errors halve, followed by the line that the dialog takes for a normal
  // end.
  const std::string fake = programs.script("mf2k",
                                           "echo 'MODELDATA 1 0.5'\necho 'MODELDATA 2 0.25'\necho 'MODELDATA 3 0.125'\n"
                                           "echo ' Normal termination of MODFLOW-2000'\n");
  ASSERT_NO_FATAL_FAILURE(newRunnableSimulation({3, 3, 1, 30.0, 30.0, 10.0}, programs.folder(), fake));
  runModflow([&](CDlgMfWrapper& dialog) {
    ASSERT_TRUE(processUntil([&] { return ended(dialog); }));
    // An empty status is how a normal end shows; failed runs read "Error" and stopped ones
    // "Aborted".
    EXPECT_EQ(status(dialog), "");
    auto* read = qobject_cast<QCheckBox*>(kitDialogItem(&dialog, kReadSolution));
    // The box is on after a normal end. It is cleared below before closing, since Close would
    // otherwise go on to read the solution.
    EXPECT_TRUE(read->isChecked());
    CPlotWidget* chart = chartOf(dialog);
    ASSERT_TRUE(chart);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->Data().title, "Error vs. Iteration");
    EXPECT_EQ(chart->Data().xTitle, "Iteration");
    EXPECT_EQ(chart->Data().yTitle, "Error");
    EXPECT_EQ(chart->Data().series.at(0).y, (std::vector<double>{0.5, 0.25, 0.125}));
    // The data can be right while nothing is painted, so the widget's drawing is checked as well.
    EXPECT_TRUE(drawsMoreThanItsBackground(chart));
    // This fake leaves no heads to read.
    read->setChecked(false);
    button(dialog, kAbortClose)->click();
  });
}

TEST_F(ModflowRunProgramTest, MODFLOW2000RunsTheNameFileAndCloseReadsItsHeadsOntoTheGrid) {
  const std::string mf2k = testModflow2000Path();
  // The test needs the real simulator and is skipped, not failed, on a machine that has none.
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  ASSERT_NO_FATAL_FAILURE(newSmallGmgSimulationRunBy(mf2k));
  EMfSimulation& simulation = *mfSimulation();
  ASSERT_TRUE(mfPackages().output);
  // The run then writes no transport link file; this test needs the heads alone.
  mfPackages().output->transportLinkFile = 0;
  const std::string base = programs.folder() + "site";
  // The files are written directly, without saving a project: the general files first, then the
  // name file that lists them, then the small model's packages under the same base name. The
  // modified flags are clear, so the run starts without the save question.
  ASSERT_TRUE(mfWriteModel(simulation, base, false));
  ASSERT_TRUE(mfWriteNameFile(simulation, base, -1, false));
  ASSERT_TRUE(writeSmallModflowPackages(programs.path(), "site"));

  runModflow([&](CDlgMfWrapper& dialog) {
    ASSERT_TRUE(processUntil([&] { return ended(dialog); }, std::chrono::seconds(50)));
    const QStringList shown = lines(dialog);
    // filter keeps the lines that contain the text, so this asks for exactly one normal end and
    // prints the whole list if there is none or more than one.
    EXPECT_TRUE(shown.filter("Normal termination of MODFLOW-2000").size() == 1) << shown.join("\n").toStdString();
    EXPECT_EQ(status(dialog), "");
    EXPECT_TRUE(qobject_cast<QCheckBox*>(kitDialogItem(&dialog, kReadSolution))->isChecked());
    // Close is clicked with "Read solution" on, and it is this that brings the heads onto the
    // grid.
    button(dialog, kAbortClose)->click();
  });
  functionrec* heads = fnFindDataSetByName(&ge3DGrid().scalarData, "Head");
  ASSERT_NE(heads, nullptr);
  // The solution's heads load on first use.
  ASSERT_EQ(heads->GetNumTimesteps(), 1);
  // The heads must span from 5 to 10, within a tolerance for the precision they are stored in.
  EXPECT_NEAR(heads->GetTimestepMin(0), 5.0, 1e-4);
  EXPECT_NEAR(heads->GetTimestepMax(0), 10.0, 1e-4);
  EXPECT_TRUE(testProjectModifiedFlags(PM_MODFLOW));
}

// The heads of the solution folder "site (MODFLOW)" under the 3D grid's root, once read; null before.
functionrec* solutionHeads() {
  ETreeItem* folder = ptFindDescendantByNameAndKind(ptGetModuleRoot(MK_GRID3D), "site (MODFLOW)", TI_SOLUTION);
  if (!folder) return nullptr;
  std::vector<functionrec*> datasets;
  fnGetSolutionFunctions(folder, datasets);
  // A folder that has no data set named "Head" gives null as well, so the waits on this function
  // go on until the heads themselves are there.
  for (functionrec* dataset : datasets)
    if (dataset->GetName() == "Head") return dataset;
  return nullptr;
}

// The solution of a run comes back when the saved project is opened again; when its files have moved
// the user is asked for them and may browse to where they went.
TEST_F(ModflowRunProgramTest, TheSolutionOfARunComesBackWithTheSavedProject) {
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  ASSERT_NO_FATAL_FAILURE(newSmallGmgSimulationRunBy(mf2k));
  EMfSimulation& simulation = *mfSimulation();
  // No transport link file here either; the solution needs the heads.
  mfPackages().output->transportLinkFile = 0;
  const std::string base = programs.folder() + "site";
  ASSERT_TRUE(mfWriteModel(simulation, base, false));
  ASSERT_TRUE(mfWriteNameFile(simulation, base, -1, false));
  ASSERT_TRUE(writeSmallModflowPackages(programs.path(), "site"));
  runModflow([&](CDlgMfWrapper& dialog) {
    ASSERT_TRUE(processUntil([&] { return ended(dialog); }, std::chrono::seconds(50)));
    button(dialog, kAbortClose)->click();
  });
  // Establishes that the solution was read before the save, so a later absence would come from
  // saving or opening.
  ASSERT_NE(solutionHeads(), nullptr);

  const std::string project = programs.folder() + "site.kvj";
  // The project's folder and name are set first, so the Save As dialog can be accepted without
  // typing anything.
  daSetProjectName(programs.folder(), "site");
  whenModal([](QWidget* saveAs) { static_cast<QDialog*>(saveAs)->accept(); });
  triggerWhenAccepted(kFileSaveAs);
  // The save is over when the project counts as loaded and no flag is left; quitting earlier could
  // leave the file unfinished.
  ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && testProjectModifiedFlags(PM_ALL) == 0; }));
  quit();
  start({"zelt", "-f", project});
  // The grid was deleted on quitting, so heads found now come from the project and the solution
  // files it refers to.
  ASSERT_TRUE(processUntil([] { return solutionHeads() != nullptr; }));
  functionrec* heads = solutionHeads();
  ASSERT_EQ(heads->GetNumTimesteps(), 1);
  EXPECT_NEAR(heads->GetTimestepMin(0), 5.0, 1e-4);
  EXPECT_NEAR(heads->GetTimestepMax(0), 10.0, 1e-4);

  quit();
  const std::filesystem::path moved = programs.path() / "moved";
  std::filesystem::create_directories(moved);
  // Not all of these files need to exist after a run, so an error from the rename is ignored and
  // the rest are still moved.
  for (const char* extension : {".hed", ".ccf", ".out", ".glo"}) {
    std::error_code ignored;
    std::filesystem::rename(base + extension, moved / (std::string("site") + extension), ignored);
  }
  QString question;
  // Set before the program starts, because the question comes up while the project is being
  // opened.
  whenModal([&](QWidget* modal) {
    auto* box = dynamic_cast<CDlgYesNoCancel*>(modal);
    ASSERT_NE(box, nullptr) << modal->metaObject()->className();
    question = box->m_text;
    // The handler for the file dialog has to be in place before "Yes" is clicked, as that click
    // opens it.
    whenModal([&](QWidget* browse) {
      auto* dialog = qobject_cast<QFileDialog*>(browse);
      ASSERT_NE(dialog, nullptr) << browse->metaObject()->className();
      // fileNameEdit is the object name of the name field in Qt's own file dialog, so this works
      // with that dialog and not with a native one.
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString((moved / "site.hed").string()));
      static_cast<QDialog*>(dialog)->accept();
    });
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
      if (button->text() == "Yes") button->click();
  });
  start({"zelt", "-f", project});
  ASSERT_TRUE(processUntil([] { return solutionHeads() != nullptr; }));
  // The question names site.mfr in the old folder, while the file chosen in answer is site.hed in
  // the new one.
  EXPECT_EQ(question.toStdString(), "Can not find the external file referenced in the project: \"" + base +
                                        ".mfr\".\n\nWould you like to browse for the file?");
  // Read from where the files went.
  ASSERT_EQ(solutionHeads()->GetNumTimesteps(), 1);
  // A maximum of 10, as before the move, shows that the values themselves were read and not just
  // the folder restored.
  EXPECT_NEAR(solutionHeads()->GetTimestepMax(0), 10.0, 1e-4);
}

// The 10 x 10 x 2 model of two steady periods, the second reusing the first: the heads of columns 1
// (10) and 10 (5) as specified heads, a well of -100 and a river along row 3 whose conductance is the
// parameter RIV_1.
void buildBoundaryConditionModel() {
  constexpr int rows = 10, columns = 10, layers = 2, periods = 2;
  // The first layer reaches from 0 to -10 and the second from -10 to -20: the bottom is always 10
  // below the top, and the two layers meet.
  for (gridcellrec* cell : ge3DGrid().cells) {
    mfcellrec& c = *mfCellRecord(cell);
    c.top = cell->k() == 1 ? 0.0 : -10.0;
    c.bottom = c.top - 10.0;
    mfSetCellHorizontalConductivity(c, 10.0);
    c.ibound = 1;
    // Midway between the two specified heads of 10 and 5.
    c.startingHead = 7.5;
  }
  mfSimulation()->steadyState = 0;
  mfSetNumStressPeriods(periods);
  // The parameter's key is -1 and its value 10. The river cells below give -1 as their
  // conductance, which ties them to this parameter.
  mfSimulation()->parameters = {{"RIV_1", kParamRIV, -1, 10.0}};
  // Layers, rows and columns count from 1 here, and the result is the cell id that AddBcCells
  // takes.
  const auto id = [](int layer, int row, int column) { return static_cast<int>(mfCellAt(layer, row, column)->id()); };
  EMfModelData& data = *mfModelData();
  std::vector<int> heads;
  BcCellSeries head;
  // Two layers, ten rows and the two outer columns give 40 cells. The ids and the head series are
  // filled side by side, so entry i of one belongs to entry i of the other.
  for (int k = 1; k <= layers; ++k)
    for (int r = 1; r <= rows; ++r)
      for (int c : {1, columns}) {
        heads.push_back(id(k, r, c));
        head.push_back(std::vector<double>(periods, c == 1 ? 10.0 : 5.0));
      }
  const size_t n = heads.size();
  // The same series is passed for both head values, so the specified head stays constant within a
  // period. The other vectors need one entry per cell, hence their common length n.
  ASSERT_TRUE(data.AddBcCells(kSpecHead, heads, std::vector<std::string>(n), std::vector<std::string>(n),
                              std::vector<double>(n, 1.0), std::vector<int>(n, 0), &head, &head));
  const BcCellSeries rate = {{-100.0, -100.0}};
  // One well in layer 1, row 5, column 5. In MODFLOW a negative rate takes water out.
  ASSERT_TRUE(data.AddBcCells(kWell, {id(1, 5, 5)}, {""}, {"pump"}, {1.0}, {0}, &rate));
  std::vector<int> reach;
  // Columns 2 to 9, eight cells: the first and last columns are left out because they already hold
  // specified heads.
  for (int c = 2; c < columns; ++c) reach.push_back(id(1, 3, c));
  const size_t m = reach.size();
  // Each of the m cells gets one value per period: a stage of 8, the parameter's key in place of a
  // conductance, and a bottom of 6 below the stage.
  const BcCellSeries stage(m, {8.0, 8.0}), conductance(m, {-1.0, -1.0}), bottom(m, {6.0, 6.0});
  ASSERT_TRUE(data.AddBcCells(kRiver, reach, std::vector<std::string>(m), std::vector<std::string>(m),
                              std::vector<double>(m, 1.0), std::vector<int>(m, 6), &stage, &conductance, &bottom));
  // Periods count from 0, so index 1 is the second one, which reuses the first period's data for
  // all three types.
  for (int type : {kRiver, kWell, kSpecHead}) data.SetBcUseLast(1, type, true);
}

// A file that cannot be opened gives an empty string, so a check for some text in it fails and
// does not crash.
std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The boundary-condition model made in the program and run from the menu in a project that was never
// saved: the run asks first, and the package set it saves names the river, well and specified-head
// files in its name file.
class ModflowBcRunProgramTest : public ModflowRunProgramTest {
 protected:
  void runBoundaryConditionModel(const std::string& program, const std::function<void(CDlgMfWrapper&)>& act) {
    // The modified flags are left set, unlike in newRunnableSimulation: the run has to meet a
    // changed, never saved project for the question to appear.
    ASSERT_NO_FATAL_FAILURE(newSimulationRunBy({10, 10, 2, 100.0, 100.0, 20.0}, program));
    ASSERT_NO_FATAL_FAILURE(buildBoundaryConditionModel());
    // The cells alone do not make a package part of the run; the boxes in the packages dialog
    // switch the three packages on.
    ASSERT_NO_FATAL_FAILURE(switchPackagesOn({kRiverBox, kWellBox, kSpecHeadBox}));
    daSetProjectName(programs.folder(), "site");
    QString question;
    runModflow(
        [&](CDlgMfWrapper& dialog) {
          EXPECT_EQ(dialog.windowTitle(), "MODFLOW-2000");
          EXPECT_EQ(testProjectModifiedFlags(PM_ALL), 0) << "saved before the run";
          ASSERT_TRUE(processUntil([&] { return ended(dialog); }, std::chrono::seconds(50)));
          EXPECT_EQ(lines(dialog).last(), "MODFLOW 2000 finished.");
          EXPECT_EQ(status(dialog), "");
          // Called while the dialog is still open, since its lines cannot be read after the
          // closing click.
          act(dialog);
          // The heads of a run are read by the tests of the small model.
          qobject_cast<QCheckBox*>(kitDialogItem(&dialog, kReadSolution))->setChecked(false);
          button(dialog, kAbortClose)->click();
        },
        &question);
    EXPECT_EQ(question, "You have not saved your changes. Do you want to save them before running the model?");
    // Read once the run is over: the saved name file must name each of the three packages with its
    // unit and file.
    const std::string names = fileText(model() / "site.mfn");
    for (const QString& line : packageLines)
      EXPECT_NE(names.find(line.toStdString()), std::string::npos) << line.toStdString() << "\n" << names;
  }
  // The package set is saved in a folder beside the project, named after it with _MODFLOW added:
  // site gives site_MODFLOW.
  std::filesystem::path model() const { return programs.path() / "site_MODFLOW"; }

  // Package, unit and file as they stand in the name file. The text is compared as it is, so a
  // change in the spacing between the columns fails the tests.
  const QStringList packageLines = {"RIV           8 site.riv", "WEL           9 site.wel",
                                     "CHD          13 site.chd"};
};

TEST_F(ModflowBcRunProgramTest, TheRunOfAFakeSimulatorGetsTheSavedNameFile) {
  // The simulator shows the package lines of the name file it is given.
  const std::string fake = programs.script("mf2k",
                                           "[ \"$1\" = site.mfn ] || echo \"not the name file: $1\"\n"
                                           "grep -E '^(RIV|WEL|CHD) ' \"$1\"\n"
                                           "echo ' Normal termination of MODFLOW-2000'\n");
  // The script prints the package lines it finds in the file it was given, so seeing them in the
  // dialog shows that the simulator itself could open the saved name file.
  runBoundaryConditionModel(fake, [&](CDlgMfWrapper& dialog) {
    const QStringList shown = lines(dialog);
    for (const QString& line : packageLines)
      EXPECT_TRUE(shown.contains(line)) << line.toStdString() << "\n" << shown.join("\n").toStdString();
    EXPECT_EQ(shown.filter("not the name file").size(), 0) << shown.join("\n").toStdString();
  });
  // The river file has to carry the parameter by name, which shows that the key -1 was resolved to
  // RIV_1 when the package was written.
  EXPECT_NE(fileText(model() / "site.riv").find("RIV_1"), std::string::npos);
  EXPECT_NE(fileText(model() / "site.wel").find("-100"), std::string::npos);
  // For the specified heads it is enough that the saved file exists and holds something.
  EXPECT_FALSE(fileText(model() / "site.chd").empty());
}

TEST_F(ModflowBcRunProgramTest, MODFLOW2000RunsTheSavedPackagesToTheirNormalEnd) {
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  // The real simulator reads the saved package files itself, so its normal end shows that the
  // whole set fits together.
  runBoundaryConditionModel(mf2k, [](CDlgMfWrapper& dialog) {
    const QStringList shown = lines(dialog);
    EXPECT_EQ(shown.filter("Normal termination of MODFLOW-2000").size(), 1) << shown.join("\n").toStdString();
  });
  // The listing shows the river parameter and the well's rate at work, and the specified heads read.
  const std::string listing = fileText(model() / "site.out");
  // A missing text is reported together with the full listing, where the simulator's own messages
  // help to find the cause.
  for (const char* text : {"Parameter:  RIV_1", "-100.0", "TIME-VARIANT SPECIFIED-HEAD PACKAGE"})
    EXPECT_NE(listing.find(text), std::string::npos) << text << "\n" << listing;
}

}  // namespace
