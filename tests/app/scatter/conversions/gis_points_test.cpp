/*
 * Checks the conversion of GIS point layers to 2D scatter sets through its two readers, one for
 * shapefiles and one for map layers. Tests with a source parameter run the same layer data through
 * both and branch only where the readers are meant to differ. A further test makes the map layer
 * fail at a chosen read and checks what is kept. Results are read from the global 2D scatter list,
 * which the fixture resets around each test.
 */
#include <gtest/gtest.h>

#include "GisPointFakes.h"

#include <climits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/scatter/GisLayerPointsToScatter.h"
#include "app/scatter/GisPointsToScatter.h"
#include "app/scatter/ShapefilePointsToScatter.h"
#include "data/DataSet.h"
#include "data/tree/ProjectTree.h"
#include "geom/scatter/ScatterSet.h"
#include "platform/RecordingUserInterface.h"

namespace {

using Texts = std::vector<std::string>;
using Values = std::vector<float>;

enum class Source { Shapefile, MapLayer };

// Sends the same data through either reader, so one test body can state what both must do.
bool convert(Source source, const FakeLayerData& data) {
  if (source == Source::Shapefile) return scConvertShapefilePointsToScatter(FakeShapefile(data));
  FakeMapLayer layer(data);
  return scConvertGisLayerPointsToScatter(layer);
}

// Takes the first time step and drops the activity flags.
Values valuesOf(functionrec* d) {
  Values v;
  std::vector<unsigned char> active;
  d->GetScalarValues(0, v, active);
  return v;
}

// Keeps the list order, so comparing the names also checks the order in which the datasets were
// made.
Texts dataSetNames(const scatterrec& set) {
  Texts names;
  for (const functionrec* d = set.points.scalars.head(); d; d = d->next.get()) names.push_back(d->GetName());
  return names;
}

class GisPointsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    scResetScatterModule();
  }
  void TearDown() override {
    scResetScatterModule();
    ptResetTree();
  }
  // Null when the conversion made no set, which the failure tests rely on.
  static scatterrec* madeSet() { return scGet2DScatterList().head; }
  RecordingUserInterface ui;
};

// Deriving from the plain fixture keeps the resets, while tests on GisPointsTest itself still run
// once and not once per source.
class GisPointsBySource : public GisPointsTest, public ::testing::WithParamInterface<Source> {};

TEST(GisPointFields, LabelFieldNumericFieldsAndValues) {
  // The expected number is the index of the earliest name-like or label field, whatever its case:
  // WellName at 1 wins over Label at 2. Without such a field it is -1.
  const std::vector<std::pair<Texts, int>> labels = {
      {{"ID", "WellName", "Label"}, 1}, {{"LABEL", "name"}, 0}, {{"id", "depth"}, -1}, {{}, -1}};
  for (const auto& [fields, expected] : labels) EXPECT_EQ(scLabelField(fields), expected);
  // A text counts as far as its front is a number, so "12 abc" gives 12. An empty text or one that
  // starts with letters gives -999.
  const std::vector<std::pair<std::string, double>> numbers = {
      {"12.5", 12.5}, {"12 abc", 12.0}, {"", -999.0}, {"dry", -999.0}, {"-3e2", -300.0}};
  for (const auto& [text, expected] : numbers) EXPECT_DOUBLE_EQ(scGisFieldValue(text), expected) << text;
  // The result holds field indices, not values: only the texts at 1 and 3 start with a number.
  EXPECT_EQ(scNumericGisFields({"", "12 abc", "x", "3"}), (std::vector<int>{1, 3}));
}

