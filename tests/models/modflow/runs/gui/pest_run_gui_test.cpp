// Run MODFLOW with parameter estimation chosen, in the running program: the PEST chain of fake
// MF2PEST, PEST, PAR2SEN and MODFLOW-2000 programs, its failures and Abort, and MODFLOW-2000's own
// estimation.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "RunDialogFixture.h"

namespace {

// Runs the MODFLOW run dialog against shell scripts that take the place of the four programs, and
// judges each run by the dialog's texts, its table and the files the scripts leave. A script
// writes its arguments, or the input it found, into the programs folder, so a file that is absent
// afterwards shows that its program never ran. pestSimulation() prepares the simulation, its input
// files and the scripts except PEST's, which a test adds before it calls runModflow(). The
// programs are separate processes, so a test waits with processUntil() before it checks how a run
// ended.
enum { kSheet = 2286, kStopStatistics = 56566 };

class PestRunGuiTest : public RunDialogFixture {
 protected:
  // Call it through ASSERT_NO_FATAL_FAILURE: a failed ASSERT in here returns from this helper
  // alone, and the test would go on without a simulation.
  void pestSimulation() {
    ASSERT_NO_FATAL_FAILURE(newSimulation(2));
    mfSimulation()->inverseModel = true;
    programs.file("site.mfn", "SEN 31 site.snn\nBAS6 1 site.ba6\n");
    // The second number of the first line tells the two sensitivity files apart: 0 here, but -1 in
    // the site.t_snn that the last MODFLOW run must find.
    programs.file("site.snn", "2 0 150 10\nHK_1 1 1 1.0\n");
    // The batch file gets two lines, "mf2k site.mfn" and "echo more". The chain test expects the
    // first to survive and an "exit" to stand in place of the second.
    setProgram(MODEL_MF2PEST, "mf2pest",
               "echo \"$@\" > mf2pest.args\nprintf 'mf2k site.mfn\\necho more\\n' > site_bat1.bat\n"
               "echo 'PEST control file site.pst written'\n");
    setProgram(MODEL_PAR2SEN, "par2sen", "echo \"$@\" > par2sen.args\necho 'Reading previous parameter values'\n");
    // The name file is switched just for this run and put back later, so the script copies what it
    // sees while it runs. No script writes site.t_snn; the run under test has to make it.
    setProgram(MODEL_MODFLOW, "mf2k",
               "echo \"$@\" > mf2k.args\ncat site.mfn > mfn.seen\nhead -1 site.t_snn > tsnn.seen\n");
  }
};

TEST_F(PestRunGuiTest, ThePestChainRunsToTheLastModflowRunAndRestoresTheNameFile) {
  ASSERT_NO_FATAL_FAILURE(pestSimulation());
  // The first values, 1.5 and 2.5, open iteration 1, and the phi line gives it the error 12.5. The
  // next line has three values for two names, so iteration 2 stays blank. The loop then keeps PEST
  // alive until pest.stp appears, which leaves time to press the stop button.
  setProgram(MODEL_PEST, "pest",
             "echo \"$@\" > pest.args\n"
             "echo 'Parameter names hk_1 riv_1'\n"
             "echo 'New parameter values 1.5 2.5'\n"
             "echo 'Starting phi for this iteration: 12.5'\n"
             "echo 'New parameter values 1 2 3'\n"
             "while [ ! -e pest.stp ]; do sleep 0.05; done\n"
             "echo 'PEST run complete'\n");
  runModflow([&](QWidget& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "MODFLOW-2000/PEST Parameter Estimation");
    // Three rows are the heading and two iterations, so by now PEST has printed its values and is
    // about to wait for the stop file.
    ASSERT_TRUE(processUntil([&] { return rows(dialog, kSheet).size() == 3; }));
    QAbstractButton* stop = button(dialog, kStopStatistics);
    EXPECT_TRUE(stop->isVisible());
    stop->click();
    // Read straight after the click with no waiting in between: the button's handler must have
    // written the file by the time click() returns.
    EXPECT_EQ(programs.read("pest.stp"), "2");
    ASSERT_TRUE(processUntil([&] { return ended(dialog); }));
    EXPECT_EQ(text(dialog, kStatus), "Finished");
    EXPECT_TRUE(readSolutionChecked(dialog));
    EXPECT_EQ(rows(dialog, kSheet),
              (std::vector<std::string>{"Iteration|Error|hk_1|riv_1", "1|12.5|1.5|2.5", "2|||"}))
        << "three values for two names fill nothing";
    const QStringList shown = lines(dialog);
    EXPECT_TRUE(shown.contains("")) << "the \"New parameter values\" lines are listed empty";
    EXPECT_TRUE(shown.contains("PEST run complete"));
    EXPECT_EQ(shown.last(), "Parameter estimation finished.");
    EXPECT_EQ(programs.read("mf2pest.args"), "site.m2p\n");
    EXPECT_EQ(programs.read("pest.args"), "site\n");
    EXPECT_EQ(programs.read("par2sen.args"), "site.par site.t_snn\n");
    EXPECT_EQ(programs.read("mf2k.args"), "site.mfn\n");
    EXPECT_EQ(programs.read("site_bat1.bat"), "mf2k site.mfn\nexit\n");
    // This and the next check show the state during the last run, with the name file pointing at
    // site.t_snn. The check of site.mfn after them shows it pointing at site.snn again.
    EXPECT_EQ(programs.read("mfn.seen"), "SEN 31 site.t_snn\nBAS6 1 site.ba6\n");
    EXPECT_EQ(programs.read("tsnn.seen"), "2 -1 150 10\n");
    EXPECT_EQ(programs.read("site.mfn"), "SEN 31 site.snn\nBAS6 1 site.ba6\n");
    // The scripts produced no solution, so reading it is switched off before the button, which now
    // acts as Close, shuts the dialog.
    qobject_cast<QCheckBox*>(kitDialogItem(&dialog, kReadSolution))->setChecked(false);
    button(dialog, kAbortClose)->click();
    EXPECT_FALSE(dialog.isVisible());
  });
}

