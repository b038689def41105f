// Run MODFLOW on a stochastic simulation and on a stochastic inverse model, in the running program,
// with fake simulators and a fake preparation of the realisations.
#include <gtest/gtest.h>

#include <QLayout>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "RunDialogFixture.h"
#include "StochasticPreparerFake.h"
#include "core/launch/Redirect.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/matsets/MaterialSets.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/runs/ui/CDlgMfStoWrapper.h"
#include "models/modflow/runs/ui/CDlgMfStoinvWrapper.h"
#include "models/modflow/simulation/ModflowCellStore.h"

namespace {

// Takes the stochastic dialog (run mode 3) and the stochastic inverse one (run mode 4) through
// several realisations, with shell scripts as simulators. Where a test creates a
// StochasticPreparerFake, it does so after the simulation is set up and before runModflow(), and
// the fake records which realisations were asked for. The scripts append their arguments to logs,
// which give the order of the runs, while site.mfo is read after runModflow() has returned.
// Realisations count from 1 in tables and file names but from 0 in site.mfo, so "Run 2" there is
// "Run1". Two control names share 2286 because they belong to different dialogs.
enum { kRealisations = 2286, kInverseRealisations = 2413, kIterations = 2286, kHelp = 56565 };
// The value of sto1 for realisations that come from material sets; the tests that draw parameter
// values set sto1 to 0 instead.
constexpr int kMaterialSets = 1;

class StochasticRunGuiTest : public RunDialogFixture {
 protected:
  // Leaves PEST selected through inverseModel. An inverse test that wants MODFLOW's own estimation
  // must set it to false after this call.
  void stochasticSimulation(int runMode) {
    ASSERT_NO_FATAL_FAILURE(newSimulation(runMode));
    mfSimulation()->sto1 = kMaterialSets;
    mfSimulation()->inverseModel = true;
    // Makes the scratch folder exist with something in it. A test that hands the folder to its
    // preparer can then tell by its absence that the end of the runs removed it.
    programs.file("scratch/KHLAY1", "kept layer");
  }
  std::string scratchFolder() const { return programs.folder() + "scratch"; }
  // A binary head file of one step on the 3 x 3 grid, the head of row r and column c 20 + 3 (r - 1) + c - 1.
  void writeHeads(const std::string& name) const {
    std::ofstream heads(programs.folder() + name, std::ios::binary);
    // Writes four bytes in the machine's own order, with no record markers around them.
    auto word = [&](std::uint32_t v) { heads.write(reinterpret_cast<const char*>(&v), 4); };
    auto real = [&](float f) {
      std::uint32_t v;
      // Copies the bits of the float unchanged; a plain conversion to an integer would store 20
      // rather than the bit pattern of 20.0f.
      std::memcpy(&v, &f, 4);
      word(v);
    };
    // Step and period, then the two times. With the 16 characters of the label and the three grid
    // words after it, the header takes 16 + 16 + 12 = 44 bytes before the heads.
    word(1), word(1), real(1.0f), real(1.0f);
    // The label is padded on the left to 16 characters; a shorter one would shift all that follows
    // it.
    heads << "            HEAD";
    word(3), word(3), word(1);
    for (int n = 0; n < 9; ++n) real(20.0f + n);
  }
  // Rows and columns count from 1. The result refers to the model's own record, so a test changes
  // the model by assigning to it and sees what a run did by reading it again.
  static mfcellrec& cell(int row, int column) { return *mfCellRecord(mfCellAt(1, row, column)); }
};

TEST_F(StochasticRunGuiTest, RealisationsAlternateLaunchersAndTheResultsSayWhichConverged) {
  ASSERT_NO_FATAL_FAILURE(stochasticSimulation(3));
  // Three realisations are the fewest that show a launcher being used again: the first runs 1 and
  // 3, the second runs 2.
  StochasticPreparerFake preparer(programs.folder(), 3);
  preparer.scratch = scratchFolder();
  // The text of this file is expected in the output list directly before the message that the
  // solution did not converge.
  programs.file("mf2kerr.p00", "first error line\nsecond error line\n");
  // Every run logs its arguments and its own process id, and realisation 2 alone reports failure.
  // Both logs are appended to, so their lines stand in the order of the runs.
  setProgram(MODEL_MODFLOW, "mf2k",
             "echo \"$@\" >> args.log\necho $$ >> pids.log\n"
             "if [ \"$1\" = site002.mfn ]; then echo ' Solution terminated without converging';"
             " else echo ' Run ended with success'; fi\n");
  runModflow([&](QWidget& w) {
    auto* dialog = dynamic_cast<CDlgMfStoWrapper*>(&w);
    ASSERT_TRUE(dialog) << "not the stochastic run dialog";
    EXPECT_EQ(w.windowTitle(), "Stochastic MODFLOW 2000");
    EXPECT_EQ(button(w, kHelp)->text(), "Help....");
    ASSERT_TRUE(processUntil([&] { return ended(w); }));
    EXPECT_EQ(text(w, kStatus), "Finished");
    EXPECT_TRUE(readSolutionChecked(w));
    EXPECT_EQ(rows(w, kRealisations), (std::vector<std::string>{"|Converged", "Run 1|YES", "Run 2|NO", "Run 3|YES"}));
    const QStringList shown = lines(w);
    const int failed = shown.indexOf(" Solution terminated without converging");
    // Guards the mid() below, which needs two lines before the failure; indexOf() gives -1 if the
    // message is missing.
    ASSERT_GE(failed, 2);
    EXPECT_EQ(shown.mid(failed - 2, 2), (QStringList{"first error line", "second error line"}));
    EXPECT_EQ(shown.last(), "Stochastic runs finished.");
    EXPECT_EQ(programs.read("args.log"), "site001.mfn 1\nsite002.mfn 1\nsite003.mfn 1\n");
    // Each launcher keeps the id of the last child it ran: realisation 3 on the first, 2 on the second.
    const QStringList pids = QString::fromStdString(programs.read("pids.log")).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(pids.size(), 3);
    EXPECT_EQ(dialog->Launcher(0).ProcessId(), pids[2].toInt());
    EXPECT_EQ(dialog->Launcher(1).ProcessId(), pids[1].toInt());
  });
  EXPECT_EQ(preparer.calls, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}, {3, true}}));
  const std::string results = programs.read("site.mfo");
  // rfind() with position 0 can match at the very start and nowhere else, so this checks how the
  // file begins.
  EXPECT_EQ(results.rfind("KVX STOCHASTIC RESULTS\nNUMSIMS 3\n", 0), 0u) << results;
  for (const char* line : {"\nRun0 converged ", "\nRun1 failed ", "\nRun2 converged "})
    EXPECT_NE(results.find(line), std::string::npos) << line;
  EXPECT_FALSE(std::filesystem::exists(scratchFolder()));
}

