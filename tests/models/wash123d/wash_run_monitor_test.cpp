// What the run dialog makes of the WASH123D console: pause prompts answered and hidden, "TIME:" moving
// the bar of a transient run only, "ABSERR =" points numbered from 0, and crash lines.
#include <gtest/gtest.h>

#include "models/wash123d/WashRunMonitor.h"

namespace {

TEST(WashRunMonitorTest, OutputLinesInOrder) {
  struct Step {
    // The steps share one monitor, so their order matters: a plotted point's x counts the points
    // before it. "ABSERR = 0.01" gets 0, "ABSERR = x" plots nothing and uses up no number, and the
    // next one gets 1, whatever its "iter 2" says.
    const char* line;
    // "TIME: 0" moves nothing, just like a time that is no number, and 7.9 is cut down to 7, not
    // rounded.
    bool answer, progress;
    int position;
    bool plot;
    double x, y;
  } steps[] = {
      {"Press Enter to continue", true, false, 0, false, 0, 0},
      {"Fortran Pause - Enter command", true, false, 0, false, 0, 0},
      {"TIME: 5.0", false, true, 5, false, 0, 0},
      {"TIME: 0", false, false, 0, false, 0, 0},
      {"SIM TIME: 7.9", false, true, 7, false, 0, 0},
      {"TIME: soon", false, false, 0, false, 0, 0},
      {"ABSERR = 0.01", false, false, 0, true, 0, 0.01},
      {"ABSERR = x", false, false, 0, false, 0, 0},
      {"iter 2 ABSERR = 1e-3", false, false, 0, true, 1, 0.001},
  };
  EWsRunMonitor monitor(true);
  for (const Step& s : steps) {
    const EWsRunLine line = monitor.OnOutputLine(s.line);
    EXPECT_EQ(line.answerPause, s.answer) << s.line;
    EXPECT_EQ(line.show, !s.answer) << s.line;
    EXPECT_EQ(line.progress, s.progress) << s.line;
    // Position, x and y are compared only when their flag is set; the zeros in the other rows are
    // fillers.
    if (s.progress) { EXPECT_EQ(line.position, s.position) << s.line; }
    EXPECT_EQ(line.plot, s.plot) << s.line;
    if (s.plot) { EXPECT_EQ(line.x, s.x) << s.line; }
    if (s.plot) { EXPECT_DOUBLE_EQ(line.y, s.y) << s.line; }
  }
}

TEST(WashRunMonitorTest, ASteadyRunHasNoBarButItsPlot) {
  EWsRunMonitor monitor(false);
  EXPECT_FALSE(monitor.OnOutputLine("TIME: 5.0").progress);
  EXPECT_TRUE(monitor.OnOutputLine("ABSERR = 0.5").plot);
}

TEST(WashRunMonitorTest, CrashLines) {
  // IsCrashLine is static and finds its text anywhere in the line, so it needs no monitor.
  for (const char* line : {"forrtl: severe (24)", "run-time error", "fort.6 missing"})
    EXPECT_TRUE(EWsRunMonitor::IsCrashLine(line)) << line;
  EXPECT_FALSE(EWsRunMonitor::IsCrashLine("warning: slow"));
}

}  // namespace
