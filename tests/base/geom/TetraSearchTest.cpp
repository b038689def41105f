#include "base/geom/TetraSearch.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "base/geom/Tetrahedra.h"
#include "base/geom/Tolerance.h"

namespace {

// The corner tetrahedron (0, 0, 0), (1, 0, 0), (0, 1, 0), (0, 0, 1) split at its centroid, node 4, into
// four: tetrahedron i is the corner tetrahedron with node i replaced by node 4. Its face i is on the hull
// and its face j (j != i) is shared with tetrahedron j.
class StarMesh : public taTetraAccess {
 public:
  StarMesh() {
    for (int i = 0; i < 4; ++i) {
      std::array<int, 4> t{0, 1, 2, 3};
      t[i] = 4;
      tetras_.push_back(t);
    }
  }
  int tetraCount() const override { return 4; }
  int tetraNode(int t, int i) const override { return tetras_[t][i]; }
  int tetraNeighbour(int t, int face) const override { return face == t ? -1 : face; }
  Point3d circumcentre(int t) const override {
    Point3d c;
    double r2;
    sphere(t, c, r2);
    return c;
  }
  double circumradius2(int t) const override {
    Point3d c;
    double r2;
    sphere(t, c, r2);
    return r2;
  }
  Point3d nodeLocation(int node) const override { return nodes_[node]; }
  int nodeTetraCount(int node) const override { return node == 4 ? 4 : 3; }
  int nodeTetra(int node, int k) const override {
    if (node == 4) return k;
    return k < node ? k : k + 1;  // every tetrahedron but the one that replaced the node
  }

 private:
  void sphere(int t, Point3d& c, double& r2) const {
    gmComputeCircumsphere(nodes_[tetras_[t][0]], nodes_[tetras_[t][1]], nodes_[tetras_[t][2]],
                          nodes_[tetras_[t][3]], c.x, c.y, c.z, r2, 1e-12);
  }
  std::vector<Point3d> nodes_{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.25, 0.25, 0.25}};
  std::vector<std::array<int, 4>> tetras_;
};

bool holds(const StarMesh& mesh, int t, const Point3d& q) {
  for (int face = 0; face < 4; ++face) {
    Point3d p[4];
    for (int i = 0; i < 4; ++i) p[i] = mesh.nodeLocation(mesh.tetraNode(t, (face + i) % 4));
    if (!taPointInsideFace(p[1], p[2], p[3], p[0], q.x, q.y, q.z)) return false;
  }
  return true;
}

// Only the vertices of a TIN: enough for the face forms that read vertex locations.
class VerticesOnly : public trTinAccess {
 public:
  explicit VerticesOnly(std::vector<Point3d> vertices) : vertices_(std::move(vertices)) {}
  int triangleCount() const override { return 0; }
  int triangleVertex(int, int) const override { return -1; }
  int adjacentTriangle(int, int) const override { return -1; }
  int vertexCount() const override { return static_cast<int>(vertices_.size()); }
  Point3d vertexLocation(int v) const override { return vertices_[v]; }
  float vertexValue(int) const override { return 0; }
  void setTriangleVertex(int, int, int) override {}

 private:
  std::vector<Point3d> vertices_;
};

class TetraSearchTest : public ::testing::Test {
 protected:
  void SetUp() override { gmResetTolerance(); }
};

TEST_F(TetraSearchTest, FaceSideTests) {
  Point3d a{0, 0, 0}, b{1, 0, 0}, c{0, 1, 0}, top{0, 0, 1};
  EXPECT_TRUE(taPointInsideFace(a, b, c, top, 0.2, 0.2, 0.5));
  EXPECT_TRUE(taPointInsideFace(a, b, c, top, 5, 5, 0));  // on the plane
  EXPECT_FALSE(taPointInsideFace(a, b, c, top, 0.2, 0.2, -0.5));
  EXPECT_TRUE(taPointInsideFaceTol(a, b, c, top, 0.2, 0.2, -0.05, 0.1));
  EXPECT_TRUE(taPointOnPlaneTol(a, b, c, {3, 4, 0.05}, 0.1));
  EXPECT_FALSE(taPointOnPlaneTol(a, b, c, {3, 4, 0.2}, 0.1));
}

