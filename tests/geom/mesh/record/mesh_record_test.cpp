// The mesh record: connectivity maxima, normal keys and moving contents out and back.
#include <gtest/gtest.h>

#include "geom/mesh/record/MeshRecord.h"
#include "wingui/draw/DrawMath.h"

namespace {

noderec* node(meshrec& mesh, double x, double y, double z = 0.0) {
  noderec* n = noNewNode(&mesh.nodes, true, false);
  n->x = x, n->y = y, n->z = z;
  return n;
}

elementrec* element(meshrec& mesh, std::vector<noderec*> corners) {
  elementrec* e = nullptr;
  // The size is read before the vector is moved from. The uses and the centroid come last because
  // they are worked out from the element's nodes.
  elNewElement(&mesh.elements, &e, 1, static_cast<int>(corners.size()), -1);
  e->nodes = std::move(corners);
  noAddElementToNodes(e);
  elComputeCentroid(e);
  return e;
}

TEST(MeshRecord, ConnectivityMaximaCountElementsAndDistinctNodesAroundEachNode) {
  meshrec empty(3);
  int maxNodes = -1, maxElements = -1;
  empty.GetConnectivityMaxima(&maxNodes, &maxElements);
  EXPECT_EQ(maxNodes, 0);
  EXPECT_EQ(maxElements, 0);

  meshrec one(3);
  element(one, {node(one, 0, 0), node(one, 1, 0), node(one, 0, 1)});
  one.GetConnectivityMaxima(&maxNodes, &maxElements);
  // The node itself is counted along with those around it, so a lone triangle gives 3 and the
  // fan's centre gives 1 + 4 = 5.
  EXPECT_EQ(maxNodes, 3);
  EXPECT_EQ(maxElements, 1);

  // A fan of four triangles about a centre: the centre sees 4 elements and 5 nodes.
  meshrec fan(3);
  noderec* c = node(fan, 0, 0);
  noderec* ring[4] = {node(fan, 1, 0), node(fan, 0, 1), node(fan, -1, 0), node(fan, 0, -1)};
  for (int i = 0; i < 4; ++i) element(fan, {c, ring[i], ring[(i + 1) % 4]});
  fan.GetConnectivityMaxima(&maxNodes, &maxElements);
  EXPECT_EQ(maxNodes, 5);
  EXPECT_EQ(maxElements, 4);
}

TEST(MeshRecord, NormalKeysFaceUpAndAreZeroOutsideTheCache) {
  meshrec mesh(3);
  // Clockwise corners: the normal points down and is reversed.
  noderec* a = node(mesh, 0, 0);
  noderec* b = node(mesh, 0, 1);
  noderec* c = node(mesh, 1, 0);
  elementrec* down = element(mesh, {a, b, c});
  mesh.ComputeNormalKeys();
  const int up = drNormalToAngleKey({0, 0, 1});
  EXPECT_EQ(mesh.GetElementNormalKey(down), up);
  EXPECT_EQ(mesh.GetNodeNormalKey(a), up);

  // The key cache covers the nodes present at the last rebuild, so a later node falls outside it
  // and reads as 0, as does null.
  noderec* later = node(mesh, 5, 5);  // added after the rebuild
  EXPECT_EQ(mesh.GetNodeNormalKey(later), 0);
  EXPECT_EQ(mesh.GetNodeNormalKey(nullptr), 0);
  mesh.ComputeNodeNormalKeys();
  EXPECT_EQ(mesh.GetNodeNormalKey(later), 0) << "a node without elements has key 0";

  // A quadrilateral folded along its diagonal gets the normalised mean of its two halves.
  meshrec folded(3);
  // Split from the first corner to the third, the halves have normals along (0, -1, 1) and (-1, 0,
  // 1), whose mean has equal x and y. The comparison is loose because an integer key holds only a
  // rounded direction.
  elementrec* quad = element(folded, {node(folded, 0, 0, 0), node(folded, 1, 0, 0), node(folded, 1, 1, 1),
                                      node(folded, 0, 1, 0)});
  folded.ComputeElementNormalKeys();
  Point3d n;
  drAngleKeyToNormal(folded.GetElementNormalKey(quad), &n);
  EXPECT_GT(n.z, 0.0);
  EXPECT_NEAR(n.x, n.y, 0.05) << "symmetric fold";
}

TEST(MeshRecord, ContentsMovedOutAndBackLeaveTheMeshAsItWas) {
  meshrec& mesh = me2DMesh();
  // This mesh is global and outlives the test, so it is emptied both before use and at the end.
  mesh.Reset();
  element(mesh, {node(mesh, 0, 0), node(mesh, 1, 0), node(mesh, 0, 1)});
  mesh.visible = false;
  {
    // The inner scope destroys saved before the checks below, which would fail if it still owned
    // the nodes or elements it handed back.
    meshrec saved(3);
    saved.TakeContentsFrom(mesh);
    EXPECT_EQ(mesh.nodes.numNodes, 0);
    EXPECT_EQ(mesh.elements.head, nullptr);
    EXPECT_EQ(saved.nodes.numNodes, 3);
    mesh.TakeContentsFrom(saved);
  }  // the emptied temporary frees nothing of the mesh
  ASSERT_EQ(mesh.nodes.numNodes, 3);
  ASSERT_EQ(mesh.elements.count, 1);
  EXPECT_FALSE(mesh.visible);
  // The nodes' use links must still lead to the element in the list, not to a record left behind
  // by either move.
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) EXPECT_EQ(n->elementUses->element, mesh.elements.head);
  mesh.Reset();
}

TEST(MeshRecord, PlainMeshHasOneNodeBlockEvenWithoutNodes) {
  meshrec mesh(6);
  // Code that loops over blocks therefore reads block 0 even of a mesh without nodes, and must
  // accept an empty set of rows.
  EXPECT_EQ(mesh.GetNodeBlockCount(), 1);
  EXPECT_TRUE(mesh.ReadNodeBlock(0).empty());
  node(mesh, 1, 2, 3);
  const std::vector<MeshNodeRow> rows = mesh.ReadNodeBlock(0);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].id, 1);
  EXPECT_EQ(rows[0].z, 3.0);
}

}  // namespace
