// The MODFLOW-2000 run dialog's reading of the simulator's console lines and of the solver's
// iterations in the listing file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "models/modflow/simulation/ModflowRunMonitor.h"
#include "models/modflow/simulation/SolverIterationTables.h"

namespace {

// Feeds console lines and a growing listing file to the two readers behind the run dialog and
// checks what they report. MfRunMonitor takes one line at a time, answers with what to do about it
// (show, plot, step the bar, answer a pause) and remembers errors and the normal termination for
// End(), whose result lnRunFailure turns into the user's message. MfListingIterations is polled
// with TakeNew(), which hands out the head changes not given before. Both keep state between
// calls, so separate cases use a fresh object.
TEST(ModflowRunMonitor, ATransientRunPlotsModelDataAndStepsTheBarOnANewTimeStep) {
  MfRunMonitor monitor(true, {3, 5, 2});
  EXPECT_EQ(monitor.TotalSteps(), 10);
  // The last two fields are period and step. x counts the points plotted so far and is not the 3
  // of the line; the bar gets the steps before this one, 3 + (5 - 1) = 7.
  MfRunLine first = monitor.OnOutputLine("MODELDATA 3 0.25 2 5");
  EXPECT_TRUE(first.plot);
  EXPECT_EQ(first.x, 0.0);
  EXPECT_EQ(first.y, 0.25);
  EXPECT_FALSE(first.show);
  ASSERT_TRUE(first.progress);
  EXPECT_EQ(first.progressPosition, 3 + 4);  // the steps of period 1, then step 5 of period 2

  // The same step again plots the next iteration without stepping; a new one steps.
  const MfRunLine again = monitor.OnOutputLine(" modeldata 4 0.125 2 5");
  EXPECT_EQ(again.x, 1.0);
  EXPECT_FALSE(again.progress);
  const MfRunLine next = monitor.OnOutputLine("MODELDATA 1 0.5 3 1");
  EXPECT_EQ(next.progressPosition, 8);
  EXPECT_FALSE(monitor.error);
}

TEST(ModflowRunMonitor, LinesAreShownOnlyWhenTheyDoNotScanToTheFullFieldCount) {
  // A transient line needs all five fields, a steady one only the first three and ignores the
  // rest; "1 x" stops short at the x and so is shown as ordinary text.
  const struct {
    bool transient;
    const char* text;
    bool show, plot;
  } cases[] = {
      {true, "MODELDATA 3 0.25", true, false},   // a steady line in a transient run
      {true, "SOLVING 1 2.0 3 4", false, false},  // scans, but is no MODELDATA
      {false, "MODELDATA 1 0.5 2 5", false, true},
      {false, "MODELDATA 1 x", true, false},
      {false, "  Normal termination of MODFLOW-2000", true, false},
      {false, "", true, false},
  };
  for (const auto& c : cases) {
    MfRunMonitor monitor(c.transient, c.transient ? std::vector<int>{10} : std::vector<int>{});
    const MfRunLine line = monitor.OnOutputLine(c.text);
    EXPECT_EQ(line.show, c.show) << c.text;
    EXPECT_EQ(line.plot, c.plot) << c.text;
    EXPECT_FALSE(line.progress) << c.text;
  }
}

TEST(ModflowRunMonitor, PausesFailuresAndCrashes) {
  MfRunMonitor monitor(false, {});
  for (const char* pause : {"Press Enter to continue", "Fortran Pause - Enter command"}) {
    const MfRunLine line = monitor.OnOutputLine(pause);
    EXPECT_TRUE(line.answerPause);
    EXPECT_FALSE(line.show);
  }
  EXPECT_FALSE(monitor.error);
  const MfRunLine failed = monitor.OnOutputLine(" Solution terminated without converging");
  EXPECT_TRUE(failed.show);
  EXPECT_TRUE(failed.listErrorFile);
  EXPECT_TRUE(monitor.error);

  // A new monitor, since error is already set on the first one and would hide what this line does.
  MfRunMonitor stopping(false, {});
  EXPECT_FALSE(stopping.OnOutputLine("STOPPING EXECUTION").listErrorFile);
  EXPECT_TRUE(stopping.error);

  MfRunMonitor crashed(false, {});
  EXPECT_FALSE(crashed.OnErrorLine("a warning"));
  EXPECT_FALSE(crashed.error);
  EXPECT_TRUE(crashed.OnErrorLine("forrtl: severe (24): end-of-file during read"));
  EXPECT_TRUE(crashed.error);
}

TEST(ModflowRunMonitor, ARunEndsNormallyOnlyWithExitCodeZeroAfterItsNormalTermination) {
  // lastLine is the one line the run printed, and an empty failure means there is nothing more to
  // say. The exit code outranks the printed termination: -1 and 2 are failures even after it, and
  // 128 + 11 = 139 is read as signal 11.
  const struct {
    const char* lastLine;
    int exitCode;
    const char* failure;
  } cases[] = {
      {" Normal termination of MODFLOW-2000", 0, ""},
      {" Normal termination of MODFLOW-2000", -1, "MODFLOW 2000 could not be started."},
      {"starting", 128 + 11, "MODFLOW 2000 was ended by signal 11."},
      {" Normal termination of MODFLOW-2000", 2, "MODFLOW 2000 ended with exit code 2."},
      {"binary output", 0, "MODFLOW 2000 ended without its normal termination."},
      {" Solution terminated without converging", 0, ""},  // MODFLOW's own lines say so
  };
  for (const auto& c : cases) {
    MfRunMonitor monitor(false, {});
    monitor.OnOutputLine(c.lastLine);
    EXPECT_EQ(lnRunFailure("MODFLOW 2000", monitor.End(c.exitCode, false)), c.failure)
        << c.lastLine << " " << c.exitCode;
  }
}

// The tables as MODFLOW-2000 prints them: PCG2 gives each change a flag, SIP and SOR do not. The
// listing grows while the dialog reads it, so a line cut in two is read once it is whole.
TEST(ModflowListingIterations, TheHeadChangesOfTheSolverTablesAreReadAsTheListingGrows) {
  // A flag, 1 or 0, stands before each change, and the second value line still belongs to the
  // table after a line of cells. The residual table holds 9.000 and 8.000, which must not turn up
  // among the changes.
  const std::string pcg =
      "    21 TOTAL ITERATIONS\n\n"
      " MAXIMUM HEAD CHANGE FOR EACH ITERATION (1 INDICATES THE FIRST INNER ITERATION):\n\n"
      "    HEAD CHANGE    HEAD CHANGE    HEAD CHANGE    HEAD CHANGE    HEAD CHANGE \n"
      "   LAYER,ROW,COL  LAYER,ROW,COL  LAYER,ROW,COL  LAYER,ROW,COL  LAYER,ROW,COL\n"
      " ---------------------------------------------------------------------------\n"
      "  1   2.109      0  0.5365      0 -0.2386E-01  0  0.1794E-02  0 -0.1009E-03\n"
      "   (  1,  3,  2)  (  1,  1,  2)  (  1,  2,  3)  (  1,  3,  3)  (  1,  3,  2)\n"
      "  1  0.3067E-05\n"
      "   (  1,  3,  2)\n\n"
      " MAXIMUM RESIDUAL FOR EACH ITERATION (1 INDICATES THE FIRST INNER ITERATION):\n\n"
      "  1   9.000      0  8.000\n";
  const std::string sip =
      " MAXIMUM HEAD CHANGE FOR EACH ITERATION:\n\n"
      "    HEAD CHANGE   HEAD CHANGE\n"
      "  LAYER,ROW,COL LAYER,ROW,COL\n"
      " ----------------------------------------------------------------------\n"
      "      0.5000       -0.2500E-01\n"
      "  (  1,  1,  2) (  1,  2,  2)\n\n";
  const struct Case {
    const char* name;
    std::string text;
    // For PCG2 the first part ends in "1  0.", which could pass for a change of 0 if the
    // unfinished line were taken.
    std::size_t cut;  // bytes written before the first read
    std::vector<double> first, rest;
  } cases[] = {
      {"PCG2, cut inside a value line", pcg, pcg.find("0.3067") + 2, {2.109, 0.5365, -0.02386, 0.001794, -0.0001009},
       {0.000003067}},
      {"SIP", sip, sip.size(), {0.5, -0.025}, {}},
  };
  const std::filesystem::path listing =
      std::filesystem::temp_directory_path() / ("listing_" + std::to_string(::getpid()) + ".out");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(listing);
    MfListingIterations iterations(listing.string());
    EXPECT_TRUE(iterations.TakeNew().empty()) << "no listing yet";
    // The unnamed stream closes at the end of the statement, so the bytes are in the file before
    // TakeNew reads it. The second write needs app, as opening without it would empty the file.
    std::ofstream(listing, std::ios::binary) << c.text.substr(0, c.cut);
    EXPECT_EQ(iterations.TakeNew(), c.first);
    std::ofstream(listing, std::ios::binary | std::ios::app) << c.text.substr(c.cut);
    EXPECT_EQ(iterations.TakeNew(), c.rest);
    EXPECT_TRUE(iterations.TakeNew().empty());
  }
  std::filesystem::remove(listing);
}

}  // namespace