TEST_F(StochasticRunGuiTest, ParameterRealisationsAreWrittenBeforeModflowRunsOnEach) {
  ASSERT_NO_FATAL_FAILURE(newSimulation(3));
  EMfSimulation& s = *mfSimulation();
  // No StochasticPreparerFake is created here, so the program itself has to write the files of
  // both realisations.
  s.sto1 = 0;
  s.sto3 = 2;
  s.sto4 = false;
  s.parameters.front().randomize = true;
  // One inner list per parameter and one value per realisation: the randomised first parameter
  // takes 1.5 in realisation 1 and 2.5 in realisation 2.
  s.runValues = {{1.5, 2.5}, {0.0, 0.0}};  // current: no new draw
  // "${1%.mfn}" turns site001.mfn into site001, and success is reported when site001.lpf and
  // site001.dis are there at that moment. A YES in the table thus proves that the files came
  // before the run.
  setProgram(MODEL_MODFLOW, "mf2k",
             "echo \"$@\" >> args.log\n"
             "set=${1%.mfn}; if [ -f \"$set.lpf\" ] && [ -f \"$set.dis\" ]; then echo ' Run ended with success';"
             " else echo ' Solution terminated without converging'; fi\n");
  runModflow([&](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Stochastic MODFLOW 2000");
    ASSERT_TRUE(processUntil([&] { return ended(w); }));
    EXPECT_EQ(text(w, kStatus), "Finished");
    // "Run 1|YES" is nine characters long; the row goes on with further columns, which are not
    // compared.
    EXPECT_EQ(rows(w, kRealisations)[1].substr(0, 9), "Run 1|YES") << "the realisation's files were there";
    EXPECT_EQ(rows(w, kRealisations)[2].substr(0, 9), "Run 2|YES");
  });
  EXPECT_EQ(programs.read("args.log"), "site001.mfn 1\nsite002.mfn 1\n");
  EXPECT_EQ(s.stochasticRun.realisationFiles,
            (std::vector<std::string>{programs.folder() + "site001.mfs", programs.folder() + "site002.mfs"}));
  EXPECT_EQ(programs.read("site.mfo").rfind("KVX STOCHASTIC RESULTS\nNUMSIMS 2\n", 0), 0u) << programs.read("site.mfo");
}

