// A mesh's nodes triangulated into linear elements of the default material, linked to their nodes.
#include <gtest/gtest.h>

#include "data/materials/MaterialList.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/edit/MeshTriangulation.h"

namespace {

// Triangulates the corners of a unit square on the global 2D mesh, once from bare nodes and once
// over an existing element. Set-up makes material 4 the default, and tear-down restores the
// previous id because that setting outlives the test.
class MeshTriangulationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousDefault_ = mlGetDefaultMaterialId();
    mlEnsureMaterial(4);
    mlSetDefaultMaterialId(4);
  }
  void TearDown() override { mlSetDefaultMaterialId(previousDefault_); }

  GlobalMesh mesh_{me2DMesh()};
  int previousDefault_ = 1;
};

TEST_F(MeshTriangulationTest, ElementsTakeTheDefaultMaterialAndLinkTheirNodes) {
  mesh_.nodes({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  EXPECT_EQ(meTriangulateMeshNodes(*mesh_), 2);
  int elements = 0;
  for (const elementrec* e = mesh_->elements.head; e; e = e->next, ++elements) {
    EXPECT_EQ(e->material, 4);
    EXPECT_EQ(e->numNodes, 3);
  }
  EXPECT_EQ(elements, 2);
  // Whichever diagonal splits the square, each corner belongs to at least one triangle, so no node
  // may be left without a use.
  for (const noderec* n = mesh_->nodes.first.get(); n; n = n->next.get()) EXPECT_NE(n->elementUses, nullptr);
}

TEST_F(MeshTriangulationTest, RetriangulatingReplacesTheElements) {
  std::vector<noderec*> n = mesh_.nodes({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  // The old quadrilateral has material 1, so finding material 4 throughout afterwards shows that
  // it is gone.
  mesh_.element({n[0], n[1], n[2], n[3]}, 1);
  EXPECT_EQ(meRetriangulateMeshNodes(*mesh_), 2);
  for (const elementrec* e = mesh_->elements.head; e; e = e->next) EXPECT_EQ(e->material, 4);
}

}  // namespace
