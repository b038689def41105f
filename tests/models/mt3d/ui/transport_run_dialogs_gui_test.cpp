// The transport run dialogs on screen against the test's own stand-in for the simulators (RT3D and
// SEAM3D have no public source): the run options, success and abort, the prompt answered, the
// progress of "Transport Step:" lines, Close reading the solution or not, the runs over a set of
// MODFLOW solutions; and one run of the real MT3DMS 5.3 read back onto the grid.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <chrono>
#include <cstdlib>
#include <fstream>

#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/FolderItems.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridDataSetOwners.h"
#include "models/modflow/mf2kfiles/OutputControlFile.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportFixture.h"
#include "models/mt3d/TransportObservationData.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/files/TransportRunSolution.h"
#include "models/mt3d/files/TransportSuperFile.h"
#include "models/mt3d/runs/TransportSolution.h"
#include "models/mt3d/simulation/PointSources.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"
#include "models/mt3d/ui/CDlgMt3dRunOptions.h"
#include "models/mt3d/ui/CDlgMtStoWrapper.h"
#include "models/mt3d/ui/CDlgMtWrapper.h"
#include "platform/process/FakeProgram.h"
#include "support/ModalDialogs.h"
#include "support/Simulators.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

// Item ids. Those up to kSheet belong to the run dialogs, with kSheet used for the run over
// several solutions; the ids from kCurrent on belong to the run options.
enum {
  kStatus = 2178,
  kBar = 2320,
  kLines = 2268,
  kReadSolution = 2246,
  kAbortClose = 2269,
  kSheet = 2286,
  kCurrent = 9,
  kSingle = 2090,
  kBatch = 2091,
  kSolutions = 2361,
  kSets = 2362,
};

class TransportRunDialogsTest : public TransportFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    TransportFixture::SetUp();
    geInstallGridDataSetOwners();
    mtInstallTransportSolutionReader();
    newSimulation(2, 2, 1);
    mtNewSimulation();
    mtSimulation().flavour = kRt3d;
    // Given without its ending: the tests pass "run.rts" to the dialogs themselves, and this file
    // only needs to exist with its first line.
    mtSetSuperFileName(dir.folder() + "run");
    dir.file("run.rts", "RT3DSUP\n");
    // Comes last, so that a test which expects no messages is not misled by those of the setup.
    ui.messages.clear();
  }
  void TearDown() override {
    mtRunOptions() = {};
    TransportFixture::TearDown();
    ptResetTree();
  }
  static QWidget* item(QWidget* dialog, int id) { return kitDialogItem(dialog, id); }
  static QAbstractButton* button(QWidget* dialog, int id) { return qobject_cast<QAbstractButton*>(item(dialog, id)); }
  static QString text(QWidget* dialog, int id) { return qobject_cast<QLabel*>(item(dialog, id))->text(); }
  static int bar(QWidget* dialog) { return qobject_cast<QProgressBar*>(item(dialog, kBar))->value(); }
  static QStringList lines(QWidget* dialog) {
    auto* list = qobject_cast<QListWidget*>(item(dialog, kLines));
    QStringList texts;
    // The first nine entries are left out, so that the lists compared in the tests begin with what
    // became of the program, such as "Executable started".
    for (int i = 9; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
  }
  // The program's output and its end reach the dialog as events, so waiting means running the
  // event loop. The limit of 30 seconds turns a run that never ends into a failed test, provided
  // the caller checks the result.
  static bool processUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
  }
  // The run dialog on the stand-in playing the script, shown, over a run of simulated time 100.
  std::unique_ptr<CDlgMtWrapper> start(const std::string& script) {
    // The script is written before the dialog is made, so it is in place whenever the program
    // starts.
    dir.file("fake_transport.txt", script);
    auto dialog = std::make_unique<CDlgMtWrapper>("RT3D", dir.folder() + "run.rts", FAKE_TRANSPORT, 100.0);
    dialog->show();
    return dialog;
  }
  // The button alone is not enough: it says "Close" as soon as Abort is clicked, while the status
  // still says "Running" until the program is gone.
  static bool ended(QWidget* dialog) {
    return button(dialog, kAbortClose)->text() == "Close" && !text(dialog, kStatus).startsWith("Running");
  }
  static std::vector<ETreeItem*> solutionFolders() {
    std::vector<ETreeItem*> found;
    // Without a root for 3D grids there can be no solutions, and the empty list is the right
    // answer. gridRoot() below would create the root instead.
    if (ETreeItem* root = ptGetModuleRoot(kGridModule3D)) ptFindItemsOfKind(root, TI_SOLUTION, found);
    return found;
  }
  // The tree takes ownership of the folder; the pointer returned is only for use while the tree
  // lives.
  static ETreeItem* folderItem(ETreeItem* parent, const std::string& name) {
    auto folder = std::make_unique<ETreeItemFolder>(0);
    folder->SetItemName(name);
    return ptInsertItem(parent, std::move(folder), false, nullptr);
  }
  static ETreeItem* gridRoot() { return ptGetOrCreateRootItem(ptGetRootIndex(kGridModule3D)); }

  FakeProgramFolder dir;
};

