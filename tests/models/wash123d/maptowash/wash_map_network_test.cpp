// The helpers that tie the WASH123D river network to the meshes: mesh nodes along an arc by mesh
// kind, bank arcs, lakes with their outlines and 1D nodes, and 1D neighbours.
#include <gtest/gtest.h>

#include "map/features/ArcPolygonMeasures.h"
#include "models/wash123d/WashMeshes.h"
#include "models/wash123d/maptowash/WashMapFixture.h"
#include "models/wash123d/maptowash/WashMeshNodes.h"
#include "models/wash123d/maptowash/WashNetworkHelpers.h"

namespace {

// Builds small 1D, 2D and 3D meshes, draws arcs and polygons over them in a coverage, and compares
// what the network helpers return with ids and positions worked out by hand. The helpers read the
// shared meshes for themselves, so a test has to build a mesh before it calls a helper on it. The
// expected ids count mesh nodes from 1, while the element lists given to the 1D mesh builder count
// them from 0.
class WashNetwork : public WashMapFixture {
 protected:
  struct Along {
    std::vector<int> ids;
    std::vector<double> positions;
  };
  static Along along(int kind, const farcrec* arc, bool skipStart = false) {
    Along out;
    fmWashArcMeshNodes(kind, arc, out.ids, out.positions, skipStart);
    return out;
  }
};

// On 1D, six nodes give steps of 1/5 however long the segments are; by length the positions would
// be 0, 0.1, 0.3, 0.35, 0.7 and 1. Node 7 hangs off node 4 by an element and has to stay out of
// the list.
TEST_F(WashNetwork, ArcNodesGoByPointIndexOn1DByFractionOn2DAndTheTopOn3D) {
  // Uneven segments; the last element leaves the arc for (5, 5).
  makeWash1DMesh({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {3.5, 0, 0}, {7, 0, 0}, {10, 0, 0}, {5, 5, 0}},
                 {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {3, 6}}, {});
  coveragerec* c = coverage(washModel(), "1D", {});
  const farcrec* river = arc(c, {{0, 0}, {1, 0}, {3, 0}, {3.5, 0}, {7, 0}, {10, 0}}, "river");
  const Along on1D = along(FM_MESH_1D, river);
  EXPECT_EQ(on1D.ids, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  const std::vector<double> fifths{0.0, 0.2, 0.4, 0.6, 0.8, 1.0};
  ASSERT_EQ(on1D.positions.size(), fifths.size());
  for (std::size_t i = 0; i < fifths.size(); ++i) EXPECT_DOUBLE_EQ(on1D.positions[i], fifths[i]);
  EXPECT_EQ(along(FM_MESH_1D, river, true).ids, (std::vector<int>{2, 3, 4, 5, 6})) << "the start node left out";

  grid2D(me2DMesh(), 3);
  // Drawn from right to left, so the ids fall from 6 to 4; x = 1 lies halfway along the length of
  // 2.
  const farcrec* across = arc(c, {{2, 1}, {0, 1}}, "river");
  const Along on2D = along(FM_MESH_2D, across);
  EXPECT_EQ(on2D.ids, (std::vector<int>{6, 5, 4}));
  EXPECT_EQ(on2D.positions, (std::vector<double>{0.0, 0.5, 1.0}));
  EXPECT_EQ(along(FM_MESH_2D, across, true).ids, (std::vector<int>{5, 4}));

  grid3D(1, {0, 1, 2});
  const farcrec* side = arc(c, {{0, 0}, {0, 1}}, "river");
  EXPECT_EQ(along(FM_MESH_3D, side).ids,
            (std::vector<int>{meshNode(me3DMesh(), 0, 0, 2)->id, meshNode(me3DMesh(), 0, 1, 2)->id}))
      << "of each column the highest node";
  EXPECT_EQ(along(FM_MESH_3D, side, true).ids, (std::vector<int>{meshNode(me3DMesh(), 0, 1, 2)->id}));
}

TEST_F(WashNetwork, LakesTheirOutlinesAndTheNodesOfLakePoints) {
  makeWash1DMesh({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{0, 1}, {1, 2}}, {});
  E1DMeshStruct gate(0);
  gate.SetHeadwater(0, 1, 0, 0, 1);
  gate.SetTailwater(0, 1, 0, 0, 2);
  ptGetWash1DMesh()->AddStructure(gate);
  // The second copy puts two more ends at the same place, which must still give one lake point.
  ptGetWash1DMesh()->AddStructure(gate);
  coveragerec* c = coverage(washModel(), "1D", {"Lakes"});
  const fpolyrec* lake = box(c, 5, 5, 6, 6, "lake");
  box(c, 8, 8, 9, 9, "NONE");
  std::map<int, const fpolyrec*> polygons;
  std::map<int, std::vector<int>> pointNodes;
  // The lake polygon takes number 1 and the lake point the next one, 2. That the point's mesh node
  // is also 2 is a coincidence of this mesh.
  fmWashCollectLakes(c, polygons, pointNodes);
  EXPECT_EQ(polygons, (std::map<int, const fpolyrec*>{{1, lake}}));
  EXPECT_EQ(pointNodes, (std::map<int, std::vector<int>>{{2, {2}}})) << "two junction ends and a node at (1, 0)";
  std::vector<std::vector<Point3d>> outlines;
  std::vector<Point3d> points;
  fmWashLakeOutlines(c, outlines, points);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0].x, 1.0);
  ASSERT_EQ(outlines.size(), 1u);
  EXPECT_EQ(outlines[0].size(), 4u);
  EXPECT_DOUBLE_EQ(feGetPolygonNetArea(lake), 1.0);
  EXPECT_DOUBLE_EQ(feGetPolygonNetArea(c->polygons.head), 0.0) << "the universal polygon";

