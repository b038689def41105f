// The "2D Mesh Data" and "3D Mesh Data" roots stand for the project's mesh: their check box shows and
// hides it, and deleting the root deletes the mesh.
#include <gtest/gtest.h>

#include <memory>

#include "app/mesh/MeshModule.h"
#include "core/project/ProjectState.h"
#include "data/materials/MaterialClients.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"

namespace {

// Checks that the tree roots and the meshes behind them stay in step when a root is unchecked or
// deleted, and that a mesh reports the materials its elements use. The parameterized tests run for
// the 2D and the 3D mesh, which are global, so the fixture resets them and the project state
// before and after each test. The 1D mesh has separate tests, because it is an object that is set
// and removed as a whole.
void addTriangle(meshrec& mesh) {
  noderec* n[3];
  const double xy[3][2] = {{0, 0}, {1, 0}, {0, 1}};
  for (int i = 0; i < 3; ++i) {
    n[i] = noNewNode(&mesh.nodes, true, false);
    n[i]->x = xy[i][0], n[i]->y = xy[i][1];
  }
  elementrec* e = nullptr;
  elNewElement(&mesh.elements, &e, 1, 3, -1);
  for (int i = 0; i < 3; ++i) e->nodes[i] = n[i];
  noAddElementToNodes(e);
}

class MeshRootItemsTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    meInstallMeshModule();
    daDelete2DMeshData();
    daDelete3DMeshData();
    daResetProjectState();
  }
  void TearDown() override { SetUp(); }

  bool is2D() const { return GetParam(); }
  meshrec& mesh() const { return is2D() ? me2DMesh() : me3DMesh(); }
  // The position of the mesh's root among the project's tree roots, by which the tests look it up.
  int slot() const { return is2D() ? 4 : 7; }
};

TEST_P(MeshRootItemsTest, DeletingTheRootDeletesTheMesh) {
  addTriangle(mesh());
  ETreeItem* root = mesh().GetTreeItem();
  ASSERT_EQ(root, ptGetRootItem(slot()));

  ptDeleteItemAndObject(root, true);

  EXPECT_EQ(ptGetRootItem(slot()), nullptr);
  EXPECT_EQ(mesh().nodes.numNodes, 0);
  EXPECT_EQ(mesh().elements.count, 0);
  // A mesh made afterwards gets a root of its own.
  addTriangle(mesh());
  // Checked before the comparison below, since two null pointers would also be equal.
  EXPECT_NE(mesh().GetTreeItem(), nullptr);
  EXPECT_EQ(mesh().GetTreeItem(), ptGetRootItem(slot()));
}

TEST_P(MeshRootItemsTest, UncheckingTheRootHidesTheMeshAndMarksTheProjectModifiedOnce) {
  addTriangle(mesh());
  ETreeItem* root = mesh().GetTreeItem();
  ASSERT_EQ(ptGetItemCheck(root), 1);

  ptSetItemCheck(root, 0);
  EXPECT_FALSE(mesh().visible);
  // The comparison with exactly 2 also shows that none of the other flags in the mask 1855 was
  // set.
  EXPECT_EQ(testProjectModifiedFlags(1855), 2);

  setProjectModifiedFlags(1855, 0);
  // The root is already unchecked, so this call changes nothing and must leave the flags just
  // cleared at 0.
  ptSetItemCheck(root, 0);
  EXPECT_EQ(testProjectModifiedFlags(1855), 0);
}

// Deleting a material in the materials editor asks first when mesh elements use it.
TEST_P(MeshRootItemsTest, TheMeshTellsWhetherItsElementsUseAMaterial) {
  const int kind = is2D() ? ML_MESH2D : ML_MESH3D;
  EXPECT_FALSE(mlIsMaterialUsed(1, kind));
  addTriangle(mesh());
  // addTriangle names no material after making the element, so the test relies on material 1 being
  // what the new element has.
  EXPECT_TRUE(mlIsMaterialUsed(1, kind));
  EXPECT_TRUE(mlIsMaterialUsed(1, ML_ALL_KINDS));
  EXPECT_FALSE(mlIsMaterialUsed(2, kind));
}

TEST(OneDMeshRootItem, DeletingTheRootDeletesTheMesh) {
  meInstallMeshModule();
  meSet1DMesh(std::make_unique<E1DMesh>());
  // Setting the 1D mesh is enough to give it a root; unlike for the other meshes, nothing asks for
  // the tree item first.
  ETreeItem* root = ptGetRootItem(15);
  ASSERT_NE(root, nullptr);

  ptDeleteItemAndObject(root, true);

  EXPECT_EQ(ptGetRootItem(15), nullptr);
  EXPECT_EQ(ptGet1DMesh(), nullptr);
}

TEST(OneDMeshRootItem, ItsCheckBoxShowsAndHidesTheMeshAndMarksTheProjectModifiedOnce) {
  meInstallMeshModule();
  daResetProjectState();
  meSet1DMesh(std::make_unique<E1DMesh>());
  ETreeItem* root = ptGetRootItem(15);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(ptGetItemCheck(root), 1) << "a shown mesh's root starts checked";
  // Flags raised while the mesh was being set must not count towards the result of the check box.
  setProjectModifiedFlags(1855, 0);

  ptSetItemCheck(root, 0);
  EXPECT_EQ(ptGet1DMesh()->visible, 0);
  EXPECT_EQ(testProjectModifiedFlags(1855), 2);

  setProjectModifiedFlags(1855, 0);
  ptSetItemCheck(root, 0);
  EXPECT_EQ(testProjectModifiedFlags(1855), 0) << "the same state again changes nothing";
  ptSetItemCheck(root, 1);
  EXPECT_EQ(ptGet1DMesh()->visible, 1);

  // Deleting the root takes the global 1D mesh with it, so none is left for later tests.
  ptDeleteItemAndObject(root, true);
  daResetProjectState();
}

// Bool() supplies false and true, so each parameterized test runs once for the 3D mesh and once
// for the 2D mesh.
INSTANTIATE_TEST_SUITE_P(Meshes, MeshRootItemsTest, ::testing::Bool());

}  // namespace
