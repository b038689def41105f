// The FEMWATER run dialog against the test's own stand-in program: a steady run lists its "Time:"
// lines without a bar, a transient one steps its bar up to the last step before the end fills it,
// pauses are answered and not listed, iteration errors become plot points, Abort then Close reads
// nothing, a crash, a failed start or a signal end the run "Error" with the reason, and Close after a finished
// run reads the solution with its total head into the 3D mesh.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <chrono>
#include <functional>
#include <memory>

#include "core/project/ProjectState.h"
#include "data/tools/MeshNodeElevation.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshDataSetOwners.h"
#include "models/femwater/FemwaterFixture.h"
#include "models/femwater/ui/CDlgFwWrapper.h"
#include "platform/process/FakeProgram.h"
#include "plots/widget/ui/PlotServices.h"
#include "plots/widget/ui/PlotWidget.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

namespace {

// Ids that item() passes to kitDialogItem. They must match the ids of the dialog's own controls,
// since the typed helpers below cast what comes back and use it directly.
enum { kStatus = 2178, kProgress = 2320, kLines = 2268, kReadSolution = 2246, kAbortClose = 2269 };

// Owns one dialog at a time plus the folder it runs in. Each test writes a script through start(),
// pumps events with processUntil() and then reads the controls as a user would see them.
class FemwaterRunDialogTest : public FemwaterFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    FemwaterFixture::SetUp();
    plInstallPlotServices(true);
    ptResetTree();
    // The simulation name handed to the dialog by start(). The expected message and folder name in
    // the tests below derive from it.
    dir.file("run.fws", "FEMSUP\n");
  }
  // The dialog goes first because it contains the plot widget, which should not outlive the plot
  // services it was made under.
  void TearDown() override {
    dialog.reset();
    plInstallPlotServices(false);
    FemwaterFixture::TearDown();
    ptResetTree();
  }
  // The dialog on the stand-in playing the script, shown; steps 0 for a steady run.
  void start(const std::string& script, int steps = 0, const std::string& program = FAKE_FEMWATER) {
    // The script has to be on disk before the program can start, so it is written ahead of the
    // dialog.
    dir.file("fake_femwater.txt", script);
    dialog = std::make_unique<CDlgFwWrapper>(program, dir.folder(), "run.fws", steps);
    dialog->show();
  }
  // Output and process exit reach the dialog through the Qt event loop, so a plain sleep would
  // never let the run advance. The condition is tested before the deadline on each turn, and after
  // 30 seconds the result is false so that a hung run fails the test.
  static bool processUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
  }
  QWidget* item(int id) { return kitDialogItem(dialog.get(), id); }
  QAbstractButton* button() { return qobject_cast<QAbstractButton*>(item(kAbortClose)); }
  QCheckBox* readSolution() { return qobject_cast<QCheckBox*>(item(kReadSolution)); }
  QProgressBar* bar() { return qobject_cast<QProgressBar*>(item(kProgress)); }
  QString status() { return qobject_cast<QLabel*>(item(kStatus))->text(); }
  QStringList lines() {
    QStringList texts;
    auto* list = qobject_cast<QListWidget*>(item(kLines));
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
  }
  // Both halves matter: after Abort the button already reads "Close" while the process may still
  // be stopping, so the status must have left "Running" too.
  bool ended() { return button()->text() == "Close" && !status().startsWith("Running"); }
  // Collects the points of the first series of any chart in the dialog. Charts without a series
  // are skipped, and the shorter of x and y bounds the loop.
  std::vector<std::pair<double, double>> plotted() {
    std::vector<std::pair<double, double>> points;
    for (QWidget* w : dialog->findChildren<QWidget*>())
      if (auto* chart = dynamic_cast<CPlotWidget*>(w); chart && !chart->Data().series.empty()) {
        // The subset's empty places hold the null value.
        const auto& series = chart->Data().series[0];
        for (std::size_t i = 0; i < series.x.size() && i < series.y.size(); ++i)
          if (series.y[i] != -9999.0) points.emplace_back(series.x[i], series.y[i]);
      }
    return points;
  }

  FakeProgramFolder dir;
  std::unique_ptr<CDlgFwWrapper> dialog;
};

