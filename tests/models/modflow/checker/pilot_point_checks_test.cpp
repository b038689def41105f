// Pilot-point parameters: point values tested at the options' step, the "all" records, inactive
// points, the limit tests for any pilot-point type, and the scatter texts with data set and time.
#include <new>

#include "CheckerFixture.h"
#include "base/Messages.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/FileBackedDataSets.h"
#include "data/tree/TreeKinds.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "geom/tin/VertexList.h"
#include "models/modflow/checker/ModflowMessages.h"

namespace {

class PilotPointChecks : public CheckerFixture {
 protected:
  void TearDown() override {
    if (set) scDeleteScatterSet(scGet2DScatterList(), set);
    CheckerFixture::TearDown();
  }
  // A 2D set of points with a data set per given name, each with the steps' values and flags.
  void pointSet(const std::vector<std::string>& names, const std::vector<std::vector<float>>& steps,
                const std::vector<std::vector<unsigned char>>& flags = {}) {
    set = scCreateScatterSet(scGet2DScatterList(), false);
    ASSERT_NE(set, nullptr);
    set->name = "pilots";
    for (size_t n = 0; n < steps.front().size(); ++n) {
      vertexrec* v = nullptr;
      vrAddVertex(set->points, v, true);
      v->x = static_cast<double>(n);
    }
    for (const std::string& name : names) {
      EDataSetList::ScalarSteps s;
      s.name = name;
      s.nc = static_cast<int>(steps.front().size());
      s.values = steps;
      s.flags = flags;
      for (size_t i = 0; i < steps.size(); ++i)
        s.times.push_back(2.5 * static_cast<double>(i)), s.minima.push_back(0), s.maxima.push_back(0);
      ASSERT_NE(fnNewFunctionToScalarList(&set->points.scalars, MK_SCAT2D, s, nullptr, nullptr, nullptr), nullptr);
    }
  }
  // A pilot-point parameter on the set's named data set at the time.
  static void parameter(int type, double min, double max, const std::string& dataSet = "", double time = 0.0) {
    EMf2kParam p("PP", type, -1, 1.0);
    p.usesPilotPoints = true;
    p.min = min, p.max = max;
    p.PilotPoints().is2D = true;
    p.PilotPoints().scatterSetName = "pilots";
    p.PilotPoints().dataSetName = dataSet;
    p.PilotPoints().time = time;
    mfSimulation()->parameters = {p};
  }
  scatterrec* set = nullptr;
};

TEST_F(PilotPointChecks, PointValuesGiveAllRecordsAndOnlyUnflaggedActivePointsMeetTheLimits) {
  const struct {
    const char* name;
    int type;
    std::vector<float> values;
    std::vector<unsigned char> active;
    Records expected;
  } cases[] = {
      {"every active HK point zero", kParamHK, {0, 0, 9}, {1, 1, 0}, {{-17, -1, -1}, {161, 0, -1}}},
      {"one zero, one above the maximum", kParamHK, {0, 9, 1}, {}, {{-17, -1, -1}, {160, 0, 1}, {166, 0, 2}}},
      {"recharge is tested for negatives only",
       kParamRecharge,
       {0, -1, 1},
       {},
       {{-17, -1, -1}, {164, 0, 2}, {168, 0, 1}}},
      {"a VK set meets the limits too", kParamVK, {0.5, 0.5, 0.5}, {}, {{-17, -1, -1}, {169, 0, -1}}},
  };
  for (const auto& c : cases) {
    simulation(1, 1, 1);
    std::vector<std::vector<unsigned char>> flags;
    if (!c.active.empty()) flags.push_back(c.active);
    ASSERT_NO_FATAL_FAILURE(pointSet({"k"}, {c.values}, flags));
    parameter(c.type, c.type == kParamRecharge ? 0.1 : 0.8, 5.0);
    EXPECT_EQ(run(mfiCheckParameters), c.expected) << c.name;
    scDeleteScatterSet(scGet2DScatterList(), set);
  }
}

TEST_F(PilotPointChecks, ScatterTextsNameTheDataSetOfASetOfSeveralAndTheTimeOfATransientOne) {
  simulation(1, 1, 1);
  ASSERT_NO_FATAL_FAILURE(pointSet({"first", "second"}, {{1, 2}, {0, 2}}));
  parameter(kParamHK, 1.0, 5.0, "second", 2.5);
  mcLineSlot slot;
  mfGetModflowCheckMessage(160, 0, 1, slot);
  EXPECT_STREQ(slot.data(),
               " Warning: Horizontal hydraulic conductivity for parameter 'PP', scatter set 'pilots', data set "
               "'second', at time 2.50, point #1 is zero.");
  EXPECT_EQ(run(mfiCheckParameters), (Records{{-17, -1, -1}, {160, 0, 1}})) << "the values of the step at 2.5";
}

// Memory running out while the pilot points are tested is reported and ends the check with what it
// found so far, whichever allocation fails.
TEST_F(PilotPointChecks, RunningOutOfMemoryReportsItAndKeepsTheRecordsSoFar) {
  simulation(1, 1, 1);
  ASSERT_NO_FATAL_FAILURE(pointSet({"k"}, {{0, 9, 1, 0}}));
  parameter(kParamHK, 0.8, 5.0);
  failEachAllocation(mfiCheckParameters, "mfiCheckParameters", [](const Records& records) {
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().code, -17);
    EXPECT_EQ(count(records, -1), 0) << "a check cut short does not say it found nothing";
  });
}

}  // namespace
