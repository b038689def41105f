#include "base/geom/MeshSegmentTrace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "base/geom/Tolerance.h"

namespace {

// A mesh held in plain arrays; each node lists its elements in element order.
class TinyMesh : public gmMeshAccess {
 public:
  TinyMesh(std::vector<Point3d> nodes, std::vector<std::vector<int>> elements)
      : nodes_(std::move(nodes)), elements_(std::move(elements)), nodeElements_(nodes_.size()) {
    for (int e = 0; e < static_cast<int>(elements_.size()); ++e)
      for (int node : elements_[e]) nodeElements_[node].push_back(e);
  }
  Point3d nodeLocation(int node) const override { return nodes_[node]; }
  int nodeElementCount(int node) const override { return static_cast<int>(nodeElements_[node].size()); }
  int nodeElement(int node, int k) const override { return nodeElements_[node][k]; }
  int elementNodeCount(int element) const override { return static_cast<int>(elements_[element].size()); }
  int elementNode(int element, int i) const override { return elements_[element][i]; }

 private:
  std::vector<Point3d> nodes_;
  std::vector<std::vector<int>> elements_;
  std::vector<std::vector<int>> nodeElements_;
};

// A 3 x 2 strip of unit squares, nodes numbered row by row (node = 4 * row + column), each square split
// by the diagonal from its lower right to its upper left corner; z = x.
TinyMesh triangleStrip() {
  std::vector<Point3d> nodes;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) nodes.push_back({double(c), double(r), double(c)});
  std::vector<std::vector<int>> elements;
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) {
      int ll = 4 * r + c, lr = ll + 1, ul = ll + 4, ur = ll + 5;
      elements.push_back({ll, lr, ul});
      elements.push_back({lr, ur, ul});
    }
  return TinyMesh(nodes, elements);
}

std::pair<int, int> sortedEdge(const gmMeshCrossing& c) {
  return {std::min(c.firstNode, c.secondNode), std::max(c.firstNode, c.secondNode)};
}

class MeshSegmentTraceTest : public ::testing::Test {
 protected:
  void SetUp() override { gmResetTolerance(); }
};

TEST_F(MeshSegmentTraceTest, SharedEdgeOfTwoTrianglesIsTheOnlyCrossing) {
  TinyMesh pair({{0, 0, 0}, {2, 0, 0}, {2, 2, 4}, {0, 2, 0}}, {{0, 1, 2}, {0, 2, 3}});
  auto crossings = gmTraceSegmentThroughMesh(pair, 1, 3);
  ASSERT_TRUE(crossings);
  ASSERT_EQ(crossings->size(), 1u);
  const gmMeshCrossing& c = (*crossings)[0];
  EXPECT_EQ(c.firstNode, 2);
  EXPECT_EQ(c.secondNode, 0);
  EXPECT_DOUBLE_EQ(c.x, 1);
  EXPECT_DOUBLE_EQ(c.y, 1);
  EXPECT_DOUBLE_EQ(c.zEdge, 2);
  EXPECT_DOUBLE_EQ(c.zSegment, 0);
}

TEST_F(MeshSegmentTraceTest, NodesOfOneElementGiveNoCrossings) {
  TinyMesh strip = triangleStrip();
  TinyMesh quads({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}}, {{0, 1, 2, 3}, {1, 4, 5, 2}});
  struct Case {
    const char* name;
    const TinyMesh& mesh;
    int a, b;
  } cases[] = {
      {"existing edge", strip, 0, 1},
      {"triangle's third node", strip, 1, 4},
      {"quadrilateral diagonal", quads, 0, 2},
      {"missing node", strip, -1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto crossings = gmTraceSegmentThroughMesh(c.mesh, c.a, c.b);
    ASSERT_TRUE(crossings);
    EXPECT_TRUE(crossings->empty());
  }
}

TEST_F(MeshSegmentTraceTest, WalksAcrossSeveralElementsLastCrossingFirst) {
  TinyMesh strip = triangleStrip();
  // From (0, 0) to (3, 1): crosses the diagonals and verticals of the bottom row in turn.
  auto crossings = gmTraceSegmentThroughMesh(strip, 0, 7);
  ASSERT_TRUE(crossings);
  std::vector<std::pair<int, int>> edges;
  for (const gmMeshCrossing& c : *crossings) {
    edges.push_back(sortedEdge(c));
    EXPECT_NEAR(c.y, c.x / 3, 1e-12);  // on the segment
    EXPECT_NEAR(c.zEdge, c.x, 1e-12);  // interpolated along the edge
  }
  std::vector<std::pair<int, int>> expected{{3, 6}, {2, 6}, {2, 5}, {1, 5}, {1, 4}};
  EXPECT_EQ(edges, expected);
}

TEST_F(MeshSegmentTraceTest, QuadraticElementsSkipMidSideNodes) {
  // Two 6-node triangles sharing the edge 0-2 (mid-side node 5).
  TinyMesh pair({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, 2, 0}, {0, 1, 0}},
                {{0, 6, 1, 4, 2, 5}, {0, 5, 2, 7, 3, 8}});
  auto crossings = gmTraceSegmentThroughMesh(pair, 1, 3);
  ASSERT_TRUE(crossings);
  ASSERT_EQ(crossings->size(), 1u);
  EXPECT_EQ(sortedEdge((*crossings)[0]), std::make_pair(0, 2));
}

TEST_F(MeshSegmentTraceTest, SegmentThroughAnIntermediateNodeCarriesOn) {
  TinyMesh strip = triangleStrip();
  // From (0, 0) to (2, 2) through node 5 at (1, 1): the edges meeting at node 5 on the way are crossed
  // there, and the walk goes on beyond it to b.
  auto crossings = gmTraceSegmentThroughMesh(strip, 0, 10);
  ASSERT_TRUE(crossings);
  std::vector<std::pair<int, int>> edges;
  for (const gmMeshCrossing& c : *crossings) {
    edges.push_back(sortedEdge(c));
    EXPECT_NEAR(c.x, c.y, 1e-12);
  }
  std::vector<std::pair<int, int>> expected{{6, 9}, {5, 6}, {2, 5}, {1, 5}, {1, 4}};
  EXPECT_EQ(edges, expected);
}

TEST_F(MeshSegmentTraceTest, InconsistentMeshStopsInsteadOfLoopingForever) {
  // Element 1 repeats element 0 in the opposite ring order, so each claims to lie beyond the other's edge.
  TinyMesh broken({{0, 0, 0}, {2, 0, 0}, {1, 2, 0}, {1, -2, 0}, {1, 3, 0}},
                  {{3, 1, 0}, {0, 1, 2}, {0, 2, 1}});
  auto crossings = gmTraceSegmentThroughMesh(broken, 3, 4);
  EXPECT_FALSE(crossings);
}

}  // namespace
