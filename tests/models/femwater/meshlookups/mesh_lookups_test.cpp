// The mesh nodes, faces and 1D elements that points, arcs and polygons of a coverage reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/geom/Tolerance.h"
#include "geom/mesh/record/E1DMesh.h"
#include "models/femwater/meshlookups/MeshLookups2D.h"
#include "models/femwater/meshlookups/MeshLookups3D.h"
#include "models/femwater/meshlookups/MeshMappingFixture.h"

namespace {

std::vector<int> nodeIds(const std::vector<noderec*>& nodes) {
  std::vector<int> out;
  for (const noderec* n : nodes) out.push_back(n->id);
  return out;
}

std::vector<std::pair<int, int>> edgeIds(const std::vector<FmMeshEdge>& edges) {
  std::vector<std::pair<int, int>> out;
  for (const FmMeshEdge& e : edges) out.emplace_back(e[0]->id, e[1]->id);
  return out;
}

class MeshLookups : public MeshMappingFixture {
 protected:
  coveragerec* c2D() { return coverage(washModel(), "2D", {"Specified Stage"}); }
  // The node id of (x, y) in a grid2D of side n.
  static int id2D(int n, int x, int y) { return y * n + x + 1; }
};

TEST_F(MeshLookups, NodesAlongAnArcTakeTheirFractionOfItsPlanLength) {
  grid2D(me2DMesh(), 5);
  coveragerec* c = c2D();
  const double tolerance = fmCompute2DNodeTolerance();
  EXPECT_DOUBLE_EQ(tolerance, std::hypot(4.0, 4.0) / 1e8);
  struct Case {
    std::vector<std::pair<double, double>> points;
    std::vector<std::pair<int, double>> expected;  // (node id, fraction) in node-list order
  };
  const Case cases[] = {
      // A vertex at (2, 0): the node there takes the cumulative length at the vertex.
      {{{0, 0}, {2, 0}, {2, 2}},
       {{id2D(5, 0, 0), 0.0},
        {id2D(5, 1, 0), 0.25},
        {id2D(5, 2, 0), 0.5},
        {id2D(5, 2, 1), 0.75},
        {id2D(5, 2, 2), 1.0}}},
      // Off the nodes by less than the tolerance: the node's own distance from the start counts.
      {{{0.5, 1 + 1e-9}, {3.5, 1 + 1e-9}},
       {{id2D(5, 1, 1), 0.5 / 3}, {id2D(5, 2, 1), 1.5 / 3}, {id2D(5, 3, 1), 2.5 / 3}}},
      // An arc of no length puts its node at the start.
      {{{3, 3}, {3, 3}}, {{id2D(5, 3, 3), 0.0}}},
  };
  for (const Case& k : cases) {
    const farcrec* a = arc(c, k.points, "spec. stage");
    std::vector<noderec*> nodes;
    std::vector<double> fractions, elevations;
    fmGet2DNodesAlongArc(a, tolerance, nodes, fractions, &elevations);
    ASSERT_EQ(nodes.size(), k.expected.size()) << k.points.front().first;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      EXPECT_EQ(nodes[i]->id, k.expected[i].first);
      EXPECT_NEAR(fractions[i], k.expected[i].second, 1e-9);
    }
    EXPECT_EQ(elevations.size(), nodes.size());
  }
}

