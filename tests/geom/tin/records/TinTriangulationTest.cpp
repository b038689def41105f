/*
 * Triangulates small and random vertex sets held in TIN records and checks the triangles, corner
 * links and numbering that result. Each test fills a TIN with addVertices, hands its vertex and
 * triangle lists to trTriangulateTinVertices and then inspects the lists. Selection flags and the
 * point location hint outlive a single call, so some tests set them beforehand, also in a second
 * TIN that must stay untouched. The last test reaches the same records by index through
 * ETinRecordAccess.
 */
#include <random>

#include "base/geom/TinDiagonalSwap.h"
#include "base/geom/TinSearch.h"
#include "base/geom/TinTriangles.h"
#include "geom/tin/TinLinks.h"
#include "geom/tin/TinRecordAccess.h"
#include "geom/tin/TinTriangulation.h"
#include "TinFixture.h"

namespace {

class TinTriangulationTest : public TinTest {
 protected:
  // Ids must run 1, 2, 3 from the head and the separately kept count must equal the chain's
  // length; an empty list passes only with a count of 0.
  static void expectNumberedInListOrder(const tinrec& tin) {
    int expected = 0;
    for (const tintrianglerec* t = tin.triangles.head; t; t = t->next) EXPECT_EQ(t->id, ++expected);
    EXPECT_EQ(expected, tin.triangles.count);
  }
  static bool anythingSelected(const tinrec& tin) {
    for (const tintrianglerec* t = tin.triangles.head; t; t = t->next) {
      if (t->flags & TRIANGLE_SELECTED) return true;
    }
    for (const vertexrec* v = tin.vertices.head; v; v = v->next) {
      if (v->flags & VERTEX_SELECTED) return true;
    }
    return false;
  }
};

TEST_F(TinTriangulationTest, DegenerateInputsLeaveNoTriangles) {
  struct Case {
    const char* name;
    std::initializer_list<Point3d> points;
  } cases[] = {
      {"nearly collinear", {{0, 0, 0}, {50, 1e-9, 0}, {100, 0, 0}}},
      {"collinear", {{0, 0, 0}, {50, 0, 0}, {100, 0, 0}}},
      {"two points", {{0, 0, 0}, {1, 1, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tinrec* tin = tnNewTin(false, nullptr, c.name);
    addVertices(*tin, c.points);
    trTriangulateTinVertices(tin->vertices, tin->triangles);
    EXPECT_EQ(tin->triangles.count, 0);
    EXPECT_EQ(tin->triangles.head, nullptr);
    // A link left behind here would lead from a vertex to a triangle that is no longer in the
    // list.
    for (const vertexrec* v = tin->vertices.head; v; v = v->next) EXPECT_EQ(v->triangleLinks, nullptr);
  }
}

TEST_F(TinTriangulationTest, ASliverOnTheHullGoesButTheRestStays) {
  tinrec* tin = tnNewTin(false, nullptr, "t");
  // A square whose bottom edge has a vertex barely above it: the sliver below it is removed, the
  // three triangles around that vertex stay.
  auto v = addVertices(*tin, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {50, 1e-9, 0}, {0, 0, 0}});
  trTriangulateTinVertices(tin->vertices, tin->triangles);
  // With the centre at (50, 1e-9), the left and right triangles have a doubled area of about 5000
  // and the top one about 10000, while the sliver has 1e-7. The bound of 1.0 below separates the
  // two kinds.
  EXPECT_EQ(tin->triangles.count, 3);
  // Vertices 0 and 5 share one position and either may be the one used, so the bottom edge is
  // looked up from both.
  EXPECT_EQ(trTriangleWithEdge(v[0], v[1]) || trTriangleWithEdge(v[5], v[1]), false);
  // Of the two coincident vertices one is in no triangle.
  EXPECT_NE(v[0]->triangleLinks == nullptr, v[5]->triangleLinks == nullptr);
  for (const tintrianglerec* t = tin->triangles.head; t; t = t->next) EXPECT_GT(trSignedArea2(*t), 1.0);
  expectLinksExact(*tin);
  expectNumberedInListOrder(*tin);
}

TEST_F(TinTriangulationTest, FinishDeletesOnlyTheSelectedTrianglesOfItsOwnList) {
  tinrec* other = tnNewTin(false, nullptr, "other");
  auto w = addVertices(*other, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  tintrianglerec* foreign = addTriangle(other->triangles, w[0], w[1], w[2]);
  trSetTriangleSelected(*foreign, true);

  tinrec* tin = tnNewTin(false, nullptr, "t");
  addVertices(*tin, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  trTriangulateTinVertices(tin->vertices, tin->triangles);
  EXPECT_EQ(tin->triangles.count, 2);
  // The foreign triangle is selected too, so a clean-up that went by the flag alone, without
  // regard to the list, would have taken it.
  EXPECT_EQ(other->triangles.head, foreign);
  EXPECT_TRUE(foreign->flags & TRIANGLE_SELECTED);

  // Triangulating again (without emptying) adds a second set of triangles.
  trSetTriangleSelected(*tin->triangles.head, true);  // selected triangles of its own list go
  trTriangulateTinVertices(tin->vertices, tin->triangles);
  // Two triangles were there, two are added and the one selected goes: 2 + 2 - 1 = 3.
  EXPECT_EQ(tin->triangles.count, 3);
  expectLinksExact(*tin);
}

TEST_F(TinTriangulationTest, RetriangulatingReplacesTheTrianglesAndClearsTheSelections) {
  tinrec* other = tnNewTin(false, nullptr, "other");
  auto w = addVertices(*other, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  tintrianglerec* foreign = addTriangle(other->triangles, w[0], w[1], w[2]);
  trSetTriangleSelected(*foreign, true);

  tinrec* tin = tnNewTin(false, nullptr, "t");
  std::mt19937 random(7);
  std::uniform_real_distribution<double> u(0, 1000);
  for (int i = 0; i < 200; ++i) addVertices(*tin, {{u(random), u(random), u(random)}});
  trTriangulateTinVertices(tin->vertices, tin->triangles);
  // Selection, hint and rebuild flags are all put into the state opposite to the one expected
  // afterwards, so that the checks can't pass by default.
  trSetTriangleSelected(*tin->triangles.head, true);
  vrSetVertexSelected(*tin->vertices.head, true);
  tnSetPointLocationHint(tin->triangles.head);
  tin->rebuildFlags = 0;

  EXPECT_FALSE(trRetriangulateTin(tin));
  EXPECT_FALSE(trRetriangulateTin(nullptr));
  // A full triangulation of 200 points has 398 triangles less one for each hull vertex, so the
  // loose bound leaves room for the hull and for slivers removed from it.
  EXPECT_GT(tin->triangles.count, 300);
  expectNumberedInListOrder(*tin);
  expectLinksExact(*tin);
  EXPECT_FALSE(anythingSelected(*tin));
  // The hint pointed at a triangle that has since been replaced; kept, it would dangle.
  EXPECT_EQ(tnGetPointLocationHint(), nullptr);
  EXPECT_EQ(tin->rebuildFlags, TIN_REBUILD_ALL);
  EXPECT_EQ(other->triangles.head, foreign);
  EXPECT_EQ(other->triangles.count, 1);
}

TEST_F(TinTriangulationTest, TheTinHelpersWorkOnTheRecords) {
  tinrec* tin = tnNewTin(false, nullptr, "t");
  addVertices(*tin, {{0, 0, 0}, {10, 0, 1}, {10, 10, 2}, {0, 10, 3}, {5, 4, 4}});
  trTriangulateTinVertices(tin->vertices, tin->triangles);
  ETinRecordAccess access(*tin);
  EXPECT_EQ(access.triangleCount(), tin->triangles.count);
  EXPECT_EQ(access.vertexCount(), 5);

  bool notFound = false;
  const int found = trFindTriangle(access, 1, 1, notFound);
  ASSERT_FALSE(notFound);
  EXPECT_TRUE(trContainsPoint(access, found, 1, 1));
  // The corner (10, 10) is nearest to (9, 9), and its z of 2 is unique among the five vertices, so
  // z identifies it.
  EXPECT_EQ(access.vertex(tnFindNearestVertex(access, 9, 9))->z, 2);

  // A swap through the helpers keeps the corner links exact.
  int t1 = 0, t2 = access.adjacentTriangle(0, 0);
  // A negative index means a hull edge. The search ends because triangle 0 shares at least one
  // edge with another triangle of this TIN.
  for (int e = 1; t2 < 0; ++e) t2 = access.adjacentTriangle(0, e);
  bool notSwapped = true;
  trSwapDiagonal(access, t1, t2, notSwapped);
  // Whether the swap took place isn't examined; the links have to match the corners in either
  // case.
  expectLinksExact(*tin);
}

}  // namespace
