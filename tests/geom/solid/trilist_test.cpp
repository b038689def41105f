/*
 * Exercises hand-built triangle lists, covering extents, signed volume, area, centroid, copying,
 * corner normals and the links between triangles that share an edge. Two numberings meet here:
 * corners index the point array from 0, while neighbour links hold triangle numbers from 1, which
 * leaves 0 free to mean no neighbour. Lists obtained from soInitTriList or soCopyMtriList go back
 * through soFreeTriList, whereas the neighbour tests keep theirs as local objects and pass an
 * address. The point and triangle counts sit beside the vectors and must be set after filling
 * them.
 */
#include "core/geometry/TriList.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <vector>

#include "core/geometry/TriListNeighbors.h"

namespace {

// The unit cube as twelve outward triangles (counter-clockwise seen from outside).
trilistrec* unitCube() {
  trilistrec* list = soInitTriList();
  list->points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  const int quads[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
  // Each quad is cut along its first diagonal into (q0, q1, q2) and (q0, q2, q3), which keeps its
  // winding. The bottom {0, 3, 2, 1} gives 0-3-2 and 0-2-1, both facing -z.
  for (const auto& q : quads) {
    trianglerec a, b;
    a.corner[0] = q[0], a.corner[1] = q[1], a.corner[2] = q[2];
    b.corner[0] = q[0], b.corner[1] = q[2], b.corner[2] = q[3];
    list->triangles.push_back(a);
    list->triangles.push_back(b);
  }
  list->numPoints = 8;
  list->numTriangles = 12;
  return list;
}

TEST(TriList, AFreshListIsInsideOutUntilItsExtentsAreComputed) {
  trilistrec* list = soInitTriList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->min.x, 1e40);
  EXPECT_EQ(list->max.z, -1e40);
  // Computing over no points replaces the initial 1e40 pair with the DBL_MAX pair, so min stays
  // above max but an untouched list can still be told from a computed one.
  EXPECT_EQ(soComputeTriListExtents(list), 0);
  EXPECT_EQ(list->min.y, DBL_MAX);
  EXPECT_EQ(list->max.y, -DBL_MAX);
  soFreeTriList(list);
  EXPECT_EQ(list, nullptr);
  soFreeTriList(list);  // a null list is left alone
}

TEST(TriList, AClosedUnitCubeMeasuresOneAndSixAndReversedMinusOne) {
  trilistrec* cube = unitCube();
  EXPECT_DOUBLE_EQ(soTriListVolume(cube), 1.0);
  EXPECT_DOUBLE_EQ(soTriListArea(cube), 6.0);
  const Point3d centre = soTriListCentroid(cube);
  EXPECT_DOUBLE_EQ(centre.x, 0.5);
  EXPECT_DOUBLE_EQ(cube->max.z, 1.0) << "the centroid recomputes the extents";
  // Swapping two corners reverses the winding of each triangle, so the signed volume keeps its
  // size and changes sign.
  for (trianglerec& t : cube->triangles) std::swap(t.corner[1], t.corner[2]);
  EXPECT_DOUBLE_EQ(soTriListVolume(cube), -1.0);
  EXPECT_EQ(soTriListVolume(nullptr), 0.0);
  soFreeTriList(cube);
}

TEST(TriList, ACopyCarriesGeometryButNoExtentsLinksOrFlags) {
  trilistrec* cube = unitCube();
  // These arrays and the extents are filled first, so finding them empty or at 1e40 in the copy
  // shows that copying leaves them out.
  cube->pointFlags.assign(8, -1);
  cube->elementIds.assign(8, 3);
  soComputeTriListExtents(cube);
  trilistrec* copy = soCopyMtriList(cube);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->numTriangles, 12);
  EXPECT_EQ(copy->numPoints, 8);
  EXPECT_EQ(copy->numNormals, 0);
  EXPECT_TRUE(copy->normals.empty());
  EXPECT_TRUE(copy->pointFlags.empty());
  EXPECT_TRUE(copy->elementIds.empty());
  EXPECT_EQ(copy->min.x, 1e40);
  soFreeTriList(copy);
  soFreeTriList(cube);
}

