// MODFLOW > Run MODFLOW in the running program: the launcher opens the run dialog on the simulation's
// name file. Fake simulators show the plot, the progress bar, the pause answer, a failed run and
// Abort; the real MODFLOW-2000 runs a small model whose heads reach the grid on Close.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <filesystem>

#include "ModflowProgramFixture.h"
#include "core/prefs/ModelExecutables.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "models/modflow/simulation/ui/CDlgMfWrapper.h"
#include "platform/process/FakeProgram.h"
#include "plots/widget/ui/PlotWidget.h"
#include "support/DrawnMarks.h"
#include "support/Simulators.h"
#include "support/SmallModflowModel.h"

namespace {

constexpr int kRunModflow = 37493;
enum { kStatus = 2178, kProgress = 2320, kLines = 2268, kReadSolution = 2246, kAbortClose = 2269 };

class ModflowRunProgramTest : public ModflowProgramFixture {
 protected:
  void SetUp() override {
    ModflowProgramFixture::SetUp();
    savedExecutable = GetModelExecutablePath(MODEL_MODFLOW);
    savedWrapper = modelExecutables().useModelWrapper;
  }
  void TearDown() override {
    SetModelExecutablePath(MODEL_MODFLOW, savedExecutable);
    modelExecutables().useModelWrapper = savedWrapper;
    ModflowProgramFixture::TearDown();
  }

  // A simulation on the grid whose files are folder/site.*, run by the program at path.
  void newRunnableSimulation(const TestGridSize& size, const std::string& folder, const std::string& program) {
    start({"zelt"});
    ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu(size));
    mfSimulation()->name = folder + "site";
    SetModelExecutablePath(MODEL_MODFLOW, program);
    modelExecutables().useModelWrapper = 1;
  }

  // Run MODFLOW from the menu; act works on the run dialog, which is cancelled afterwards if still open.
  void runModflow(const std::function<void(CDlgMfWrapper&)>& act) {
    QAction* item = enabledModflowItem(kRunModflow);
    ASSERT_TRUE(item);
    bool acted = false;
    whenModal([&](QWidget* w) {
      auto* dialog = dynamic_cast<CDlgMfWrapper*>(w);
      EXPECT_TRUE(dialog) << "not the run dialog";
      if (dialog) act(*dialog);
      if (w->isVisible()) qobject_cast<QDialog*>(w)->reject();
      acted = true;
    });
    item->trigger();
    ASSERT_TRUE(processUntil([&] { return acted && !QApplication::activeModalWidget() && commandsAccepted(); },
                             std::chrono::seconds(60)));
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
  programs.file("mf2kerr.p00", "first error line\nsecond error line\n");
  ASSERT_NO_FATAL_FAILURE(newRunnableSimulation({4, 3, 1, 40.0, 30.0, 10.0}, programs.folder(), fake));
  mfSimulation()->steadyState = 0;
  mfSetNumStressPeriods(2);
  mfstressperiodrec period;
  period.numTimeSteps = 3;
  mfSetStressPeriod(0, kCallerInitialisation, period);
  period.numTimeSteps = 5;
  mfSetStressPeriod(1, kCallerInitialisation, period);

  runModflow([&](CDlgMfWrapper& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "MODFLOW-2000");
    auto* bar = qobject_cast<QProgressBar*>(kitDialogItem(&dialog, kProgress));
    ASSERT_TRUE(processUntil([&] { return bar->value() == 3 + 4; })) << bar->value();
    EXPECT_EQ(bar->maximum(), 8);
    CPlotWidget* chart = chartOf(dialog);
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->Data().title, "Error vs. Iteration");
    ASSERT_FALSE(chart->Data().series.empty());
    EXPECT_EQ(chart->Data().series[0].x, std::vector<double>{0.0});
    EXPECT_EQ(chart->Data().series[0].y, std::vector<double>{0.25});
    programs.file("go");
    ASSERT_TRUE(processUntil([&] { return ended(dialog); }));
    const QStringList shown = lines(dialog);
    EXPECT_TRUE(shown.contains("Executable started"));
    EXPECT_TRUE(shown.contains("after the pause")) << "the pause was answered";
    EXPECT_FALSE(shown.contains("Press Enter to continue"));
    EXPECT_FALSE(shown.contains("MODELDATA 3 0.25 2 5"));
    EXPECT_TRUE(shown.contains("first error line") && shown.contains("second error line"));
    EXPECT_EQ(shown.last(), "MODFLOW 2000 finished.");
    for (const QString& line : shown) EXPECT_FALSE(line.startsWith("not the name file")) << line.toStdString();
    EXPECT_EQ(status(dialog), "Error");
    EXPECT_FALSE(qobject_cast<QCheckBox*>(kitDialogItem(&dialog, kReadSolution))->isChecked());
    EXPECT_EQ(bar->value(), 8);
    button(dialog, kAbortClose)->click();
  });
}

