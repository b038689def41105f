#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/scatter/GisPointsToScatter.h"
#include "data/DataSet.h"
#include "data/tree/ProjectTree.h"
#include "geom/scatter/ScatterSet.h"
#include "platform/RecordingUserInterface.h"

namespace {

using Texts = std::vector<std::string>;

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
  static std::vector<float> values(functionrec* d) {
    std::vector<float> v;
    std::vector<unsigned char> active;
    d->GetScalarValues(0, v, active);
    return v;
  }
  RecordingUserInterface ui;
};

TEST(GisFields, TheFirstNameOrLabelFieldLabelsAndTextsReadAsNumbersOrNoValue) {
  const std::vector<std::pair<Texts, int>> labels = {
      {{"ID", "WellName", "Label"}, 1}, {{"LABEL", "name"}, 0}, {{"id", "depth"}, -1}, {{}, -1}};
  for (const auto& [fields, expected] : labels) EXPECT_EQ(scLabelField(fields), expected);
  const std::vector<std::pair<std::string, double>> numbers = {
      {"12.5", 12.5}, {"7 wells", 7.0}, {"", -999.0}, {"dry", -999.0}, {"-3e2", -300.0}};
  for (const auto& [text, expected] : numbers) EXPECT_DOUBLE_EQ(scGisFieldValue(text), expected) << text;
}

TEST_F(GisPointsTest, FeaturesBecomePointsWithLabelsAndOneDataSetPerNumericField) {
  GisPointLayer layer;
  layer.name = "wells";
  layer.fields = {"Name", "depth", "note", "later"};
  layer.features = {{true, 1, 2, 0, {"5", "10", "", ""}},
                    {false, 0, 0, 0, {"lost", "99", "", "1"}},  // no coordinates: passed over
                    {true, 3, 4, 0, {"W2", "dry", "x", "2"}}};
  ASSERT_TRUE(scConvertPointLayerToScatter(layer));
  scatterrec* set = scGet2DScatterList().active;
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->name, "wells");
  std::vector<std::pair<int, std::string>> points;
  for (const vertexrec* v = set->points.head; v; v = v->next) points.emplace_back(v->id, v->name);
  EXPECT_EQ(points, (std::vector<std::pair<int, std::string>>{{1, "5"}, {2, "W2"}}));
  // "Name" holds a number in the first feature, so it is a dataset too; "note" and "later" are empty there.
  Texts names;
  for (const functionrec* d = set->points.scalars.head(); d; d = d->next.get()) names.push_back(d->GetName());
  EXPECT_EQ(names, (Texts{"Name", "depth"}));
  functionrec* depth = set->points.scalars.head()->next.get();
  EXPECT_EQ(values(depth), (std::vector<float>{10.0f, -999.0f})) << "each point keeps its own feature's value";
  EXPECT_DOUBLE_EQ(depth->GetTimestepMin(0), -999.0);
}

TEST_F(GisPointsTest, ALayerWithoutFeaturesWarnsAndMakesNothing) {
  GisPointLayer layer;
  layer.name = "empty";
  layer.fields = {"depth"};
  EXPECT_FALSE(scConvertPointLayerToScatter(layer));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Shapefile has no records");
  EXPECT_EQ(scGet2DScatterList().head, nullptr);
}

}  // namespace