TEST(TriList, CornerNormalsStaySharpAtAFoldAndAreSharedOnAPlane) {
  // Two triangles on the plane z = 0 and one folded up 90 degrees along x = 1.
  std::vector<Point3d> points{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 0, 1}};
  std::vector<trianglerec> triangles(3);
  // The third triangle lies in x = 1 and shares edge 1-2 with the first; its normal is -x, at
  // right angles to the +z of the other two.
  const int corners[3][3] = {{0, 1, 2}, {0, 2, 3}, {1, 4, 2}};
  for (int t = 0; t < 3; ++t)
    for (int j = 0; j < 3; ++j) triangles[t].corner[j] = corners[t][j];
  int count = 0;
  const std::vector<Point3d> normals = soAveragePartNormals(triangles, points, 3, 5, count);
  EXPECT_EQ(count, static_cast<int>(normals.size()));
  EXPECT_NE(triangles[0].cornerNormal[1], triangles[2].cornerNormal[0]) << "point 1 sits on the fold";
  EXPECT_NE(triangles[0].cornerNormal[2], triangles[2].cornerNormal[2]) << "point 2 sits on the fold";
  EXPECT_EQ(triangles[0].cornerNormal[0], triangles[1].cornerNormal[0]) << "coplanar triangles share point 0";
  EXPECT_EQ(normals[triangles[0].faceNormal].z, 1.0);
}

}  // namespace

TEST(TriListNeighbors, TrianglesSharingAnEdgeNameEachOtherAndBoundaryEdgesNameNone) {
  trilistrec list;
  list.points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  list.numPoints = 4;
  trianglerec a, b;
  a.corner[0] = 0, a.corner[1] = 1, a.corner[2] = 2;
  b.corner[0] = 0, b.corner[1] = 2, b.corner[2] = 3;
  list.triangles = {a, b};
  list.numTriangles = 2;
  flGetTrilistNeighbors(&list);
  // neighbor[k] is the link across the edge from corner k to corner (k + 1) % 3. Edge 2 of the
  // first triangle meets edge 0 of the second, so the two hold 2 and 1.
  EXPECT_EQ(list.triangles[0].neighbor[0], 0);
  EXPECT_EQ(list.triangles[0].neighbor[2], 2) << "edge 2 -> 0 is shared";
  EXPECT_EQ(list.triangles[1].neighbor[0], 1) << "edge 0 -> 2 is shared";
  EXPECT_EQ(list.triangles[1].neighbor[1], 0);
}

namespace {

// Builds a list over ten fixed points from rows of three 0-based corners and a type. Point i lies
// at (i, i * i % 7), so point 3 is (3, 2).
trilistrec trianglesOf(const std::vector<std::array<int, 4>>& cornersAndType) {
  trilistrec list;
  for (int i = 0; i < 10; ++i) list.points.push_back({double(i), double(i * i % 7), 0});
  list.numPoints = 10;
  for (const auto& c : cornersAndType) {
    trianglerec t;
    t.corner[0] = c[0], t.corner[1] = c[1], t.corner[2] = c[2];
    t.type = c[3];
    list.triangles.push_back(t);
  }
  list.numTriangles = static_cast<int>(list.triangles.size());
  return list;
}

}  // namespace

TEST(TriListNeighbors, SharedEdgeLinksWhicheverWayItRunsAndSegmentsTakeNoPart) {
  // Edge (3, 7) as edge 1 of the first and, either way round, edge 0 of the second.
  for (const auto& second : {std::array<int, 4>{3, 7, 9, 0}, std::array<int, 4>{7, 3, 9, 0}}) {
    trilistrec list = trianglesOf({{1, 3, 7, 0}, second});
    flGetTrilistNeighbors(&list);
    EXPECT_EQ(list.triangles[0].neighbor[1], 2);
    EXPECT_EQ(list.triangles[1].neighbor[0], 1);
  }
  // The corners repeat the linked pair above, so the type 4 alone keeps edge (3, 7) from linking.
  trilistrec withSegment = trianglesOf({{1, 3, 7, 0}, {7, 3, 9, 4}});
  withSegment.triangles[1].neighbor[0] = 5;  // stale links are cleared
  flGetTrilistNeighbors(&withSegment);
  for (const trianglerec& t : withSegment.triangles)
    for (int link : t.neighbor) EXPECT_EQ(link, 0);
}

TEST(TriListNeighbors, EdgeOfThreeTrianglesLinksLaterOnesToTheFirst) {
  trilistrec list = trianglesOf({{1, 3, 7, 0}, {7, 3, 9, 0}, {3, 7, 8, 0}});
  // Links need not be mutual on such an edge: triangles 2 and 3 both name 1, but 1 names only 3,
  // because the later link overwrote the earlier 2.
  flGetTrilistNeighbors(&list);
  EXPECT_EQ(list.triangles[1].neighbor[0], 1);
  EXPECT_EQ(list.triangles[2].neighbor[0], 1);
  EXPECT_EQ(list.triangles[0].neighbor[1], 3) << "the first keeps the last";
}
