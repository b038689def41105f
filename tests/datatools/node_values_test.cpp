#include <gtest/gtest.h>

#include "data/tools/GridNodeValues.h"

namespace {

// A regular grid of unit cells along x, y, z; cell and node ids count x fastest, from 1.
class UnitGrid : public EGrid3DNodeCells {
 public:
  UnitGrid(int ni, int nj, int nk) : ni_(ni), nj_(nj), nk_(nk) {}
  int NumNodes() const override { return (ni_ + 1) * (nj_ + 1) * (nk_ + 1); }
  void GetNodeCells(int nodeId, std::vector<int>& cells) const override {
    cells.clear();
    const int n = nodeId - 1, i = n % (ni_ + 1), j = n / (ni_ + 1) % (nj_ + 1), k = n / ((ni_ + 1) * (nj_ + 1));
    for (int ck = k - 1; ck <= k; ++ck)
      for (int cj = j - 1; cj <= j; ++cj)
        for (int ci = i - 1; ci <= i; ++ci)
          if (ci >= 0 && cj >= 0 && ck >= 0 && ci < ni_ && cj < nj_ && ck < nk_) cells.push_back(1 + ci + ni_ * (cj + nj_ * ck));
  }
  Point3d GetNodeLocation(int nodeId) const override {
    const int n = nodeId - 1;
    return {double(n % (ni_ + 1)), double(n / (ni_ + 1) % (nj_ + 1)), double(n / ((ni_ + 1) * (nj_ + 1)))};
  }
  Point3d GetCellCentroid(int cellId) const override {
    const int c = cellId - 1;
    return {c % ni_ + 0.5, c / ni_ % nj_ + 0.5, c / (ni_ * nj_) + 0.5};
  }

 private:
  int ni_, nj_, nk_;
};

TEST(NodeValuesTest, NearerCellsWeighByTheirInverseSquaredDistance) {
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
  EXPECT_EQ(clamped[0].value, 3.0f);
  EXPECT_EQ(clamped[2].value, 5.0f);
}

}  // namespace
