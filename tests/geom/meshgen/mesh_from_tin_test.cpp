// A TIN turned into the 2D mesh keeps its vertex ids, its triangles and its material.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "data/materials/MaterialZones.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshgen/MeshFromTin.h"
#include "geom/tin/Tin.h"

namespace {

TEST(MeshFromTin, NodesKeepTheVertexIdsAndElementsTheTriangles) {
  tinrec tin;
  tin.materialId = 7;
  std::vector<vertexrec*> v;
  for (Point3d p : std::vector<Point3d>{{0, 0, 1}, {2, 0, 2}, {2, 2, 3}, {0, 2, 4}, {1, 1, 5}}) {
    vertexrec* made = nullptr;
    ASSERT_TRUE(vrAddVertex(tin.vertices, made, true));
    made->x = p.x, made->y = p.y, made->z = p.z;
    v.push_back(made);
  }
  for (auto [a, b, c] : {std::tuple{0, 1, 4}, {1, 2, 4}, {2, 3, 4}}) {
    tintrianglerec* t = nullptr;
    trNewTriangle(tin.triangles, t);
    t->corner[0] = v[a], t->corner[1] = v[b], t->corner[2] = v[c];
    trLinkTriangleToVertices(t);
  }
  meshrec& mesh = me2DMesh();
  mesh.Reset();
  ASSERT_TRUE(bmBuild2DMeshFromTin(tin, false, false));
  EXPECT_EQ(mesh.nodes.maxNodeId, 5);
  EXPECT_EQ(mesh.elements.lastId, 3);
  EXPECT_EQ(mesh.elements.count, 3);
  EXPECT_EQ(mesh.numMaterialZones, 1);
  EXPECT_NE(mlFindMaterialzone(mesh.materialZones, 7), nullptr);
  int k = 0;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get(), ++k) {
    EXPECT_EQ(n->id, v[static_cast<std::size_t>(k)]->id);
    EXPECT_EQ(n->z, v[static_cast<std::size_t>(k)]->z);
  }
  const elementrec* second = mesh.elements.head->next;
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->material, 7);
  EXPECT_EQ(second->nodes[0]->x, 2);
  EXPECT_EQ(second->nodes[1]->y, 2);
  EXPECT_EQ(second->nodes[2]->z, 5);
  mesh.Reset();
}


// A vertex deleted before the TIN was triangulated leaves a gap in the ids: the nodes are then
// numbered in vertex order, and every element still has its three nodes.
TEST(MeshFromTin, VertexIdsWithAGapAreNumberedInListOrder) {
  tinrec tin;
  std::vector<vertexrec*> v;
  for (Point3d p : std::vector<Point3d>{{0, 0, 1}, {2, 0, 2}, {9, 9, 9}, {2, 2, 3}, {0, 2, 4}}) {
    vertexrec* made = nullptr;
    ASSERT_TRUE(vrAddVertex(tin.vertices, made, true));
    made->x = p.x, made->y = p.y, made->z = p.z;
    v.push_back(made);
  }
  ASSERT_TRUE(vrDeleteVertex(tin.vertices, v[2], 0));
  v.erase(v.begin() + 2);
  for (auto [a, b, c] : {std::tuple{0, 1, 2}, {0, 2, 3}}) {
    tintrianglerec* t = nullptr;
    trNewTriangle(tin.triangles, t);
    t->corner[0] = v[a], t->corner[1] = v[b], t->corner[2] = v[c];
    trLinkTriangleToVertices(t);
  }
  meshrec& mesh = me2DMesh();
  mesh.Reset();
  ASSERT_TRUE(bmBuild2DMeshFromTin(tin, false, false));
  EXPECT_EQ(mesh.nodes.maxNodeId, 4);
  int id = 0;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) EXPECT_EQ(n->id, ++id);
  EXPECT_EQ(id, 4);
  // Each element on the nodes of its triangle's corners: z 1, 2, 3 and 1, 3, 4.
  std::multiset<double> corners;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) {
    double sum = 0;
    for (const noderec* n : e->nodes) {
      ASSERT_NE(n, nullptr);
      sum += n->z;
    }
    corners.insert(sum);
  }
  EXPECT_EQ(corners, (std::multiset<double>{6, 8}));
  mesh.Reset();
}

}  // namespace