TEST_F(FemwaterRunDialogTest, ASteadyRunListsItsLinesAnswersPausesAndPlotsItsErrors) {
  start("Residual Error = 1.5E-03\n!pause\n Time: 0.0\n Time: 1.0\n Time: 2.0\n NPITER = 2 , ERR = 4.0E-04 left\n");
  ASSERT_TRUE(processUntil([this] { return ended(); })) << lines().join("\n").toStdString();
  EXPECT_EQ(dialog->windowTitle(), "FEMWATER");
  EXPECT_TRUE(bar()->isHidden());
  // The first nine entries are skipped. The "Residual Error" line has nothing after its number and
  // so leaves "", while the NPITER line leaves "left".
  EXPECT_EQ(lines().mid(9), (QStringList{"Executable started", "", " Time: 0.0", " Time: 1.0", " Time: 2.0", "left",
                                         "FEMWATER finished."}))
      << "the pause is answered and not listed; a plotted line shows what follows its number";
  // x counts the plotted errors from 0 and is not read from the line: the second point sits at 1.0
  // although its line says NPITER = 2.
  EXPECT_EQ(plotted(), (std::vector<std::pair<double, double>>{{0.0, 0.0015}, {1.0, 0.0004}}));
  EXPECT_EQ(status(), "Finished");
  EXPECT_TRUE(readSolution()->isChecked());
  EXPECT_EQ(button()->text(), "Close");
}

// 12 steps of 1.0 up to 12.0 give 13 progress steps.
TEST_F(FemwaterRunDialogTest, ATransientRunStepsItsBarUpToTheLastStepBeforeTheEnd) {
  std::string script = " Time: 0.0\n Time: 0.0\n!await go0\n";
  // Fourteen more lines against 13 steps would overrun the bar, so it must stop at 12 and reach 13
  // only when the run ends.
  for (int i = 1; i <= 14; ++i) script += " Time: " + std::to_string(i) + ".0\n";
  start(script + "!await go1\n", 13);
  EXPECT_FALSE(bar()->isHidden());
  EXPECT_EQ(bar()->maximum(), 13);
  ASSERT_TRUE(processUntil([this] { return lines().contains(" Time: 0.0"); }));
  EXPECT_EQ(bar()->value(), 0) << "the first two lines move nothing";
  dir.file("go0");
  ASSERT_TRUE(processUntil([this] { return lines().contains(" Time: 14.0"); }));
  EXPECT_EQ(bar()->value(), 12) << "the last step until the end";
  dir.file("go1");
  ASSERT_TRUE(processUntil([this] { return ended(); }));
  EXPECT_EQ(bar()->value(), 13);
}

TEST_F(FemwaterRunDialogTest, AbortThenCloseReadsNothing) {
  // A solution is provided on purpose: the missing module root at the end then shows that Close
  // skipped reading, not that there was nothing to read. "!hold" keeps the program running until
  // Abort.
  start("!solution 4 1\nworking\n!hold\n");
  ASSERT_TRUE(processUntil([this] { return lines().contains("working"); }));
  ASSERT_EQ(button()->text(), "Abort");
  button()->click();
  // No events are processed between click and check, so the text must change within the click
  // itself.
  EXPECT_EQ(button()->text(), "Close");
  ASSERT_TRUE(processUntil([this] { return ended(); }));
  EXPECT_EQ(status(), "Aborted");
  EXPECT_FALSE(readSolution()->isChecked());
  button()->click();
  ASSERT_TRUE(processUntil([this] { return !dialog->isVisible(); }));
  EXPECT_EQ(ptGetModuleRoot(MK_MESH3D), nullptr) << "no solution folder was made";
}

