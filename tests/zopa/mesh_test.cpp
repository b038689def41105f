// Mesh groups: counts first, arrays that match them, node columns in any order, chunking by size.
#include "ZopaFixture.h"

#include "zopa/ZopaMesh.h"
#include "zopa/ZopaResult.h"

namespace {

class MeshTest : public ZopaTest {
protected:
  // Only "Meshes/Mesh" is asked for, so the parent group is made along the way. The caller closes
  // the mesh.
  hid_t newMesh() {
    const hid_t file = newFile();
    hid_t mesh = -1;
    xfCreateMeshGroup(file, "Meshes/Mesh", &mesh);
    return mesh;
  }
};

TEST_F(MeshTest, NodesAndElementsRoundTrip) {
  const hid_t mesh = newMesh();
  ASSERT_GT(mesh, 0);
  // The counts come first, since the array writers compare their lengths with them.
  xfSetNodeCount(mesh, 4);
  xfSetElementCount(mesh, 2);
  const double x[4] = {0, 1, 1, 0};
  const double y[4] = {0, 0, 1, 1};
  const double z[4] = {5, 6, 7, 8};
  EXPECT_LT(xfWriteNodeY(mesh, 4, y), 0);  // "NodeLocs" is made by the x column
  ASSERT_GE(xfWriteNodeX(mesh, 4, x, -1), 0);
  EXPECT_GE(xfWriteNodeZ(mesh, 4, z), 0);
  EXPECT_GE(xfWriteNodeY(mesh, 4, y), 0);
  EXPECT_EQ(xfWriteNodeZ(mesh, 3, z), XF_NODE_COUNT);
  // Two triangles, one after the other: 1, 2, 3 and 1, 3, 4. So readIds[5] below is the last
  // corner of the second one.
  const int ids[6] = {1, 2, 3, 1, 3, 4};
  EXPECT_EQ(xfWriteElementTypes(mesh, 3, ids, -1), XF_ELEMENT_COUNT);
  ASSERT_GE(xfWriteElementNodeIds(mesh, 2, 3, ids, -1), 0);
  ASSERT_GE(xfWriteElementTypeSingle(mesh, 7), 0);

  double read[4];
  ASSERT_GE(xfReadNodeY(mesh, 4, read), 0);
  EXPECT_EQ(read[2], 1.0);
  ASSERT_GE(xfReadNodeZ(mesh, 4, read), 0);
  EXPECT_EQ(read[3], 8.0);
  EXPECT_EQ(xfReadNodeX(mesh, 5, read), XF_BAD_MESH_DATASET);
  bool uniform = false;
  xfElementTypesAreUniform(mesh, &uniform);
  EXPECT_TRUE(uniform);
  int types[2] = {0, 0};
  xfReadElementTypes(mesh, 2, types);
  EXPECT_EQ(types[1], 7);
  int maxNodes = 0;
  xfGetMaxNodesPerElement(mesh, &maxNodes);
  EXPECT_EQ(maxNodes, 3);
  int readIds[6];
  ASSERT_GE(xfReadElementNodeIds(mesh, 2, 3, readIds), 0);
  EXPECT_EQ(readIds[5], 4);
  const hid_t nodes = H5Gopen2(mesh, "Nodes", H5P_DEFAULT);
  // The counts belong to the mesh group itself, so its "Nodes" child is refused. maxNodes only
  // serves as a spare output here.
  EXPECT_EQ(xfGetNodeCount(nodes, &maxNodes), XF_NOT_MESH);
  H5Gclose(nodes);
  H5Gclose(mesh);
}

TEST_F(MeshTest, NodeLocationsChunkBySize) {
  const hid_t file = newFile();
  // The chunk rows fit n / 100 held between 10 and 1000: 4000 gives 40, 200000 gives 1000, and 40
  // gives 10. At level 4 the 40 nodes stay unchunked and uncompressed, while level 0 chunks them
  // even so.
  const struct {
    int n;
    int level;
    Dims chunks;
    int deflate;
  } cases[] = {{40, 4, {}, -1}, {4000, 4, {40, 3}, 4}, {200000, 4, {1000, 3}, 4}, {40, 0, {10, 3}, 0}};
  int index = 0;
  for (const auto& c : cases) {
    hid_t mesh = -1;
    const std::string name = "Mesh" + std::to_string(index++);
    xfCreateMeshGroup(file, name.c_str(), &mesh);
    xfSetNodeCount(mesh, c.n);
    std::vector<double> x(c.n, 1.0);
    ASSERT_GE(xfWriteNodeX(mesh, c.n, x.data(), c.level), 0) << name;
    const StoredLayout layout = storedLayout(mesh, "Nodes/NodeLocs");
    // Writing x alone already creates all three columns, which is why y and z can follow in any
    // order.
    EXPECT_EQ(layout.dims, (Dims{static_cast<hsize_t>(c.n), 3})) << name;
    EXPECT_EQ(layout.chunks, c.chunks) << name;
    EXPECT_EQ(layout.deflate, c.deflate) << name;
    H5Gclose(mesh);
  }
}

}  // namespace