TEST_F(PestRunGuiTest, APestErrorStopsTheChainOncePestEnds) {
  ASSERT_NO_FATAL_FAILURE(pestSimulation());
  // The closing line follows the error on purpose: a normal end of PEST must not cancel an error
  // seen earlier.
  setProgram(MODEL_PEST, "pest", "echo 'Error: the control file cannot be read'\necho 'PEST run complete'\n");
  runModflow([&](QWidget& dialog) {
    ASSERT_TRUE(processUntil([&] { return ended(dialog); }));
    EXPECT_EQ(text(dialog, kStatus), "Error");
    EXPECT_FALSE(readSolutionChecked(dialog));
    EXPECT_EQ(lines(dialog).last(), "Parameter estimation finished.");
    EXPECT_FALSE(std::filesystem::exists(programs.folder() + "par2sen.args"));
    EXPECT_FALSE(std::filesystem::exists(programs.folder() + "mf2k.args"));
  });
}

// PAR2SEN follows PEST however it ended: its own messages then tell whether the final values exist,
// so a PEST that stopped without its closing line is not reported as finished on its own.
TEST_F(PestRunGuiTest, PestEndingWithoutItsClosingLineStillLeadsToPar2Sen) {
  ASSERT_NO_FATAL_FAILURE(pestSimulation());
  setProgram(MODEL_PEST, "pest", "echo 'Optimisation iteration no. 1'\n");
  runModflow([&](QWidget& dialog) {
    ASSERT_TRUE(processUntil([&] { return ended(dialog); }));
    EXPECT_EQ(programs.read("par2sen.args"), "site.par site.t_snn\n");
    EXPECT_EQ(programs.read("mf2k.args"), "site.mfn\n");
    EXPECT_EQ(text(dialog, kStatus), "Finished");
    EXPECT_EQ(programs.read("site.mfn"), "SEN 31 site.snn\nBAS6 1 site.ba6\n");
  });
}