// The window's own close reads no solution, but it must not leave the last realisation's draws
// in the model either: the next run would be written with them.
TEST_F(StochasticRunGuiTest, ClosingTheFinishedRunByItsWindowPutsTheStartingValuesBack) {
  ASSERT_NO_FATAL_FAILURE(newSimulation(3));
  EMfSimulation& s = *mfSimulation();
  s.SetRunMethod(3);
  s.sto1 = 0;
  s.sto3 = 2;
  s.sto4 = true;  // each realisation is written as it comes, from the values put in the model
  EMf2kParam& drawn = s.parameters.front();
  drawn.randomize = true;
  const double start = drawn.startValue;
  // Both draws differ from the starting value and from each other, so currentValue shows which is
  // in place: start + 2.5 after the second realisation, start once the dialog has closed.
  s.runValues = {{start + 1.5, start + 2.5}, {0.0, 0.0}};
  setProgram(MODEL_MODFLOW, "mf2k", "echo ' Run ended with success'\n");
  runModflow([&](QWidget& w) {
    ASSERT_TRUE(processUntil([&] { return ended(w); }));
    EXPECT_EQ(drawn.currentValue, start + 2.5) << "the last realisation's draw is in place until the dialog closes";
    // Leaves the dialog without its Abort/Close button, by the route that closing a QDialog's
    // window takes.
    qobject_cast<QDialog*>(&w)->reject();
  });
  EXPECT_EQ(drawn.currentValue, start);
}

TEST_F(StochasticRunGuiTest, AbortInTheSecondOfFiveRealisationsEndsWithoutResults) {
  ASSERT_NO_FATAL_FAILURE(stochasticSimulation(3));
  StochasticPreparerFake preparer(programs.folder(), 5);
  preparer.scratch = scratchFolder();
  // The first realisation finishes at once and the second hangs after printing "running", so the
  // abort is sure to hit the second. The exec makes the sleep the launched process itself, so that
  // it ends with the abort.
  setProgram(MODEL_MODFLOW, "mf2k",
             "if [ \"$1\" = site002.mfn ]; then echo running; exec sleep 60; fi\necho ' Run ended with success'\n");
  runModflow([&](QWidget& w) {
    ASSERT_TRUE(processUntil([&] { return lines(w).contains("running"); }));
    button(w, kAbortClose)->click();
    ASSERT_TRUE(processUntil([&] { return text(w, kStatus) == "Aborted"; }));
    EXPECT_TRUE(ended(w));
    EXPECT_FALSE(readSolutionChecked(w));
    EXPECT_EQ(rows(w, kRealisations)[1], "Run 1|YES");
  });
  // Realisations 3 to 5 were never prepared: the abort ends the whole series, not just the run in
  // progress.
  EXPECT_EQ(preparer.calls.size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(programs.folder() + "site.mfo"));
  EXPECT_FALSE(std::filesystem::exists(scratchFolder())) << "the runs ended on the second launcher";
}

// A realisation whose files cannot be written ends the runs as an error, in either dialog: neither
// says "Finished" nor offers to read a solution that no run made.
struct UnwritableRealisation {
  int runMode;  // 3 stochastic, 4 stochastic inverse
  // Counted from 1, like the number in the message that the dialog lists.
  int unwritable;
};