TEST_F(FemwaterRunDialogTest, CrashesFailedStartsAndSignalsEndTheRunInErrorWithTheReason) {
  struct Case {
    const char* name;
    std::string script;
    std::string program;
    const char* reason;
  };
  // Reasons are compared as prefixes, because the listed line may go on after them, as with a
  // signal.
  for (const Case& c :
       {Case{"crash line", "!err forrtl: severe (174): SIGSEGV\n", FAKE_FEMWATER, "FEMWATER crashed."},
        Case{"signal", "before\n!signal\n", FAKE_FEMWATER, "FEMWATER was ended by signal"},
        Case{"no start", "", dir.folder() + "missing-program", "FEMWATER could not be started."}}) {
    start(c.script, 0, c.program);
    ASSERT_TRUE(processUntil([this] { return ended(); })) << c.name;
    EXPECT_EQ(status(), "Error") << c.name;
    EXPECT_TRUE(lines().last().startsWith(c.reason)) << c.name << ": " << lines().last().toStdString();
    EXPECT_FALSE(readSolution()->isChecked()) << c.name;
    // rfind with position 0 is a prefix test, so just the "crash line" case expects this extra
    // entry.
    if (c.script.rfind("!err", 0) == 0) { EXPECT_TRUE(lines().contains("Executable crashed!")); }
    dialog.reset();
  }
}

TEST_F(FemwaterRunDialogTest, CloseAfterARunThatLeftNoSolutionSaysSoAndChangesNothing) {
  // Cleared before the run so that a flag found set afterwards must come from the run or from
  // Close.
  setProjectModifiedFlags(PM_ALL, 0);
  start("done\n");
  ASSERT_TRUE(processUntil([this] { return ended(); }));
  // A normal finish ticks the box even with no solution on disk; its absence is noticed only on
  // Close.
  ASSERT_TRUE(readSolution()->isChecked());
  button()->click();
  ASSERT_TRUE(processUntil([this] { return !dialog->isVisible(); }));
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"No FEMWATER solution was found beside " + dir.folder() +
                                                        "run.fws."});
  EXPECT_FALSE(testProjectModifiedFlags(PM_ALL));
  EXPECT_EQ(ptGetModuleRoot(MK_MESH3D), nullptr);
}

TEST_F(FemwaterRunDialogTest, CloseAfterAFinishedRunReadsTheSolutionWithItsTotalHead) {
  meInstallMeshDataSetOwners();
  GlobalMesh mesh(me3DMesh());
  buildTetrahedron(mesh);
  // Total head is pressure head plus elevation, so the mesh needs its node elevations before the
  // solution is read.
  noBuildNodeElevationFunction(&*mesh);
  mesh->GetTreeItem();
  // Turned off here so that finding contours on at the end proves that reading the solution
  // enabled them.
  mdGet3DMeshDispOpts().contours.SetOn(0);
  // Comes after the mesh is built, so changes made by that setup do not count.
  setProjectModifiedFlags(PM_ALL, 0);
  start("!solution 4 1\n");
  ASSERT_TRUE(processUntil([this] { return ended(); }));
  ASSERT_TRUE(readSolution()->isChecked());
  button()->click();
  ASSERT_TRUE(processUntil([this] { return !dialog->isVisible(); }));
  EXPECT_EQ(dialog->result(), 1);
  std::vector<ETreeItem*> folders;
  ptFindItemsOfKind(ptGetModuleRoot(MK_MESH3D), TI_SOLUTION, folders);
  ASSERT_EQ(folders.size(), 1u);
  // The folder takes the simulation name without its extension: "run.fws" gives "run (FEMWATER)".
  EXPECT_EQ(folders[0]->GetName(), "run (FEMWATER)");
  std::vector<std::string> names;
  // Walks the siblings in tree order, so the comparison checks the order of the children as well
  // as their names.
  for (ETreeItem* c = ptGetFirstChildItem(folders[0]); c; c = ptGetNextSiblingItem(c)) names.push_back(c->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"pressure head", "total_head", "run.out"}));
  EXPECT_TRUE(mdGet3DMeshDispOpts().contours.IsOn());
  EXPECT_TRUE(testProjectModifiedFlags(PM_DATA));
}

}  // namespace
