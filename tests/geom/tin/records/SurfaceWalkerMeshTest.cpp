// The surface walker over 2D mesh elements: a quadrilateral seen as the fan of four sub-triangles
// about its centroid beside two triangles, z = value = x + 2y at the nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/geom/Lines.h"
#include "base/geom/MapDistance.h"
#include "base/geom/Tolerance.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/tin/SurfaceWalker.h"

namespace {

// The walker's source and the map projection outlive a single test, so SetUp registers a fresh
// mesh and TearDown clears both settings. The tests then hand the walker only points and handles,
// and it reaches the mesh through the registered source.
class SurfaceWalkerMeshTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const double xy[6][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}};
    std::vector<noderec*> nodes;
    for (const auto& p : xy) {
      noderec* n = noNewListNode(&mesh.nodes, true, false);
      n->x = p[0], n->y = p[1], n->z = p[0] + 2 * p[1];
      // The node values are the whole numbers 0 to 4, which a float holds exactly, so the
      // narrowing cannot disturb the 1e-9 comparisons of interpolated values.
      n->value = static_cast<float>(n->z);
      nodes.push_back(n);
    }
    // Corners run counter-clockwise. The centroid is (0.5, 0.5) and the mean of the corner values
    // is (0 + 1 + 3 + 2) / 4 = 1.5, which equals x + 2y there.
    addElement({nodes[0], nodes[1], nodes[4], nodes[5]});  // the quadrilateral
    addElement({nodes[1], nodes[2], nodes[3]});
    addElement({nodes[1], nodes[3], nodes[4]});
    swSetMeshSource(&mesh, &mesh.elements);
  }
  void TearDown() override {
    gmSetMapProjection({});
    // TearDown runs before the fixture's members are destroyed, so the walker lets go of the mesh
    // while it still exists.
    swSetMeshSource(nullptr, nullptr);
  }
  void addElement(const std::vector<noderec*>& corners) {
    elementrec* e = nullptr;
    elNewElement(&mesh.elements, &e, 1, static_cast<int>(corners.size()), -1);
    // The corners must be in place before the two calls below, which are given nothing but the
    // element.
    for (std::size_t k = 0; k < corners.size(); ++k) e->nodes[k] = corners[k];
    noAddElementToNodes(e);
    elComputeCentroid(e);
  }
  // Every handle of the iteration.
  static std::vector<swhandlerec> allTriangles() {
    std::vector<swhandlerec> all;
    swhandlerec h;
    swInitHandle(h);
    for (swFirstTriangle(h); !swIsEmptyHandle(h);) {
      all.push_back(h);
      swhandlerec next;
      swNextTriangle(h, next);
      h = next;
    }
    return all;
  }

  meshrec mesh{3};
};

TEST_F(SurfaceWalkerMeshTest, TheIterationSeesTheFanAndTheTriangles) {
  const std::vector<swhandlerec> all = allTriangles();
  ASSERT_EQ(all.size(), 6u) << "four sub-triangles of the quadrilateral and two triangles";
  for (const swhandlerec& h : all) EXPECT_GT(swTriangleArea(h), 0.0) << "counter-clockwise";
  EXPECT_TRUE(swHasTriangles(SW_KIND_MESH));
  EXPECT_TRUE(swHasPoints(SW_KIND_CURRENT));
}

TEST_F(SurfaceWalkerMeshTest, EveryLocatorFindsInsidePointsEdgesAndNodesAndRefusesOutsidePoints) {
  // Besides plain interior points, (0.5, 0.5) is the centroid shared by all four sub-triangles,
  // (0.9, 0.1) lies on the spoke from node (1, 0) to it, and (1.0, 0.5) lies on the edge between
  // the quadrilateral and a triangle.
  struct Case {
    double x, y;
    bool found;
  } cases[] = {{0.2, 0.3, true}, {0.5, 0.5, true}, {0.9, 0.1, true},  {1.7, 0.2, true},  {1.0, 0.5, true},
               {2.0, 1.0, true}, {0.0, 1.0, true}, {2.5, 0.5, false}, {1.0, -0.1, false}};
  using Locator = bool (*)(double, double, swhandlerec&);
  const Locator locators[] = {swLocateByWalking, swLocateByWalkingTolerant, swLocateAlongLine, swLocateNearNode,
                              swLocateBySearch};
  for (const Case& c : cases)
    for (Locator locate : locators) {
      swhandlerec h;
      swInitHandle(h);
      const bool found = locate(c.x, c.y, h);
      EXPECT_EQ(found, c.found) << c.x << ", " << c.y;
      if (!found) continue;
      // A point on an edge or node belongs to several triangles and the locators may pick
      // different ones, so containment is checked, not which triangle was found.
      EXPECT_TRUE(gmPointInTriangle2D(h.p, h.q, h.r, c.x, c.y, 1e-9)) << c.x << ", " << c.y;
      // The centroid of a fan carries the mean of its nodes, which a linear field keeps exact.
      for (int mode : {0, 1}) {
        double value = 0.0;
        swInterpolate(h, c.x, c.y, &value, mode, gmTolerance);
        EXPECT_NEAR(value, c.x + 2 * c.y, 1e-9) << c.x << ", " << c.y << " mode " << mode;
      }
    }
}

