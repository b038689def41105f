// Run MODFLOW with UCODE chosen for the parameter estimation, in the running program: MF2UC runs on
// the written control file and then UCODE starts on its own; a failing MF2UC stops the run.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <filesystem>
#include <optional>

#include "ModflowProgramFixture.h"
#include "core/prefs/ModelExecutables.h"
#include "platform/process/FakeProgram.h"
#include "support/KeptModelExecutables.h"

namespace {

// Fake executables take the place of the models: the perl and mf2uc scripts write the arguments
// they were given to files, and the tests read those files to see what was started and with what.
// ucodeSimulation builds the simulation and points the global executable paths at the fakes; a
// test then triggers the run item and processes events until the run has ended. The exit code
// passed for mf2uc decides which way the run goes.
constexpr int kModflowUcodeProgramRunModflow = 37493;

class UcodeProgramTest : public ModflowProgramFixture {
 protected:
  void SetUp() override {
    ModflowProgramFixture::SetUp();
    kept.emplace(std::initializer_list<int>{MODEL_MODFLOW, MODEL_UCODE, MODEL_PERL, MODEL_MF2UC});
  }
  void TearDown() override {
    kept.reset();
    ModflowProgramFixture::TearDown();
  }
  // A simulation estimating its parameters with UCODE, its files in the fake folder.
  void ucodeSimulation(const FakeProgramFolder& dir, int mf2ucExit) {
    start({"zelt"});
    ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({3, 3, 1, 30.0, 30.0, 10.0}));
    SetModelExecutablePath(MODEL_MODFLOW, dir.script("mf2k", "exit 0\n"));
    SetModelExecutablePath(MODEL_UCODE, dir.file("ucode.pl"));
    SetModelExecutablePath(MODEL_PERL, dir.script("perl", "echo \"$@\" > perl.args\n"));
    // The arguments are written before the exit, so a failing run leaves mf2uc.args behind too,
    // which the failure test needs to show that MF2UC did start.
    SetModelExecutablePath(MODEL_MF2UC, dir.script("mf2uc", "echo \"$@\" > mf2uc.args\nexit " +
                                                                 std::to_string(mf2ucExit) + "\n"));
    modelExecutables().useModelWrapper = 1;
    EMfSimulation& s = *mfSimulation();
    s.name = dir.folder() + "site";
    s.SetRunMode(2);
    s.inverseModel = false;
    s.secondInverseModel = true;
    // Comes after the edits above, so that the run begins with nothing marked as modified.
    setProjectModifiedFlags(PM_ALL, 0);
  }
  std::optional<KeptModelExecutables> kept;
};

TEST_F(UcodeProgramTest, RunModflowRunsMf2ucThenStartsUcode) {
  FakeProgramFolder dir;
  ASSERT_NO_FATAL_FAILURE(ucodeSimulation(dir, 0));
  QAction* item = enabledModflowItem(kModflowUcodeProgramRunModflow);
  ASSERT_TRUE(item);
  item->trigger();
  // The run may go on after trigger() returns, so the test waits for the file of the last program;
  // MF2UC comes before it, so its own file is written by then.
  ASSERT_TRUE(processUntil([&] { return !dir.read("perl.args").empty() && commandsAccepted(); }));
  EXPECT_EQ(dir.read("mf2uc.args"), dir.folder() + "site.uco " + dir.folder() + "mrdrive.exe\n");
  EXPECT_EQ(dir.read("perl.args"), dir.folder() + "ucode.pl " + dir.folder() + "site 1\n");
  EXPECT_NE(dir.read("site.uco").find(" MODNAMFILE \"" + dir.folder() + "site.mfn\""), std::string::npos);
}

TEST_F(UcodeProgramTest, AFailingMf2ucIsSaidAndUcodeIsNotStarted) {
  FakeProgramFolder dir;
  ASSERT_NO_FATAL_FAILURE(ucodeSimulation(dir, 1));
  QAction* item = enabledModflowItem(kModflowUcodeProgramRunModflow);
  ASSERT_TRUE(item);
  QString text;
  whenModal([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    text = box ? box->text() : QString("not a message box");
    static_cast<QDialog*>(w)->accept();
  });
  item->trigger();
  // Text set, box gone and commands accepted together mean that the run is over; checked any
  // earlier, a missing perl.args would prove nothing.
  ASSERT_TRUE(processUntil([&] { return !text.isEmpty() && !QApplication::activeModalWidget() && commandsAccepted(); }));
  EXPECT_EQ(text, "mf2uc.exe error.  UCODE run aborted.");
  EXPECT_FALSE(dir.read("mf2uc.args").empty());
  EXPECT_FALSE(std::filesystem::exists(dir.folder() + "perl.args"));
}

}  // namespace
