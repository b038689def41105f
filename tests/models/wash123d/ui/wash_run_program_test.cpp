// WASH123D > Run WASH123D in the running program: the launcher opens the "WASH123D" run dialog on the
// saved super file. A small test program stands in for the simulator: it checks its super file,
// reports a time, an error and a pause, writes a solution super file and ends; Close with "Read
// solution on exit" adds the solution's folders. A crash line on its error output ends the run as
// aborted. File > Open of the saved super file brings the simulation's options back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QFileDialog>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>

#include <filesystem>

#include "RunningProgramFixture.h"
#include "WashMeshes.h"
#include "core/prefs/ModelExecutables.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "data/tools/MeshNodeElevation.h"
#include "data/tools/SolutionFolder.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "models/wash123d/WashFileSet.h"
#include "models/wash123d/WashMenu.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/ui/CDlgWsWrapper.h"
#include "platform/process/FakeProgram.h"
#include "plots/widget/ui/PlotWidget.h"
#include "support/ModalDialogs.h"
#include "wingui/events/EventWait.h"

namespace {

constexpr int kFileOpen = 37447;
enum { kStatus = 2178, kProgress = 2320, kLines = 2268, kReadSolution = 2246, kAbortClose = 2269 };

class WashRunProgramTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    savedExecutable = GetModelExecutablePath(MODEL_WASH123D);
    savedWrapper = modelExecutables().useModelWrapper;
  }
  void TearDown() override {
    processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; });
    SetModelExecutablePath(MODEL_WASH123D, savedExecutable);
    modelExecutables().useModelWrapper = savedWrapper;
    setProjectModifiedFlags(PM_ALL, 0);
    wsSimulation.reset();
    daDelete3DMeshData();
    RunningProgramFixture::TearDown();
  }
  QAction* washItem(int id) {
    tnSetCurrentModule(MODULE_3DMESH);
    QAction* item = nullptr;
    processUntil([&] {
      item = nullptr;
      for (QAction* menu : app->frame()->menuBar()->actions())
        if (menu->menu() && menu->text().remove('&') == "WASH123D") {
          app->frame()->actions().updateMenu(menu->menu());
          item = findMenuItem(menu->menu(), id);
        }
      return item && item->isEnabled() && (wnWaitFlags() & WN_WAIT_COMMANDS) != 0;
    });
    return item;
  }
  // A transient simulation from the menu, saved as programs/site.*, on a one-element 3D mesh, run by
  // the program at path.
  void newSavedSimulationRunBy(const std::string& program) {
    start({"zelt", "-dm", "3dmesh"});
    QAction* item = washItem(WS_CMD_NEW_SIMULATION);
    ASSERT_TRUE(item);
    // New Simulation opens the Global Options.
    whenModal([](QWidget* options) { static_cast<QDialog*>(options)->accept(); });
    item->trigger();
    ASSERT_TRUE(processUntil([] { return wsSimulationExists() && !QApplication::activeModalWidget(); }));
    ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
    makeWashMesh(me3DMesh(), {{0, 0, 10}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{1, {0, 1, 2, 3}}});
    noBuildNodeElevationFunction(&me3DMesh());
    EWsSimulation& sim = *wsSimulation;
    sim.name = programs.folder() + "site";
    sim.transient = true;
    sim.timeControl.periods = {{10.0, 1, 1, 1, 1}};
    sim.iter3DFlow.linearIterations = 77;
    ASSERT_TRUE(wsiWriteAllFiles(sim, sim.name));
    SetModelExecutablePath(MODEL_WASH123D, program);
    modelExecutables().useModelWrapper = 1;
    setProjectModifiedFlags(PM_ALL, 0);
  }
  // WASH123D > Run WASH123D; act works on the run dialog, which is cancelled afterwards if still open.
  void runWash(const std::function<void(CDlgWsWrapper&)>& act) {
    QAction* item = washItem(WS_CMD_RUN);
    ASSERT_TRUE(item);
    bool acted = false;
    whenModal([&](QWidget* w) {
      auto* dialog = dynamic_cast<CDlgWsWrapper*>(w);
      EXPECT_TRUE(dialog) << "not the run dialog";
      if (dialog) act(*dialog);
      if (w->isVisible()) qobject_cast<QDialog*>(w)->reject();
      acted = true;
    });
    item->trigger();
    ASSERT_TRUE(processUntil([&] { return acted && !QApplication::activeModalWidget(); }, std::chrono::seconds(60)));
  }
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
  static CPlotWidget* chartOf(QWidget& dialog) {
    for (QWidget* w : dialog.findChildren<QWidget*>())
      if (auto* chart = dynamic_cast<CPlotWidget*>(w)) return chart;
    return nullptr;
  }
  static bool ended(QWidget& dialog) { return button(dialog, kAbortClose)->text() == "Close"; }
  static int solutionFolders() {
    int n = 0;
    for (ETreeItem* c = ptGetFirstChildItem(ptGetModuleRoot(6)); c; c = ptGetNextSiblingItem(c))
      if (fnGetSolutionRecord(c) && c->GetName() == "site (WASH123D)") ++n;
    return n;
  }

  FakeProgramFolder programs;
  std::string savedExecutable;
  int savedWrapper = 0;
};