// A program of the chain that cannot be started is an error of the chain, never a finished run
// whose solution would be read.
TEST_F(PestRunGuiTest, AProgramThatCannotStartEndsTheChainWithError) {
  const struct {
    const char* name;
    int missing;
    const char* notRun;  // the file the next program would have written
  } cases[] = {
      {"MF2PEST", MODEL_MF2PEST, "pest.args"},
      {"PAR2SEN", MODEL_PAR2SEN, "mf2k.args"},
  };
  ASSERT_NO_FATAL_FAILURE(pestSimulation());
  setProgram(MODEL_PEST, "pest", "echo \"$@\" > pest.args\necho 'PEST run complete'\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string kept = GetModelExecutablePath(c.missing);
    // Nothing creates the folder "absent", so the start fails, and the path is distinctive enough
    // to be looked for in the message.
    const std::string absent = programs.folder() + "absent/" + c.name;
    SetModelExecutablePath(c.missing, absent);
    runModflow([&](QWidget& dialog) {
      ASSERT_TRUE(processUntil([&] { return ended(dialog); }));
      EXPECT_EQ(text(dialog, kStatus), "Error");
      EXPECT_FALSE(readSolutionChecked(dialog));
      const QStringList shown = lines(dialog);
      EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const QString& line) {
        return line.startsWith("Unable to start") && line.contains(QString::fromStdString(absent));
      })) << shown.join("\n").toStdString();
      EXPECT_EQ(shown.last(), "Parameter estimation finished.");
    });
    EXPECT_FALSE(std::filesystem::exists(programs.folder() + c.notRun));
    // The cases share one simulation and one set of paths. Without this the PAR2SEN case would
    // still lack MF2PEST and stop too early.
    SetModelExecutablePath(c.missing, kept);
    // The PAR2SEN case does run PEST and leaves this file, which would spoil the notRun check of a
    // case placed after it. Removing a file that is not there is no error.
    std::filesystem::remove(programs.folder() + "pest.args");
  }
}

TEST_F(PestRunGuiTest, AbortDuringPestEndsAbortedAndCloseStillCloses) {
  ASSERT_NO_FATAL_FAILURE(pestSimulation());
  // With exec the sleep takes over the shell's process, so ending that process ends the sleep too
  // and leaves no child behind. The word "running" tells the test that PEST has started.
  setProgram(MODEL_PEST, "pest", "echo running\nexec sleep 60\n");
  runModflow([&](QWidget& dialog) {
    ASSERT_TRUE(processUntil([&] { return lines(dialog).contains("running"); }));
    button(dialog, kAbortClose)->click();
    ASSERT_TRUE(processUntil([&] { return text(dialog, kStatus) == "Aborted"; }));
    EXPECT_TRUE(ended(dialog));
    EXPECT_FALSE(readSolutionChecked(dialog));
    // The same button has changed its role: the first click aborted the run, and this one closes
    // the dialog.
    button(dialog, kAbortClose)->click();
    EXPECT_FALSE(dialog.isVisible());
  });
  EXPECT_FALSE(std::filesystem::exists(programs.folder() + "par2sen.args"));
}

