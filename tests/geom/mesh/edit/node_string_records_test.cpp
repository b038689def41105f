// Node strings keep each node's count of references: a node twice in one string counts 2, deleting
// gives the counts back, and a string of another list is left alone; a mesh that goes takes its
// strings with it.
#include <gtest/gtest.h>

#include "data/NodeList.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/edit/NodeDeletion.h"

namespace {

TEST(NodeStringRecords, CountsFollowCreationAndDeletion) {
  noderec a, b;
  std::vector<MeshNodeString> list;
  MeshNodeString* empty = nsCreateNodeString(list, nsNewNodeString());
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(a.nodeStringCount + b.nodeStringCount, 0) << "an empty string counts for no node";
  MeshNodeString* twice = nsCreateNodeString(list, {&a, &b, &a});
  ASSERT_NE(twice, nullptr);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(&list.front(), twice) << "new strings go to the head";
  EXPECT_EQ(a.nodeStringCount, 2);
  EXPECT_EQ(b.nodeStringCount, 1);

  std::vector<MeshNodeString> other;
  MeshNodeString* elsewhere = nsCreateNodeString(other, {&b});
  nsDeleteNodeString(list, elsewhere);
  EXPECT_EQ(list.size(), 2u) << "a string of another list";
  EXPECT_EQ(b.nodeStringCount, 2);

  nsDeleteNodeString(list, &list.front());
  EXPECT_EQ(a.nodeStringCount, 0);
  EXPECT_EQ(b.nodeStringCount, 1);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(list.front().empty()) << "the next string is the head now";
  nsDeleteNodeString(list, &list.front());
  EXPECT_TRUE(list.empty());
}

// Deleting a mesh frees the nodes its strings name; a string left behind would be drawn or
// renumbered from freed nodes.
TEST(NodeStringRecords, DeletingAMeshEmptiesItsNodeStrings) {
  struct Case {
    meshrec& mesh;
    std::vector<MeshNodeString>& strings;
    void (*deleteMesh)();
  };
  const Case cases[] = {
      {me2DMesh(), meGet2DNodeStrings(), daDelete2DMeshData},
      {me3DMesh(), meGet3DNodeStrings(), daDelete3DMeshData},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mesh.moduleKind);
    GlobalMesh mesh(c.mesh);
    ASSERT_NE(nsCreateNodeString(c.strings, mesh.nodes({{0, 0, 0}, {1, 0, 0}})), nullptr);
    c.deleteMesh();
    EXPECT_TRUE(c.strings.empty());
    c.strings.clear();
  }
}

// Deleting some nodes of either mesh ends with nothing selected, its node strings included: a string
// through a deleted node would name it.
TEST(NodeStringRecords, DeletingSomeNodesEmptiesTheMeshsNodeStrings) {
  struct Case {
    meshrec& mesh;
    std::vector<MeshNodeString>& strings;
    void (*deleteNodes)();
  };
  const Case cases[] = {
      {me2DMesh(), meGet2DNodeStrings(), [] { meDelete2DNodes(false, false); }},
      {me3DMesh(), meGet3DNodeStrings(), meDelete3DNodes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mesh.moduleKind);
    GlobalMesh mesh(c.mesh);
    const std::vector<noderec*> n = mesh.nodes({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}});
    ASSERT_NE(nsCreateNodeString(c.strings, {n[0], n[1]}), nullptr);
    n[1]->flags |= NODE_SELECTED;
    c.deleteNodes();
    EXPECT_EQ(c.mesh.nodes.numNodes, 3);
    EXPECT_TRUE(c.strings.empty());
    c.strings.clear();
  }
}

}  // namespace
