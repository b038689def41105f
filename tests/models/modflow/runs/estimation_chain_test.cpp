// The file rewrites of the estimation chains and the UCODE run on fake outside programs.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "core/prefs/ModelExecutables.h"
#include "models/modflow/runs/EstimationFileRewrites.h"
#include "models/modflow/runs/UcodeRun.h"
#include "platform/RecordingUserInterface.h"
#include "platform/process/FakeProgram.h"
#include "support/KeptModelExecutables.h"

namespace {

// Follows the order of the chain: copy the .snn file to .t_snn, point the name file at the copy,
// then point it back. The DATA line contains "snnfile" without being a reference to the
// sensitivity file, so it catches a replacement that matches too much.
TEST(EstimationFileRewritesTest, SensitivityFileReferencesSwitchAndTheSenFileStopsSensitivities) {
  FakeProgramFolder dir;
  const std::string base = dir.folder() + "model";
  dir.file("model.mfn", "SEN 31 model.snn\nDATA 40 snnfile\nBAS6 2 model.ba6\n");
  dir.file("model.snn", "3 0 150 10\nHK_1 1 1 1.0\n");
  mfCopySenToTemporary(base);
  EXPECT_EQ(dir.read("model.t_snn"), dir.read("model.snn"));
  // The path may carry an extension: with .mfs here, and without one in the restoring call, the
  // same model.mfn is found.
  mfUseTemporarySenFile(base + ".mfs");
  EXPECT_EQ(dir.read("model.mfn"), "SEN 31 model.t_snn\nDATA 40 snnfile\nBAS6 2 model.ba6\n");
  mfRestoreSenFile(base);
  EXPECT_EQ(dir.read("model.mfn"), "SEN 31 model.snn\nDATA 40 snnfile\nBAS6 2 model.ba6\n");

  // Only the second number of the first line changes, from 0 to -1. The remaining numbers and the
  // parameter lines must survive as they were.
  EXPECT_TRUE(mfSetSenFileNoSensitivities(base + ".t_snn"));
  EXPECT_EQ(dir.read("model.t_snn"), "3 -1 150 10\nHK_1 1 1 1.0\n");
  // The second word is not a number, so the call reports failure and must leave the file as it
  // found it.
  dir.file("odd.snn", "3 zero\n");
  EXPECT_FALSE(mfSetSenFileNoSensitivities(dir.folder() + "odd.snn"));
  EXPECT_EQ(dir.read("odd.snn"), "3 zero\n");
  EXPECT_FALSE(mfSetSenFileNoSensitivities(dir.folder() + "missing.snn"));
  mfUseTemporarySenFile(dir.folder() + "missing");  // no name file: nothing happens
  EXPECT_FALSE(std::filesystem::exists(dir.folder() + "missing.mfn"));
}

// Everything after the first line is dropped, here the echo and the pause, and replaced by exit. A
// batch file that does not exist, such as model_bat2.bat, is skipped and not created.
TEST(EstimationFileRewritesTest, PestBatchFilesKeepTheirFirstLineAndEndWithExit) {
  FakeProgramFolder dir;
  dir.file("model_bat1.bat", "mf2k model.mfn\necho done\npause\n");
  dir.file("model.pst", "pcf\nmodel_bat1.bat\n");
  mfFixPestBatchFiles(dir.folder() + "model");
  EXPECT_EQ(dir.read("model_bat1.bat"), "mf2k model.mfn\nexit\n");
  struct stat info {};
  ASSERT_EQ(::stat((dir.folder() + "model_bat1.bat").c_str(), &info), 0);
  // The rewritten batch file must be executable by its owner, or it could not be started as a
  // program.
  EXPECT_TRUE(info.st_mode & S_IXUSR);
  EXPECT_FALSE(std::filesystem::exists(dir.folder() + "model_bat2.bat"));
  EXPECT_EQ(dir.read("model.pst"), "pcf\nmodel_bat1.bat\n") << "no \" start /w /min\" prefix";
}

class UcodeRunTest : public ::testing::Test {
 protected:
  KeptModelExecutables kept{MODEL_MODFLOW, MODEL_UCODE, MODEL_PERL, MODEL_MF2UC};
  RecordingUserInterface ui;
};

// MF2UC is a gate: UCODE, run through perl, starts only after exit code 0. A non-zero exit and a
// program that cannot be launched both stop the chain, each with its own message.
TEST_F(UcodeRunTest, Mf2ucRunsFirstAndUcodeOnlyWhenItSucceeded) {
  struct Case {
    const char* name;
    int mf2ucExit;  // -1: no MF2UC program
    const char* message;
    bool ucodeStarted;
  } cases[] = {
      {"MF2UC succeeds", 0, nullptr, true},
      {"MF2UC fails", 1, "mf2uc.exe error.  UCODE run aborted.", false},
      {"MF2UC missing", -1, "Error Launching mf2uc.exe", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder is shared by all cases, so it is emptied to let the message count at the end
    // apply to this case alone.
    ui.messages.clear();
    FakeProgramFolder dir;
    SetModelExecutablePath(MODEL_MODFLOW, dir.folder() + "bin/mf2k");
    SetModelExecutablePath(MODEL_UCODE, dir.folder() + "bin/ucode.pl");
    // The script writes to perl.done as its last command, after perl.args is complete, so waiting
    // for the signal guarantees that perl.args can be read in full.
    dir.signal("perl.done");
    SetModelExecutablePath(MODEL_PERL,
                           dir.script("perl", "pwd > perl.args; echo \"$@\" >> perl.args; echo > perl.done\n"));
    SetModelExecutablePath(MODEL_MF2UC, c.mf2ucExit < 0 ? dir.folder() + "none"
                                                        : dir.script("mf2uc", "pwd > mf2uc.args; echo \"$@\" >> mf2uc.args\n"
                                                                              "exit " + std::to_string(c.mf2ucExit) + "\n"));
    // pwd prints the folder without a trailing slash, while dir.folder() ends with one, so the
    // expected first line is built from the path instead.
    const std::string folder = dir.path().string();
    mfRunUcode(dir.folder() + "model.mfs");
    // The control file is expected in every case, since it is written before MF2UC is tried.
    EXPECT_EQ(dir.read("model.uco"), "* modflow control\n MODNAMFILE \"" + dir.folder() + "model.mfn\"\n MODFLOWCOM \"" +
                                         dir.folder() + "bin/mf2k\"\n");
    if (c.mf2ucExit >= 0) {
      EXPECT_EQ(dir.read("mf2uc.args"), folder + "\n" + dir.folder() + "model.uco " + dir.folder() + "bin/mrdrive.exe\n");
    }
    if (c.ucodeStarted) {
      // mfRunUcode can return while perl is still working, so the test waits, for at most 20
      // seconds, before reading the arguments.
      dir.waitForSignal("perl.done", std::chrono::seconds(20));
      EXPECT_EQ(dir.read("perl.args"), folder + "\n" + dir.folder() + "bin/ucode.pl " + dir.folder() + "model 1\n");
    } else {
      EXPECT_FALSE(std::filesystem::exists(dir.folder() + "perl.args"));
    }
    ASSERT_EQ(ui.messages.size(), c.message ? 1u : 0u);
    if (c.message) { EXPECT_EQ(ui.messages[0].text, c.message); }
  }
}

}  // namespace