// A simulation named with a dot ("site.v2", from a project saved as such) keeps its whole name: the
// programs run on its own files and the name file they switch is its own, not those of "site".
TEST_F(PestRunGuiTest, ASimulationNameWithADotIsTheBaseOfEveryProgramAndRewrite) {
  // A name cut at its last dot would give "site.m2p" in place of "site.v2.m2p", and the name file
  // of "site" would be switched. The second case starts MODFLOW alone, so it has one file to
  // compare.
  const struct {
    const char* name;
    bool pest;
    std::vector<std::pair<const char*, const char*>> files;  // what the programs saw
  } cases[] = {
      {"PEST chain",
       true,
       {{"mf2pest.args", "site.v2.m2p\n"},
        {"pest.args", "site.v2\n"},
        {"par2sen.args", "site.v2.par site.v2.t_snn\n"},
        {"mf2k.args", "site.v2.mfn\n"},
        {"mfn.seen", "SEN 31 site.v2.t_snn\nBAS6 1 site.v2.ba6\n"},
        {"tsnn.seen", "2 -1 150 10\n"},
        {"site.v2.mfn", "SEN 31 site.v2.snn\nBAS6 1 site.v2.ba6\n"}}},
      {"MODFLOW-2000 estimation", false, {{"mf2k.args", "site.v2.mfn\n"}}},
  };
  ASSERT_NO_FATAL_FAILURE(newSimulation(2));
  mfSimulation()->name = programs.folder() + "site.v2";
  setProgram(MODEL_MF2PEST, "mf2pest", "echo \"$@\" > mf2pest.args\necho 'PEST control file site.v2.pst written'\n");
  setProgram(MODEL_PEST, "pest", "echo \"$@\" > pest.args\necho 'PEST run complete'\n");
  setProgram(MODEL_PAR2SEN, "par2sen", "echo \"$@\" > par2sen.args\necho 'Reading previous parameter values'\n");
  setProgram(MODEL_MODFLOW, "mf2k",
             "echo \"$@\" > mf2k.args\ncat site.v2.mfn > mfn.seen\nhead -1 site.v2.t_snn > tsnn.seen\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mfSimulation()->inverseModel = c.pest;
    // Written anew for each case, so that both start with the name file pointing at the .snn file
    // whatever the run before did to it.
    programs.file("site.v2.mfn", "SEN 31 site.v2.snn\nBAS6 1 site.v2.ba6\n");
    programs.file("site.v2.snn", "2 0 150 10\nHK_1 1 1 1.0\n");
    runModflow([&](QWidget& dialog) {
      ASSERT_TRUE(processUntil([&] { return ended(dialog); }));
      EXPECT_EQ(text(dialog, kStatus), "Finished");
      for (const auto& [file, seen] : c.files) EXPECT_EQ(programs.read(file), seen) << file;
    });
    // Both cases check mf2k.args, so the one left by the PEST chain must go, or it could pass for
    // the output of the second run.
    for (const char* file : {"mf2pest.args", "pest.args", "par2sen.args", "mf2k.args", "mfn.seen", "tsnn.seen"})
      std::filesystem::remove(programs.folder() + file);
  }
}

TEST_F(PestRunGuiTest, ModflowEstimationFillsTheUpdatedEstimatesAndTheError) {
  ASSERT_NO_FATAL_FAILURE(newSimulation(2));
  // False selects MODFLOW-2000's own estimation; with true the same run method goes through the
  // PEST chain.
  mfSimulation()->inverseModel = false;
  setProgram(MODEL_MODFLOW, "mf2k",
             "echo \"$@\" > mf2k.args\n"
             "echo 'TOTAL SUM OF SQUARED WEIGHTED RESIDUALS: 7.5'\n"
             "echo ' UPDATED ESTIMATES OF REGRESSION PARAMETERS'\n"
             "echo ' PARAMETER:  HK_1  RIV_1'\n"
             "echo ' UPDATED ESTIMATE:  1.25  2.75'\n"
             "echo 'TOTAL SUM OF SQUARED WEIGHTED RESIDUALS: 3.5'\n");
  runModflow([&](QWidget& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "MODFLOW-2000 Parameter Estimation");
    EXPECT_FALSE(button(dialog, kStopStatistics)->isVisible());
    ASSERT_TRUE(processUntil([&] { return ended(dialog); }));
    EXPECT_EQ(text(dialog, kStatus), "Finished");
    EXPECT_TRUE(readSolutionChecked(dialog));
    // The script never prints the 1.0 and 2.0 of the first row, so they must be known before any
    // estimate arrives. The residual 7.5 belongs to them, and 3.5, printed after the update,
    // belongs to 1.25 and 2.75.
    EXPECT_EQ(rows(dialog, kSheet), (std::vector<std::string>{"Iteration|Error|hk_1|riv_1", "1|7.5|1.0|2.0",
                                                              "2|3.5|1.25|2.75"}));
    EXPECT_EQ(programs.read("mf2k.args"), "site.mfn\n");
  });
}

}  // namespace