TEST_F(TetraSearchTest, RecordFormsOfTheFaceTests) {
  // The face z = 0 through (0, 0, 0), (1, 0, 0), (0, 1, 0), seen from the reference point above it;
  // nodes 0 to 2 of the star mesh are the same three points.
  const VerticesOnly tin({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  const StarMesh mesh;
  const Point3d top{0, 0, 1};
  struct Case {
    const char* name;
    Point3d q;
    bool strictly;         // gmTolerance
    bool strictlyTol01;    // tolerance 0.1
    bool onPlane;          // gmTolerance
  } cases[] = {
      {"above", {0.2, 0.2, 0.5}, true, true, false},
      {"above within 0.1", {0.2, 0.2, 0.05}, true, false, false},
      {"on the plane, outside the triangle", {5, 5, 0}, false, false, true},
      {"below", {0.2, 0.2, -0.5}, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(taVertexStrictlyInsideFace(tin, 0, 1, 2, top, c.q), c.strictly);
    EXPECT_EQ(taNodeStrictlyInsideFace(mesh, 0, 1, 2, top, c.q, 0.1), c.strictlyTol01);
    EXPECT_EQ(taVertexOnFacePlane(tin, 0, 1, 2, c.q), c.onPlane);
    EXPECT_EQ(taPointOnFacePlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, c.q), c.onPlane);
  }
}

TEST_F(TetraSearchTest, WalkToPoint) {
  StarMesh mesh;
  struct Case {
    const char* name;
    Point3d q;
  } inside[] = {
      {"near node 0", {0.05, 0.05, 0.05}},
      {"near node 1", {0.8, 0.05, 0.05}},
      {"near node 3", {0.05, 0.05, 0.8}},
      {"on the face shared by tetrahedra 0 and 1", {(0.25 + 0 + 0) / 3, (0.25 + 1 + 0) / 3, (0.25 + 0 + 1) / 3}},
  };
  for (const Case& c : inside) {
    SCOPED_TRACE(c.name);
    for (int start = -1; start < 4; ++start) {
      int current = start;
      bool notFound = true;
      taWalkToPoint(mesh, current, c.q.x, c.q.y, c.q.z, notFound);
      EXPECT_FALSE(notFound);
      EXPECT_TRUE(holds(mesh, current, c.q));
    }
  }
  // Outside, from every start: also when the very first step leaves the hull (that step once counted
  // as a back-and-forth and reported the point found).
  for (int start = 0; start < 4; ++start) {
    int current = start;
    bool notFound = false;
    taWalkToPoint(mesh, current, 2, 2, 2, notFound);
    EXPECT_TRUE(notFound) << "from " << start;
  }
}

TEST_F(TetraSearchTest, SpheresHullAndOffsets) {
  StarMesh mesh;
  // Tetrahedron 0 has nodes 4, 1, 2, 3; node 0 lies outside its sphere, node 4 on it.
  EXPECT_FALSE(taInCircumsphere(mesh, 0, 0, 1e-9));
  EXPECT_TRUE(taInCircumsphere(mesh, 0, 4, 1e-9));
  EXPECT_FALSE(taNodeOnHull(mesh, 4));
  for (int node = 0; node < 4; ++node) EXPECT_TRUE(taNodeOnHull(mesh, node));
  std::array<Point3d, 4> moved = gmNormalizeVertexPointAboutRangeAverage(mesh, 3, {10, 20, 30});
  EXPECT_DOUBLE_EQ(moved[3].x, 10.25);
  EXPECT_DOUBLE_EQ(moved[1].x, 11);
  EXPECT_DOUBLE_EQ(moved[2].y, 21);
}

}  // namespace