class StochasticUnwritableRealisationTest : public StochasticRunGuiTest,
                                            public testing::WithParamInterface<UnwritableRealisation> {};

TEST_P(StochasticUnwritableRealisationTest, EndsTheRunsAsAnError) {
  const UnwritableRealisation c = GetParam();
  ASSERT_NO_FATAL_FAILURE(stochasticSimulation(c.runMode));
  // With MODFLOW's own estimation the inverse dialog needs no PEST programs either, so one script
  // serves both run modes.
  mfSimulation()->inverseModel = false;
  StochasticPreparerFake preparer(programs.folder(), 3);
  preparer.unwritable = c.unwritable;
  setProgram(MODEL_MODFLOW, "mf2k", "echo ' Run ended with success'\n");
  runModflow([&](QWidget& w) {
    ASSERT_TRUE(processUntil([&] { return ended(w); }));
    const std::string unwritten = "The files of realisation " + std::to_string(c.unwritable) + " could not be written.";
    EXPECT_TRUE(lines(w).contains(QString::fromStdString(unwritten)));
    EXPECT_EQ(text(w, kStatus).toStdString(), "Error");
    EXPECT_FALSE(readSolutionChecked(w));
  });
}

INSTANTIATE_TEST_SUITE_P(Realisations, StochasticUnwritableRealisationTest,
                         testing::Values(UnwritableRealisation{3, 2}, UnwritableRealisation{4, 1},
                                         UnwritableRealisation{4, 2}),
                         [](const testing::TestParamInfo<UnwritableRealisation>& info) {
                           // Gives names such as StochasticRealisation2 and InverseRealisation1.
                           // GoogleTest needs them to be unique and free of blanks, so a new pair
                           // of mode and number must differ from the ones above.
                           return std::string(info.param.runMode == 3 ? "Stochastic" : "Inverse") + "Realisation" +
                                  std::to_string(info.param.unwritable);
                         });