TEST_F(SurfaceWalkerMeshTest, StepsAcrossAnEdgeLandOnTheSharedEdgeReversedAndStopAtTheBoundary) {
  int interior = 0, boundary = 0;
  for (const swhandlerec& h : allTriangles())
    for (int e = 0; e < 3; ++e) {
      swhandlerec next;
      // The result is the index of the shared edge within next, or negative at the boundary. Edge
      // e runs from corner e to corner (e + 1) % 3, and since both triangles turn
      // counter-clockwise the neighbour holds the same edge with its ends exchanged.
      const int shared = swStepAcrossEdge(h, e, next);
      if (shared < 0) {
        ++boundary;
        EXPECT_TRUE(swIsEmptyHandle(next));
        EXPECT_EQ(next.kind, SW_KIND_MESH);
        continue;
      }
      ++interior;
      const Point3d* to[3] = {&next.p, &next.q, &next.r};
      const Point3d* of[3] = {&h.p, &h.q, &h.r};
      EXPECT_EQ(to[shared]->x, of[(e + 1) % 3]->x) << "edge " << e;
      EXPECT_EQ(to[shared]->y, of[(e + 1) % 3]->y) << "edge " << e;
      EXPECT_EQ(to[(shared + 1) % 3]->x, of[e]->x) << "edge " << e;
      EXPECT_EQ(to[(shared + 1) % 3]->y, of[e]->y) << "edge " << e;
    }
  // Inside the fan 8 steps, two each way across the element edge x = 1, two between the triangles.
  EXPECT_EQ(interior, 12);
  // Six triangles have 18 edge sides; less the 12 interior ones, 6 remain: three sides of the
  // quadrilateral and three of the triangles.
  EXPECT_EQ(boundary, 6);
}

TEST_F(SurfaceWalkerMeshTest, HandlesOfTheFanDifferBySubTriangleAndCarryTheirOwnMarks) {
  const std::vector<swhandlerec> all = allTriangles();
  const swhandlerec* fan = nullptr;
  const swhandlerec* triangle = nullptr;
  // Keeps the last handle seen of each sort. The pointers stay valid because the vector is const
  // and never grows.
  for (const swhandlerec& h : all) (static_cast<elementrec*>(h.entity)->numNodes == 4 ? fan : triangle) = &h;
  ASSERT_TRUE(fan && triangle);
  swhandlerec first = *fan, second = *fan;
  swSetMeshHandle(first, static_cast<elementrec*>(fan->entity), 1);
  swSetMeshHandle(second, static_cast<elementrec*>(fan->entity), 2);
  EXPECT_FALSE(swSameHandle(first, second));
  swhandlerec entered = *triangle;
  entered.index = 2;
  EXPECT_TRUE(swSameHandle(entered, *triangle)) << "a triangle's index only tells the edge it was entered by";

  // Both handles name the same element, so the mark has to be stored per sub-triangle for first to
  // stay unmarked.
  swSetEntityFlag(second);
  EXPECT_TRUE(swGetEntityFlag(second));
  EXPECT_FALSE(swGetEntityFlag(first));
  swhandlerec past = first;
  // Sub-triangles count from 0, so 3 is the last valid index; a handle past it is empty even
  // though its entity is still set.
  past.index = 4;
  EXPECT_TRUE(swIsEmptyHandle(past)) << "no fifth sub-triangle";
}

// A geographic system measures in its projection: here one that doubles both coordinates.
TEST_F(SurfaceWalkerMeshTest, TheProjectedAreaIsUnsignedAndInThePlanarSystem) {
  swhandlerec h;
  swInitHandle(h);
  swFirstTriangle(h);
  // Exchanging two corners turns the signed area negative, hence the fabs below for the expected
  // value.
  std::swap(h.p, h.q);  // clockwise
  const double area = std::fabs(swTriangleArea(h));
  EXPECT_GT(area, 0.0);
  EXPECT_DOUBLE_EQ(swProjectedTriangleArea(h), area);
  gmMapProjection doubling;
  doubling.isGeographic = [] { return true; };
  doubling.geographicToUTM = [](double latitude, double longitude, double& x, double& y, int& zone) {
    x = 2 * longitude, y = 2 * latitude, zone = 1;
  };
  gmSetMapProjection(doubling);
  // Doubling both coordinates multiplies the area by four, whichever triangle comes first: 0.25
  // becomes 1 for a sub-triangle, 0.5 becomes 2 for a triangle.
  EXPECT_DOUBLE_EQ(swProjectedTriangleArea(h), 4 * area);
}

}  // namespace
