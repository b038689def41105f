// The rules of the parameter edits and the stochastic run values: names and keys unique, default
// names that follow key and type, bounds by type, pilot points only for HK and RCH, ties that drop
// pilot-point parameters, the number of runs of each sampling option, and the values drawn.
#include <gtest/gtest.h>

#include <cmath>

#include "base/numerics/Random.h"
#include "models/modflow/simulation/ParameterEdits.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Runs a parameter list through its edits and checks what an accepted or refused edit leaves
// behind. Tests of the list build it with make(), edit it by zero-based index, then read the
// parameter, the table of run values or the last message; tests of the drawing alone call
// GenerateRunValues on a parameter that is in no list. The table holds one row per parameter and
// one column per run, so edits that change either number must keep it in step. GoogleTest makes a
// new fixture per test, so the generator restarts from seed 7.
class ParameterEditsTest : public ::testing::Test {
 protected:
  EMf2kParamEdits make(mfparameterlist list, mfparameditsetup setup = {}) {
    return EMf2kParamEdits(std::move(list), {}, setup, generator);
  }
  static mfparameditsetup stochastic(int option, int instances = 10) {
    mfparameditsetup s;
    s.runOption = kRunStochastic;
    s.stochasticOption = option;
    s.instances = instances;
    return s;
  }
  static EMf2kParam randomizing(const std::string& name, int key, double value, double min, double max) {
    EMf2kParam p(name, kParamHK, key, value);
    p.randomize = true;
    p.min = min, p.max = max;
    return p;
  }
  std::string lastMessage() const { return ui.messages.empty() ? "" : ui.messages.back().text; }

  gnRandomGenerator generator{7};
  // The edits are not handed this object, yet their messages land in it; declaring it is enough to
  // catch them.
  RecordingUserInterface ui;
};

TEST_F(ParameterEditsTest, ShowAllColumnsStartsCheckedOnlyForCustomNames) {
  EMf2kParam a("HK_1", kParamHK, -1, 1.0), b("RIV_2", kParamRIV, -2, 1.0);
  EXPECT_FALSE(make({a, b}).showAllColumns);
  // "RIV_2" is the default name for type RIV and key -2, the key without its sign; "river" matches
  // no default, so the columns open.
  b.name = "river";
  EXPECT_TRUE(make({a, b}).showAllColumns);
}

TEST_F(ParameterEditsTest, NamesAreTrimmedShortAndUniqueWithoutRegardToCase) {
  EMf2kParamEdits edits = make({EMf2kParam("HK_1", kParamHK, -1, 1.0), EMf2kParam("HK_2", kParamHK, -2, 1.0)});
  EXPECT_FALSE(edits.EditName(1, "Hk_1"));
  EXPECT_EQ(lastMessage(), "The parameter name \"Hk_1\" is already defined. Parameter names must be unique.");
  EXPECT_EQ(edits.At(1).name, "HK_2");
  EXPECT_FALSE(edits.EditName(1, "   "));
  EXPECT_EQ(lastMessage(), "Parameter names cannot be blank");
  EXPECT_FALSE(edits.EditName(1, "abcdefghijk"));
  EXPECT_TRUE(edits.EditName(1, "  pump  "));
  EXPECT_EQ(edits.At(1).name, "pump");
  EXPECT_TRUE(edits.EditName(0, "hk_1"));  // its own name in another case
}

TEST_F(ParameterEditsTest, KeyAndTypeRenameDefaultNamedParametersOnly) {
  EMf2kParamEdits edits = make({EMf2kParam("HK_1", kParamHK, -1, 1.0), EMf2kParam("pump", kParamWELL, -2, 1.0)});
  // HK_1 is the default name for key -1, so the new key carries it along to HK_5; "pump" is custom
  // and outlives its key change.
  EXPECT_TRUE(edits.EditKey(0, -5));
  EXPECT_EQ(edits.At(0).name, "HK_5");
  EXPECT_TRUE(edits.EditKey(1, -9));
  EXPECT_EQ(edits.At(1).name, "pump");
  EXPECT_FALSE(edits.EditKey(1, -5));
  EXPECT_EQ(lastMessage(), "This key, -5, is not unique. You must enter a unique key value.");
  EXPECT_EQ(edits.At(1).key, -9);

  // A type change resets the min and the log flag too: a WELL gets a min of 0.0 and no log
  // transform, as zero has no logarithm.
  edits.EditType(0, kParamWELL);
  EXPECT_EQ(edits.At(0).name, "WELL_5");
  EXPECT_EQ(edits.At(0).min, 0.0);
  EXPECT_FALSE(edits.At(0).logTransform);
  edits.EditType(0, kParamHK);
  EXPECT_EQ(edits.At(0).min, 1.0e-10);
  EXPECT_TRUE(edits.At(0).logTransform);
}