TEST_F(MeshLookups, PolygonsHoldNodesOnTheirOuterEdgeButNoneInOrOnAHole) {
  grid2D(me2DMesh(), 5);
  coveragerec* c = c2D();
  fpolyrec* outer = box(c, 0, 0, 4, 4, "spec. stage");
  fpolyrec* hole = box(c, 1, 1, 3, 3, "NONE");
  outer->insideLoops = new finsidelooprec{hole->outside, nullptr};
  std::vector<noderec*> nodes;
  fmGet2DNodesInPolygon(outer, nodes);
  EXPECT_EQ(nodes.size(), 16u) << "the 16 nodes of the outer ring; the hole's 9 are out";
  EXPECT_EQ(std::count(nodes.begin(), nodes.end(), meshNode(me2DMesh(), 2, 2)), 0);
  outer->insideLoops->sides = nullptr;
  delete outer->insideLoops;
  outer->insideLoops = nullptr;

  // A point takes the node it coincides with in plan, whatever the node's elevation; one off in x by
  // more than the relative tolerance gets none, however near.
  gmTolerance = 1e-9;
  meshNode(me2DMesh(), 2, 3)->z = 100.0;
  std::vector<noderec*> at;
  fmGet2DNodeAtPoint(point(c, 2, 3, "spec. stage"), at);
  fmGet2DNodeAtPoint(point(c, 2 + 1e-6, 3, "spec. stage"), at);
  EXPECT_EQ(nodeIds(at), (std::vector<int>{id2D(5, 2, 3)}));
}

TEST_F(MeshLookups, BoundaryEdgesFollowTheBoundaryAndChainsFollowTheArc) {
  grid2D(me2DMesh(), 3);
  coveragerec* c = c2D();
  const double tolerance = fmCompute2DNodeTolerance();
  // Along the bottom edge, drawn right to left: the boundary runs counter-clockwise, left to right.
  const farcrec* bottom = arc(c, {{2, 0}, {0, 0}}, "upstream flux bndy");
  std::vector<FmMeshEdge> edges;
  fmGetBoundaryEdgesAlongArc(bottom, tolerance, edges);
  EXPECT_EQ(edgeIds(edges), (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}}));
  EXPECT_TRUE(fmArcOnMeshBoundary(tolerance, bottom));

  // Across the middle: interior node 5 makes it no boundary arc; the chain runs along the arc.
  const farcrec* across = arc(c, {{2, 1}, {0, 1}}, "downstream flux bndy");
  EXPECT_FALSE(fmArcOnMeshBoundary(tolerance, across));
  edges.clear();
  fmGetBoundaryEdgesAlongArc(across, tolerance, edges);
  EXPECT_TRUE(edges.empty()) << "the boundary neighbours of 4 and 6 lie off the arc";
  fmGetNodeChainAlongArc(across, edges, tolerance);
  EXPECT_EQ(edgeIds(edges), (std::vector<std::pair<int, int>>{{6, 5}, {5, 4}}));
}

TEST_F(MeshLookups, OneDElementsCountWhenTheirMidpointIsInside) {
  auto mesh = std::make_unique<E1DMeshWASH>();
  mesh->points = {{0, 0, 0}, {2, 0, 2}, {4, 0, 4}};
  mesh->segments = {{0, 1}, {1, 2}};
  meSet1DMesh(std::move(mesh));
  EXPECT_DOUBLE_EQ(fmGet1DElementMidpoint(1).z, 3.0);
  std::vector<int> elements;
  fmGet1DElementsInPolygon(box(c2D(), 2.5, -1, 5, 1, "NONE"), elements);
  EXPECT_EQ(elements, (std::vector<int>{2}));
  meSet1DMesh(nullptr);
  EXPECT_DOUBLE_EQ(fmGet1DElementMidpoint(0).x, 0.0);
}

TEST_F(MeshLookups, AWellScreenIsSharedAtTheMidpointsBetweenItsNodes) {
  // A column of nodes at z 4, 1, 2 and 5 (list order) at (0, 0); the screen runs from 0 to 5.
  for (double z : {4.0, 1.0, 2.0, 5.0}) newNode(me3DMesh(), 0, 0, z);
  newNode(me3DMesh(), 1, 0, 2);
  coveragerec* c = coverage(washModel(), "3D", {"Wells"});
  fpointrec* well = point(c, 0, 0, "well");
  std::vector<noderec*> nodes;
  std::vector<double> shares;
  ASSERT_TRUE(fmGetWellScreenNodes(nodes, shares, well, 5.0, 0.0, true));
  ASSERT_EQ(nodes.size(), 3u) << "the node at the top is outside";
  EXPECT_EQ(nodes[0]->z, 1.0);
  EXPECT_EQ(nodes[2]->z, 4.0);
  EXPECT_NEAR(shares[0], 0.3, 1e-12);
  EXPECT_NEAR(shares[1], 0.3, 1e-12);
  EXPECT_NEAR(shares[2], 0.4, 1e-12);
  EXPECT_TRUE(ui.messages.empty());

  fpointrec* dry = point(c, 3, 3, "well");
  dry->info->id = 7;
  EXPECT_FALSE(fmGetWellScreenNodes(nodes, shares, dry, 5.0, 0.0, true));
  EXPECT_TRUE(nodes.empty());
  EXPECT_EQ(warnings(),
            (std::vector<std::string>{"Warning: No 3D mesh nodes lie within the screened interval of well id = 7."}));
}

