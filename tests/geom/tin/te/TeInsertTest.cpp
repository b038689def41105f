/*
 * Inserts points into a small triangulated face and checks the edited arrays against properties
 * that hold however the triangles get numbered. Each test builds its own unit square, lets the
 * insertion edit the triangle, adjacency, count and normal arrays in place, then looks at the
 * signed area, an adjacency rebuilt from scratch, or the signs of the references. The other cases
 * cover looking up an edge by its two ends and a refused insertion.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/geom/Point3d.h"
#include "geom/tin/te/TeInsert.h"
#include "geom/tin/te/TeSwaps.h"

namespace {

// The unit square cut along its diagonal 0-2, boundary edges fixed, room for four more triangles.
struct SquareFace {
  // Points 4 to 7 are the candidates for insertion: the middle of the bottom edge, inside triangle
  // 1, the middle of the diagonal, and about 7e-10 off the diagonal.
  std::vector<Point3d> points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                 {0.5, 0, 0}, {0.3, 0.6, 0}, {0.5, 0.5, 0}, {0.25, 0.25 + 1e-9, 0}};
  std::vector<int> tri = {0, 1, 2, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // Free edges come last in a triangle, so a count of 1 frees only edge 2, which is the diagonal
  // in both triangles.
  std::vector<int> freeCounts = {1, 1, 0, 0, 0, 0};
  std::vector<int> adj = std::vector<int>(18, 0);
  std::vector<double> normals = std::vector<double>(18, 0.0);
  int count = 2;

  explicit SquareFace(bool fixedDiagonal) {
    if (fixedDiagonal) freeCounts = {0, 0, 0, 0, 0, 0};
    for (int t = 0; t < 6; ++t) normals[3 * t + 2] = 1.0;
    teBuildAdjacency(tri.data(), count, freeCounts.data(), adj.data());
  }

  int insert(int p) {
    return teInsertPoint(count, tri.data(), adj.data(), freeCounts.data(), normals.data(), points.data(), 0, p);
  }

  double area() const {
    // The sum is signed: a clockwise triangle would subtract its area and pull the total below 1.
    double sum = 0.0;
    for (int t = 0; t < count; ++t) {
      const Point3d &a = points[tri[3 * t]], &b = points[tri[3 * t + 1]], &c = points[tri[3 * t + 2]];
      sum += 0.5 * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return sum;
  }

  // The adjacency kept up by the edits is the one built afresh from the triangles and their counts.
  bool adjacencyConsistent() const {
    std::vector<int> rebuilt(adj.size(), 0);
    teBuildAdjacency(tri.data(), count, freeCounts.data(), rebuilt.data());
    // Only the first 3 * count entries belong to triangles in use; the spare slots are left out.
    return std::equal(rebuilt.begin(), rebuilt.begin() + 3 * count, adj.begin());
  }
};

}  // namespace

TEST(TeInsert, PointsSplitTheTriangleOrEdgeTheyLieOn) {
  struct Case {
    const char* name;
    bool fixedDiagonal;
    int point;
    int countAfter;
  };
  // Splitting on an edge adds one triangle for each triangle that has the edge, so the hull edge
  // gives 3 and the diagonal 4.
  const Case cases[] = {
      {"on a boundary edge: one triangle more", false, 4, 3},
      {"inside a triangle: two more", false, 5, 4},
      {"on the free diagonal: both triangles split", false, 6, 4},
      {"within the tolerance of the fixed diagonal", true, 7, 4},
      {"already a vertex: nothing changes", false, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SquareFace face(c.fixedDiagonal);
    const int t = face.insert(c.point);
    ASSERT_GE(t, 0);
    EXPECT_EQ(face.count, c.countAfter);
    bool corner = false;
    for (int k = 0; k < 3; ++k) corner = corner || face.tri[3 * t + k] == c.point;
    EXPECT_TRUE(corner) << "the triangle returned has the point";
    EXPECT_NEAR(face.area(), 1.0, 1e-12) << "the triangles still tile the square, all counter-clockwise";
    EXPECT_TRUE(face.adjacencyConsistent());
  }
}

TEST(TeInsert, HalvesOfAFixedEdgeStayFixed) {
  SquareFace face(true);
  ASSERT_GE(face.insert(6), 0);
  // Fixed neighbours are stored negative and hull edges as 0, so two halves seen from two sides
  // give 4.
  int fixedInner = 0;  // references across the two halves of the diagonal, seen from both sides
  for (int t = 0; t < face.count; ++t)
    for (int k = 0; k < 3; ++k) fixedInner += face.adj[3 * t + k] < 0;
  EXPECT_EQ(fixedInner, 4);
}

TEST(TeInsert, EdgesAreFoundWithTheirDirection) {
  SquareFace face(false);
  struct Case {
    int a, b, found, code;
  };
  // The code is the edge index plus one, negative when the triangle runs from b to a: 0-2 is edge
  // 2 of triangle 0 reversed, hence -3.
  const Case cases[] = {{0, 1, 0, 1}, {1, 0, 0, -1}, {2, 0, 0, 3}, {0, 2, 0, -3}, {1, 3, 1, 0}};
  for (const Case& c : cases) {
    int t = 0, code = 0;
    EXPECT_EQ(teFindEdgeTriangle(c.a, c.b, t, code, face.points.data(), face.tri.data(), face.adj.data(),
                                 face.normals.data(), face.count, face.freeCounts.data()),
              c.found)
        << c.a << "-" << c.b;
    if (c.found == 0) {
      EXPECT_EQ(code, c.code) << c.a << "-" << c.b;
      const int k = std::abs(code) - 1;
      const int from = face.tri[3 * t + k], to = face.tri[3 * t + (k + 1) % 3];
      EXPECT_EQ(code > 0 ? from : to, c.a);
    }
  }
}

TEST(TeInsert, APointOutsideTheFaceOnTheLineOfAnInnerEdgeIsRefusedAndChangesNothing) {
  // Beyond either end of the free diagonal: the walk stops at a hull edge the point lies beyond.
  for (const Point3d& outside : {Point3d{2, 2, 0}, Point3d{-1, -1, 0}}) {
    SCOPED_TRACE(outside.x);
    SquareFace face(false);
    face.points.push_back(outside);
    // Whole arrays are copied, spare slots included, so a partial edit before the refusal would
    // show.
    const std::vector<int> tri = face.tri, adj = face.adj, freeCounts = face.freeCounts;
    EXPECT_EQ(face.insert(static_cast<int>(face.points.size()) - 1), -1);
    EXPECT_EQ(face.count, 2);
    EXPECT_EQ(face.tri, tri);
    EXPECT_EQ(face.adj, adj);
    EXPECT_EQ(face.freeCounts, freeCounts);
  }
}