TEST_F(ParameterEditsTest, MinOfZeroOnlyForWells) {
  EMf2kParamEdits edits = make({EMf2kParam("WELL_1", kParamWELL, -1, 1.0), EMf2kParam("RIV_2", kParamRIV, -2, 1.0)});
  EXPECT_TRUE(edits.EditMin(0, 0.0));
  EXPECT_FALSE(edits.EditMin(1, 0.0));
  EXPECT_EQ(lastMessage(), "The min. value cannot be equal to 0.0 unless the parameter is a WELL.");
  EXPECT_EQ(edits.At(1).min, 1.0e-10);
}

TEST_F(ParameterEditsTest, NewTakesTheKeyBelowTheSmallest) {
  EMf2kParamEdits empty = make({});
  EXPECT_EQ(empty.AddNew(), 0);
  EXPECT_EQ(empty.At(0).key, -1);
  EXPECT_EQ(empty.At(0).name, "HK_1");
  EXPECT_EQ(empty.runValues.size(), 1u);

  EMf2kParamEdits some = make({EMf2kParam("a", kParamRIV, -1, 1.0), EMf2kParam("b", kParamDRN, -7, 1.0)});
  // The smaller of -1 and -7 is -7, so the new key is -8; one below the smallest cannot meet a key
  // in use, whatever gaps lie between.
  const int index = some.AddNew();
  EXPECT_EQ(some.At(index).key, -8);
  EXPECT_EQ(some.At(index).name, "HK_8");
  EXPECT_EQ(some.At(index).startValue, 0.1);
}

TEST_F(ParameterEditsTest, PilotPointsOnlyForHkAndRechargeAndTiesToThemGo) {
  EMf2kParam drn("DRN_1", kParamDRN, -1, 1.0), hk("HK_2", kParamHK, -2, 1.0);
  EMf2kParamEdits edits = make({drn, hk});
  // The type is checked before the scatter points: DRN is refused although the second argument
  // says there are some, while HK fails below only because it says there are none.
  EXPECT_FALSE(edits.ChoosePilotPoints(0, true));
  EXPECT_EQ(lastMessage(), "Only HK and RCH parameters may use pilot points.");
  EXPECT_FALSE(edits.At(0).usesPilotPoints);
  EXPECT_FALSE(edits.ChoosePilotPoints(1, false));
  EXPECT_EQ(lastMessage(), "No scatter points defined!");

  edits.EditTie(0, "HK_2");
  // The tie is a pointer to the other parameter in the list, so whatever removes or disqualifies
  // that parameter has to clear it.
  ASSERT_EQ(edits.At(0).tiedTo, &edits.At(1));
  EXPECT_EQ(edits.TiedChoices(0), (std::vector<std::string>{"<none>", "HK_2"}));
  EXPECT_TRUE(edits.ChoosePilotPoints(1, true));
  EXPECT_EQ(edits.At(0).tiedTo, nullptr);
  EXPECT_EQ(edits.TiedChoices(0), (std::vector<std::string>{"<none>"}));
}