TEST_F(TransportRunDialogsTest, OnlyASuccessLineAndExitCodeZeroFinishARun) {
  // The success phrase counts in the middle of a line and in small letters. Without it a normal
  // exit is an error, and with it a death by signal 9 is an error too. For the "!err" script, the
  // text itself is not listed: "Executable crashed!" appears in its place.
  const struct {
    const char* script;
    const char* status;
    QStringList listed;
  } cases[] = {
      {"start\nxx TERMINATED SUCCESSFULLY xx\nbye\n",
       "Finished",
       {"Executable started", "start", "xx TERMINATED SUCCESSFULLY xx", "bye", "RT3D finished."}},
      {"start\n!pause\nrun terminated successfully\n",
       "Finished",
       {"Executable started", "start", "run terminated successfully", "RT3D finished."}},
      {"start\nbye\n", "Error", {"Executable started", "start", "bye", "RT3D ended without its normal termination."}},
      {"!err forrtl: severe (157)\n", "Error", {"Executable started", "Executable crashed!", "RT3D crashed."}},
      {"start\nTERMINATED SUCCESSFULLY\n!die\n", "Error",
       {"Executable started", "start", "TERMINATED SUCCESSFULLY", "RT3D was ended by signal 9."}},
  };
  for (const auto& c : cases) {
    const auto dialog = start(c.script);
    ASSERT_TRUE(processUntil([&] { return ended(dialog.get()); })) << c.script;
    EXPECT_EQ(lines(dialog.get()), c.listed) << c.script;
    EXPECT_EQ(text(dialog.get(), kStatus), c.status) << c.script;
    // The box that reads the solution is ticked by the dialog itself, and only after a finished
    // run. The bar, checked next, goes to 100 after a failure as well.
    EXPECT_EQ(qobject_cast<QCheckBox*>(item(dialog.get(), kReadSolution))->isChecked(),
              std::string(c.status) == "Finished");
    EXPECT_EQ(bar(dialog.get()), 100);
    EXPECT_EQ(dialog->windowTitle(), "RT3D");
  }
}

TEST_F(TransportRunDialogsTest, AnExecutableThatCannotStartEndsInError) {
  CDlgMtWrapper dialog("RT3D", dir.folder() + "run.rts", dir.folder() + "missing program", 100.0);
  dialog.show();
  ASSERT_TRUE(processUntil([&] { return ended(&dialog); }));
  // Needed before front() and last(), which must not be called on an empty list.
  ASSERT_FALSE(lines(&dialog).isEmpty());
  // Only the beginning is compared, as the rest of the line may differ from system to system.
  EXPECT_TRUE(lines(&dialog).front().startsWith("Unable to start")) << lines(&dialog).join("\n").toStdString();
  EXPECT_EQ(lines(&dialog).last(), "RT3D could not be started.");
  EXPECT_EQ(text(&dialog, kStatus), "Error");
}

