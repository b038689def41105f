// Deleting nodes and elements (with hole filling), creating and collapsing nodes, and the neighbour
// list of node editing.
#include <gtest/gtest.h>

#include <cmath>

#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/edit/MeshNodeNeighbors.h"
#include "geom/mesh/edit/NodeCreation.h"
#include "geom/mesh/edit/NodeDeletion.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Builds small meshes by hand and checks counts, links and coordinates after nodes and elements
// are deleted, created or collapsed. Deletions go by the selection flags, so the tests set those
// before they call the edit. Refilled holes are judged by geometry rather than by node order: a
// positive area and, for the fan, an empty circumcircle. That circle test works on x and y alone,
// with z dropped.
Point3d plan(const noderec* n) { return {n->x, n->y, 0.0}; }

// Six triangles around a centre node at (0, 0); the ring's radii differ so that its Delaunay
// triangulation is unique.
noderec* fanOfSix(GlobalMesh& mesh, std::vector<noderec*>* ring = nullptr) {
  const double radii[6] = {1.0, 1.1, 0.9, 1.2, 0.95, 1.05};
  noderec* centre = mesh.nodes({{0, 0, 0}})[0];
  std::vector<noderec*> r;
  for (int k = 0; k < 6; ++k) {
    const double a = k * 3.14159265358979323846 / 3.0;
    r.push_back(mesh.nodes({{radii[k] * std::cos(a), radii[k] * std::sin(a), 1.0}})[0]);
  }
  // The modulo closes the fan: for k = 5 the triangle is centre, r[5], r[0]. The ring runs
  // counterclockwise, and so do the triangles.
  for (int k = 0; k < 6; ++k) mesh.element({centre, r[k], r[(k + 1) % 6]}, 1);
  if (ring) *ring = r;
  return centre;
}

// Finds the circumcentre (ux, uy) from the three corners in plan and fails if another node lies
// inside the circle. The corners must not be collinear, since d, four times the signed area, is
// the divisor.
bool circumcircleEmpty(const elementrec* t, const nodelistrec& nodes) {
  const Point3d a = plan(t->nodes[0]), b = plan(t->nodes[1]), c = plan(t->nodes[2]);
  const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
  const double ux = (a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d;
  const double uy = (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d;
  const double r2 = (a.x - ux) * (a.x - ux) + (a.y - uy) * (a.y - uy);
  for (const noderec* n = nodes.first.get(); n; n = n->next.get()) {
    if (elGetNodeIndex(t, n) < 3) continue;
    // Squared distances are compared, and the slack of 1e-9 lets a node on the circle itself pass
    // despite rounding.
    if ((n->x - ux) * (n->x - ux) + (n->y - uy) * (n->y - uy) < r2 - 1e-9) return false;
  }
  return true;
}

class NodeEditsTest : public ::testing::Test {
 protected:
  GlobalMesh mesh_{me2DMesh()};
  RecordingUserInterface ui_;
};

TEST_F(NodeEditsTest, DeletingAFanCentreWithRefillLeavesFourDelaunayTriangles) {
  noderec* centre = fanOfSix(mesh_);
  centre->flags |= NODE_SELECTED;
  meiDeleteNodes(*mesh_, true, false);
  EXPECT_EQ(mesh_->nodes.numNodes, 6);
  // The hole is a hexagon with no node inside, which splits into 6 - 2 = 4 triangles.
  ASSERT_EQ(mesh_->elements.count, 4);
  for (const elementrec* e = mesh_->elements.head; e; e = e->next) {
    EXPECT_GT(elComputeArea2D(e), 0.0);
    EXPECT_TRUE(circumcircleEmpty(e, mesh_->nodes));
  }
}

TEST_F(NodeEditsTest, DeletingANodeWithoutRefillDeletesItsElementsOnly) {
  std::vector<noderec*> ring;
  fanOfSix(mesh_, &ring);
  ring[0]->flags |= NODE_SELECTED;
  meiDeleteNodes(*mesh_, false, false);
  EXPECT_EQ(mesh_->nodes.numNodes, 6);
  // A ring node belongs to two of the six triangles, so 6 - 2 = 4 remain and nothing fills the
  // gap.
  EXPECT_EQ(mesh_->elements.count, 4);
}

TEST_F(NodeEditsTest, DeletingABoundaryNodeWithRefillFillsTheConvexPartOfItsChain) {
  // Two triangles under a node on top of a square: the chain (0,0), (1,0), (1,1) turns convex.
  std::vector<noderec*> n = mesh_.nodes({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0.5, 1.5, 0}});
  mesh_.element({n[0], n[1], n[3]}, 1);
  mesh_.element({n[1], n[2], n[3]}, 1);
  n[3]->flags |= NODE_SELECTED;
  meiDeleteNodes(*mesh_, true, false);
  ASSERT_EQ(mesh_->elements.count, 1);
  EXPECT_GT(elComputeArea2D(mesh_->elements.head), 0.0);
}

TEST_F(NodeEditsTest, DeletingElementsKeepsTheirCornersAndDropsOrphanedMidsideNodes) {
  std::vector<noderec*> n = mesh_.nodes(
      {{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}, {1, 0.5, 0}, {1, 1, 0}, {0.5, 0.5, 0}, {0.5, 1, 0}, {0, 1, 0}, {0, 0.5, 0}});
  for (int i : {1, 3, 5, 6, 8}) n[i]->flags |= NODE_MIDSIDE;
  // Corners and midside nodes alternate: n[1] lies between n[0] and n[2]. Both triangles share
  // n[5], the middle of the diagonal, which therefore stays in use when the lower one goes.
  elementrec* lower = mesh_.element({n[0], n[1], n[2], n[3], n[4], n[5]}, 1);
  mesh_.element({n[0], n[5], n[4], n[6], n[7], n[8]}, 1);
  lower->flags |= ELEMENT_SELECTED;
  meDeleteSelectedElements(*mesh_, false);
  EXPECT_EQ(mesh_->elements.count, 1);
  EXPECT_EQ(mesh_->nodes.numNodes, 7) << "the midside nodes (0.5, 0) and (1, 0.5) go; (1, 0) stays";
  EXPECT_FALSE(n[2]->elementUses);
}

TEST_F(NodeEditsTest, AFanCentreHasSixNeighboursEachOnce) {
  std::vector<noderec*> ring;
  noderec* centre = fanOfSix(mesh_, &ring);
  meNeighborList list;
  meiCollectNeighborNodes(centre, list);
  // Neighbouring triangles share a ring node, so the six elements name 12 ring corners, which the
  // list must merge into 6 entries.
  ASSERT_EQ(list.size(), 6u);
  for (noderec* r : ring)
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [r](const meNeighborNode& n) { return n.node == r; }), 1);
  meiFreeNodeList(list);
  EXPECT_TRUE(list.empty());
}

