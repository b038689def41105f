// New layer thicknesses from fractions of the total.
#include <gtest/gtest.h>

#include <vector>

#include "GridFixture.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/LayerRedistribution.h"

namespace {

struct BalanceCase {
  const char* name;
  std::vector<double> fractions;
  std::vector<bool> ticked;
  int row;
  std::vector<double> expected;
};

TEST(LayerFractions, EditsKeepTheSumAtOne) {
  const BalanceCase cases[] = {
      {"one ticked layer", {0.4, 0.25, 0.25, 0.25}, {true, false, false, false}, 0, {0.4, 0.2, 0.2, 0.2}},
      {"ticked ones take too much", {0.6, 0.5, 0.2, 0.2}, {true, true, false, false}, 1, {0.6, 0.38, 0.01, 0.01}},
      {"zero becomes the smallest share", {0.0, 0.5, 0.5}, {true, false, false}, 0, {0.01, 0.495, 0.495}},
  };
  for (const BalanceCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<double> f = c.fractions;
    geBalanceLayerFractions(f, c.ticked, c.row);
    ASSERT_EQ(f.size(), c.expected.size());
    for (size_t t = 0; t < f.size(); ++t) EXPECT_NEAR(f[t], c.expected[t], 1e-12) << "layer " << t + 1;
  }
}

class LayerRedistributionTest : public GridFixture {};

// Fractions start at the top layer while edgesZ ascends, so the edges come out as 100, 100 - 50 =
// 50, 50 - 30 = 20 and 0, stored in reverse.
TEST_F(LayerRedistributionTest, FractionsGiveTheZEdgesFromTheTopDown) {
  build3D(2, 2, 3, 1, 2, -3);
  layerredistribution r;
  r.fractions = {0.5, 0.3, 0.2};
  r.useTop = r.useBottom = true;
  r.top = 100, r.bottom = 0;
  ASSERT_TRUE(geApplyLayerRedistribution(r));
  const gridrec& g = ge3DGrid();
  EXPECT_EQ(g.edgesZ, (std::vector<double>{0, 20, 50, 100}));
  EXPECT_EQ(g.originZ, 0.0);
  EXPECT_EQ(g.lengthZ, 100.0);
}

TEST_F(LayerRedistributionTest, AMeshCentredGridMovesItsNodesColumnByColumn) {
  ge3DGrid().gridType = kMeshCentred;
  build3D(1, 1, 2, 1, 2, -3);
  layerredistribution r;
  r.fractions = {0.25, 0.75};
  ASSERT_TRUE(geApplyLayerRedistribution(r));
  const gridrec& g = ge3DGrid();
  // The total height is 20, and the top layer takes 0.25 of it, which puts the middle edge at 20 -
  // 5 = 15. Index k counts from the top, so k == 1 is at 20.
  EXPECT_EQ(g.edgesZ, (std::vector<double>{0, 15, 20}));
  for (const gridnoderec* n : g.nodes) {
    const int k = geGetNodeIndices(g, *n).k;
    EXPECT_DOUBLE_EQ(n->z(), k == 1 ? 20.0 : k == 2 ? 15.0 : 0.0);
  }
}

TEST_F(LayerRedistributionTest, MismatchedFractionsAndAnEmptyRangeAreRefused) {
  build3D(2, 2, 3, 1, 2, -3);
  const std::vector<double> edges = ge3DGrid().edgesZ;
  layerredistribution r;
  // Two fractions can't fill three layers; the refusal must leave the edges as they were.
  r.fractions = {0.5, 0.5};
  EXPECT_FALSE(geApplyLayerRedistribution(r));
  EXPECT_EQ(ge3DGrid().edgesZ, edges);
  EXPECT_FALSE(geCheckRedistributionRange(10, 10));
  EXPECT_TRUE(geCheckRedistributionRange(10, 9));
  // One message comes from the mismatch and one from the equal elevations; the valid range 10 to 9
  // adds none.
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, "Top elevation can't be smaller than the bottom elevation");
}

}  // namespace
