// The rules the WASH123D option dialogs apply: periods that follow the run type, the flow solution
// without 3D flow, the chemical list's growth and name checks, period step sizes and the bounds of
// the output time-list editor.
#include <gtest/gtest.h>

#include "models/wash123d/WashOptionEdits.h"
#include "models/wash123d/WashSimulation.h"

namespace {

// The three calls work on one simulation, so each expectation rests on what the call before left:
// no period becomes one default period, two periods are kept, and a steady run clears them.
TEST(WashOptionEditsTest, PeriodsFollowTheRunType) {
  EWsSimulation sim;
  sim.transient = true;
  wsApplyRunTypeToTimeControl(sim);
  ASSERT_EQ(sim.timeControl.periods.size(), 1u);
  EXPECT_EQ(sim.timeControl.periods[0], (EWsTimePeriod{1.0, 1, 1, 1, 1}));
  sim.timeControl.periods.push_back({5.0, 2, 1, 1, 1});
  wsApplyRunTypeToTimeControl(sim);
  EXPECT_EQ(sim.timeControl.periods.size(), 2u) << "a transient run keeps the periods it has";
  sim.transient = false;
  wsApplyRunTypeToTimeControl(sim);
  EXPECT_TRUE(sim.timeControl.periods.empty());
}

TEST(WashOptionEditsTest, TransportWithoutFlowUsesAGivenFlowSolution) {
  EWsSimulation sim;
  sim.model3DTransport = true;
  // Transport alone does not change the flow solution, because model3DFlow is on by default. The
  // second call, with flow switched off, is the one that selects the given solution.
  wsApplyFlowSolutionRule(sim);
  EXPECT_EQ(sim.solv3DFlow.flowSolution, "Galerkin FE") << "3D flow is still on";
  sim.model3DFlow = false;
  wsApplyFlowSolutionRule(sim);
  EXPECT_EQ(sim.solv3DFlow.flowSolution, "Use pre-defined flow solution");
}

TEST(WashOptionEditsTest, NewChemicalsGetUniqueNamesAndTheSmallestFreeId) {
  std::vector<EWsChemical> list(1);
  wsSetChemicalCount(list, 3);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1].name, "new species (2)");
  EXPECT_EQ(list[2].name, "new species (3)");
  EXPECT_EQ(list[1].id, 2);
  EXPECT_EQ(list[2].id, 3);
  // Erasing the middle entry leaves ids 1 and 3, so the next new chemical must take 2, not 4. Its
  // name is chosen the same way, as "new species (2)" is free again.
  list.erase(list.begin() + 1);
  wsInsertNewChemical(list, 0);
  EXPECT_EQ(list[0].id, 2) << "the freed id comes back, at the inserted place";
  EXPECT_EQ(list[0].name, "new species (2)");
  wsSetChemicalCount(list, 1);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].id, 2) << "cut from the end";
  wsSetChemicalCount(list, 0);
  EXPECT_TRUE(list.empty());
}

TEST(WashOptionEditsTest, ChemicalNamesMustBeGivenAndDifferBeyondCase) {
  struct Case {
    std::vector<std::string> names;
    std::string refusal;
  };
  // "Na" and "Na " pass together, so names are compared without trimming. The row with an empty
  // name and an x/X pair has both faults and fixes which refusal wins.
  const Case cases[] = {
      {{"Na", "NA"}, "Chemicals can't have identical names"},
      {{"Na", "Na "}, ""},
      {{"Na", ""}, "Please provide a name for each chemical"},
      {{"", "x", "X"}, "Please provide a name for each chemical"},
      {{}, ""},
  };
  for (const Case& c : cases) {
    std::vector<EWsChemical> list;
    for (const std::string& name : c.names) list.push_back(EWsChemical{name});
    EXPECT_EQ(wsChemicalNamesRefusal(list), c.refusal) << testing::PrintToString(c.names);
  }
}

TEST(WashOptionEditsTest, StepSizesComeFromTheStepsAndRatios) {
  // Each size divides a coarser one: 10.0 / 4 = 2.5 for 3D flow, 2.5 / 2 = 1.25 for transport, 2.5
  // / 5 = 0.5 for 2D flow and 0.5 / 3 = 0.1667 for 1D flow.
  const EWsPeriodStepSizes s = wsPeriodStepSizes({10.0, 4, 2, 5, 3});
  EXPECT_DOUBLE_EQ(s.flow3D, 2.5);
  EXPECT_DOUBLE_EQ(s.transport3D, 1.25);
  EXPECT_DOUBLE_EQ(s.flow2D, 0.5);
  EXPECT_NEAR(s.flow1D, 0.1667, 1e-4);
  std::vector<EWsTimePeriod> periods(2, EWsTimePeriod{3.0, 2, 1, 1, 1});
  wsSetPeriodCount(periods, 3);
  // Growth appends a default period, not a copy of the last one.
  EXPECT_EQ(periods[2], EWsTimePeriod{});
  wsSetPeriodCount(periods, 1);
  EXPECT_EQ(periods, std::vector<EWsTimePeriod>(1, EWsTimePeriod{3.0, 2, 1, 1, 1}));
}

TEST(WashOptionEditsTest, TheTimeListEditorStartsFromThePeriods) {
  EWsTimeControl control;
  const EWsOutputTimeBounds none = wsOutputTimeBounds(control);
  EXPECT_EQ(none.longest, 1.0);
  EXPECT_EQ(none.total, 1.0);
  EXPECT_EQ(none.shortest, 1.0);
  // The extremes stand away from the first place, so neither can come from simply taking the first
  // period. The total is 4.0 + 1.5 + 6.0 = 11.5.
  control.periods = {{4.0, 1, 1, 1, 1}, {1.5, 1, 1, 1, 1}, {6.0, 1, 1, 1, 1}};
  const EWsOutputTimeBounds b = wsOutputTimeBounds(control);
  EXPECT_EQ(b.longest, 6.0);
  EXPECT_EQ(b.total, 11.5);
  EXPECT_EQ(b.shortest, 1.5);
  EXPECT_EQ(b.bias, 1.0);
}

}  // namespace
