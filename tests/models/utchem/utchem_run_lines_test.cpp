// What the UTCHEM run dialog reads from the simulator's lines: prompts, success, crashes, the
// fraction done from the simulation times and the remaining-time text.
#include "models/utchem/UtchemRunLines.h"

#include <gtest/gtest.h>

namespace {

// Feeds single output lines and plain numbers to the functions behind the run dialog, with no
// simulator started. Each line is put to all three line tests, so that a prompt, a success and a
// crash exclude one another. The progress tests then go from a line to a fraction done, and from
// that fraction to the days left and their text.
TEST(UtchemRunLinesTest, PromptsSuccessAndCrashLines) {
  const struct {
    const char* line;
    bool prompt, success, crash;
  } cases[] = {
      {"Fortran Pause - Enter command<CR> or <CR> to continue.", true, false, false},
      {" Press Enter to continue", true, false, false},
      {"fortran pause", false, false, true},
      {"Simulation completed successfully", false, true, false},
      {"forrtl: severe (24): end-of-file during read", false, false, true},
      {"run-time error F6501", false, false, true},
      {"the solver's effort grew", false, false, true},
      {"Successfully", false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(chIsPausePrompt(c.line), c.prompt) << c.line;
    EXPECT_EQ(chReportsSuccess(c.line), c.success) << c.line;
    EXPECT_EQ(chIsCrashLine(c.line), c.crash) << c.line;
  }
}

TEST(UtchemRunLinesTest, TheFractionDoneRunsFromZeroOrTheRestartTimeToTmax) {
  // The second argument marks a restarted run; without it the start is 0, so 50 of 100 gives 0.5.
  chRunClock fresh(100.0, false);
  EXPECT_EQ(fresh.FractionDone("5.000E+01 days simulated"), 0.5);
  EXPECT_EQ(fresh.FractionDone("TIME = 75"), std::nullopt) << "no number first";
  EXPECT_EQ(fresh.FractionDone(""), std::nullopt);
  EXPECT_EQ(fresh.FractionDone("0.0"), 0.0);

  chRunClock restarted(100.0, true);
  EXPECT_EQ(restarted.FractionDone("20.0"), std::nullopt) << "the first time only sets the start";
  // Measured from the start at 20: (60 - 20) / (100 - 20) = 0.5. What follows the number is
  // ignored.
  EXPECT_EQ(restarted.FractionDone("60.0,1"), 0.5);
  EXPECT_EQ(restarted.FractionDone("20.0"), 0.0);

  chRunClock atTheEnd(100.0, true);
  atTheEnd.FractionDone("100");
  EXPECT_EQ(atTheEnd.FractionDone("100"), std::nullopt) << "a run that spans no time tells nothing";
}

TEST(UtchemRunLinesTest, TheRemainingTimeAndItsText) {
  EXPECT_EQ(chRemainingDays(0.25, 0.5), 0.25) << "half done: as long again as so far";
  EXPECT_EQ(chRemainingDays(0.25, 0.0), std::nullopt) << "at the start the text stays as it was";
  EXPECT_EQ(chRemainingDays(0.25, -0.5), std::nullopt);
  // By proportion this would be 0.25 * (1 - 1.5) / 1.5, a negative time, so it is held at 0.
  EXPECT_EQ(chRemainingDays(0.25, 1.5), 0.0);

  // Days, hours and minutes of zero are left out, while the seconds are written even when zero.
  const struct {
    double days;
    const char* text;
  } cases[] = {
      {1.0 + (3 * 3600 + 12 * 60 + 5) / 86400.0, "1 days,3 hours,12 min.,5 seconds remaining."},
      {30 / 86400.0, "30 seconds remaining."},
      {2 / 24.0, "2 hours,0 seconds remaining."},
      {0.0, "0 seconds remaining."},
  };
  for (const auto& c : cases) EXPECT_EQ(chRemainingTimeText(c.days), c.text) << c.days;
  // The day count is capped, as 1e300 fits no integer type; only the start of the text is
  // compared.
  EXPECT_EQ(chRemainingTimeText(1e300).rfind("1000000000 days,", 0), 0u);
}

}  // namespace