TEST_F(NodeEditsTest, CreatingANodeFollowsTheNodeOptions) {
  std::vector<noderec*> n = mesh_.nodes({{0, 0, 0}, {2, 0, 2}, {0, 2, 4}});
  mesh_.element(n, 1);
  meNodeOptions options;
  EXPECT_FALSE(meiCreateNode2D(*mesh_, 0, 0, options)) << "a node stands there";
  EXPECT_EQ(mesh_->nodes.numNodes, 3);

  ASSERT_TRUE(meiCreateNode2D(*mesh_, 0.5, 0.5, options));
  noderec* made = mesh_->nodes.first.get();
  // The three corners lie on z = x + 2y, which gives 0.5 + 1.0 = 1.5 here.
  EXPECT_DOUBLE_EQ(made->z, 1.5) << "the element's plane at the point";
  EXPECT_TRUE(made->flags & NODE_SELECTED);
  EXPECT_EQ(mesh_->elements.count, 1);

  options.insertIntoMesh = true;
  options.interpolateZ = false;
  // Interpolation would give 0.4 + 1.6 = 2.0 at the next point, so a z of 9.0 shows that the
  // default was taken.
  options.defaultZ = 9.0;
  ASSERT_TRUE(meiCreateNode2D(*mesh_, 0.4, 0.8, options));
  EXPECT_DOUBLE_EQ(mesh_->nodes.first->z, 9.0);
  // The point lies strictly inside the triangle, so inserting it replaces one element by three.
  EXPECT_EQ(mesh_->elements.count, 3);
}

// The click has no z: a node far above it, with a lower neighbour close by in plan, still stands there.
TEST_F(NodeEditsTest, ANodeAtTheClickedPlaceBlocksItWhateverItsZ) {
  std::vector<noderec*> n = mesh_.nodes({{0, 0, 50}, {0.3, 0, 0}});
  noderec* existing = nullptr;
  // Measured in space from z = 0, n[0] is 50 away and n[1] only 0.3, so a search by 3D distance
  // would settle on the wrong node.
  EXPECT_FALSE(meiCreateNode2D(*mesh_, 0, 0, meNodeOptions{}, &existing));
  EXPECT_EQ(existing, n[0]);
  EXPECT_EQ(mesh_->nodes.numNodes, 2);
}

class CollapseTest : public ::testing::Test {
 protected:
  GlobalMesh mesh_{me3DMesh()};
};

TEST_F(CollapseTest, AWedgeBecomesAPyramidAndAPyramidATetrahedron) {
  std::vector<noderec*> w = mesh_.nodes({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}});
  mesh_.element(w, 1);
  // The last argument is the node that stays: w[3] merges into w[0], the edge between them
  // vanishes, and 6 - 1 = 5 nodes remain.
  meCollapseNode3D(*mesh_, w[3], w[0]);
  ASSERT_EQ(mesh_->elements.count, 1);
  EXPECT_EQ(mesh_->elements.head->numNodes, 5);
  EXPECT_EQ(mesh_->nodes.numNodes, 5);

  mesh_->Reset();
  std::vector<noderec*> p = mesh_.nodes({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 0.5, 1}});
  mesh_.element(p, 2);
  // Both nodes are neighbours on the base, so the quadrilateral shrinks to a triangle, which makes
  // four nodes with the apex.
  meCollapseNode3D(*mesh_, p[0], p[1]);
  ASSERT_EQ(mesh_->elements.count, 1);
  const elementrec* tet = mesh_->elements.head;
  EXPECT_EQ(tet->numNodes, 4);
  EXPECT_EQ(tet->material, 2);
  // p[0] serves only as an address to compare; after the collapse it must not be read through.
  for (const noderec* node : tet->nodes) EXPECT_NE(node, p[0]);
}

TEST_F(CollapseTest, ElementsWithoutTheTargetTakeItInTheCollapsedNodesPlace) {
  std::vector<noderec*> t = mesh_.nodes({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {2, 2, 2}});
  mesh_.element({t[0], t[1], t[2], t[3]}, 1);
  // No element uses t[4] beforehand, so the tetrahedron keeps four distinct nodes and survives,
  // with only its last slot changed.
  meCollapseNode3D(*mesh_, t[3], t[4]);
  ASSERT_EQ(mesh_->elements.count, 1);
  EXPECT_EQ(mesh_->elements.head->nodes[3], t[4]);
  // The link from node back to element has to follow the swap too, as t[4] had none before.
  EXPECT_EQ(t[4]->elementUses->element, mesh_->elements.head);
}

}  // namespace
