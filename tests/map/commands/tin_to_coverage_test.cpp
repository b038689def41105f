// TINs to coverages: the boundary of one triangle as three arcs and a polygon, nodes within 1e-6 of a
// given coverage's reused, the Delaunay test refusing a swapped diagonal, and the Thiessen network of
// a square of four triangles clipped to its inner box.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/geom/Tolerance.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"
#include "map/commands/TinToCoverage.h"
#include "map/conmod/ConModFixture.h"
#include "platform/RecordingUserInterface.h"

namespace {

class TinToCoverageTest : public ConModTest {
 protected:
  void TearDown() override {
    feSetActiveCoverage(nullptr, false);
    tnDeleteAllTins();
    ConModTest::TearDown();
  }
  tinrec* Tin(const std::vector<Point3d>& corners, const std::vector<std::array<int, 3>>& triangles) {
    tinrec* tin = tnNewTin(false, nullptr, "hill");
    std::vector<vertexrec*> vertices;
    for (const Point3d& p : corners) {
      vertexrec* v = nullptr;
      vrAddVertex(tin->vertices, v, true);
      v->x = p.x, v->y = p.y, v->z = p.z;
      vertices.push_back(v);
    }
    for (const auto& [a, b, c] : triangles) {
      tintrianglerec* t = nullptr;
      trNewTriangle(tin->triangles, t);
      t->corner[0] = vertices[a], t->corner[1] = vertices[b], t->corner[2] = vertices[c];
      if (trSignedArea2(*t) < 0) trReverseTriangle(*t);
      trLinkTriangleToVertices(t);
    }
    return tin;
  }
  static int Count(const coveragerec* coverage, unsigned char type) {
    int n = 0;
    for (const fpointrec* p = coverage->nodes.head; p; p = p->next) n += p->type == type ? 1 : 0;
    return n;
  }
  static int Polygons(const coveragerec* coverage) {
    int n = 0;
    for (const fpolyrec* p = coverage->polygons.head; p; p = p->next) ++n;
    return n - 1;  // the universal polygon
  }
  RecordingUserInterface ui;
};

TEST_F(TinToCoverageTest, OneTriangleGivesThreeArcsAndOnePolygon) {
  tinrec* tin = Tin({{0, 0, 1}, {10, 0, 2}, {0, 10, 3}}, {{0, 1, 2}});
  tin->materialId = 4;
  EXPECT_TRUE(feTinBoundaryToCoverage(tin, nullptr));
  coveragerec* coverage = feGetActiveCoverage();
  ASSERT_NE(coverage, nullptr);
  EXPECT_EQ(coverage->GetName(), "hill TIN Boundary");
  EXPECT_EQ(coverage->arcs.count, 3);
  EXPECT_EQ(Count(coverage, 'n'), 3);
  EXPECT_EQ(Polygons(coverage), 1);
  EXPECT_EQ(coverage->arcs.head->props.beginLayer, 4);

  // A second TIN whose corner lies within 1e-6 of a node takes that node.
  tinrec* next = Tin({{0, 0, 0}, {-10, 0, 0}, {0, 10 + 1e-7, 0}}, {{0, 1, 2}});
  feTinBoundaryToCoverage(next, coverage);
  EXPECT_EQ(Count(coverage, 'n'), 4);
  EXPECT_EQ(coverage->arcs.count, 5);
}

TEST_F(TinToCoverageTest, ThiessenNeedsADelaunayTinAndStaysInItsBox) {
  // A square with its centre: four Delaunay triangles. Splitting a long rhombus across its long
  // diagonal instead is not Delaunay.
  const std::vector<Point3d> square{{0, 0, 5}, {10, 0, 5}, {10, 10, 5}, {0, 10, 5}, {5, 5, 9}};
  tinrec* bad = Tin({{0, 0, 0}, {10, 2, 0}, {20, 0, 0}, {10, -2, 0}}, {{0, 1, 2}, {0, 2, 3}});
  EXPECT_FALSE(feTinIsDelaunay(*bad));
  const int before = feCoverageList.count;
  feTinThiessenToCoverage(bad);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text.rfind("The TIN contains triangles that do not satisfy the delaunay criterion.", 0), 0u);
  EXPECT_EQ(feCoverageList.count, before);

  tinrec* good = Tin(square, {{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}});
  ASSERT_TRUE(feTinIsDelaunay(*good));
  feTinThiessenToCoverage(good);
  ASSERT_EQ(feCoverageList.count, before + 1);
  const coveragerec* coverage = feGetActiveCoverage();
  ASSERT_NE(coverage, nullptr) << "no coverage was active: the new one is";
  const double margin = 0.1 * std::hypot(10.0, 10.0);
  ASSERT_GT(coverage->arcs.count, 4);
  for (const fpointrec* p = coverage->nodes.head; p; p = p->next) {
    if (p->type != 'n') continue;
    EXPECT_EQ(p->z, 0.0);
    EXPECT_GE(p->x, -margin - gmTolerance);
    EXPECT_LE(p->x, 10 + margin + gmTolerance);
    EXPECT_GE(p->y, -margin - gmTolerance);
    EXPECT_LE(p->y, 10 + margin + gmTolerance);
  }
  // The four Thiessen cells of the corners and the centre's cell inside the box.
  EXPECT_EQ(Polygons(coverage), 5);
}

}  // namespace