TEST_F(TransportRunDialogsTest, StepLinesMoveTheBarOneStepAtMostAndAbortEndsAborted) {
  // Over a simulated time of 100 the lines stand for 50, 80 and 1 percent. The first lies ahead of
  // 0 and moves the bar to 1, the second moves it to 2, the third lies behind 2 and moves nothing,
  // and the fourth has no time to read. The "!hold" keeps the program alive after its success
  // line, so there is still something to abort.
  const auto dialog = start(
      " Transport Step:    1   Step Size:  1.0 Total Elapsed Time:  50.0\n"
      " Transport Step:    2   Step Size:  1.0 Total Elapsed Time:  80.0\n"
      " Transport Step:    3   Step Size:  1.0 Total Elapsed Time:  1.0\n"
      " Transport Step:    4   Step Size:  1.0 Total Elapsed\n"
      "TERMINATED SUCCESSFULLY\n!hold\n");
  // The success line is the last one printed, so once it is listed all four step lines have been
  // dealt with and the bar can be checked.
  ASSERT_TRUE(processUntil([&] { return lines(dialog.get()).contains("TERMINATED SUCCESSFULLY"); }));
  EXPECT_EQ(bar(dialog.get()), 2) << "one step per line that lies ahead of the bar";
  EXPECT_EQ(text(dialog.get(), kStatus), "Running RT3D...");
  button(dialog.get(), kAbortClose)->click();
  EXPECT_EQ(button(dialog.get(), kAbortClose)->text(), "Close");
  ASSERT_TRUE(processUntil([&] { return ended(dialog.get()); }));
  EXPECT_EQ(text(dialog.get(), kStatus), "Aborted") << "aborted after the success line";
  EXPECT_FALSE(qobject_cast<QCheckBox*>(item(dialog.get(), kReadSolution))->isChecked());
}

TEST_F(TransportRunDialogsTest, CloseReadsTheDssNamedLikeTheSuperFileOnlyWithTheBoxSet) {
  // The case without reading comes first: a folder read into the tree would stay there and spoil
  // the count of 0.
  for (const bool read : {false, true}) {
    const auto dialog = start("!dss\nTERMINATED SUCCESSFULLY\n");
    ASSERT_TRUE(processUntil([&] { return ended(dialog.get()); }));
    // Set in both cases, because a finished run has already ticked the box.
    qobject_cast<QCheckBox*>(item(dialog.get(), kReadSolution))->setChecked(read);
    button(dialog.get(), kAbortClose)->click();
    ASSERT_TRUE(processUntil([&] { return !dialog->isVisible(); }));
    EXPECT_EQ(dialog->result(), 1);
    const std::vector<ETreeItem*> folders = solutionFolders();
    ASSERT_EQ(folders.size(), read ? 1u : 0u);
    if (read) {
      EXPECT_EQ(folders[0]->GetName(), "run (RT3D)");
    }
  }
  EXPECT_TRUE(ui.messageTexts().empty()) << ::testing::PrintToString(ui.messageTexts());
}

TEST_F(TransportRunDialogsTest, TheRunOptionsOfferWhatTheTreeHolds) {
  // Makes a new dialog each time, so that it shows the options and the tree as they are at that
  // moment. It is shown without blocking, and the callback acts on it directly.
  const auto shown = [](const std::function<void(CDlgMt3dRunOptions&)>& inside) {
    CDlgMt3dRunOptions dialog;
    dialog.show();
    inside(dialog);
    dialog.close();
  };
  const auto checked = [](QWidget* d, int id) {
    return qobject_cast<QRadioButton*>(kitDialogItem(d, id))->isChecked();
  };
  // Both stored codes ask for a MODFLOW solution. With none in the tree the dialog falls back to
  // the current one and offers neither of the others.
  for (int code : {1, 2}) {
    mtRunOptions() = {code, "somewhere"};
    shown([&](CDlgMt3dRunOptions& d) {
      EXPECT_TRUE(checked(&d, kCurrent)) << "no MODFLOW solution: code " << code << " shows as 0";
      EXPECT_FALSE(item(&d, kSingle)->isEnabled());
      EXPECT_FALSE(item(&d, kBatch)->isEnabled());
      EXPECT_FALSE(item(&d, kSolutions)->isEnabled());
    });
  }
  // Placed directly under the grid's root: that is enough to run with a single solution, but only
  // a folder holding solutions can be run as a set.
  ETreeItem* loose = fnNewSolution(gridRoot(), kGridModule3D, dir.folder() + "loose.hed", SOLUTION_MODFLOW);
  mtRunOptions() = {1, ptGetItemNamePath(loose)};
  shown([&](CDlgMt3dRunOptions& d) {
    EXPECT_TRUE(checked(&d, kSingle));
    EXPECT_TRUE(item(&d, kSolutions)->isEnabled());
    EXPECT_FALSE(item(&d, kSets)->isEnabled());
    EXPECT_FALSE(item(&d, kBatch)->isEnabled()) << "a solution under the grid's root makes no set";
    // An index of -1 leaves the list with nothing selected, so OK cannot keep option 1 and stores
    // 0 with the name "Undefined".
    qobject_cast<QComboBox*>(item(&d, kSolutions))->setCurrentIndex(-1);
    button(&d, 1)->click();
  });
  EXPECT_EQ(mtRunOptions().option, 0) << "OK without a selection";
  EXPECT_EQ(mtRunOptions().solution, "Undefined");

  // The first solution inside a folder makes that folder a set. Choosing it enables the list of
  // sets and disables the list of solutions.
  ETreeItem* set = folderItem(gridRoot(), "set");
  fnNewSolution(set, kGridModule3D, dir.folder() + "a001.hed", SOLUTION_MODFLOW);
  shown([&](CDlgMt3dRunOptions& d) {
    button(&d, kBatch)->click();
    EXPECT_TRUE(item(&d, kSets)->isEnabled());
    EXPECT_FALSE(item(&d, kSolutions)->isEnabled());
    button(&d, 1)->click();
  });
  EXPECT_EQ(mtRunOptions().option, 2);
  // The options hold a tree path, and mtGetRunSolution() turns it back into the item, which for a
  // set is the folder and not a solution in it.
  EXPECT_EQ(mtGetRunSolution(), set);
}