  EXPECT_EQ(fmWash1DNodeNeighbour(1), 2);
  EXPECT_EQ(fmWash1DNodeNeighbour(2), 1) << "the first element that uses it";
  EXPECT_EQ(fmWash1DNodeNeighbour(3), 2);
  EXPECT_EQ(fmWash1DNodeNeighbour(9), -1);
}

TEST_F(WashNetwork, TheFirstBankArcOfEachSidesPolygonIsFound) {
  coveragerec* c = coverage(washModel(), "1D", {"Lakes"});
  fpolyrec* left = box(c, 0, 1, 4, 2, "NONE");
  fpolyrec* right = box(c, 0, -2, 4, -1, "NONE");
  // The left polygon's last arc and the right polygon's second and third are banks.
  std::vector<farcrec*> leftArcs, rightArcs;
  for (const farcsiderec* s = left->outside; s; s = s->next) leftArcs.push_back(s->arc);
  for (const farcsiderec* s = right->outside; s; s = s->next) rightArcs.push_back(s->arc);
  ASSERT_EQ(leftArcs.size(), 4u);
  text(c, FK_ARC, leftArcs[3]->id, "Flow bc", "river bank");
  text(c, FK_ARC, rightArcs[1]->id, "Flow bc", "river bank");
  text(c, FK_ARC, rightArcs[2]->id, "Flow bc", "river bank");
  farcrec* river = arc(c, {{0, 0}, {4, 0}}, "river");
  // The river touches neither polygon, so its sides are set by hand, one at a time, to see the
  // result while one is still missing.
  river->side1.polygon = left;
  const farcrec* banks[2] = {nullptr, nullptr};
  // The result is true only with a bank on both sides, yet the bank found on the left is handed
  // back even when it is false.
  EXPECT_FALSE(fmWashFindBankArcs(river, atts(c), banks)) << "no polygon on its right";
  EXPECT_EQ(banks[0], leftArcs[3]);
  river->side2.polygon = right;
  // Two arcs of the right polygon qualify; the earlier one in the order of its outline is taken.
  EXPECT_TRUE(fmWashFindBankArcs(river, atts(c), banks));
  EXPECT_EQ(banks[1], rightArcs[1]);
}

}  // namespace
