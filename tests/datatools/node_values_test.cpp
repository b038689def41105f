/*
 * Checks how cell values are spread to grid nodes by an inverse-distance mean, which cells take
 * part, and how results are held within a range.
 */
#include <gtest/gtest.h>

#include "UnitGrid.h"
#include "data/tools/GridNodeValues.h"

namespace {

TEST(NodeValuesTest, NearerCellsWeighByTheirInverseSquaredDistance) {
  // The weights 1/1 and 1/9 scale to 9 and 1, so the mean is 50 / 10 = 5. At distance zero that
  // cell's value is taken outright, and no cells give 0.
  EXPECT_FLOAT_EQ(noInverseDistanceMean({4.0f, 14.0f}, {1.0, 3.0}), (9 * 4.0f + 14.0f) / 10);
  EXPECT_FLOAT_EQ(noInverseDistanceMean({4.0f}, {7.0}), 4.0f);
  EXPECT_FLOAT_EQ(noInverseDistanceMean({4.0f, 14.0f}, {0.0, 3.0}), 4.0f);
  EXPECT_EQ(noInverseDistanceMean({}, {}), 0.0f);
}

TEST(NodeValuesTest, OneActiveCellGivesItsEightNodesItsValue) {
  const UnitGrid grid(2, 1, 1);
  const std::vector<NodeValue> nodes = noMapCellValuesToNodes(grid, {5.0f, 9.0f}, {1, 0}, 0.0f, 10.0f);
  ASSERT_EQ(nodes.size(), 12u);
  for (int id = 1; id <= 12; ++id) {
    const bool ofCell1 = grid.GetNodeLocation(id).x < 1.5;
    SCOPED_TRACE(id);
    EXPECT_EQ(nodes[id - 1].active, ofCell1);
    EXPECT_EQ(nodes[id - 1].value, ofCell1 ? 5.0f : 0.0f);
  }
}

TEST(NodeValuesTest, SharedNodesTakeTheMeanWithinTheStepRange) {
  const UnitGrid grid(2, 1, 1);
  const std::vector<NodeValue> mean = noMapCellValuesToNodes(grid, {2.0f, 6.0f}, {}, 0.0f, 10.0f);
  EXPECT_FLOAT_EQ(mean[1].value, 4.0f);  // node (1, 0, 0) lies as far from both centroids
  const std::vector<NodeValue> clamped = noMapCellValuesToNodes(grid, {2.0f, 6.0f}, {}, 3.0f, 5.0f);
  // The end nodes touch one cell each, so 2 is raised to 3 and 6 lowered to 5.
  EXPECT_EQ(clamped[0].value, 3.0f);
  EXPECT_EQ(clamped[2].value, 5.0f);
}

}  // namespace