TEST_F(ParameterEditsTest, ColumnsShownByRunOption) {
  struct row {
    int runOption;
    bool showAll;
    std::vector<int> shown;
  };
  // Columns 3, 6, 7 and 8 are in every row. Sensitivity adds 0, estimation 1 and stochastic 2,
  // each with 9; the inverse run takes all of these plus 10 and 11. Showing all in a forward run
  // brings in 4 and 5 but still leaves out 2.
  const row rows[] = {
      {kRunForward, false, {3, 6, 7, 8}},
      {kRunSensitivity, false, {0, 3, 6, 7, 8, 9}},
      {kRunEstimation, false, {1, 3, 6, 7, 8, 9}},
      {kRunStochastic, false, {2, 3, 6, 7, 8, 9}},
      {kRunStochasticInverse, false, {0, 1, 2, 3, 6, 7, 8, 9, 10, 11}},
      {kRunForward, true, {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
  };
  for (const row& r : rows) {
    mfparameditsetup setup;
    setup.runOption = r.runOption;
    EMf2kParamEdits edits = make({}, setup);
    // Set after construction, because the constructor decides the flag itself from the parameter
    // names.
    edits.showAllColumns = r.showAll;
    std::vector<int> shown;
    const auto columns = edits.ShownColumns();
    for (int c = 0; c < kParamColumnCount; ++c)
      if (columns[static_cast<size_t>(c)]) shown.push_back(c);
    EXPECT_EQ(shown, r.shown) << "run option " << r.runOption << " show all " << r.showAll;
  }
}

TEST_F(ParameterEditsTest, LatinHypercubeRunsFollowTheSegments) {
  EMf2kParam a = randomizing("A", -1, 5.0, 1.0, 10.0), b = randomizing("B", -2, 5.0, 1.0, 10.0);
  a.numSegments = 3, b.numSegments = 4;
  EMf2kParamEdits edits = make({a, b}, stochastic(kSamplingRandom, 50));
  // The option replaces the 50 runs asked for with the product of the segments, 3 x 4 = 12, and
  // resizes the rows to match.
  ASSERT_TRUE(edits.ChangeStochasticOption(kSamplingLatinHypercube));
  EXPECT_EQ(edits.setup.instances, 12);
  EXPECT_EQ(edits.runValues[1].size(), 12u);
  EXPECT_TRUE(edits.EditSegments(1, 1));
  EXPECT_EQ(edits.setup.instances, 3);
  EXPECT_FALSE(edits.EditSegments(0, 0));
  EXPECT_EQ(lastMessage(), "Each parameter needs to have at least 1 segment");
  a.numSegments = 3, b.numSegments = 4;
  EMf2kParamEdits four = make({a, b}, stochastic(kSamplingRandom, 50));
  four.ChangeStochasticOption(kSamplingLatinHypercube);
  four.EditSegments(0, 1);
  EXPECT_EQ(four.setup.instances, 4);
  EXPECT_EQ(four.runValues[0].size(), 4u);
}

TEST_F(ParameterEditsTest, LatinHypercubeRunsFollowTheRandomizeBoxes) {
  EMf2kParam a = randomizing("A", -1, 5.0, 1.0, 10.0), b = randomizing("B", -2, 5.0, 1.0, 10.0);
  a.numSegments = 3, b.numSegments = 4;
  EMf2kParamEdits edits = make({a, b}, stochastic(kSamplingRandom, 50));
  ASSERT_TRUE(edits.ChangeStochasticOption(kSamplingLatinHypercube));
  ASSERT_EQ(edits.setup.instances, 12);
  // The steps build on one another. Only randomizing parameters count: without B 3 runs are left,
  // without both the empty product gives 1, B alone gives 4 and both together 12 again.
  const struct {
    int parameter;
    bool on;
    int runs;
  } steps[] = {{1, false, 3}, {0, false, 1}, {1, true, 4}, {0, true, 12}};
  for (const auto& step : steps) {
    edits.EditRandomize(step.parameter, step.on);
    EXPECT_EQ(edits.setup.instances, step.runs) << step.parameter << " " << step.on;
    // A row is resized even when its own parameter is switched off, so the table stays
    // rectangular.
    for (const std::vector<double>& row : edits.runValues) EXPECT_EQ(row.size(), static_cast<size_t>(step.runs));
  }
  // Deleting a randomizing parameter takes its segments out of the product too.
  EXPECT_EQ(edits.RemoveSelected({2, 1, 2, 3}), 1);  // B's row
  EXPECT_EQ(edits.setup.instances, 3);
  ASSERT_EQ(edits.runValues.size(), 1u);
  EXPECT_EQ(edits.runValues[0].size(), 3u);
  edits.RemoveAll();
  EXPECT_EQ(edits.setup.instances, 1);
}

TEST_F(ParameterEditsTest, LatinHypercubeRefusedWithMultipleArrays) {
  EMf2kParam p("HK_1", kParamHK, -1, 1.0);
  p.arrayType = kArrayTypeMultiple;
  EMf2kParamEdits edits = make({p}, stochastic(kSamplingRandom));
  EXPECT_FALSE(edits.ChangeStochasticOption(kSamplingLatinHypercube));
  EXPECT_EQ(edits.setup.stochasticOption, kSamplingRandom);
  EXPECT_NE(lastMessage().find("Latin Hypercube sampling can not be used"), std::string::npos);
}

TEST_F(ParameterEditsTest, SegmentsFillTheirRunsInOrderAndLeaveTheRest) {
  EMf2kParam p = randomizing("A", -1, 5.0, 0.0, 10.0);
  p.numSegments = 3;
  p.stdDev = 2.0;
  std::vector<double> values, bounds;
  // 10 runs over 3 segments give 10 / 3 = 3 runs each, so runs 0 to 8 are filled and run 9 is left
  // over.
  p.GenerateRunValues(kSamplingLatinHypercube, 10, values, generator);
  mfEqualProbabilitySegments(5.0, 2.0, 0.0, 10.0, 3, bounds);
  ASSERT_EQ(bounds.size(), 4u);
  EXPECT_LT(bounds[1], 5.0);
  EXPECT_NEAR(bounds[1] + bounds[2], 10.0, 1e-5);  // symmetric around the mean
  for (int run = 0; run < 9; ++run) {
    // Integer division maps runs 0-2 to segment 0, 3-5 to segment 1 and 6-8 to segment 2.
    const int segment = run / 3;
    EXPECT_GE(values[run], bounds[segment]) << run;
    EXPECT_LE(values[run], bounds[segment + 1]) << run;
  }
  EXPECT_EQ(values[9], 0.0);
}

TEST_F(ParameterEditsTest, UniformLogDrawsAreUniformInTheLogarithms) {
  EMf2kParam p = randomizing("A", -1, 10.0, 1.0, 100.0);
  // In logarithms the bounds 1 and 100 become 0 and 2, so a uniform draw puts half the values
  // below 1, that is below 10. A draw uniform in the plain values would put only 9 / 99, about 9
  // percent, there.
  p.logTransform = true;
  p.distribution = 1;
  std::vector<double> values;
  p.GenerateRunValues(kSamplingRandom, 2000, values, generator);
  int low = 0;
  for (double v : values) {
    ASSERT_GE(std::log10(v), 0.0);
    ASSERT_LE(std::log10(v), 2.0);
    if (std::log10(v) < 1.0) ++low;
  }
  EXPECT_NEAR(low / 2000.0, 0.5, 0.05);  // values below 10 are as many as above
}

TEST_F(ParameterEditsTest, TheSameSeedDrawsTheSameValues) {
  EMf2kParam p = randomizing("A", -1, 5.0, 0.0, 10.0);
  std::vector<double> first, second;
  // Two generators are needed, since drawing moves a generator on: 20 more values from a would not
  // repeat the first 20.
  gnRandomGenerator a(42), b(42);
  p.GenerateRunValues(kSamplingRandom, 20, first, a);
  p.GenerateRunValues(kSamplingRandom, 20, second, b);
  EXPECT_EQ(first, second);
}

TEST_F(ParameterEditsTest, MeanOutsideTheBoundsWarnsAndGivesZeros) {
  // The value 50 serves as the mean and lies above the max of 10, so the row is filled with five
  // zeros instead of draws.
  EMf2kParamEdits edits = make({randomizing("A", -1, 50.0, 1.0, 10.0)}, stochastic(kSamplingRandom, 5));
  edits.PopulateRuns(0);
  EXPECT_EQ(edits.runValues[0], std::vector<double>(5, 0.0));
  EXPECT_EQ(lastMessage(),
            "The mean value of parameter:A is outside the min/max for the parameter. The mean must be within the "
            "min/max to generate the stochastic values.");
}

// A new value draws the runs again under both stochastic run options, the inverse one included,
// whose runs are used without a grid of their own; the other options keep the table as it was.
TEST_F(ParameterEditsTest, NewValueRedrawsTheRunsOfTheStochasticRunOptions) {
  const struct {
    int runOption;
    bool redrawn;
  } cases[] = {{kRunForward, false},   {kRunSensitivity, false},      {kRunEstimation, false},
               {kRunStochastic, true}, {kRunStochasticInverse, true}};
  for (const auto& c : cases) {
    mfparameditsetup setup = stochastic(kSamplingRandom, 5);
    setup.runOption = c.runOption;
    EMf2kParamEdits edits = make({randomizing("A", -1, 5.0, 0.0, 10.0)}, setup);
    // The table starts out filled with 1.0 and building the edits draws nothing, so a row that
    // still holds five ones was not drawn again.
    ASSERT_EQ(edits.runValues[0], std::vector<double>(5, 1.0));
    edits.EditValue(0, 6.0);
    EXPECT_EQ(edits.At(0).startValue, 6.0);
    EXPECT_EQ(edits.runValues[0] != std::vector<double>(5, 1.0), c.redrawn) << "run option " << c.runOption;
  }
}

TEST_F(ParameterEditsTest, WideDeviationIsAskedAboutOnce) {
  EMf2kParam p = randomizing("A", -1, 1.0, 0.0, 2.0);
  p.stdDev = 5.0;
  EMf2kParamEdits edits = make({p}, stochastic(kSamplingRandom, 5));
  // One answer for one question: the deviation of 5.0 is wider than the range from 0 to 2, and Yes
  // brings it down to 2.0, the width of that range.
  ui.queueAnswer(IDYES);
  edits.RepopulateAll();
  EXPECT_EQ(edits.At(0).stdDev, 2.0);
  edits.At(0).stdDev = 5.0;
  const size_t asked = ui.messages.size();
  edits.RepopulateAll();
  EXPECT_EQ(ui.messages.size(), asked);
  EXPECT_EQ(edits.At(0).stdDev, 5.0);
}

TEST_F(ParameterEditsTest, UserDefinedRunsGiveTheMeanAndLowerTheMin) {
  EMf2kParamEdits edits = make({randomizing("A", -1, 5.0, 2.0, 10.0), EMf2kParam("RIV_2", kParamRIV, -2, 1.0)},
                               stochastic(kSamplingRandom, 4));
  edits.runValues[1].assign(4, 0.0);  // a parameter that does not randomize keeps zeros
  ASSERT_TRUE(edits.ChangeStochasticOption(kSamplingUserDefined));
  edits.ResizeRuns(5);  // a new run, not entered
  // Runs 0 to 3 get 3, 4, 5 and 6; run 4 stays open, and one open run of a randomizing parameter
  // fails the check.
  for (int run = 0; run < 4; ++run) edits.EditRunValue(0, run, 3.0 + run);
  EXPECT_FALSE(edits.CheckRunValuesForOk());
  EXPECT_EQ(lastMessage(),
            "Not all of the parameters have been populated.\nYou must enter a parameter value for each stochastic run.");
  // Completes the row with a value below the min of 2, so the min goes down to 1.0; the mean is 19
  // / 5 = 3.8.
  edits.EditRunValue(0, 4, 1.0);
  EXPECT_DOUBLE_EQ(edits.RunMean(0), (3.0 + 4.0 + 5.0 + 6.0 + 1.0) / 5.0);
  EXPECT_EQ(edits.At(0).min, 1.0);
  EXPECT_EQ(edits.At(1).min, 1.0e-10);  // its zeros are no entered runs
  EXPECT_TRUE(edits.CheckRunValuesForOk());
}

TEST_F(ParameterEditsTest, MultiplierChoicesFollowTheOptionsAndAreStoredByName) {
  mfparameditsetup setup = stochastic(kSamplingRandom);
  setup.flowFromMaterials = true;
  EMf2kParamEdits edits = make({EMf2kParam("HK_1", kParamHK, -1, 1.0)}, setup);
  EXPECT_EQ(edits.MultiplierChoices(), (std::vector<std::string>{"<none>", "Mult. Arrays"}));
  edits.EditMultiplier(0, "Mult. Arrays");
  EXPECT_EQ(edits.At(0).arrayType, kArrayTypeMultiple);
  EXPECT_TRUE(edits.At(0).randomize);
  // Written straight into the setup, because ChangeStochasticOption refuses Latin Hypercube while
  // a parameter has multiple arrays, as HK_1 now has.
  edits.setup.stochasticOption = kSamplingLatinHypercube;
  edits.setup.flowFromMaterials = false;
  EXPECT_EQ(edits.MultiplierChoices(), (std::vector<std::string>{"<none>", "Single Array"}));
}

TEST_F(ParameterEditsTest, RemovingAParameterTakesItsRunValuesAndTies) {
  EMf2kParamEdits edits = make({EMf2kParam("A", kParamRIV, -1, 1.0), EMf2kParam("B", kParamRIV, -2, 1.0),
                                EMf2kParam("C", kParamRIV, -3, 1.0)},
                               stochastic(kSamplingRandom, 2));
  edits.runValues = {{1, 1}, {2, 2}, {3, 3}};
  edits.EditTie(2, "B");
  EXPECT_EQ(edits.RemoveSelected({2, 1, 2, 3}), 1);  // row 2, from the name on
  ASSERT_EQ(edits.Count(), 2);
  EXPECT_EQ(edits.At(1).name, "C");
  // C was tied to the removed B; a pointer left in place would lead to a parameter that is gone.
  EXPECT_EQ(edits.At(1).tiedTo, nullptr);
  EXPECT_EQ(edits.runValues, (std::vector<std::vector<double>>{{1, 1}, {3, 3}}));
}

}  // namespace
