// The parameter list in the flat forms of the run dialogs: estimated names and values, array
// parameters.
#include <gtest/gtest.h>

#include "models/modflow/mf2kfiles/PilotPointSet.h"
#include "models/modflow/simulation/ModflowFixture.h"

namespace {

// Checks the lists that a simulation builds from its parameter records: the estimated names with
// their current values, and the parameters given as arrays. Names and values are collected by
// separate calls and matched by position, so both must expand a pilot point parameter into the
// same number of entries.
class ParameterCollectionsTest : public ModflowFixture {};

TEST_F(ParameterCollectionsTest, PilotPointParametersGiveOneNameAndValuePerPoint) {
  newSimulation(3, 3, 1);
  EMfSimulation& s = *mfSimulation();
  TestPilotPoints pilots({{1.0, 1.0}, {5.0, 5.0}, {9.0, 1.0}}, {2.0f, 3.0f, 4.5f});
  ASSERT_TRUE(pilots.set);
  s.parameters.emplace_back("HK_1", kParamHK, -1, 7.0);
  s.parameters.push_back(TestPilotPoints::Parameter(4));
  s.parameters.back().name = "P2";
  std::vector<std::string> names{"kept"};
  s.CollectEstimatedParameterNames(names);
  EXPECT_EQ(names, (std::vector<std::string>{"kept", "HK_1", "sc4v1", "sc4v2", "sc4v3"}));
  // The two calls treat their argument differently: "kept" stays at the front of the names, while
  // the 99.0 is replaced.
  std::vector<double> values{99.0};
  s.GetCurrentParameterValues(values);
  EXPECT_EQ(values, (std::vector<double>{7.0, 2.0, 3.0, 4.5}));

  // Points the parameter at a scatter set that does not exist. What the lists then hold is left
  // open, but their lengths must agree.
  s.parameters.back().PilotPoints().scatterSetName = "gone";
  names.clear();
  s.CollectEstimatedParameterNames(names);
  s.GetCurrentParameterValues(values);
  EXPECT_EQ(names.size(), values.size()) << "names and values stay one to one without the set";
}

TEST_F(ParameterCollectionsTest, ArrayParametersFollowTheStoredTypeAndTheStochasticRun) {
  newSimulation(2, 2, 1);
  EMfSimulation& s = *mfSimulation();
  s.parameters.emplace_back("ARRAYS", kParamHK, -1, 1.0);
  s.parameters.emplace_back("RANDOM", kParamHK, -2, 1.0);
  s.parameters.emplace_back("PLAIN", kParamHK, -3, 1.0);
  s.parameters.front().arrayType = kArrayTypeMultiple;
  s.parameters.front().randomize = false;
  (++s.parameters.begin())->randomize = true;
  (++s.parameters.begin())->arrayType = kArrayTypeNone;
  struct Case {
    int runMethod;
    // ARRAYS is collected under each run method because of its stored type. RANDOM has no array
    // type and joins the stochastic run because it is randomised; PLAIN never appears.
    std::vector<std::string> names;
  } cases[] = {{kRunForward, {"ARRAYS"}}, {kRunEstimation, {"ARRAYS"}}, {kRunStochastic, {"ARRAYS", "RANDOM"}}};
  for (const Case& c : cases) {
    s.runMethod = c.runMethod;
    std::vector<const EMf2kParam*> records;
    s.CollectArrayParameters(records);
    std::vector<std::string> names;
    for (const EMf2kParam* p : records) names.push_back(p->name);
    EXPECT_EQ(names, c.names) << c.runMethod;
  }
  EXPECT_EQ(s.parameters.front().GetEffectiveArrayType(kRunForward), kArrayTypeSingle)
      << "collected although its effective type is a single array";
}

}  // namespace
