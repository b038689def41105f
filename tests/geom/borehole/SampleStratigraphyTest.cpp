// Stratigraphy from sample data: values classify against the contact lines (upper bound inclusive),
// contacts sit where the profile crosses the lowest threshold between two samples of different
// classes, and OK without lines changes nothing.
#include <cmath>
#include <utility>
#include <vector>

#include "BoreholeFixture.h"
#include "core/project/ProjectState.h"
#include "data/materials/MaterialList.h"
#include "geom/borehole/SampleStratigraphy.h"

namespace {

constexpr int kA = 11, kB = 12, kDefault = 13;

class SampleStratigraphyTest : public BoreholeTest {
 protected:
  void SetUp() override {
    BoreholeTest::SetUp();
    mlDeleteAllMaterials();
    for (int id : {kA, kB, kDefault}) mlAddMaterial(id);  // indexes 0, 1, 2; the last is the default
  }
  void TearDown() override {
    mlDeleteAllMaterials();
    BoreholeTest::TearDown();
  }

  // A borehole from 100 down to 90 with three contacts and a sample point at each elevation given.
  static boreholerec* sampledBorehole(const std::vector<double>& sampleElevations) {
    boreholerec* b = addBorehole("s", 5, 6, {100, 95, 90});
    std::vector<Point3d> points;
    for (double z : sampleElevations) points.push_back({5, 6, z});
    bhiAddSamplePoints(points, b);
    return b;
  }

  // (z, HGU ID) of every contact top down.
  static std::vector<std::pair<double, int>> contacts(const boreholerec* b) {
    std::vector<std::pair<double, int>> result;
    for (const contactrec* c = b->contacts; c; c = c->below) {
      EXPECT_EQ(c->soilId, c->hguId);
      result.push_back({c->z, c->hguId});
    }
    return result;
  }
};

TEST_F(SampleStratigraphyTest, ContactsSitWhereTheProfileCrossesTheLowestThresholdBetweenClasses) {
  const struct {
    const char* name;
    bhcontactlinesrec lines;
    std::vector<double> values, elevations;
    std::vector<std::pair<double, int>> expected;
  } cases[] = {
      {"one line: above it is the default material",
       {{10}, {0}},
       {5, 8, 12, 15},
       {100, 99, 98, 97},
       {{100, kA}, {98.5, kDefault}, {90, kA}}},
      {"two lines crossed at once: the lowest threshold, class B skipped",
       {{10, 20}, {0, 1}},
       {5, 25},
       {100, 90},
       {{100, kA}, {97.5, kDefault}}},
      {"a value on a threshold is the line's own class",
       {{10, 20}, {0, 1}},
       {10, 20, 5},
       {100, 98, 96},
       {{100, kA}, {100, kB}, {98 - 20.0 / 15, kA}, {90, kA}}},
      {"not a number is the default material",
       {{10}, {0}},
       {5, NAN},
       {100, 98},
       {{100, kA}, {100, kDefault}, {90, kA}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bhDeleteAllBoreholes();
    boreholerec* b = sampledBorehole(c.elevations);
    bhBuildContactsFromSamples(b, c.values, c.elevations, c.lines);
    std::vector<std::pair<double, int>> expected = c.expected;
    if (expected.back().first != 90) expected.push_back({90, kA});
    EXPECT_EQ(contacts(b), expected);
  }
}

TEST_F(SampleStratigraphyTest, WithoutLinesOnlyTheEndContactsStayAndOkChangesNothing) {
  daResetProjectState();
  boreholerec* b = sampledBorehole({99, 97});
  ASSERT_TRUE(bhAddSampleDataSets(b, {{1, 30}}, {"conc"}));
  bhfilteroptsrec unfiltered;
  unfiltered.enabled = 0;
  bhSampleDataToStratigraphy(bhGetSampleDataSets().head(), unfiltered, {});
  EXPECT_EQ(contacts(b), (std::vector<std::pair<double, int>>{{100, 1}, {95, 2}, {90, 3}}));

  bhBuildContactsFromSamples(b, {1, 30}, {99, 97}, {});
  EXPECT_EQ(contacts(b), (std::vector<std::pair<double, int>>{{100, 1}, {90, 3}}));

  EXPECT_EQ(testProjectModifiedFlags(PM_DATA), 0) << "OK without lines leaves the project unmodified";

  // OK with a line follows every sample of the dataset, and the project knows it changed.
  bhSampleDataToStratigraphy(bhGetSampleDataSets().head(), unfiltered, {{10}, {1}});
  EXPECT_EQ(contacts(b), (std::vector<std::pair<double, int>>{{100, kB}, {99 - 2.0 * 9 / 29, kDefault}, {90, kB}}));
  EXPECT_EQ(testProjectModifiedFlags(PM_DATA), 2);
  daResetProjectState();
}

TEST_F(SampleStratigraphyTest, LinesSortByValueWithTheirMaterialsAndANewLineStartsAtHalfTheMaximum) {
  bhcontactlinesrec lines{{20, 5, 10}, {0, 1, 2}};
  lines.Sort();
  EXPECT_EQ(lines.values, (std::vector<double>{5, 10, 20}));
  EXPECT_EQ(lines.materials, (std::vector<int>{1, 2, 0}));

  boreholerec* b = sampledBorehole({99, 98});
  ASSERT_TRUE(bhAddSampleDataSets(b, {{7, -3}}, {"conc"}));
  EXPECT_EQ(bhNewContactLineValue(bhGetSampleDataSets().head()), 4.0);
}

}  // namespace