TEST_P(GisPointsBySource, FeaturesBecomePointsValuedFromTheirOwnFeatures) {
  // The second feature has no coordinates but does have values. Features 1, 3 and 4 become points
  // 1, 2 and 3, so values matched by row number alone would shift from the second point on.
  const FakeLayerData wells{"wells",
                            {"WellName", "depth", "note", "count", "Label"},
                            {{true, 1, 2, 0, false, {"5", "10", "", "12 abc", "L1"}},
                             {false, 0, 0, 0, false, {"lost", "99", "1", "7", "L2"}},  // no coordinates
                             {true, 3, 4, 0, false, {"W2", "dry", "2", "many", "L3"}},
                             {true, 5, 6, 0, false, {"W3", "30", "3", "8", "L4"}}}};
  ASSERT_TRUE(convert(GetParam(), wells));
  scatterrec* set = madeSet();
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set, scGet2DScatterList().active);
  EXPECT_EQ(set->name, "wells");

  // The earlier name-like field labels; holding a number first, it is a dataset as well. "note" is
  // empty in the first feature, so it is no dataset although later features hold numbers.
  std::vector<std::tuple<int, std::string, double, double>> points;
  for (const vertexrec* v = set->points.head; v; v = v->next) points.emplace_back(v->id, v->name, v->x, v->y);
  EXPECT_EQ(points, (std::vector<std::tuple<int, std::string, double, double>>{
                        {1, "5", 1, 2}, {2, "W2", 3, 4}, {3, "W3", 5, 6}}));
  ASSERT_EQ(dataSetNames(*set), (Texts{"WellName", "depth", "count"}));
  functionrec* name = set->points.scalars.head();
  // Following next twice relies on the assertion just above that exactly three datasets exist in
  // this order.
  functionrec* depth = name->next.get();
  functionrec* count = depth->next.get();
  EXPECT_EQ(valuesOf(name), (Values{5, -999, -999}));
  EXPECT_EQ(valuesOf(depth), (Values{10, -999, 30})) << "the passed-over feature's 99 lands on no point";
  // The -999 of the unreadable "dry" takes part in the range, so it is the minimum here.
  EXPECT_DOUBLE_EQ(depth->GetTimestepMin(0), -999.0);
  EXPECT_DOUBLE_EQ(depth->GetTimestepMax(0), 30.0);
  // A shapefile value reads as far as it is a number; a map value converts only when it is one.
  const float firstCount = GetParam() == Source::Shapefile ? 12.0f : -999.0f;
  EXPECT_EQ(valuesOf(count), (Values{firstCount, -999, 8}));

  // Ids run from 1 without gaps, so id - 1 is the index of a point's value.
  const Values shown = valuesOf(set->points.scalars.GetActive(false));
  for (const vertexrec* v = set->points.head; v; v = v->next)
    EXPECT_EQ(v->z, shown[static_cast<std::size_t>(v->id - 1)]) << "z shows the active dataset";
  // The points lie at x = 1, 3 and 5, which puts the centre at 3.
  EXPECT_DOUBLE_EQ(set->center.x, 3.0);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_P(GisPointsBySource, WithoutNumericFieldsThePointsKeepTheirZ) {
  // The only field holds letters, so no dataset arises that could replace z. Only the first
  // feature is z-aware: from the map it keeps 7, while the 8 of the second is dropped for 0.
  const FakeLayerData bores{"bores", {"label"}, {{true, 1, 1, 7, true, {"a"}}, {true, 2, 2, 8, false, {"b"}}}};
  ASSERT_TRUE(convert(GetParam(), bores));
  scatterrec* set = madeSet();
  EXPECT_EQ(set->points.scalars.head(), nullptr);
  std::vector<double> z;
  for (const vertexrec* v = set->points.head; v; v = v->next) z.push_back(v->z);
  // Shapefile points lie at 0; a map point has its z where its geometry is z-aware.
  EXPECT_EQ(z, GetParam() == Source::Shapefile ? (std::vector<double>{0, 0}) : (std::vector<double>{7, 0}));
}

TEST_P(GisPointsBySource, NoRecordsWarnsAndMakesNothing) {
  // The layer has a field but no features, so the conversion stops with a single warning and no
  // set.
  EXPECT_FALSE(convert(GetParam(), {"empty", {"depth"}, {}}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Shapefile has no records");
  EXPECT_EQ(madeSet(), nullptr);
}

// The name function gives each run a readable suffix in the test output instead of an index.
INSTANTIATE_TEST_SUITE_P(BothSources, GisPointsBySource, ::testing::Values(Source::Shapefile, Source::MapLayer),
                         [](const auto& info) { return info.param == Source::Shapefile ? "Shapefile" : "MapLayer"; });

TEST_F(GisPointsTest, AMapReadThatFailsEndsTheConversionKeepingWhatWasMade) {
  const FakeLayerData layer{"map",
                            {"name", "a", "b"},
                            {{true, 1, 1, 0, false, {"P1", "1", "2"}},
                             {true, 2, 2, 0, false, {"P2", "3", "4"}},
                             {true, 3, 3, 0, false, {"P3", "5", "6"}}}};
  struct Case {
    const char* what;
    MapReadLimits limits;
    std::string message;  // empty: none
    int points;           // -1: no set
    Texts dataSets;
  };
  // The cases go from early failures to late ones, and the later ones leave more behind. With two
  // searches allowed, the first finds the points and the second fills "a"; the third, for "b",
  // fails, so three points and "a" stay.
  const std::vector<Case> cases = {
      {"not a feature layer", {false}, "", -1, {}},
      {"table unreadable", {true, false}, "The table of the GIS layer could not be read.", -1, {}},
      {"first search without cursor", {true, true, 0}, "", -1, {}},
      {"first feature unreadable", {true, true, INT_MAX, 0}, "The features of the GIS layer could not be read.", -1,
       {}},
      {"second z unreadable", {true, true, INT_MAX, INT_MAX, 1}, "The z value of a GIS point could not be read.", 1,
       {}},
      {"search for the second field without cursor", {true, true, 2},
       "The features of the GIS layer could not be searched.", 3, {"a"}},
      // Three features and the end make four reads in the first pass.
      {"values unreadable", {true, true, INT_MAX, 4}, "The features of the GIS layer could not be read.", 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty scatter list and no messages, otherwise a set or warning from
    // the case before would be counted. The layer is also made anew with its own limits.
    scResetScatterModule();
    ptResetTree();
    ui.messages.clear();
    FakeMapLayer map(layer, c.limits);
    // The result is false in all cases, even where a set stays behind, so false does not mean that
    // nothing was made.
    EXPECT_FALSE(scConvertGisLayerPointsToScatter(map));
    if (c.message.empty()) {
      EXPECT_TRUE(ui.messages.empty());
    } else {
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].text, c.message);
    }
    scatterrec* set = madeSet();
    if (c.points < 0) {
      EXPECT_EQ(set, nullptr);
      continue;
    }
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->points.count, c.points);
    EXPECT_EQ(set->points.head->id, 1) << "the points kept stand in feature order";
    EXPECT_EQ(dataSetNames(*set), c.dataSets);
  }
}

}  // namespace