TEST_F(MeshLookups, TopNodesAndFacesUnderPolygonsAndArcs) {
  // Two layers of 2 x 2 cells: material 1 below z = 1, material 2 above.
  grid3D(2, {0, 1, 2}, {1, 2});
  meshrec& mesh = me3DMesh();
  std::vector<bdfacerec*> top;
  elGetUpwardBoundaryFaces(mesh, top);
  ASSERT_EQ(top.size(), 4u);
  std::vector<bdnoderec*> topNodes;
  fmGetFaceNodes(top, topNodes);
  ASSERT_EQ(topNodes.size(), 9u);
  coveragerec* c = coverage(washModel(), "3D", {"Flow BC"});

  // A polygon over one cell: the face centroid (0.5, 0.5) is inside; on its edge only faces count.
  fpolyrec* cell = box(c, 0, 0, 1, 1, "spec. head");
  std::vector<bdnoderec*> inside;
  fmGetNodesInPolygon(cell, inside, topNodes);
  EXPECT_TRUE(inside.empty()) << "the cell's corners lie on the polygon's edge";
  fpolyrec* edgeOnCentroid = box(c, 0.5, 0, 2, 2, "spec. flux");
  std::vector<bdfacerec*> faces;
  fmGetTopFacesInPolygon(edgeOnCentroid, faces, top);
  EXPECT_EQ(faces.size(), 4u) << "centroids at x = 0.5 lie on the edge and count";
  fmGetNodesInPolygon(box(c, -0.5, -0.5, 1.5, 1.5, "spec. head"), inside, topNodes);
  EXPECT_EQ(inside.size(), 4u);
  for (const bdnoderec* b : inside) EXPECT_EQ(b->node->z, 2.0);

  // An arc along the front wall at y = 0: every node of the wall passes; "Zones" 2 keeps the nodes
  // of material-2 elements.
  farcrec* front = arc(c, {{0, 0}, {2, 0}}, "spec. head");
  std::vector<bdnoderec*> onArc;
  std::vector<double> fractions;
  fmGetNodesAlongArc(front, onArc, fractions, true);
  EXPECT_EQ(onArc.size(), 9u);
  EXPECT_DOUBLE_EQ(fractions.front(), 0.0);
  EXPECT_DOUBLE_EQ(fractions.back(), 1.0);
  integer(c, FK_ARC, front->id, "Zones", 2);
  onArc.clear();
  fmGetNodesAlongArc(front, onArc, fractions, true);
  EXPECT_EQ(onArc.size(), 6u) << "the nodes at z 1 and 2";
  for (const bdnoderec* b : onArc) EXPECT_GE(b->node->z, 1.0);
  faces.clear();
  fmGetFacesAlongArc(front, faces);
  EXPECT_EQ(faces.size(), 2u) << "the two wall faces of material 2";

  // Across the middle: the wall columns at x 0 and 2 and the top node between them; the bottom node
  // between them meets only downward faces.
  farcrec* middle = arc(c, {{0, 1}, {2, 1}}, "spec. head");
  onArc.clear();
  fmGetNodesAlongArc(middle, onArc, fractions, false);
  EXPECT_EQ(onArc.size(), 7u);
  for (const bdnoderec* b : onArc) EXPECT_NE(b->node, meshNode(mesh, 1, 1, 0));
}

}  // namespace
