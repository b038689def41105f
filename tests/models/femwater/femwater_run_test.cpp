// What a FEMWATER run follows: the simulation times its progress counts, and the rules by which the
// run dialog reads the program's console (pauses, "Time:" steps, iteration errors, crash lines).
#include <gtest/gtest.h>

#include <vector>

#include "FemwaterFixture.h"
#include "models/femwater/FemwaterRunMonitor.h"
#include "models/femwater/FemwaterSimulationTimes.h"
#include "plots/series/XYSeries.h"

namespace {

class FemwaterSimulationTimesTest : public FemwaterFixture {
 protected:
  void TearDown() override {
    xyDeleteAllSeries();
    FemwaterFixture::TearDown();
  }
  std::vector<double> times() {
    std::vector<double> t;
    fwGetSimulationTimes(t);
    return t;
  }
};

TEST_F(FemwaterSimulationTimesTest, SteadyStateHasTheStartOnly) {
  fwRecord().steadyTransient = 0;
  EXPECT_EQ(times(), std::vector<double>{0.0});
}

TEST_F(FemwaterSimulationTimesTest, ConstantStepsUpToTheMaximumTime) {
  struct Case {
    double step, maximum;
    std::vector<double> expected;
  };
  const std::vector<double> twelve{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  for (const Case& c : {Case{1.0, 12.0, twelve}, Case{1.0, 12.5, twelve}, Case{5.0, 12.0, {0, 5, 10}},
                        Case{0.0, 12.0, {0}}, Case{-1.0, 12.0, {0}}}) {
    fwRecord().steadyTransient = 1;
    fwRecord().constantTimeStep = c.step;
    fwRecord().maxSimulationTime = c.maximum;
    EXPECT_EQ(times(), c.expected) << c.step << " to " << c.maximum;
  }
}

TEST_F(FemwaterSimulationTimesTest, VariableStepsRestartEachIntervalAtItsPoint) {
  struct Case {
    std::vector<double> x, y, expected;
  };
  for (const Case& c : {Case{{10, 15}, {2, 2}, {0, 2, 4, 6, 8, 10, 12, 14}},
                        Case{{10, 20}, {3, 5}, {0, 3, 6, 9, 15, 20}},
                        // A step that is not positive adds nothing; the next interval starts at its x.
                        Case{{4, 8}, {0, 2}, {0, 6, 8}}}) {
    fwRecord().steadyTransient = 1;
    fwRecord().output.variableTimeSteps = 1;
    fwRecord().variableTimeStepSeries = xyNewSeries("steps", c.x, c.y, "steps");
    EXPECT_EQ(times(), c.expected);
  }
}

TEST(FemwaterRunMonitorTest, PausesAreAnsweredAndNotListed) {
  EFwRunMonitor monitor(false, 1);
  for (const char* prompt : {"Fortran Pause - Enter command<CR>", "Press ENTER to continue"}) {
    const EFwRunLine line = monitor.OnOutputLine(prompt);
    EXPECT_TRUE(line.answerPause) << prompt;
    EXPECT_TRUE(line.shown.empty()) << prompt;
  }
  EXPECT_FALSE(monitor.OnOutputLine("FEMWATER").answerPause);
}

TEST(FemwaterRunMonitorTest, SteadyRunsListTimeLinesOnly) {
  EFwRunMonitor monitor(false, 1);
  for (int i = 0; i < 5; ++i) {
    const EFwRunLine line = monitor.OnOutputLine("Time: 1.0");
    EXPECT_FALSE(line.step);
    EXPECT_EQ(line.shown, "Time: 1.0");
  }
}

// 12 steps of 1.0 up to 12.0: 13 progress steps. The first two "Time:" lines move nothing, and the
// bar never reaches beyond the last step before the run's end fills it.
TEST(FemwaterRunMonitorTest, TransientTimeLinesStepUpToTheLastStep) {
  EFwRunMonitor monitor(true, 13);
  std::vector<int> positions;
  for (int i = 0; i < 20; ++i) {
    const EFwRunLine line = monitor.OnOutputLine(" Time: " + std::to_string(i));
    if (line.step) positions.push_back(line.position);
    EXPECT_EQ(line.step, i >= 2) << i;
  }
  ASSERT_EQ(positions.size(), 18u);
  for (std::size_t i = 0; i < positions.size(); ++i) EXPECT_EQ(positions[i], std::min<int>(i, 12)) << i;
}

TEST(FemwaterRunMonitorTest, IterationErrorsBecomePlotPointsAndTheRestIsListed) {
  struct Case {
    const char* line;
    bool plot;
    double y;
    const char* shown;
  };
  EFwRunMonitor monitor(false, 1);
  int x = 0;
  for (const Case& c : {Case{"Residual Error = 1.5E-03", true, 0.0015, ""},
                        Case{"Residual Error = 2.0E-04 at node 7", true, 0.0002, "at node 7"},
                        Case{" NPITER = 3 , ERR = 0.25 max", true, 0.25, "max"},
                        // Tokens that cannot be read add no point; what is left is shown.
                        Case{"Residual Error = none", false, 0.0, "none"},
                        Case{"Time: 1.0", false, 0.0, "Time: 1.0"}}) {
    const EFwRunLine line = monitor.OnOutputLine(c.line);
    EXPECT_EQ(line.plot, c.plot) << c.line;
    EXPECT_EQ(line.shown, c.shown) << c.line;
    if (!c.plot) continue;
    EXPECT_EQ(line.x, x++) << c.line;
    EXPECT_DOUBLE_EQ(line.y, c.y) << c.line;
  }
}

TEST(FemwaterRunMonitorTest, CrashLinesOfTheErrorOutput) {
  for (const char* text : {"forrtl: severe (29): file not found", "run-time error M6201", "fort: error"})
    EXPECT_TRUE(EFwRunMonitor::IsCrashLine(text)) << text;
  EXPECT_FALSE(EFwRunMonitor::IsCrashLine("warning: slow convergence"));
}

}  // namespace