TEST_F(TransportRunDialogsTest, AbortInTheSecondOfFiveRunsStartsNoThirdAndTheResultsListAllFive) {
  ETreeItem* set = folderItem(gridRoot(), "flow (MODFLOW)(STO)");
  std::vector<ETreeItem*> solutions;
  for (int run = 1; run <= 5; ++run) {
    char name[32];
    // The three-digit numbers give flow001.hed to flow005.hed, one solution for each run.
    std::snprintf(name, sizeof name, "flow%03d.hed", run);
    solutions.push_back(fnNewSolution(set, kGridModule3D, dir.folder() + name, SOLUTION_MODFLOW));
  }
  mtRunOptions() = {2, ptGetItemNamePath(set)};
  // Each start adds a line "run" to runs.txt, which counts the programs really started. The run
  // then reports success and waits at "go", so the test decides when it may end.
  dir.file("fake_transport.txt", "!count\nsuccess\n!await go\n");
  CDlgMtStoWrapper dialog(FAKE_TRANSPORT, dir.folder() + "run.rts", solutions);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "RT3D Using Stochastic MODFLOW-2000");
  ASSERT_TRUE(processUntil([&] {
    // The status alone would come too early: the pipe must exist before the test writes to it.
    return text(&dialog, kStatus) == "Running Simulation 1..." && std::filesystem::exists(dir.folder() + "go");
  }));
  dir.file("go");  // the first run goes on; the second waits at the named pipe again
  ASSERT_TRUE(processUntil(
      [&] { return text(&dialog, kStatus) == "Running Simulation 2..." && dir.read("runs.txt") == "run\nrun\n"; }));
  EXPECT_EQ(static_cast<CSpreadSheetZELT*>(item(&dialog, kSheet))->GetItemText(1, 1), "YES");
  // This click aborts. The same button is clicked again further down, when it has become Close.
  button(&dialog, kAbortClose)->click();
  ASSERT_TRUE(processUntil([&] { return lines(&dialog).contains("Stochastic runs finished."); }));
  EXPECT_EQ(text(&dialog, kStatus), "Aborted");
  EXPECT_EQ(dir.read("runs.txt"), "run\nrun\n") << "no third run";
  qobject_cast<QCheckBox*>(item(&dialog, kReadSolution))->setChecked(true);
  button(&dialog, kAbortClose)->click();
  // The file counts runs from 0, so "Run1" is the second run, the one that was killed even though
  // it had printed its success line. The three runs never started are listed as failed too.
  const std::vector<std::string> expected = {"Run0 converged ", "Run1 failed ", "Run2 failed ", "Run3 failed ",
                                             "Run4 failed "};
  std::ifstream in(dir.folder() + "run.mto");
  std::vector<std::string> got;
  for (std::string line; std::getline(in, line);) got.push_back(line);
  // Nine lines are four of heading and one for each of the five solutions. NUMSIMS gives the size
  // of the set, not the number of runs started.
  ASSERT_EQ(got.size(), 9u);
  EXPECT_EQ(got[1], "NUMSIMS 5");
  EXPECT_EQ(std::vector<std::string>(got.begin() + 4, got.end()), expected) << "killed in run 2: not converged";
}