TEST_F(WashRunProgramTest, ARunFollowsTimeAndErrorAnswersThePauseAndReadsTheSolutionOnClose) {
  // The stand-in waits for "go" after its first lines, so that the bar can be seen before the end.
  const std::string fake = programs.script(
      "wash",
      "[ -f \"$1\" ] || { echo \"no super file: $1\"; exit 1; }\n"
      "echo 'TIME: 5.0'\n"
      "echo 'ABSERR = 0.01'\n"
      "while [ ! -e go ]; do sleep 0.05; done\n"
      "echo 'Press Enter to continue'\n"
      "read answer\n"
      "echo 'after the pause'\n"
      "printf 'DATA \"site_3.phd\"\\nEND\\n' > site.dss\n"
      "printf 'DATASET\\nOBJTYPE \"mesh3d\"\\nBEGSCL\\nND 4\\nNC 1\\nNAME \"p\"\\nTS 0 0.0\\n1.5\\n1\\n1\\n1\\nENDDS\\n'"
      " > site_3.phd\n");
  ASSERT_NO_FATAL_FAILURE(newSavedSimulationRunBy(fake));
  runWash([&](CDlgWsWrapper& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "WASH123D");
    auto* bar = qobject_cast<QProgressBar*>(kitDialogItem(&dialog, kProgress));
    ASSERT_TRUE(processUntil([&] { return bar->value() == 5; })) << bar->value();
    EXPECT_EQ(bar->maximum(), 10);
    EXPECT_EQ(status(dialog), "Running WASH123D...");
    CPlotWidget* chart = chartOf(dialog);
    ASSERT_TRUE(chart);
    // The subset's empty places hold the null value; the one reported point follows them. The error
    // line may reach the chart after the time line moved the bar.
    std::vector<std::pair<double, double>> points;
    processUntil([&] {
      points.clear();
      if (chart->Data().series.empty()) return false;
      const auto& series = chart->Data().series[0];
      for (std::size_t i = 0; i < series.x.size() && i < series.y.size(); ++i)
        if (series.y[i] != -9999.0) points.emplace_back(series.x[i], series.y[i]);
      return !points.empty();
    });
    EXPECT_EQ(points, (std::vector<std::pair<double, double>>{{0.0, 0.01}}));
    programs.file("go");
    ASSERT_TRUE(processUntil([&] { return ended(dialog); }));
    const QStringList shown = lines(dialog);
    EXPECT_TRUE(shown.contains("after the pause")) << "the pause was answered";
    EXPECT_FALSE(shown.contains("Press Enter to continue"));
    EXPECT_EQ(shown.last(), "WASH123D finished.");
    for (const QString& line : shown) EXPECT_FALSE(line.startsWith("no super file")) << line.toStdString();
    EXPECT_EQ(status(dialog), "Finished");
    EXPECT_TRUE(qobject_cast<QCheckBox*>(kitDialogItem(&dialog, kReadSolution))->isChecked());
    button(dialog, kAbortClose)->click();
  });
  EXPECT_EQ(solutionFolders(), 1);
  const functionrec* total = me3DMesh().nodes.scalarDataSets.GetActive(false);
  ASSERT_TRUE(total);
  EXPECT_EQ(total->GetName(), "total_head");
}

TEST_F(WashRunProgramTest, ACrashLineEndsTheRunInError) {
  const std::string fake = programs.script("wash", "echo 'forrtl: severe (174)' >&2\necho done\n");
  ASSERT_NO_FATAL_FAILURE(newSavedSimulationRunBy(fake));
  runWash([&](CDlgWsWrapper& dialog) {
    ASSERT_TRUE(processUntil([&] { return ended(dialog); }));
    EXPECT_TRUE(lines(dialog).contains("Executable crashed!"));
    EXPECT_EQ(lines(dialog).last(), "WASH123D crashed.");
    EXPECT_EQ(status(dialog), "Error");
    EXPECT_FALSE(qobject_cast<QCheckBox*>(kitDialogItem(&dialog, kReadSolution))->isChecked());
    button(dialog, kAbortClose)->click();
  });
  EXPECT_EQ(solutionFolders(), 0);
}

TEST_F(WashRunProgramTest, FileOpenOfTheSuperFileBringsTheOptionsBack) {
  ASSERT_NO_FATAL_FAILURE(newSavedSimulationRunBy(programs.script("wash", "exit 0\n")));
  const std::string path = wsSimulation->name + ".wss";
  wsSimulation.reset();
  ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
  static QString question;
  question.clear();
  whenModal([path](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    // The super file names the 3D mesh the program already shows: it is kept.
    whenModal([](QWidget* box) {
      if (auto* message = qobject_cast<QMessageBox*>(box)) question = message->text();
      static_cast<QDialog*>(box)->reject();
    });
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
    static_cast<QDialog*>(dialog)->accept();
  });
  triggerWhenAccepted(kFileOpen);
  ASSERT_TRUE(processUntil([] { return wsSimulation && wsSimulation->iter3DFlow.linearIterations == 77; }));
  EXPECT_TRUE(wsSimulation->transient);
  EXPECT_EQ(question, "Only one 3D mesh can be displayed; delete existing mesh?");
  EXPECT_EQ(me3DMesh().nodes.numNodes, 4);
}

}  // namespace
