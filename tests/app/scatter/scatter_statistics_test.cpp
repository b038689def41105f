// The summary of the scatter module roots: which rows each kind shows, and when it warns instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/items/ScatterStatistics.h"
#include "geom/tin/VertexList.h"

namespace {

constexpr int k2D = 5, k3D = 8;

class ScatterStatisticsTest : public ::testing::Test {
 protected:
  void SetUp() override { scResetScatterModule(); }
  void TearDown() override { scResetScatterModule(); }

  static void addSet(scatterlisttype& list, std::vector<Point3d> points) {
    scatterrec* set = scNewScatteredDataSet(list, &list == &scGet2DScatterList() ? k2D : k3D);
    ASSERT_NE(set, nullptr);
    for (const Point3d& p : points) {
      vertexrec* v = nullptr;
      vrAddVertex(set->points, v, true);
      v->x = p.x, v->y = p.y, v->z = p.z;
    }
  }
};

std::string labelsOf(const std::vector<PropertyItem>& rows) {
  std::string labels;
  for (const PropertyItem& r : rows) labels += r.label + "|";
  return labels;
}

TEST_F(ScatterStatisticsTest, EachKindSummarisesOnlyItsOwnSetsOrAnswersNothing) {
  const auto none = scGetScatterStatisticsRows(k3D);
  ASSERT_TRUE(none.has_value()) << "no set of either kind opens the summary with no rows";
  EXPECT_TRUE(none->empty());
  addSet(scGet3DScatterList(), {{1, 2, 3}, {-4, 5, 30}});
  EXPECT_FALSE(scGetScatterStatisticsRows(k2D).has_value()) << "3D sets alone give the 2D warning";
  addSet(scGet2DScatterList(), {{10, 100, 0}, {20, 200, 7}});
  addSet(scGet2DScatterList(), {{15, 50, 9}});

  struct Case {
    int kind;
    const char* labels;
    std::vector<double> values;
  };
  const Case cases[] = {
      {k2D, "Number of scatter sets:|Minimum X:|Maximum X:|Minimum Y:|Maximum Y:|", {2, 10, 20, 50, 200}},
      {k3D, "Number of scatter sets:|Minimum X:|Maximum X:|Minimum Y:|Maximum Y:|Minimum Z:|Maximum Z:|",
       {1, -4, 1, 2, 5, 3, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const auto rows = scGetScatterStatisticsRows(c.kind);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(labelsOf(*rows), c.labels);
    ASSERT_EQ(rows->size(), c.values.size());
    EXPECT_EQ((*rows)[0].intValue, static_cast<int>(c.values[0]));
    for (size_t i = 1; i < c.values.size(); ++i) EXPECT_DOUBLE_EQ((*rows)[i].realValue, c.values[i]) << i;
  }
}

}  // namespace