TEST_F(ModflowRunProgramTest, AbortEndsARunningSimulatorAsAborted) {
  const std::string fake = programs.script("mf2k", "echo running\nexec sleep 60\n");
  ASSERT_NO_FATAL_FAILURE(newRunnableSimulation({3, 3, 1, 30.0, 30.0, 10.0}, programs.folder(), fake));
  runModflow([&](CDlgMfWrapper& dialog) {
    EXPECT_TRUE(kitDialogItem(&dialog, kProgress)->isHidden()) << "a steady run has no bar";
    ASSERT_TRUE(processUntil([&] { return lines(dialog).contains("running"); }));
    EXPECT_EQ(status(dialog), "Running MODFLOW-2000...");
    button(dialog, kAbortClose)->click();
    ASSERT_TRUE(processUntil([&] { return status(dialog) == "Aborted"; }));
    EXPECT_TRUE(ended(dialog));
    EXPECT_FALSE(qobject_cast<QCheckBox*>(kitDialogItem(&dialog, kReadSolution))->isChecked());
    button(dialog, kAbortClose)->click();
  });
}

TEST_F(ModflowRunProgramTest, ASteadyFakeRunDrawsErrorVersusIterationAndEndsNormally) {
  const std::string fake = programs.script("mf2k",
                                           "echo 'MODELDATA 1 0.5'\necho 'MODELDATA 2 0.25'\necho 'MODELDATA 3 0.125'\n"
                                           "echo ' Normal termination of MODFLOW-2000'\n");
  ASSERT_NO_FATAL_FAILURE(newRunnableSimulation({3, 3, 1, 30.0, 30.0, 10.0}, programs.folder(), fake));
  runModflow([&](CDlgMfWrapper& dialog) {
    ASSERT_TRUE(processUntil([&] { return ended(dialog); }));
    EXPECT_EQ(status(dialog), "");
    auto* read = qobject_cast<QCheckBox*>(kitDialogItem(&dialog, kReadSolution));
    EXPECT_TRUE(read->isChecked());
    CPlotWidget* chart = chartOf(dialog);
    ASSERT_TRUE(chart);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->Data().title, "Error vs. Iteration");
    EXPECT_EQ(chart->Data().xTitle, "Iteration");
    EXPECT_EQ(chart->Data().yTitle, "Error");
    EXPECT_EQ(chart->Data().series.at(0).y, (std::vector<double>{0.5, 0.25, 0.125}));
    EXPECT_TRUE(drawsMoreThanItsBackground(chart));
    // This fake leaves no heads to read.
    read->setChecked(false);
    button(dialog, kAbortClose)->click();
  });
}

TEST_F(ModflowRunProgramTest, MODFLOW2000RunsTheNameFileAndCloseReadsItsHeadsOntoTheGrid) {
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  ASSERT_NO_FATAL_FAILURE(newRunnableSimulation(
      {kSmallModelColumns, kSmallModelRows, kSmallModelLayers, 100.0, 100.0, 20.0}, programs.folder(), mf2k));
  EMfSimulation& simulation = *mfSimulation();
  simulation.usesLpf = simulation.usesHuf = false;
  mfbasicrec& basic = *mfPackages().basic;
  const mfiunitslots& slot = mfIunitSlots();
  for (int package : {slot.wel1, slot.drn1, slot.riv1, slot.evt1, slot.ghb1, slot.rch1, slot.hfb1, slot.str1,
                      slot.chd1, slot.mnw1, slot.lak3})
    basic.iunit[package] = 0;
  basic.iunit[slot.slvr] = 3;  // GMG
  ASSERT_TRUE(mfPackages().output);
  mfPackages().output->transportLinkFile = 0;
  const std::string base = programs.folder() + "site";
  ASSERT_TRUE(mfWriteModel(simulation, base, false));
  ASSERT_TRUE(mfWriteNameFile(simulation, base, -1, false));
  ASSERT_TRUE(writeSmallModflowPackages(programs.path(), "site"));

  runModflow([&](CDlgMfWrapper& dialog) {
    ASSERT_TRUE(processUntil([&] { return ended(dialog); }, std::chrono::seconds(50)));
    const QStringList shown = lines(dialog);
    EXPECT_TRUE(shown.filter("Normal termination of MODFLOW-2000").size() == 1) << shown.join("\n").toStdString();
    EXPECT_EQ(status(dialog), "");
    EXPECT_TRUE(qobject_cast<QCheckBox*>(kitDialogItem(&dialog, kReadSolution))->isChecked());
    button(dialog, kAbortClose)->click();
  });
  functionrec* heads = fnFindDataSetByName(&ge3DGrid().scalarData, "Head");
  ASSERT_NE(heads, nullptr);
  // The solution's heads load on first use.
  ASSERT_EQ(heads->GetNumTimesteps(), 1);
  EXPECT_NEAR(heads->GetTimestepMin(0), 5.0, 1e-4);
  EXPECT_NEAR(heads->GetTimestepMax(0), 10.0, 1e-4);
  EXPECT_TRUE(testProjectModifiedFlags(PM_MODFLOW));
}

}  // namespace
