/*
 * Checks how sample datasets of boreholes are turned into datasets of a 3D scatter set after
 * filtering. The fixture lays the values of two boreholes end to end in datasets "p" and "q" and
 * makes an empty scatter set. The test then filters into that set's list with several options and
 * compares names, values and the active dataset. Filtering runs borehole by borehole, so the ends
 * of both survive.
 */
#include "geom/borehole/SampleScatterDataSets.h"

#include <string>
#include <utility>
#include <vector>

#include "BoreholeFixture.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterSet.h"

namespace {

class SampleScatterDataSetsTest : public BoreholeTest {
 protected:
  void SetUp() override {
    BoreholeTest::SetUp();
    scResetScatterModule();
    scInstallScatterDataSetOwners();
    // A: four points, B: three. "q" bends where "p" runs straight.
    boreholerec* a = addBorehole("A", 0, 0, {0, -5});
    boreholerec* b = addBorehole("B", 9, 9, {0, -5});
    bhiAddSamplePoints(samplesDown(a, 4), a);
    bhiAddSamplePoints(samplesDown(b, 3), b);
    // A's four values take indexes 0 to 3, so B's begin at 4.
    b->firstSampleIndex = 4;
    ASSERT_TRUE(bhAddSampleDataSets(a, {{0, 1, 2, 3, 4, 5, 6}, {10, 20, 11, 13, 14, 30, 16}}, {"p", "q"}));
    // "q" is made active while the test passes "p" as the selected dataset, which shows which of
    // the two decides the active one in the result.
    bhGetSampleDataSets().SetActive(fnGetDataSetAt(&bhGetSampleDataSets(), 1));
    set = scCreate3DScatterSet(scGet3DScatterList(), false);
  }
  void TearDown() override {
    scResetScatterModule();
    BoreholeTest::TearDown();
  }

  scatterrec* set = nullptr;
};

struct Case {
  const char* name;
  bhfilteroptsrec options;
  bool convertAll;
  std::vector<std::pair<std::string, std::vector<float>>> expected;  // target datasets in order
  const char* active;
};

TEST_F(SampleScatterDataSetsTest, EachDatasetHoldsOneValuePerKeptPoint) {
  const Case cases[] = {
      {"skipping, selected only", {.enabled = 1, .method = 1, .pointsToSkip = 1}, false, {{"p", {0, 2, 3, 4, 6}}}, "p"},
      {"averaging, all", {.enabled = 1, .method = 0, .pointsToAverage = 2}, true,
       {{"p", {0, 1.5f, 3, 4, 5, 6}}, {"q", {10, 15.5f, 13, 14, 30, 16}}}, "q"},
      // Filtered on its own, "q" would keep its bends; it follows the points kept for "p" instead.
      {"deviations, all", {.enabled = 1, .method = 2, .angleMode = 1, .angle = 10}, true,
       {{"p", {0, 3, 4, 6}}, {"q", {10, 13, 14, 16}}}, "q"},
      // The scatter points are not filtered then, so neither are their values.
      {"disabled", {.enabled = 0, .method = 1, .pointsToSkip = 1}, false, {{"p", {0, 1, 2, 3, 4, 5, 6}}}, "p"},
  };
  functionlisttype& source = bhGetSampleDataSets();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the list so that the count below covers this case alone.
    fnDeleteFunctionList(set->points.scalars);
    // Skipping one point takes 0, 2, 3 from A and 4, 6 from B; A's last point stays although it is
    // off the step. Averaging by two turns A's inner 1 and 2 into 1.5, while B's single inner
    // point stays 5.
    ASSERT_TRUE(bhFilterDatasetList(set->points.scalars, source, c.options, c.convertAll, source.head()));
    functionlisttype& target = set->points.scalars;
    ASSERT_EQ(target.count(), static_cast<int>(c.expected.size()));
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      functionrec* d = fnGetDataSetAt(&target, static_cast<int>(i));
      EXPECT_EQ(d->GetName(), c.expected[i].first);
      EXPECT_EQ(values(d), c.expected[i].second);
    }
    ASSERT_NE(target.GetActive(false), nullptr);
    EXPECT_EQ(target.GetActive(false)->GetName(), c.active);
  }
  EXPECT_EQ(ui.messages.size(), 0u);
}

}  // namespace
