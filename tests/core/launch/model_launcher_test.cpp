/*
 * Drives RunModel against a fake host, a recording message interface and a shell script that plays
 * the simulator. A run can be stopped by the save question, the file name or the executable;
 * otherwise it ends in a dialog request on the host or, with useModelWrapper at 0, in a direct
 * start. The tests tell these outcomes apart by the messages, the dialog requests, the removed
 * solutions and the log that the script writes. The host pointer and the executable table are
 * global, so SetUp sets both anew for each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/launch/ModelLauncher.h"
#include "core/launch/ModelRunHost.h"
#include "core/prefs/ModelExecutables.h"
#include "platform/RecordingUserInterface.h"
#include "platform/process/FakeProgram.h"

namespace {

// Counts or stores what the launcher asks for and changes nothing itself. In particular
// SaveProject leaves modified as it is, and RemoveSolution keeps just the name, so tests recognise
// a run by the suffix in that name.
class FakeHost : public ModelRunHost {
 public:
  bool ProjectModified() override { return modified; }
  void SaveProject() override { ++saves; }
  ModelRunInput Input(int code) override { return code == MODEL_MODFLOW ? modflow : other; }
  void RemoveSolution(int code, const std::string& name) override { removed.push_back(name); }
  void OpenRunDialog(const ModelRunDialogRequest& request) override { dialogs.push_back(request); }
  void ClearTprogsChain() override { ++chainClears; }

  bool modified = false;
  int saves = 0;
  ModelRunInput modflow;
  ModelRunInput other;
  std::vector<std::string> removed;
  std::vector<ModelRunDialogRequest> dialogs;
  int chainClears = 0;
};

class ModelLauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetModelRunHost(&host);
    modelExecutables() = ModelExecutables{};
    // Codes that are not given a path below, such as MODEL_TSIM, start out undefined, and the
    // MCMOD test depends on that.
    modelExecutables().paths.fill(NOT_DEFINED_PATH);
    // The script logs its working folder and then each argument in brackets on a line of its own,
    // so the log shows both where it ran and how the arguments were split.
    simulator = dir.script("mf2k", "pwd > run.log\nfor a in \"$@\"; do echo \"[$a]\" >> run.log; done\n");
    for (int code : {MODEL_MODFLOW, MODEL_FEMWATER, MODEL_UTCHEM, MODEL_MCMOD, MODEL_MODPATH})
      SetModelExecutablePath(code, simulator);
    host.modflow.inputFile = dir.folder() + "flow run/run.mfs";
    host.other.inputFile = dir.folder() + "model.dat";
  }
  // The launcher keeps a plain pointer to the host, so it is cleared before the fixture destroys
  // the host.
  void TearDown() override { SetModelRunHost(nullptr); }

  std::vector<std::string> messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : ui.messages) texts.push_back(m.text);
    return texts;
  }

  RecordingUserInterface ui;
  FakeHost host;
  FakeProgramFolder dir;
  std::string simulator;
};

TEST_F(ModelLauncherTest, ABlankInTheSuperFileNameIsRefusedButNotOneInItsFolder) {
  host.modflow.inputFile = dir.folder() + "flow/my run.mfs";
  RunModel(MODEL_MODFLOW, true);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "MF2K does not support spaces in the filenames.  Either rename the project or rename the MODFLOW "
            "superfile name.");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
  EXPECT_TRUE(host.dialogs.empty());

  // Now the blank is in the folder and not in the file name. The message count stays at 1, so this
  // run added no warning.
  host.modflow.inputFile = dir.folder() + "flow run/run.mfs";
  RunModel(MODEL_MODFLOW, true);
  EXPECT_EQ(ui.messages.size(), 1u);
  ASSERT_EQ(host.dialogs.size(), 1u);
  EXPECT_EQ(host.dialogs[0].dialog, ModelRunDialog::Modflow);
  EXPECT_EQ(host.dialogs[0].executable, simulator);
}

TEST_F(ModelLauncherTest, AnUndefinedOrMissingExecutableStopsTheRun) {
  const struct {
    const char* name;
    std::string path;
    std::string message;
  } cases[] = {
      {"not defined", NOT_DEFINED_PATH,
       "Model executable location not defined.  Specify the location of the model executable in the Preferences "
       "dialog."},
      {"deleted", dir.folder() + "gone/mf2k",
       "Can't find " + dir.folder() + "gone/mf2k.  Check the location of the model executable in the Preferences "
       "dialog."},
      {"a folder", dir.folder(),
       "Can't find " + dir.folder() + ".  Check the location of the model executable in the Preferences dialog."},
  };
  // Only the messages are cleared between cases; dialogs and removed must stay empty over all
  // three. The last case names a folder that exists, so existence alone does not make a path an
  // executable.
  for (const auto& c : cases) {
    ui.messages.clear();
    SetModelExecutablePath(MODEL_FEMWATER, c.path);
    RunModel(MODEL_FEMWATER, true);
    ASSERT_EQ(ui.messages.size(), 1u) << c.name;
    EXPECT_EQ(ui.messages[0].text, c.message) << c.name;
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error) << c.name;
    EXPECT_TRUE(host.dialogs.empty()) << c.name;
    EXPECT_TRUE(host.removed.empty()) << c.name;
  }
}

TEST_F(ModelLauncherTest, TheSaveQuestionCanSaveGoOnOrCancel) {
  host.modified = true;
  ui.queueAnswer(IDCANCEL);
  RunModel(MODEL_FEMWATER, true);
  EXPECT_TRUE(host.dialogs.empty());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "You have not saved your changes. Do you want to save them before running the model?");
  // The host still reports unsaved changes, so the question returns on each FEMWATER run and takes
  // one queued answer. Cancel opens nothing, Yes saves and opens, No just opens: one save, two
  // dialogs and three messages in all.
  ui.queueAnswer(IDYES);
  RunModel(MODEL_FEMWATER, true);
  EXPECT_EQ(host.saves, 1);
  ui.queueAnswer(IDNO);
  RunModel(MODEL_FEMWATER, true);
  EXPECT_EQ(host.saves, 1);
  EXPECT_EQ(host.dialogs.size(), 2u);
  RunModel(MODEL_FIELDGEN + 1, true);  // ADH: no question, nothing starts
  EXPECT_EQ(ui.messages.size(), 3u);
}

// MODFLOW-2000 takes the name file as its first argument: a direct start names the ".mfn".
TEST_F(ModelLauncherTest, ADirectStartRunsInTheInputFolderAndOnlyThenRemovesTheOldSolution) {
  modelExecutables().useModelWrapper = 0;
  // The script writes run.log into the folder it is started in, so the input folder has to exist
  // before the run.
  std::filesystem::create_directories(dir.path() / "flow run");
  RunModel(MODEL_MODFLOW, false);
  EXPECT_TRUE(ui.messages.empty());
  // run.mfs became run.mfn, followed by a separate argument 1, both seen from inside the input
  // folder.
  EXPECT_EQ(dir.read("flow run/run.log"), (dir.path() / "flow run").string() + "\n[run.mfn]\n[1]\n");
  EXPECT_EQ(host.removed, (std::vector<std::string>{"run (MODFLOW)"}));
}

TEST_F(ModelLauncherTest, AFailedDirectStartKeepsTheOldSolution) {
  modelExecutables().useModelWrapper = 0;
  // The file exists, so the run gets past the path check and fails at the start itself. The
  // solution is removed only after a start that worked, so removed stays empty.
  SetModelExecutablePath(MODEL_FEMWATER, dir.file("not-a-program"));  // readable, not executable
  RunModel(MODEL_FEMWATER, false);
  EXPECT_EQ(messageTexts(), (std::vector<std::string>{"Error launching the model."}));
  EXPECT_TRUE(host.removed.empty());
}

TEST_F(ModelLauncherTest, TheWrapperRemovesTheOldSolutionWhenItsRunStarts) {
  host.modflow.stochastic = true;
  RunModel(MODEL_MODFLOW, true);
  ASSERT_EQ(host.dialogs.size(), 1u);
  EXPECT_EQ(host.dialogs[0].dialog, ModelRunDialog::ModflowStochastic);
  EXPECT_TRUE(host.removed.empty());
  // The request carries the removal as a callback. The test calls it in place of the dialog; until
  // then the old solution must still be there.
  host.dialogs[0].onStarted();
  EXPECT_EQ(host.removed, (std::vector<std::string>{"run (MODFLOW)(STO)"}));

  // stochastic is still set from above, so it is run kind 4 that switches to the inverse dialog.
  host.modflow.stochasticRunKind = 4;
  RunModel(MODEL_MODFLOW, true);
  EXPECT_EQ(host.dialogs.back().dialog, ModelRunDialog::ModflowStochasticInverse);

  RunModel(MODEL_UTCHEM, true);
  EXPECT_EQ(host.dialogs.back().dialog, ModelRunDialog::Utchem);
  // The input model.dat supplies the base name, and the command passes it with two other
  // extensions.
  EXPECT_EQ(host.dialogs.back().command.arguments, (std::vector<std::string>{simulator, "model.hdd", "model.utc"}));
}

TEST_F(ModelLauncherTest, RunsThatNeedTheWrapperStartNothingWithoutIt) {
  modelExecutables().useModelWrapper = 0;
  host.modflow.stochastic = true;
  RunModel(MODEL_MODFLOW, true);
  RunModel(MODEL_MODPATH, true);  // nothing at all while MODFLOW is stochastic
  host.modflow.stochastic = false;
  host.modflow.parameterEstimation = true;
  RunModel(MODEL_MODFLOW, true);
  // With TSIM defined, a missing executable cannot be what stops MCMOD, so the third message comes
  // from the wrapper check.
  SetModelExecutablePath(MODEL_TSIM, simulator);
  RunModel(MODEL_MCMOD, true);
  EXPECT_EQ(messageTexts(), (std::vector<std::string>{
                                "MODFLOW stochastic simulations can only be run using the Model Wrapper",
                                "MODFLOW PEST simulations can only be run using the Model Wrapper",
                                "MCMOD can only be run using the Model Wrapper"}));
  // MCMOD clears the chain before it is refused, so one clear is counted although nothing started.
  EXPECT_EQ(host.chainClears, 1);
  EXPECT_TRUE(host.removed.empty());
}

TEST_F(ModelLauncherTest, McmodStopsWhenTheTsimExecutableIsMissing) {
  RunModel(MODEL_MCMOD, true);
  EXPECT_EQ(messageTexts(), (std::vector<std::string>{
                                "Model executable location not defined.  Specify the location of the model "
                                "executable in the Preferences dialog."}));
  // The chain is cleared here too, ahead of the stop for the undefined TSIM path; MCMOD's own path
  // was set in SetUp.
  EXPECT_EQ(host.chainClears, 1);
  EXPECT_TRUE(host.dialogs.empty());
  SetModelExecutablePath(MODEL_TSIM, simulator);
  RunModel(MODEL_MCMOD, true);
  ASSERT_EQ(host.dialogs.size(), 1u);
  EXPECT_EQ(host.dialogs[0].tprogsStep, 1);
  EXPECT_EQ(host.dialogs[0].command.Text(), "\"" + simulator + "\" \"mcmod.par\"");
}

}  // namespace
