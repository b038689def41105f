// The edge table reduces a set of triangles to its boundary: shared edges cancel in either
// direction, and the survivors come back in chain order.
#include <gtest/gtest.h>

#include <vector>

#include "geom/tin/EdgeHash.h"
#include "geom/tin/VertexList.h"

namespace {

class EdgeHashTest : public ::testing::Test {
 protected:
  void SetUp() override { egClearEdgeHash(); }
  void TearDown() override {
    egEmptyEdgeHash();
    egFreeEdgeStore();
  }
  static std::vector<std::pair<vertexrec*, vertexrec*>> collect() {
    edgerec* list = nullptr;
    egCollectEdges(list);
    egChainEdges(list);
    std::vector<std::pair<vertexrec*, vertexrec*>> edges;
    for (edgerec* e = list; e; e = e->next) edges.emplace_back(e->first, e->second);
    egFreeEdgeList(list);
    return edges;
  }
  vertexrec v[4];
};

TEST_F(EdgeHashTest, PairsCancelInEitherOrderAndAreNeverDuplicated) {
  egFindOrAddEdge(&v[0], &v[1], true);
  egFindOrAddEdge(&v[1], &v[0], true);
  EXPECT_TRUE(collect().empty());
  egFindOrAddEdge(&v[0], &v[1], false);
  egFindOrAddEdge(&v[1], &v[0], false);
  EXPECT_EQ(collect().size(), 1u);
}

TEST_F(EdgeHashTest, TwoTrianglesSharingAnEdgeLeaveAChainOfFour) {
  // Counter-clockwise triangles 0 1 2 and 1 3 2 share the edge 1-2.
  const int triangles[2][3] = {{0, 1, 2}, {1, 3, 2}};
  for (const auto& t : triangles)
    for (int j = 0; j < 3; ++j) egFindOrAddEdge(&v[t[j]], &v[t[(j + 1) % 3]], true);
  const auto edges = collect();
  ASSERT_EQ(edges.size(), 4u);
  for (size_t i = 0; i + 1 < edges.size(); ++i) EXPECT_EQ(edges[i].second, edges[i + 1].first) << i;
  EXPECT_EQ(edges.back().second, edges.front().first) << "one closed loop";
}

}  // namespace
