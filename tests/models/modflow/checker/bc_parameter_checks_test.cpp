// The river, drain, general-head, specified-head, well, stream and parameter checks: the conductance
// limit, negative conductances that name parameters, summed heads against the cell bottom, injection
// and all-zero wells, tiny stream stages, and parameter limits.
#include "CheckerFixture.h"
#include "models/modflow/checker/BcEntries.h"
#include "models/modflow/simulation/PackageRecords.h"

namespace {

// kRiver, kWell and kSpecHead are the kinds passed to AddBcCells; drains and general heads use
// kBcDrain and kBcGeneralHead instead.
constexpr int kRiver = 0, kWell = 3, kStream = 4, kSpecHead = 5;

// Each test puts boundary entries on a small grid through the model data and then runs the check
// of that package. A BcCellSeries has one inner list per entry with one value per stress period,
// so {{3.0}, {4.0}} is two entries in one period, and {{1.0, 1.0}} is one entry in two.
class BcChecks : public CheckerFixture {
 protected:
  // Needs a grid from simulation() first. The ASSERT leaves this helper only, so after a failure
  // the calling test still goes on to its own expectations.
  void river(double conductance) {
    const BcCellSeries stage = {{5.0}}, cond = {{conductance}}, bottom = {{4.0}};
    ASSERT_TRUE(mfModelData()->AddBcCells(kRiver, {id(1, 1, 1)}, {""}, {""}, {1.0}, {0}, &stage, &cond, &bottom));
  }
};

TEST_F(BcChecks, ARiverConductanceAbove1e8IsReported) {
  // The limit itself passes: 1e8 gives no record, while 100000010 gives one.
  for (const auto& [conductance, reported] : {std::pair{1e8, false}, {1.0000001e8, true}}) {
    simulation(1, 1, 1);
    cell(1, 1, 1).bottom = 0.0;
    river(conductance);
    // Only code 58 is counted, so other findings about this river cannot upset the test.
    EXPECT_EQ(count(run(mfiCheckRiver), 58), reported ? 1 : 0) << conductance;
  }
}

TEST_F(BcChecks, ARiverPackageWithoutRiversEndsAfter59) {
  simulation(1, 1, 1);
  // Code 59 is a warning and takes the place of the -1 line; no error can follow without rivers,
  // hence -2.
  EXPECT_EQ(codes(run(mfiCheckRiver)), (std::vector<int>{-8, 59, -2}));
  EXPECT_EQ(codes(run(mfiCheckRiver, true)), (std::vector<int>{-8, -2}));
}

TEST_F(BcChecks, TheSpecifiedHeadsOfACellAddUpAgainstItsBottom) {
  // The two heads sum to 3 + 4 = 7, which clears a bottom of 6.5 but not one of 7.5. Tested
  // singly, both would already fail at 6.5.
  for (const auto& [bottom, fails] : {std::pair{6.5, false}, {7.5, true}}) {
    simulation(1, 1, 1);
    cell(1, 1, 1).bottom = bottom, cell(1, 1, 1).top = 20.0;
    const BcCellSeries heads = {{3.0}, {4.0}};
    const int c = id(1, 1, 1);
    // The same cell id is given twice, which makes two entries in one cell.
    ASSERT_TRUE(mfModelData()->AddBcCells(kSpecHead, {c, c}, {"", ""}, {"", ""}, {1.0, 1.0}, {0, 0}, &heads, &heads));
    const Records records = run(mfiCheckCHD);
    EXPECT_EQ(count(records, 177), fails ? 1 : 0) << bottom;
    if (fails) {
      // Two entries in the cell give a single record, with the cell id and period 1.
      EXPECT_EQ(records.back(), (mcErrorRecord{177, c, 1}));
    }
  }
}

TEST_F(BcChecks, WellsWarnOfInjectionAndOfRatesExactlyZeroInEveryPeriod) {
  // A positive rate is injection and gives 53 for its period, however small: 1e-20 in both periods
  // gives two records and no 54. Code 54 needs exact zeros throughout and carries no period.
  const struct {
    const char* name;
    std::vector<double> rates;
    Records findings;  // first numbers filled in below
  } cases[] = {
      {"injection in period 2", {-1.0, 5.0}, {{53, 0, 2}}},
      {"1e-20 is a rate", {1e-20, 1e-20}, {{53, 0, 1}, {53, 0, 2}}},
      {"zero throughout", {0.0, 0.0}, {{54, 0, -1}}},
  };
  for (const auto& c : cases) {
    simulation(1, 2, 1, 2);
    const int well = id(1, 2, 1);
    const BcCellSeries q = {c.rates};
    ASSERT_TRUE(mfModelData()->AddBcCells(kWell, {well}, {""}, {""}, {1.0}, {0}, &q));
    Records expected = {{-12, -1, -1}};
    // The loop takes copies, since the table is const and the well's id is known only after this
    // case's grid is built.
    for (mcErrorRecord r : c.findings) r.first = well, expected.push_back(r);
    // Injection and zero rates are both warnings, so the line for no errors still closes the
    // section.
    expected.push_back({-2, -1, -1});
    EXPECT_EQ(run(mfiCheckWell), expected) << c.name;
  }
}

TEST_F(BcChecks, AWellInAnInactiveCellLetsHiddenCellsBeSelected) {
  simulation(1, 2, 1);
  cell(1, 1, 1).ibound = 0;
  const BcCellSeries q = {{-1.0}};
  ASSERT_TRUE(mfModelData()->AddBcCells(kWell, {id(1, 1, 1)}, {""}, {""}, {1.0}, {0}, &q));
  EXPECT_EQ(run(mfiCheckWell), (Records{{-12, -1, -1}, {73, id(1, 1, 1), -1}, {-2, -1, -1}}));
  // The check switches this global on so that the inactive cell can be selected from its message.
  // TearDown() sets it back to 0 for the tests that follow.
  EXPECT_EQ(mcAllowHiddenCellSelection, 1);
}

TEST_F(BcChecks, ATinyStreamStageIsZeroAndComputedStagesNeedWidthSlopeRoughness) {
  simulation(1, 1, 1);
  ASSERT_TRUE(mfInitializeStream());
  std::vector<BcCellSeries> series(7, BcCellSeries{{1.0}});
  // Unlike a well rate, a stage of 1e-20 counts as zero and gives warning 62.
  series[0] = {{1e-20}};  // stage
  series[4] = {{0.0}};    // width
  ASSERT_TRUE(mfModelData()->AddStreamCells({id(1, 1, 1)}, {""}, {""}, {1.0}, {6}, {1}, series));
  const int c = id(1, 1, 1);
  mfPackages().stream->computeStage = true;
  EXPECT_EQ(run(mfiCheckStream), (Records{{-13, -1, -1}, {62, c, 1}, {69, c, 1}}));
  // The width is still 0.0, and 69 is an error that suppression would not hide, so its absence
  // comes from stages no longer being computed.
  mfPackages().stream->computeStage = false;
  EXPECT_EQ(run(mfiCheckStream, true), (Records{{-13, -1, -1}, {-2, -1, -1}}));
}

// The stream's warnings besides its reach values: an empty package, reaches in inactive cells, and
// the flows of the segments that take water from an upstream one (a top segment's flow is not tested).
TEST_F(BcChecks, StreamWarningsForNoReachesInactiveReachesAndDiversionFlows) {
  const struct {
    const char* name;
    bool reach, inactive, suppress;
    Records expected;  // a first number 0 stands for the reach's cell
  } cases[] = {
      {"no reach", false, false, false, {{-13, -1, -1}, {59, -1, -1}, {-2, -1, -1}}},
      {"no reach, suppressed", false, false, true, {{-13, -1, -1}, {-2, -1, -1}}},
      {"inactive reach",
       true,
       true,
       false,
       {{-13, -1, -1}, {75, 0, -1}, {65, 2, 1}, {66, 2, 2}, {-2, -1, -1}}},
      {"active reach", true, false, false, {{-13, -1, -1}, {65, 2, 1}, {66, 2, 2}, {-2, -1, -1}}},
      {"active reach, suppressed", true, false, true, {{-13, -1, -1}, {-2, -1, -1}}},
  };
  for (const auto& c : cases) {
    simulation(1, 2, 1, 2);
    ASSERT_TRUE(mfInitializeStream());
    // The inactive case leaves this flag at 1 and simulation() does not reset it, so the active
    // cases after it would fail without this line.
    mcAllowHiddenCellSelection = 0;
    const int reach = id(1, 2, 1);
    if (c.inactive) cell(1, 2, 1).ibound = 0;
    if (c.reach) {
      const std::vector<BcCellSeries> series(7, BcCellSeries{{1.0, 1.0}});
      ASSERT_TRUE(mfModelData()->AddStreamCells({reach}, {""}, {""}, {1.0}, {6}, {1}, series));
      // Segment 1 is a top segment with no flow; segment 2 diverts from it.
      ASSERT_TRUE(mfModelData()->SetStreamSegments({1, 2}, {{0.0, 0.0}, {0.0, -3.0}}, {{}, {}}, {0, 1}));
    }
    Records expected = c.expected;
    for (mcErrorRecord& r : expected)
      if (r.first == 0) r.first = reach;
    EXPECT_EQ(run(mfiCheckStream, c.suppress), expected) << c.name;
    EXPECT_EQ(mcAllowHiddenCellSelection, c.inactive ? 1 : 0) << c.name;
  }
}

// A negative conductance names a parameter of the package by its value truncated toward zero; only a
// parameter of that package excuses it.
TEST_F(BcChecks, ANegativeConductanceIsAnErrorUnlessItsPackageHasAParameterOfThatKey) {
  using Check = void (*)(mcErrorList&, mcCheckOptions);
  // The type and the truncated value must both match. A conductance of -4.2 looks for key -4: a
  // river parameter with that key satisfies the river check, while a drain parameter with the same
  // key leaves error 44. For -4.7 the key is again -4, not -5.
  const struct {
    const char* name;
    int kind;
    Check check;
    double conductance;
    int parameterType, key;
    std::vector<int> codes;
  } cases[] = {
      {"river, a river key", kRiver, mfiCheckRiver, -4.2, kParamRIV, -4, {-8, -1, -2}},
      {"river, only a drain key", kRiver, mfiCheckRiver, -4.2, kParamDRN, -4, {-8, -1, 44}},
      {"drain, a drain key", kBcDrain, mfiCheckDrain, -4.2, kParamDRN, -4, {-9, -1, -2}},
      {"drain, only a general-head key", kBcDrain, mfiCheckDrain, -4.2, kParamGHB, -4, {-9, -1, 47}},
      {"general head, truncated toward zero", kBcGeneralHead, mfiCheckGHB, -4.7, kParamGHB, -4, {-10, -1, -2}},
      {"general head, not rounded down", kBcGeneralHead, mfiCheckGHB, -4.7, kParamGHB, -5, {-10, -1, 50}},
      {"general head, only a river key", kBcGeneralHead, mfiCheckGHB, -4.2, kParamRIV, -4, {-10, -1, 50}},
  };
  for (const auto& c : cases) {
    simulation(1, 1, 1);
    // A bottom of 0.0 lies under the level of 7 and the bed of 4, so no elevation finding mixes
    // with the conductance codes.
    cell(1, 1, 1).bottom = 0.0;
    mfSimulation()->parameters = {EMf2kParam("P", c.parameterType, c.key, 1.0)};
    const BcCellSeries level = {{7.0}}, cond = {{c.conductance}}, bottom = {{4.0}};
    const int at = id(1, 1, 1);
    // The river keeps stage, conductance and bed; the drain conductance and elevation; the general
    // head its head and conductance.
    bool added = false;
    if (c.kind == kRiver)
      added = mfModelData()->AddBcCells(kRiver, {at}, {""}, {""}, {1.0}, {0}, &level, &cond, &bottom);
    else if (c.kind == kBcDrain)
      added = mfModelData()->AddBcCells(kBcDrain, {at}, {""}, {""}, {1.0}, {0}, &cond, &level);
    else
      added = mfModelData()->AddBcCells(kBcGeneralHead, {at}, {""}, {""}, {1.0}, {0}, &level, &cond);
    ASSERT_TRUE(added) << c.name;
    EXPECT_EQ(codes(run(c.check)), c.codes) << c.name;
  }
}

// A drain's conductance counts as zero up to 1e-15 inclusive, its elevation only below it; and only
// drains in unconfined layers (type 1 or 3) are held against the cell bottom, while a river always is.
TEST_F(BcChecks, DrainZeroLimitsAndBottomsOfUnconfinedLayersOnly) {
  // An elevation of 1e-15 lies far below the cell bottom of 5, so that row uses a confined layer;
  // there the bottom test is off and the zero test stands alone.
  const struct {
    const char* name;
    double conductance, elevation;
    int layerType;
    std::vector<int> codes;
  } cases[] = {
      {"conductance at the limit", 1e-15, 6.0, 1, {-9, 48, -2}},
      {"elevation at the limit", 1.0, 1e-15, 0, {-9, -1, -2}},
      {"below the bottom, confined", 1.0, 2.0, 0, {-9, -1, -2}},
      {"below the bottom, convertible", 1.0, 2.0, 2, {-9, -1, -2}},
      {"below the bottom, unconfined", 1.0, 2.0, 1, {-9, -1, 33}},
      {"below the bottom, type 3", 1.0, 2.0, 3, {-9, -1, 33}},
  };
  for (const auto& c : cases) {
    simulation(1, 1, 1);
    cell(1, 1, 1).bottom = 5.0;
    layerType(1, c.layerType);
    const BcCellSeries cond = {{c.conductance}}, elevation = {{c.elevation}};
    ASSERT_TRUE(mfModelData()->AddBcCells(kBcDrain, {id(1, 1, 1)}, {""}, {""}, {1.0}, {0}, &cond, &elevation));
    EXPECT_EQ(codes(run(mfiCheckDrain)), c.codes) << c.name;
  }
  // Stage 3 and bed 2 both lie below the bottom of 5. Neither a -1 nor a -2 line appears, so 35 is
  // a warning and 36 an error.
  simulation(1, 1, 1);
  cell(1, 1, 1).bottom = 5.0;
  layerType(1, 0);
  const BcCellSeries stage = {{3.0}}, cond = {{1.0}}, bed = {{2.0}};
  ASSERT_TRUE(mfModelData()->AddBcCells(kRiver, {id(1, 1, 1)}, {""}, {""}, {1.0}, {0}, &stage, &cond, &bed));
  EXPECT_EQ(codes(run(mfiCheckRiver)), (std::vector<int>{-8, 35, 36})) << "a river in a confined layer";
}

TEST_F(BcChecks, ParameterLimits) {
  // Zero limits are refused for HK, with one code for each limit, but allowed for recharge, where
  // only negative numbers are reported. The last row has a value of 9 above its maximum of 2 and
  // still passes, because a forward run does not compare them.
  const struct {
    const char* name;
    int type;
    double value, min, max;
    std::vector<int> codes;
  } cases[] = {
      {"minimum above maximum", kParamRIV, 3.0, 5.0, 2.0, {-17, 172}},
      {"HK limits of zero", kParamHK, 1.0, 0.0, 0.0, {-17, 173, 174}},
      {"recharge limits of zero are allowed", kParamRecharge, 0.0, 0.0, 0.0, {-17, -1}},
      {"a negative recharge value and limits", kParamRecharge, -1.0, -2.0, -1.0, {-17, 140, 175, 176}},
      {"a zero HK value, a forward run", kParamHK, 0.0, 1.0, 2.0, {-17, 124}},
      {"a forward run never tests the starting value", kParamDRN, 9.0, 1.0, 2.0, {-17, -1}},
  };
  for (const auto& c : cases) {
    simulation(1, 1, 1);
    EMf2kParam p("P", c.type, -1, c.value);
    p.min = c.min, p.max = c.max;
    mfSimulation()->parameters = {p};
    EXPECT_EQ(codes(run(mfiCheckParameters)), c.codes) << c.name;
  }
  // This goes on with the parameter of the last table row, value 9 with limits 1 to 2, so the
  // changed run mode alone brings out 170.
  mfSimulation()->SetRunMode(kRunEstimation);
  EXPECT_EQ(codes(run(mfiCheckParameters)), (std::vector<int>{-17, 170})) << "estimating";
  // Findings about parameters are warnings: suppressing them leaves the header, and this section
  // has no -2 line.
  EXPECT_EQ(codes(run(mfiCheckParameters, true)), (std::vector<int>{-17}));
}

// The starting value meets its limits only in the estimating run modes, and only when its own value
// test found nothing.
TEST_F(BcChecks, StartingValueLimitsByRunMode) {
  const struct {
    const char* name;
    int mode, type;
    double value;
    std::vector<int> codes;
  } cases[] = {
      {"a sensitivity run", kRunSensitivity, kParamDRN, 9.0, {-17, -1}},
      {"estimation, above the maximum", kRunEstimation, kParamDRN, 9.0, {-17, 170}},
      {"stochastic, below the minimum", kRunStochastic, kParamDRN, 0.5, {-17, 171}},
      {"stochastic inverse, above the maximum", kRunStochasticInverse, kParamDRN, 9.0, {-17, 170}},
      {"a zero HK value is reported once", kRunEstimation, kParamHK, 0.0, {-17, 124}},
      {"so is a negative recharge value", kRunEstimation, kParamRecharge, -0.5, {-17, 140}},
  };
  for (const auto& c : cases) {
    simulation(1, 1, 1);
    EMf2kParam p("P", c.type, -1, c.value);
    // The zero HK value lies below 1.0 and the recharge of -0.5 below 0.0, so both would also give
    // 171 if the limits were compared after a failed value test.
    p.min = c.type == kParamRecharge ? 0.0 : 1.0, p.max = 2.0;
    mfSimulation()->parameters = {p};
    // Set after simulation(), which makes a new simulation and would lose the mode.
    mfSimulation()->SetRunMode(c.mode);
    EXPECT_EQ(codes(run(mfiCheckParameters)), c.codes) << c.name;
  }
}

}  // namespace