TEST_F(TransportRunDialogsTest, OneSolutionGivesOneRunAndALaterFailureClearsItsFlag) {
  ETreeItem* set = folderItem(gridRoot(), "set");
  std::vector<ETreeItem*> solutions{fnNewSolution(set, kGridModule3D, dir.folder() + "a001.hed", SOLUTION_MODFLOW)};
  // The line "success" sets the run's flag and the later line about not converging clears it
  // again, so the last word counts.
  dir.file("fake_transport.txt", "!count\nsuccess\nstopped without converging\n");
  CDlgMtStoWrapper dialog(FAKE_TRANSPORT, dir.folder() + "run.rts", solutions);
  dialog.show();
  ASSERT_TRUE(processUntil([&] { return lines(&dialog).contains("Stochastic runs finished."); }));
  // The status tells that the set was worked through to its end. Whether a run converged is shown
  // by its flag and its row in the sheet.
  EXPECT_EQ(text(&dialog, kStatus), "Finished");
  EXPECT_EQ(dir.read("runs.txt"), "run\n");
  EXPECT_EQ(dialog.Converged(), std::vector<unsigned char>{0});
  EXPECT_EQ(static_cast<CSpreadSheetZELT*>(item(&dialog, kSheet))->GetItemText(1, 1), "NO");
  dialog.close();

  // A folder without solutions gives the message alone. No callback is set up to close a dialog,
  // so this call must return by itself.
  mtRunStochasticTransport(FAKE_TRANSPORT, dir.folder() + "run.rts", folderItem(gridRoot(), "empty"));
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"There is no valid MODFLOW solution."});
}

// Ten rows and columns of one layer, heads fixed at 10.0 on column 1 and 9.0 on column 10.
void writeSteadyFlowModel(const std::string& folder) {
  // The LMT6 entry names flow.lmt, which is not written here. The test calls mfWriteLinkFile() for
  // it before it starts MODFLOW.
  std::ofstream(folder + "flow.nam") << "LIST 2 flow.lst\nDIS 11 flow.dis\nBAS6 12 flow.ba6\nLPF 13 flow.lpf\n"
                                        "PCG 14 flow.pcg\nOC 15 flow.oc\nLMT6 16 flow.lmt\n";
  // One layer, ten rows, ten columns and one period of length 200 in a single step. The test sets
  // the same length and step count in its model data, and passes 200 to the run dialog; they must
  // stay equal.
  std::ofstream(folder + "flow.dis") << "1 10 10 1 4 2\n0\nCONSTANT 10.0\nCONSTANT 10.0\nCONSTANT 10.0\n"
                                        "CONSTANT 0.0\n200.0 1 1.0 SS\n";
  std::string ibound, heads;
  for (int row = 0; row < 10; ++row) {
    // A mark of -1 holds the head of a cell at its starting value, here 10.0 and 9.0 at the two
    // ends of a row. The 9.5 between them is only a first guess that MODFLOW replaces.
    ibound += "-1 1 1 1 1 1 1 1 1 -1\n";
    heads += "10.0 9.5 9.5 9.5 9.5 9.5 9.5 9.5 9.5 9.0\n";
  }
  std::ofstream(folder + "flow.ba6") << "# fixed heads at both ends\nFREE\nINTERNAL 1 (FREE) 0\n"
                                     << ibound << "-999.0\nINTERNAL 1.0 (FREE) 0\n"
                                     << heads;
  std::ofstream(folder + "flow.lpf") << "0 -999.0 0\n0\n0\n1.0\n0\n0\nCONSTANT 10.0\nCONSTANT 10.0\n";
  std::ofstream(folder + "flow.pcg") << "50 30 1\n0.0001 0.0001 1.0 2 1 0 1.0\n";
  std::ofstream(folder + "flow.oc") << "PERIOD 1 STEP 1\n    PRINT BUDGET\n";
}