TEST_F(StochasticRunGuiTest, AnInverseRealisationWithAPestErrorFailsAndTheNextStartsWithItsForwardRun) {
  ASSERT_NO_FATAL_FAILURE(stochasticSimulation(4));
  StochasticPreparerFake preparer(programs.folder(), 2);
  for (const char* name : {"site001", "site002"}) {
    programs.file(std::string(name) + ".mfn", std::string("SEN 31 ") + name + ".snn\n");
    programs.file(std::string(name) + ".snn", "2 0 150 10\n");
  }
  // The forward run gets a second argument of 1 and prints no residual. The run after the
  // estimation has no such argument, so the 4.5 in the table can come from that run alone.
  setProgram(MODEL_MODFLOW, "mf2k",
             "echo \"$@\" >> mf2k.log\n"
             "[ \"$2\" = 1 ] || echo 'TOTAL SUM OF SQUARED WEIGHTED RESIDUALS: 4.5'\n");
  setProgram(MODEL_MF2PEST, "mf2pest", "echo 'Writing the pst file'\n");
  // PEST exits normally in both cases; realisation 1 fails because of the "Error:" line it prints.
  setProgram(MODEL_PEST, "pest",
             "echo \"$@\" >> pest.log\n"
             "if [ \"$1\" = site001 ]; then echo 'Error: no convergence'; exit 0; fi\n"
             "echo 'Parameter names hk_1 riv_1'\necho 'New parameter values 1.5 2.5'\necho 'PEST run complete'\n");
  setProgram(MODEL_PAR2SEN, "par2sen", "echo \"$@\" >> par2sen.log\n");
  // Heads exist for realisation 1 alone, so the starting heads checked at the end must come from
  // its forward run and must outlast realisation 2.
  writeHeads("site001.hed");
  cell(2, 2).ibound = 0;
  cell(2, 2).startingHead = 3.0;
  runModflow([&](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "STOCHASTIC INVERSE - PEST");
    ASSERT_TRUE(processUntil([&] { return ended(w); }));
    EXPECT_EQ(text(w, kStatus), "Finished");
    EXPECT_TRUE(readSolutionChecked(w));
    const std::vector<std::string> realisations = rows(w, kInverseRealisations);
    ASSERT_EQ(realisations.size(), 3u);
    EXPECT_EQ(realisations[0], "Run|Converged|Time|Max iter|Residual|HK_1|RIV_1");
    EXPECT_EQ(realisations[1].substr(0, 4), "1|N|");
    EXPECT_EQ(realisations[2].substr(0, 4), "2|Y|");
    // One iteration, the residual 4.5 from the last MODFLOW run, then the estimates 1.5 and 2.5
    // that PEST printed.
    EXPECT_NE(realisations[2].find("|1|4.5|1.5|2.5"), std::string::npos) << realisations[2];
    EXPECT_EQ(lines(w).last(), "Stochastic inverse runs finished.");
  });
  // Each realisation is prepared twice: with true for its forward run and with false for its
  // estimation. The failure of the first does not shorten the second.
  EXPECT_EQ(preparer.calls, (std::vector<std::pair<int, bool>>{{1, true}, {1, false}, {2, true}, {2, false}}));
  // The forward run's heads became the starting heads of the active cells (realisation 2 had none).
  EXPECT_DOUBLE_EQ(cell(1, 1).startingHead, 20.0);
  // Row 3 and column 2 hold the eighth head of the file: 20 + 3 * 2 + 1 = 27.
  EXPECT_DOUBLE_EQ(cell(3, 2).startingHead, 27.0);
  EXPECT_DOUBLE_EQ(cell(2, 2).startingHead, 3.0) << "an inactive cell keeps its starting head";
  // The PEST error keeps realisation 1 from its final MODFLOW run, so its forward run is the sole
  // entry. Realisation 2 has both, the forward run first.
  EXPECT_EQ(programs.read("mf2k.log"), "site001.mfn 1\nsite002.mfn 1\nsite002.mfn\n");
  EXPECT_EQ(programs.read("pest.log"), "site001\nsite002\n");
  EXPECT_EQ(programs.read("par2sen.log"), "site002.par site002.t_snn\n");
  EXPECT_EQ(programs.read("site002.mfn"), "SEN 31 site002.snn\n") << "the name file names the .snn again";
  const std::string log = programs.read("site001.output");
  EXPECT_NE(log.find("Run Converged Time Max iter Residual HK_1 RIV_1 \n"), std::string::npos) << log;
  const std::string results = programs.read("site.mfo");
  EXPECT_NE(results.find("\nRun0 failed "), std::string::npos) << results;
  EXPECT_NE(results.find("\nRun1 converged "), std::string::npos) << results;
}

// MF2PEST that writes no PEST control file leaves PEST nothing to run: that realisation estimated
// nothing and must not count as converged, while the next, whose MF2PEST reports its file, does.
TEST_F(StochasticRunGuiTest, AnInverseRealisationWithoutAPestControlFileDidNotConverge) {
  ASSERT_NO_FATAL_FAILURE(stochasticSimulation(4));
  StochasticPreparerFake preparer(programs.folder(), 2);
  setProgram(MODEL_MODFLOW, "mf2k", "exit 0\n");
  // MF2PEST exits with 0 in both realisations, so the missing report of the pst file is what sets
  // the first apart, not the exit code.
  setProgram(MODEL_MF2PEST, "mf2pest",
             "if [ \"$1\" = site001.m2p ]; then echo 'Cannot open site001.m2p'; exit 0; fi\n"
             "echo 'Writing the pst file'\n");
  setProgram(MODEL_PEST, "pest", "echo \"$@\" >> pest.log\necho 'PEST run complete'\n");
  setProgram(MODEL_PAR2SEN, "par2sen", "exit 0\n");
  runModflow([&](QWidget& w) {
    ASSERT_TRUE(processUntil([&] { return ended(w); }));
    const std::vector<std::string> realisations = rows(w, kInverseRealisations);
    ASSERT_EQ(realisations.size(), 3u);
    EXPECT_EQ(realisations[1].substr(0, 4), "1|N|");
    EXPECT_EQ(realisations[2].substr(0, 4), "2|Y|");
  });
  // PEST was not even started for site001.
  EXPECT_EQ(programs.read("pest.log"), "site002\n");
  const std::string results = programs.read("site.mfo");
  EXPECT_NE(results.find("\nRun0 failed "), std::string::npos) << results;
  EXPECT_NE(results.find("\nRun1 converged "), std::string::npos) << results;
}

