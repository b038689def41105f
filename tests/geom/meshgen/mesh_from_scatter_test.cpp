// A 2D scatter set turned into the nodes of the 2D mesh.
#include <gtest/gtest.h>

#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshgen/MeshFromScatter.h"
#include "geom/scatter/ScatterSet.h"

namespace {

// The conversion takes no arguments: it reads the 2D scatter list and fills the 2D mesh, both
// global. The test therefore fills the one, empties the other first, and clears both at the end.
TEST(MeshFromScatter, PointsBecomeNodesWithTheirIdsAndNoElements) {
  scatterlisttype& list = scGet2DScatterList();
  scatterrec* set = scNewScatteredDataSet(list, 5);
  ASSERT_NE(set, nullptr);
  for (int k = 0; k < 4; ++k) {
    vertexrec* v = nullptr;
    ASSERT_TRUE(vrAddVertex(set->points, v, true));
    v->x = k, v->y = 2.0 * k, v->z = 3.0 * k;
  }
  meshrec& mesh = me2DMesh();
  mesh.Reset();
  ASSERT_TRUE(bmBuild2DMeshNodesFromScatter());
  EXPECT_EQ(mesh.nodes.numNodes, 4);
  EXPECT_EQ(mesh.nodes.maxNodeId, 4);
  EXPECT_EQ(mesh.elements.count, 0);
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
    // Matched by id, so the test does not depend on both lists running in the same order.
    const vertexrec* v = set->points.head;
    while (v && v->id != n->id) v = v->next;
    ASSERT_NE(v, nullptr) << n->id;
    EXPECT_EQ(n->x, v->x);
    EXPECT_EQ(n->z, v->z);
  }
  mesh.Reset();
  scDeleteAllScatterSets(list);
}

}  // namespace