TEST_F(TransportRunDialogsTest, Mt3dmsRunsThroughItsNameFileAndItsConcentrationsAreRead) {
  const std::string mf2k = testModflow2000Path(), mt3dms = testMt3dmsPath();
  // Without the real programs the test is skipped, not failed, and this happens before it changes
  // the model.
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  if (mt3dms.empty()) GTEST_SKIP() << "MT3DMS is not here: set ZELT_MT3DMS or run ../shared/sim/build mt3dms";
  // Removes the small 2 by 2 model made by SetUp(), transport first, then flow, then the grid, to
  // make room for the 10 by 10 one.
  mtDeleteSimulation();
  mfDeleteSimulation(true);
  daDelete3DGridData(0);
  newSimulation(10, 10, 1);
  mtNewSimulation();
  mtSimulation().flavour = kMt3dms;
  writeSteadyFlowModel(dir.folder());
  mfSimulation()->name = dir.folder() + "flow";
  ASSERT_TRUE(mfWriteLinkFile(dir.folder() + "flow", -1, true));
  // Runs in the folder itself because the name file lists its files without a path. MODFLOW reads
  // the name of that file from its standard input, and any exit code but 0 stops the test.
  ASSERT_EQ(std::system(("cd '" + dir.folder() + "' && echo flow.nam | '" + mf2k + "' > mf2k.txt 2>&1").c_str()), 0);
  mfModelData()->SetPeriodLength(0, 200.0);
  mfModelData()->SetNumTimeSteps(0, 1);
  // Repeats in the model's own cells the fixed heads written to flow.ba6, columns 1 and 10 of all
  // ten rows, so that both models agree on them.
  for (int i = 1; i <= 10; ++i)
    for (int j : {1, 10}) mfCellRecord(geGet3DCell(i, j, 1))->ibound = -1;
  mtSpecies() = speciesOf({{"tracer", true}});
  mtResetStartingConcentrations();
  // Every cell gets the same porosity and dispersion length, as the transport files are written
  // from these cell records.
  for (gridcellrec* cell : ge3DGrid().cells) {
    mtCellRecord(cell)->prsity = 0.3;
    mtCellRecord(cell)->al = 5.0;
  }
  for (int package : {mtpkg::adv, mtpkg::dsp, mtpkg::ssm, mtpkg::gcg}) mtSimulation().packages[package] = true;
  mtSimulation().advection = std::make_unique<advectionrec>();
  mtInitAdvectionRec(*mtSimulation().advection);
  ASSERT_TRUE(mtInitializeDispersion());
  ASSERT_EQ(mtInitializeSourceSink(), 1);
  // Holds the concentration at 100 in row 5, column 2 of the layer. That gives the test one value
  // it knows beforehand, whatever the plume around it does.
  mtSetCellPointSource(0, 5, 2, 1, 1, {{100.0}}, kPointSourceSpecifiedConc);
  ASSERT_TRUE(mtInitializeMt3dmsGCG());
  ASSERT_TRUE(mtWriteModel(4, -1, 0, (dir.folder() + "model").c_str()));
  // Messages from building the model do not count; the check at the end is about the run and the
  // reading of its results.
  ui.messages.clear();

  CDlgMtWrapper dialog("MT3DMS", dir.folder() + "model.mts", mt3dms, 200.0);
  // The dialog is given the super file model.mts but starts MT3DMS with the name file model.mtn,
  // without its folder.
  EXPECT_EQ(dialog.Command().arguments[1], "model.mtn");
  dialog.show();
  ASSERT_TRUE(processUntil(
      [&] { return button(&dialog, kAbortClose)->text() == "Close" && lines(&dialog).contains("MT3DMS finished."); }));
  EXPECT_EQ(text(&dialog, kStatus), "Finished") << lines(&dialog).join("\n").toStdString();
  // The test does not touch the box for reading the solution: a finished run ticks it, so Close
  // reads the concentrations.
  button(&dialog, kAbortClose)->click();
  ASSERT_TRUE(processUntil([&] { return !dialog.isVisible(); }));
  ETreeItem* solution = ptFindDescendantByName(gridRoot(), "model (MT3DMS)");
  ASSERT_NE(solution, nullptr);
  const std::vector<ETreeItemFunc*> datasets = fnGetSolutionFunctions(solution);
  // One species gives one data set, named after it.
  ASSERT_EQ(datasets.size(), 1u);
  functionrec* tracer = datasets[0]->GetDataSet();
  EXPECT_EQ(tracer->GetName(), "tracer");
  std::vector<float> values;
  std::vector<unsigned char> active;
  const int last = tracer->GetNumTimesteps() - 1;
  // A data set without time steps would give -1 here, which must not be used as an index.
  ASSERT_GE(last, 0);
  ASSERT_TRUE(tracer->GetScalarValues(last, values, active));
  const gridcellrec* source = geGet3DCell(5, 2, 1);
  // Cell ids start at 1 and the values at 0, hence the minus one. At the last time step the source
  // cell must still hold its fixed concentration.
  EXPECT_NEAR(values[source->id() - 1], 100.0f, 1e-3f);
  EXPECT_TRUE(ui.messageTexts().empty()) << ::testing::PrintToString(ui.messageTexts());
}

}  // namespace