TEST_F(StochasticRunGuiTest, ACrashedAndAnAbortedInverseRealisationDidNotConverge) {
  ASSERT_NO_FATAL_FAILURE(stochasticSimulation(4));
  StochasticPreparerFake preparer(programs.folder(), 3);
  preparer.scratch = scratchFolder();
  // The crash text goes to the error stream and the script still exits with 0. The dialog must
  // therefore read that stream too and recognise the crash by its text.
  setProgram(MODEL_MODFLOW, "mf2k", "[ \"$1\" = site001.mfn ] && echo 'forrtl: severe (24): end-of-file' >&2\nexit 0\n");
  setProgram(MODEL_MF2PEST, "mf2pest", "echo 'Writing the pst file'\n");
  // PEST hangs in realisation 2, after realisation 1 has already crashed, so one series of runs
  // covers both ways to fail.
  setProgram(MODEL_PEST, "pest",
             "if [ \"$1\" = site002 ]; then echo running; exec sleep 60; fi\necho 'PEST run complete'\n");
  setProgram(MODEL_PAR2SEN, "par2sen", "exit 0\n");
  runModflow([&](QWidget& w) {
    ASSERT_TRUE(processUntil([&] { return lines(w).contains("running"); }));
    EXPECT_TRUE(lines(w).contains("MODFLOW 2000 crashed!"));
    button(w, kAbortClose)->click();
    // Waits for the line that closes the whole series, so the table and the tick box are checked
    // in their final state.
    ASSERT_TRUE(processUntil([&] { return lines(w).contains("Stochastic inverse runs finished."); }));
    EXPECT_FALSE(readSolutionChecked(w));
    const std::vector<std::string> realisations = rows(w, kInverseRealisations);
    ASSERT_EQ(realisations.size(), 3u) << "the aborted realisation ends the runs";
    EXPECT_EQ(realisations[1].substr(0, 4), "1|N|");
    EXPECT_EQ(realisations[2].substr(0, 4), "2|N|");
  });
  const std::string results = programs.read("site.mfo");
  EXPECT_NE(results.find("\nRun0 failed "), std::string::npos) << results;
  EXPECT_NE(results.find("\nRun1 failed "), std::string::npos) << results;
  EXPECT_FALSE(std::filesystem::exists(scratchFolder()));
}

// The inverse run's realisations make each material set of the folder current in turn; closed by
// its window, the dialog gives the model back the set that was current before the runs.
TEST_F(StochasticRunGuiTest, ClosingAFinishedInverseRunByItsWindowPutsTheFormerMaterialSetBack) {
  ASSERT_NO_FATAL_FAILURE(stochasticSimulation(4));
  mfSimulation()->inverseModel = false;
  // Two sets for the nine cells of the grid, one all 1 and one all 2, so a look at the cell
  // materials tells which set is current.
  ETreeItem* folder = mlNewMaterialSetSim("Run", {std::vector<int>(9, 1), std::vector<int>(9, 2)},
                                          ptCreateMaterialSetFolder(), false);
  ASSERT_TRUE(folder);
  ETreeItem* first = ptGetFirstChildItem(folder);
  ETreeItem* second = ptGetNextSiblingItem(first);
  ASSERT_TRUE(second);
  first->MakeActive();
  mfSimulation()->stoObjects[0].text = ptGetItemNamePath(folder);
  // Names the first set as the one to go back to when the dialog closes.
  mfSimulation()->stochasticRun.currentMaterialSet = ptGetItemNamePath(first);
  StochasticPreparerFake preparer(programs.folder(), 1);
  setProgram(MODEL_MODFLOW, "mf2k", "exit 0\n");
  runModflow([&](QWidget& w) {
    ASSERT_TRUE(processUntil([&] { return ended(w); }));
    second->MakeActive();  // where the realisations left the model
    // By now the second set is current. If closing did not switch back, the check after the run
    // would find nine 2s.
    qobject_cast<QDialog*>(&w)->reject();
  });
  EXPECT_EQ(mlGetCellMaterials(), std::vector<int>(9, 1));
}

// Grown taller, the inverse run dialog gives the height to its iteration table and, twice as much,
// to its output list; the table of finished realisations keeps its height and only widens. Laid out
// unshown, the dialog does not depend on the screen.
TEST_F(StochasticRunGuiTest, AnInverseRunDialogGrownTallerGrowsItsIterationsAndOutputOnly) {
  ASSERT_NO_FATAL_FAILURE(stochasticSimulation(4));
  CDlgMfStoinvWrapper dialog({}, false, 1, programs.folder() + "site.mfs", {"HK_1", "RIV_1"});
  QWidget* realisations = kitDialogItem(&dialog, kInverseRealisations);
  QWidget* iterations = kitDialogItem(&dialog, kIterations);
  QWidget* output = kitDialogItem(&dialog, kLines);
  ASSERT_TRUE(realisations && iterations && output && dialog.layout());
  // Setting the geometry of the layout itself places the controls without showing the window, so
  // both sizes are exact.
  dialog.layout()->setGeometry(QRect(0, 0, 800, 900));
  const QSize before[3] = {realisations->size(), iterations->size(), output->size()};
  dialog.layout()->setGeometry(QRect(0, 0, 920, 1200));
  EXPECT_EQ(realisations->height(), before[0].height());
  EXPECT_EQ(realisations->width(), before[0].width() + 120);
  const int iterationsGrew = iterations->height() - before[1].height();
  const int outputGrew = output->height() - before[2].height();
  // The dialog grows by 1200 - 900 = 300 pixels in height: one part, 100, for the iterations and
  // two parts, 200, for the output. The tolerance of 2 leaves room for rounding.
  EXPECT_NEAR(iterationsGrew, 100, 2);
  EXPECT_NEAR(outputGrew, 200, 2);
}

TEST_F(StochasticRunGuiTest, AnInverseRunWithModflowEstimationTakesTheLastUpdatedEstimates) {
  ASSERT_NO_FATAL_FAILURE(stochasticSimulation(4));
  mfSimulation()->inverseModel = false;
  StochasticPreparerFake preparer(programs.folder(), 1);
  // The forward run leaves before it prints anything. In the second run each residual follows the
  // values it belongs to: 0.300 goes with 1.0 and 2.0, and 0.260 with the updated 3.0 and 4.0.
  setProgram(MODEL_MODFLOW, "mf2k",
             "echo \"$@\" >> mf2k.log\n[ \"$2\" = 1 ] && exit 0\n"
             "echo ' STARTING VALUES OF REGRESSION PARAMETERS :'\necho '   HK_1 RIV_1'\necho '   1.0 2.0'\n"
             "echo '   TOTAL SUM OF SQUARED, WEIGHTED RESIDUALS: 0.300'\n"
             "echo ' UPDATED ESTIMATES OF REGRESSION PARAMETERS :'\necho '   HK_1 RIV_1'\necho '   3.0 4.0'\n"
             "echo '   TOTAL SUM OF SQUARED, WEIGHTED RESIDUALS: 0.260'\n");
  runModflow([&](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "STOCHASTIC INVERSE - MF2KPES");
    ASSERT_TRUE(processUntil([&] { return ended(w); }));
    EXPECT_EQ(rows(w, kIterations),
              (std::vector<std::string>{"Iter|Residual|hk_1|riv_1", "1|0.3|1.0|2.0", "2|0.26|3.0|4.0"}));
    const std::vector<std::string> realisations = rows(w, kInverseRealisations);
    ASSERT_EQ(realisations.size(), 2u);
    EXPECT_EQ(realisations[1].substr(0, 4), "1|Y|");
    // Two iterations, then the residual and the estimates of the last one; the starting values 1.0
    // and 2.0 must not appear as the result.
    EXPECT_NE(realisations[1].find("|2|0.26|3.0|4.0"), std::string::npos) << realisations[1];
  });
  EXPECT_EQ(programs.read("mf2k.log"), "site001.mfn 1\nsite001.mfn\n");
}

}  // namespace
