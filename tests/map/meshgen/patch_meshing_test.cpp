// Patch meshing of map polygons: which polygons can be patches, the triangular and rectangular
// patches and their failures, a table of patch polygons whose meshes must be valid, and the spline
// redistribution of an arc.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/edit/MeshEditSupport.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/features/ArcPolygonMeasures.h"
#include "map/features/CoverageList.h"
#include "map/features/PatchMeshing.h"
#include "map/features/PointLists.h"
#include "map/features/TopologyLinks.h"
#include "map/meshgen/ArcSpline.h"
#include "map/meshgen/FeaturePatches.h"
#include "map/meshgen/MapToMesh.h"
#include "map/meshgen/MeshingCases.h"
#include "map/meshgen/OldMeshInsertion.h"
#include "map/meshgen/RectPatchElements.h"
#include "map/topology/PolygonBuilding.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Every test starts from an empty 2D mesh and the coverage of its own builder. The mesh, the
// active coverage, the merge tolerance and the refine point source are reached through free
// functions and outlive a single test, so SetUp puts them into a known state before a polygon is
// built.
class PatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    feResetCoverageList(nullptr, false);
    feResetPolygonBuildState();
    feSetActiveCoverage(b.coverage, false);
    me2DMesh().Reset();
    // With a source that gives an empty list for every coverage, no refine points enter the
    // expected element counts and areas.
    meiSetRefinePointSource([](const coveragerec*) { return std::vector<MeshRefinePoint>{}; });
    noSetMergeTolerance(0, 0, 10, 10);
  }
  void TearDown() override {
    me2DMesh().Reset();
    // The active coverage belongs to b, which is destroyed with the fixture after this call, so
    // the active pointer is cleared while the coverage still exists.
    feSetActiveCoverage(nullptr, false);
  }
  // The polygon of the ring with every edge split into the given number of segments.
  fpolyrec* Polygon(const Ring& ring, const std::vector<int>& segments) {
    // Edge i runs from ring node i to node i + 1 and takes segments[i], so both lists need the
    // same length. Tests rely on this order when they speak of the first side or set options by
    // ring position.
    std::vector<fpointrec*> nodes;
    for (const auto& [x, y] : ring) nodes.push_back(b.Node(x, y));
    std::vector<farcrec*> arcs;
    for (size_t i = 0; i < nodes.size(); ++i) {
      // The modulo closes the ring: the last edge runs back to node 0.
      fpointrec *a = nodes[i], *c = nodes[(i + 1) % nodes.size()];
      farcrec* arc = b.Arc(a, c);
      fvertexlink* last = nullptr;
      // An edge of n segments gets n - 1 vertices. From x = 0 to 10 with 4 segments they lie at
      // 2.5, 5 and 7.5; with 1 segment the loop does not run and the arc keeps no vertices.
      for (int k = 1; k < segments[i]; ++k) {
        const double t = static_cast<double>(k) / segments[i];
        // The new link points back to the previous one, and the line below hooks it in forwards:
        // behind the last link, or as the head of the arc's list when it is the first.
        auto* link = new fvertexlink{b.Point('v', a->x + t * (c->x - a->x), a->y + t * (c->y - a->y)), nullptr, last};
        (last ? last->next : arc->vertices) = link;
        last = link;
      }
      arcs.push_back(arc);
    }
    return b.Polygon(CoverageBuilder::Along(arcs));
  }
  // Sets the options of the ring's nodes (in ring order) for the polygon.
  static void SetOptions(fpolyrec* polygon, const std::vector<int>& options) {
    // The option is first written into the node, which has one slot however many polygons meet
    // there. The closing call with true then stores the nodes' present options for this polygon.
    // Without it, the next count of sides would not see them. The list needs an entry for each arc
    // of the outside ring.
    int i = 0;
    for (farcsiderec* side = polygon->outside; side; side = side->next, ++i) side->arc->startNode->info->patchOption = options[i];
    meiPolygonNodeOptions(polygon, true);
  }
  // No message gives an empty string, so a case that should stay silent can be compared in the
  // same way as one with a fault.
  std::string LastMessage() const { return ui.messages.empty() ? "" : ui.messages.back().text; }

  RecordingUserInterface ui;
  CoverageBuilder b;
};

const Ring kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// Equilateral with side 10: the apex height is 10 * sqrt(3) / 2 = 8.66.
const Ring kTriangle{{0, 0}, {10, 0}, {5, 8.660254037844386}};

TEST_F(PatchTest, SideCountsAndChecks) {
  struct Case {
    const char* what;
    Ring ring;
    // Options follow the ring's nodes. A 1 joins the two arcs at the node into one side and a 2
    // adds a side of no length there. So five arcs with one 1 count as 4 sides, three arcs with
    // one 2 also as 4, and three arcs with one 1 as only 2.
    std::vector<int> segments, options;
    int sides;
    const char* fault;  // null: the polygon passes
  } cases[] = {
      {"five arcs, one Merge node", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, {1, 1, 1, 1, 1}, {0, 1, 0, 0, 0}, 4, nullptr},
      {"three arcs, one Degenerate Edge node", kTriangle, {2, 2, 2}, {2, 0, 0}, 4, nullptr},
      {"triangle of 4, 4 and 5 segments", kTriangle, {4, 4, 5}, {0, 0, 0}, 3,
       "Sides require equal number of segments for triangular patches."},
      {"triangle of 3 segments a side", kTriangle, {3, 3, 3}, {0, 0, 0}, 3, nullptr},
      {"two sides", {{0, 0}, {10, 0}, {5, 5}}, {1, 1, 1}, {0, 1, 0}, 2, "Patches require 3 or 4 arcs."},
      {"pentagon", {{0, 0}, {10, 0}, {15, 5}, {10, 10}, {0, 10}}, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, 5,
       "Patches require 3 or 4 arcs."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Messages pile up in the recorder, so they are cleared for each case; otherwise the fault of
    // an earlier case could pass for this one's.
    ui.messages.clear();
    fpolyrec* polygon = Polygon(c.ring, c.segments);
    SetOptions(polygon, c.options);
    // The count is checked apart from the verdict, because a right number of sides is not enough:
    // the triangle of 4, 4 and 5 segments counts 3 sides and is still refused.
    EXPECT_EQ(meiCountPatchSides(polygon), c.sides);
    EXPECT_EQ(meiCheckPatch(polygon, true), c.fault == nullptr);
    EXPECT_EQ(meiCanUsePatch(polygon, false), c.fault == nullptr);
    EXPECT_EQ(LastMessage(), c.fault ? c.fault : "");
  }
  ui.messages.clear();
  // The outer ring has four arcs, so the number of sides cannot be the reason for the refusal;
  // only the triangle inside it can.
  std::vector<farcrec*> outer = b.Ring({{20, 0}, {30, 0}, {30, 10}, {20, 10}});
  fpolyrec* holed = b.Polygon(CoverageBuilder::Along(outer), {CoverageBuilder::Along(b.Ring({{24, 4}, {26, 4}, {25, 6}}))});
  EXPECT_FALSE(meiCheckPatch(holed, true));
  EXPECT_EQ(LastMessage(), "Patches may not have interior polygons.");
}

TEST_F(PatchTest, MarkedPatchesAreCheckedUntilTheFirstFailure) {
  fpolyrec* square = Polygon(kSquare, {2, 2, 2, 2});
  fpolyrec* pentagon = Polygon({{20, 0}, {30, 0}, {35, 5}, {30, 10}, {20, 10}}, {1, 1, 1, 1, 1});
  fpolyrec* triangle = Polygon({{40, 0}, {50, 0}, {45, 8.660254037844386}}, {4, 4, 5});
  // The selected field is the mark. The pentagon and the unequal triangle already exist at this
  // point but are unmarked, so the first check must pass without a message.
  square->selected = 1;
  EXPECT_TRUE(meiCheckMarkedPatches()) << "unmarked polygons that cannot be patches are not looked at";
  EXPECT_TRUE(ui.messages.empty());
  pentagon->selected = triangle->selected = 1;
  EXPECT_FALSE(meiCheckMarkedPatches());
  ASSERT_EQ(ui.messages.size(), 1u) << "the check stops at the first polygon that fails";
  EXPECT_EQ(ui.messages.back().icon, MessageIcon::Error);
  // Either message is accepted, so the test does not depend on which of the two faulty polygons is
  // visited first.
  EXPECT_TRUE(LastMessage() == "Patches require 3 or 4 arcs." ||
              LastMessage() == "Sides require equal number of segments for triangular patches.");
}

TEST_F(PatchTest, ANodeSharedByTwoPolygonsKeepsAnOptionForEach) {
  fpointrec *a = b.Node(0, 0), *c = b.Node(10, 0), *d = b.Node(10, 10), *e = b.Node(0, 10), *f = b.Node(20, 0),
            *g = b.Node(20, 10);
  // The shared arc runs from c to d, the way the left polygon walks it. The right polygon walks it
  // from d to c, hence the true beside it in its list.
  farcrec* shared = b.Arc(c, d);
  fpolyrec* left = b.Polygon(CoverageBuilder::Along({b.Arc(a, c), shared, b.Arc(d, e), b.Arc(e, a)}));
  fpolyrec* right = b.Polygon({{b.Arc(c, f), false}, {b.Arc(f, g), false}, {b.Arc(g, d), false}, {shared, true}});
  // The order matters: the right polygon's options are stored while c still has its default, and
  // only then is c set to merge and stored for the left one. Storing the right one last would give
  // it the merge as well.
  meiPolygonNodeOptions(right, true);
  c->info->patchOption = PATCH_MERGE;
  meiPolygonNodeOptions(left, true);
  // Four arcs less the merge at c make 3 sides on the left, while the right polygon still counts
  // 4.
  EXPECT_EQ(meiCountPatchSides(left), 3);
  EXPECT_EQ(meiCountPatchSides(right), 4);
  // Counting the right polygon's sides has brought its own option back into the node's single
  // slot, over the merge that was written there for the left one.
  EXPECT_EQ(c->info->patchOption, PATCH_SPLIT);
}

// Told by the number of nodes; the callers take the remaining elements to be quadrilaterals.
int triangleCount(const meshrec& mesh) {
  int n = 0;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) n += e->numNodes == 3 ? 1 : 0;
  return n;
}

TEST_F(PatchTest, TriangularPatchesOfOneToSixSegments) {
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    meshrec mesh(3);
    fpolyrec* polygon = Polygon(kTriangle, {n, n, n});
    ASSERT_TRUE(meiPatchPolygon(polygon, mesh));
    // Rows of 1, 3, 5 and so on triangles add up to n * n, and rows of 1 to n + 1 nodes to (n +
    // 1)(n + 2) / 2. For n = 3 that is 9 triangles on 10 nodes.
    EXPECT_EQ(mesh.elements.count, n * n);
    EXPECT_EQ(triangleCount(mesh), n * n);
    EXPECT_EQ(mesh.nodes.numNodes, (n + 1) * (n + 2) / 2);
    for (const elementrec* e = mesh.elements.head; e; e = e->next) EXPECT_FALSE(elIsIllFormed(e));
  }
}

TEST_F(PatchTest, RectangularPatchesRegularAndTransition) {
  struct Case {
    const char* what;
    std::vector<int> segments;  // sides 0 .. 3 of the square, bottom first
    // Equal opposite sides give a plain grid, so 3 by 5 segments make exactly 15 quadrilaterals.
    // For the transition only the presence of both kinds is required, not how many there are of
    // each.
    int quads, triangles;       // -1: some
  } cases[] = {
      {"3 by 5", {3, 5, 3, 5}, 15, 0},
      {"2 below, 4 above", {2, 3, 4, 3}, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    meshrec mesh(3);
    ASSERT_TRUE(meiPatchPolygon(Polygon(kSquare, c.segments), mesh));
    const int triangles = triangleCount(mesh), quads = mesh.elements.count - triangles;
    if (c.quads >= 0) {
      EXPECT_EQ(quads, c.quads);
      EXPECT_EQ(triangles, c.triangles);
    } else {
      EXPECT_GT(quads, 0);
      EXPECT_GT(triangles, 0);
    }
    double area = 0;
    for (const elementrec* e = mesh.elements.head; e; e = e->next) area += elComputeArea2D(e);
    // Whatever the mix of elements, their areas must add up to the 10 by 10 square.
    EXPECT_NEAR(area, 100.0, 1e-9);
  }
}


// The number of points includes both ends, so 3 points from 0 to 10 lie at 0, 5 and 10. It must be
// at least 2, as the step divides by points - 1.
std::vector<Point3d> line(Point3d a, Point3d c, int points) {
  std::vector<Point3d> out;
  for (int k = 0; k < points; ++k) {
    const double t = static_cast<double>(k) / (points - 1);
    out.push_back({a.x + t * (c.x - a.x), a.y + t * (c.y - a.y), 0});
  }
  return out;
}

TEST_F(PatchTest, CornersAtOnePlaceMergeIntoOneNode) {
  // Side 0 has two points at the apex: its corners become one node and the cells there triangles.
  const Point3d apex{0, 0, 0}, left{-5, 10, 0}, right{5, 10, 0};
  // Opposite sides run the same way: sides 0 and 2 go across, side 3 joins their starts and side 1
  // their ends. Sides that meet must have the same corner point. Here sides 1 and 3 both start at
  // the apex because side 0 has no length.
  PatchSides sides{std::vector<Point3d>{apex, apex}, line(apex, right, 3), line(left, right, 2), line(apex, left, 3)};
  meshrec mesh(3);
  ASSERT_TRUE(paBuildRectPatchElements(sides, &mesh.nodes, &mesh.elements, PATCH_MODE_LINEAR));
  // A grid of 2 by 3 points has 6 places; the two at the apex become one node, which leaves 5. Of
  // the two cells, the one at the apex is a triangle and the other stays a quadrilateral.
  EXPECT_EQ(mesh.nodes.numNodes, 5);
  EXPECT_EQ(triangleCount(mesh), 1);
  EXPECT_EQ(mesh.elements.count, 2);
}

// Opposite sides graded alike: every interior node lies where the grading lines of both directions
// cross, so the rows and columns keep the sides' spacing.
TEST_F(PatchTest, InteriorNodesFollowTheGradingOfTheSides) {
  const std::vector<double> xs{0, 2, 5, 10}, ys{0, 1, 3, 6, 10};
  // Makes a side parallel to an axis: the values run along x or y, and the other coordinate stays
  // fixed.
  const auto along = [](const std::vector<double>& values, bool inX, double other) {
    std::vector<Point3d> out;
    for (double v : values) out.push_back(inX ? Point3d{v, other, 0} : Point3d{other, v, 0});
    return out;
  };
  PatchSides sides{along(ys, false, 0), along(xs, true, 10), along(ys, false, 10), along(xs, true, 0)};
  meshrec mesh(3);
  ASSERT_TRUE(paBuildRectPatchElements(sides, &mesh.nodes, &mesh.elements, PATCH_MODE_MESSAGES | PATCH_MODE_LINEAR));
  // Four x values and five y values make 3 * 4 = 12 cells and 4 * 5 = 20 nodes.
  EXPECT_EQ(mesh.elements.count, 12);
  EXPECT_EQ(triangleCount(mesh), 0);
  std::set<std::pair<double, double>> expected, found;
  for (double x : xs)
    for (double y : ys) expected.insert({x, y});
  // Computed coordinates are rounded to nine decimals, since the sets compare exactly and a
  // last-digit difference would count as another place.
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    found.insert({std::round(n->x * 1e9) / 1e9, std::round(n->y * 1e9) / 1e9});
  EXPECT_EQ(found, expected);
  // The set holds a place only once, so two nodes at one place would go unnoticed there; the node
  // count catches them.
  EXPECT_EQ(mesh.nodes.numNodes, 20);
}

TEST_F(PatchTest, SplitCellsTakeTheShorterDiagonal) {
  // A grid sheared by one cell width per row: in every cell one diagonal is 1 long, the other 2.24.
  const Point3d A{0, 0, 0}, B{2, 2, 0}, D{2, 0, 0}, E{4, 2, 0};
  // One step along side 0 is (1, 1) and one along side 3 is (1, 0). The first cell therefore has
  // the corners (0, 0), (1, 0), (2, 1) and (1, 1), with the short diagonal from (1, 0) to (1, 1).
  PatchSides sides{line(A, B, 3), line(B, E, 3), line(D, E, 3), line(A, D, 3)};
  meshrec mesh(3);
  ASSERT_TRUE(paBuildRectPatchElements(sides, &mesh.nodes, &mesh.elements, PATCH_MODE_LINEAR | PATCH_MODE_TRIANGLES));
  // Three points a side give 2 by 2 cells, and each is split into two triangles.
  EXPECT_EQ(triangleCount(mesh), 8);
  EXPECT_EQ(mesh.elements.count, 8);
  for (const elementrec* e = mesh.elements.head; e; e = e->next) {
    double longest = 0;
    for (int k = 0; k < 3; ++k)
      longest = std::max(longest, std::hypot(e->nodes[k]->x - e->nodes[(k + 1) % 3]->x, e->nodes[k]->y - e->nodes[(k + 1) % 3]->y));
    // A split on the long diagonal would make it an edge.
    EXPECT_LT(longest, 1.5);
  }
}

TEST_F(PatchTest, AFoldingPatchLeavesNothing) {
  // Side 1 (B to E) dents deep into the patch, past side 3.
  const Point3d A{0, 0, 0}, B{0, 10, 0}, D{10, 0, 0}, E{10, 10, 0};
  // The dent reaches y = -8 while side 3 lies at y = 0, so the grid lines between the two sides
  // turn over.
  std::vector<Point3d> dented{B, {2, -8, 0}, {5, -8, 0}, {8, -8, 0}, E};
  PatchSides sides{line(A, B, 5), dented, line(D, E, 5), line(A, D, 5)};
  meshrec mesh(3);
  EXPECT_FALSE(paBuildRectPatchElements(sides, &mesh.nodes, &mesh.elements, PATCH_MODE_MESSAGES | PATCH_MODE_LINEAR));
  EXPECT_EQ(LastMessage(), "Error: Overlapping elements!");
  // A refused patch must leave both lists as they were, here empty, and not keep the boundary
  // nodes or a part of the elements.
  EXPECT_EQ(mesh.nodes.numNodes, 0);
  EXPECT_EQ(mesh.elements.count, 0);
}

TEST_F(PatchTest, RefusedPatchPolygons) {
  struct Case {
    const char* what;
    Ring ring;
    std::vector<int> options;
    std::string warning;
  } cases[] = {
      {"straight corner", {{0, 0}, {5, 0}, {10, 0}, {5, 10}}, {0, 0, 0, 0},
       "All patch corners must be convex. Cannot create patch from polygon number"},
      {"two Degenerate Edge nodes on two arcs", {{0, 0}, {10, 0}}, {2, 2}, "Boundary Curves don't close. Cannot create patch from polygon number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.messages.clear();
    fpolyrec* polygon;
    // A ring of two nodes stands for a lens built by hand, with one arc bowed to y = -3 and the
    // other to y = 3. Polygon makes straight edges only, which would lay both arcs on the same
    // line.
    if (c.ring.size() == 2) {
      fpointrec *a = b.Node(0, 0), *e = b.Node(10, 0);
      polygon = b.Polygon(CoverageBuilder::Along({b.Arc(a, e, {{5, -3}}), b.Arc(e, a, {{5, 3}})}));
    } else {
      polygon = Polygon(c.ring, std::vector<int>(c.ring.size(), 1));
    }
    SetOptions(polygon, c.options);
    // Both polygons do count four sides, so the refusal comes from their shape: a corner of 180
    // degrees at (5, 0), or two sides of no length between two arcs.
    ASSERT_EQ(meiCountPatchSides(polygon), 4);
    meshrec mesh(3);
    EXPECT_FALSE(meiPatchPolygon(polygon, mesh));
    // The message ends with the number of the refused polygon, so the expected text is put
    // together here and not in the table.
    EXPECT_EQ(LastMessage(), c.warning + " " + std::to_string(polygon->id));
    EXPECT_EQ(mesh.elements.count, 0);
  }
}

// Per-element radius ratios (quadrilaterals split on their first diagonal).
std::vector<std::array<Point3d, 3>> splitElements(const meshrec& mesh) {
  std::vector<std::array<Point3d, 3>> triangles;
  const auto at = [](const noderec* n) { return Point3d{n->x, n->y, 0}; };
  for (const elementrec* e = mesh.elements.head; e; e = e->next) {
    triangles.push_back({at(e->nodes[0]), at(e->nodes[1]), at(e->nodes[2])});
    // A quadrilateral 0-1-2-3 gives the triangles 0-1-2 and 0-2-3, so the list can be longer than
    // the number of elements.
    if (e->numNodes == 4) triangles.push_back({at(e->nodes[0]), at(e->nodes[2]), at(e->nodes[3])});
  }
  return triangles;
}

TEST_F(PatchTest, ValidMeshesOfATableOfPatchPolygons) {
  struct Case {
    const char* what;
    Ring ring;
    std::vector<int> segments;
    double bulge;  // the first side bows outward by this much
  } cases[] = {
      {"square", kSquare, {4, 4, 4, 4}, 0},
      {"trapezium", {{0, 0}, {12, 0}, {9, 6}, {3, 6}}, {6, 3, 6, 3}, 0},
      {"curved-side quadrilateral", kSquare, {8, 4, 8, 4}, 1.5},
      {"equilateral triangle", kTriangle, {5, 5, 5}, 0},
      {"transition 3/5", kSquare, {2, 4, 4, 4}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new coverage, so polygons of earlier cases are not meshed again. SetUp
    // activated the coverage freed here, so the new one has to be made active before the polygon
    // is built.
    CoverageBuilder::Free(b.coverage);
    feNewFeatureCoverage(&b.coverage, nullptr, false, nullptr);
    feSetActiveCoverage(b.coverage, false);
    me2DMesh().Reset();
    fpolyrec* polygon = Polygon(c.ring, c.segments);
    // Bows the bottom side downwards along a sine: with a bulge of 1.5 the vertex at x = 5 moves
    // to y = -1.5, while the corners stay put. It has to come before the area is taken and the
    // mesh is made, as both must see the curved side.
    for (fvertexlink* v = polygon->outside->arc->vertices; v; v = v->next)
      v->vertex->y -= c.bulge * std::sin(M_PI * v->vertex->x / 10);
    polygon->props.meshType = MESH_PATCH;
    polygon->props.materialId = 1;
    polygon->selected = 1;
    // The absolute value makes the comparison independent of the sign the area comes with.
    const double area = std::fabs(feGetPolygonNetArea(polygon));
    ASSERT_TRUE(meiMapPolygonsToMesh(false, true, true, false, me2DMesh()));
    const meshrec& mesh = me2DMesh();
    ASSERT_GT(mesh.elements.count, 0);
    double sum = 0;
    std::set<std::pair<long long, long long>> places;
    for (const elementrec* e = mesh.elements.head; e; e = e->next) {
      EXPECT_FALSE(elIsIllFormed(e)) << "element " << e->id;
      EXPECT_FALSE(elOverlapsNeighbors(e)) << "element " << e->id;
      sum += elComputeArea2D(e);
    }
    EXPECT_NEAR(sum, area, 1e-9 * area);
    // Each piece of the boundary, from one arc point to the next, must be an edge of some element.
    // The points are the start node, the vertices and the end node, so a side of 4 segments gives
    // 4 pairs.
    for (const farcsiderec* side = polygon->outside; side; side = side->next) {
      std::vector<const fpointrec*> points{side->arc->startNode};
      for (const fvertexlink* v = side->arc->vertices; v; v = v->next) points.push_back(v->vertex);
      points.push_back(side->arc->endNode);
      for (size_t i = 0; i + 1 < points.size(); ++i) {
        noderec *p = nullptr, *q = nullptr;
        noFindClosestNode(&mesh.nodes, points[i]->x, points[i]->y, 0, &p);
        noFindClosestNode(&mesh.nodes, points[i + 1]->x, points[i + 1]->y, 0, &q);
        ASSERT_TRUE(p && q);
        // The two nodes are tried in both orders, so it does not matter which way round an element
        // holds the edge.
        EXPECT_TRUE(elNodesShareEdge(p, q) || elNodesShareEdge(q, p)) << points[i]->x << " " << points[i]->y;
      }
    }
    // The radius ratios are only printed, for comparing cases by eye; no limit is set on them, and
    // a low value does not fail the test.
    double worst = 1.0, mean = 0.0;
    const auto triangles = splitElements(mesh);
    for (const auto& t : triangles) {
      const double r = triangleQuality({t}).meanRadiusRatio;
      worst = std::min(worst, r);
      mean += r / triangles.size();
    }
    std::printf("%-28s elements %4d  worst radius ratio %.4f  mean radius ratio %.4f\n", c.what, mesh.elements.count,
                worst, mean);
  }
}

// Adds to the patch fixture a way to measure an arc's segments in plan. An arc with n vertices
// gives n + 1 lengths, in order from its start node.
class SplineTest : public PatchTest {
 protected:
  std::vector<double> Lengths(const farcrec* arc) {
    std::vector<const fpointrec*> p{arc->startNode};
    for (const fvertexlink* v = arc->vertices; v; v = v->next) p.push_back(v->vertex);
    p.push_back(arc->endNode);
    std::vector<double> out;
    for (size_t i = 0; i + 1 < p.size(); ++i) out.push_back(std::hypot(p[i + 1]->x - p[i]->x, p[i + 1]->y - p[i]->y));
    return out;
  }
};

TEST_F(SplineTest, EqualAndBiasedSpacing) {
  struct Case {
    int segments;
    // The bias is the length of the last segment over that of the first, with a constant factor
    // between neighbours. For 3 segments and a bias of 0.5 the factor is sqrt(0.5) = 0.707, so the
    // arc of length 8 is divided into about 3.62, 2.56 and 1.81.
    double bias;
    std::vector<double> ratios;  // of each segment to the first
  } cases[] = {
      {4, 1.0, {1, 1, 1, 1}},
      {3, 0.5, {1, 0.70710678, 0.5}},
      {3, 2.0, {1, 1.41421356, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bias);
    // The arc starts with five unevenly placed vertices, the last segment being 3 long. Each case
    // needs fewer, so the old places must not show in the result.
    farcrec* arc = b.Arc(b.Node(0, 0), b.Node(8, 0), {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    ASSERT_TRUE(meiRedistributeArcBySpline(b.coverage, arc, c.segments, c.bias, {{0, 0, 0}, {8, 0, 0}}));
    const std::vector<double> lengths = Lengths(arc);
    ASSERT_EQ(lengths.size(), c.ratios.size());
    double total = 0;
    for (size_t i = 0; i < lengths.size(); ++i) {
      EXPECT_NEAR(lengths[i] / lengths[0], c.ratios[i], 1e-6);
      total += lengths[i];
    }
    EXPECT_NEAR(total, 8.0, 1e-9);
    for (const fvertexlink* v = arc->vertices; v; v = v->next) EXPECT_EQ(v->vertex->y, 0.0);
  }
  // The opposite case: an arc without vertices has to gain three.
  farcrec* grown = b.Arc(b.Node(0, 5), b.Node(8, 5));
  ASSERT_TRUE(meiRedistributeArcBySpline(b.coverage, grown, 4, 1.0, {{0, 5, 0}, {8, 5, 0}}));
  std::vector<double> xs;
  for (const fvertexlink* v = grown->vertices; v; v = v->next) xs.push_back(v->vertex->x);
  EXPECT_EQ(xs, (std::vector<double>{2, 4, 6}));
}

// Saved points in a straight line in plan with a peak in z: the new vertices are spaced in plan and
// take their z from the curve through the saved points, not from the chords between them. Surplus
// vertices leave the coverage and missing ones join it.
TEST_F(SplineTest, VerticesFollowTheCurveInZAndLeaveOrJoinTheCoverage) {
  const std::vector<Point3d> saved{{0, 0, 0}, {4, 0, 4}, {8, 0, 0}};
  farcrec* arc = b.Arc(b.Node(0, 0), b.Node(8, 0), {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
  // Vertices are counted among the coverage's nodes, so this number includes the arc's five.
  const int before = b.coverage->nodes.count;
  ASSERT_TRUE(meiRedistributeArcBySpline(b.coverage, arc, 4, 1.0, saved));
  std::vector<Point3d> vertices;
  for (const fvertexlink* v = arc->vertices; v; v = v->next) vertices.push_back({v->vertex->x, v->vertex->y, v->vertex->z});
  ASSERT_EQ(vertices.size(), 3u);
  // The chord from (0, 0) to (4, 4) would give z = 2 at x = 2; the curve gives 3 there, at t =
  // 0.5.
  const double x[] = {2, 4, 6}, z[] = {3, 4, 3};  // z(t) = 8t - 4t^2 on the first saved segment
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_NEAR(vertices[k].x, x[k], 1e-9) << k;
    EXPECT_NEAR(vertices[k].z, z[k], 1e-9) << k;
  }
  EXPECT_EQ(b.coverage->nodes.count, before - 2);
  // Each call starts from the arc the previous one left. The vertices go from 5 to 3, then to 7
  // and to 0, which is 2 fewer, 2 more and 5 fewer than at the beginning.
  ASSERT_TRUE(meiRedistributeArcBySpline(b.coverage, arc, 8, 1.0, saved));
  EXPECT_EQ(b.coverage->nodes.count, before + 2);
  ASSERT_TRUE(meiRedistributeArcBySpline(b.coverage, arc, 1, 1.0, saved));
  EXPECT_EQ(arc->vertices, nullptr) << "one segment is the straight line between the nodes";
  EXPECT_EQ(b.coverage->nodes.count, before - 5);
}

// A vertex the redistribution deletes must not stay in the coverage's vertex-to-arc index, where a
// vertex made later at the same address would be taken for the arc's.
TEST_F(SplineTest, DeletedVerticesLeaveTheVertexArcIndex) {
  farcrec* arc = b.Arc(b.Node(0, 0), b.Node(8, 0), {{2, 0}, {4, 0}, {6, 0}});
  std::vector<const fpointrec*> old;
  for (const fvertexlink* v = arc->vertices; v; v = v->next) old.push_back(v->vertex);
  // The index is built while all three vertices are on the arc, so the redistribution has entries
  // to take out.
  feBuildVertexArcIndex(b.coverage);
  ASSERT_TRUE(meiRedistributeArcBySpline(b.coverage, arc, 2, 1.0, {{0, 0, 0}, {8, 0, 0}}));
  ASSERT_NE(arc->vertices, nullptr);
  EXPECT_EQ(feLookUpVertexArc(b.coverage, arc->vertices->vertex), arc) << "the reused vertex keeps its entry";
  // Two segments need one vertex, so the first is reused and the other two go. Their old addresses
  // serve only as keys for the look-up and are not followed.
  for (size_t k = 1; k < old.size(); ++k) EXPECT_EQ(feLookUpVertexArc(b.coverage, old[k]), nullptr) << k;
  feDropVertexArcIndex(b.coverage);
}

TEST_F(SplineTest, CoincidingSavedPointsAreStepsOfNoLength) {
  farcrec* arc = b.Arc(b.Node(0, 0), b.Node(6, 0));
  // The repeated point at x = 3 makes a step of length zero in the saved curve. Dividing by it
  // would give lengths that are not finite.
  ASSERT_TRUE(meiRedistributeArcBySpline(b.coverage, arc, 3, 1.0, {{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {6, 0, 0}}));
  for (double length : Lengths(arc)) EXPECT_TRUE(std::isfinite(length) && length > 0.0);
  // When all saved points coincide, the curve has no length to space vertices along, and the call
  // must report failure.
  EXPECT_FALSE(meiRedistributeArcBySpline(b.coverage, arc, 3, 1.0, {{1, 1, 0}, {1, 1, 0}}));
}

}  // namespace

namespace {

// The old mesh: the square [0, 10]^2 in unit cells, each split into two triangles, material 5.
void oldMesh(meshrec& mesh) {
  // Eleven by eleven nodes at whole coordinates; the 100 cells give 200 triangles with a total
  // area of 100.
  std::vector<std::vector<noderec*>> at(11, std::vector<noderec*>(11));
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 10; ++j) {
      at[i][j] = noNewListNode(&mesh.nodes, true, false);
      at[i][j]->x = i, at[i][j]->y = j;
    }
  const auto triangle = [&](noderec* a, noderec* b, noderec* c) {
    elementrec* e = nullptr;
    elNewElement(&mesh.elements, &e, 5, 3, -1);
    e->nodes[0] = a, e->nodes[1] = b, e->nodes[2] = c;
    // The corners have to be set first: both this call, which enters the element at its nodes, and
    // the centroid read them.
    noAddElementToNodes(e);
    elComputeCentroid(e);
  };
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j) {
      // Both triangles run counterclockwise and share the diagonal from the lower left to the
      // upper right corner of the cell.
      triangle(at[i][j], at[i + 1][j], at[i + 1][j + 1]);
      triangle(at[i][j], at[i + 1][j + 1], at[i][j + 1]);
    }
}

class InsertionTest : public PatchTest {
 protected:
  void TearDown() override {
    // The insertion mode is kept outside the fixture, so it is set back to adding; otherwise tests
    // that follow would run in replace mode.
    meiSetInsertionMode(MESH_INSERT_ADD);
    PatchTest::TearDown();
  }
};

TEST_F(InsertionTest, APolygonInsideTheOldMeshReplacesWhatItCovers) {
  oldMesh(me2DMesh());
  meiSetInsertionMode(MESH_INSERT_REPLACE);
  fpolyrec* polygon = Polygon({{2.3, 2.6}, {7.6, 2.2}, {7.4, 7.7}, {2.2, 7.3}}, {4, 4, 4, 4});
  polygon->props.meshType = MESH_PATCH;
  // New elements get material 1 and the old mesh has 5, which lets the checks below tell them
  // apart.
  polygon->props.materialId = 1;
  polygon->selected = 1;
  // What a model keeps beside the 2D nodes (the SEEP2D flux edges) hears of the old nodes that go.
  const noderec* covered = nullptr;
  // The node at (5, 5) lies well inside the polygon and so has to go. Its address is kept only to
  // look it up among the reported ones, not to read the node afterwards.
  for (const noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get())
    if (n->x == 5 && n->y == 5) covered = n;
  std::set<const noderec*> told;
  meSet2DMeshNodeRemovalFollower(
      [&told](const std::set<const noderec*>& nodes) { told.insert(nodes.begin(), nodes.end()); });
  ASSERT_TRUE(meiMapPolygonsToMesh(false, true, true, false, me2DMesh()));
  meSet2DMeshNodeRemovalFollower({});
  EXPECT_TRUE(told.count(covered));
  const meshrec& mesh = me2DMesh();
  double area = 0, inside = 0;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) {
    EXPECT_FALSE(elOverlapsNeighbors(e)) << "element " << e->id;
    EXPECT_FALSE(elIsIllFormed(e)) << "element " << e->id;
    area += elComputeArea2D(e);
    inside += e->material == 1 ? elComputeArea2D(e) : 0.0;
  }
  // The polygon lies wholly inside the old square, so old and new elements together must still
  // cover 100, and those of material 1 exactly the polygon.
  EXPECT_NEAR(area, 100.0, 1e-9 * 100);
  EXPECT_NEAR(inside, std::fabs(feGetPolygonNetArea(polygon)), 1e-9 * 100);
  // Every boundary point is one node that old and new elements share.
  for (const farcsiderec* side = polygon->outside; side; side = side->next)
    for (const Point3d& p : feGetArcMpoints(side->arc)) {
      // Walking the whole node list finds every node at this place. A search for the closest one
      // would hide a second node there, and with it a seam where old and new elements do not join.
      int nodes = 0;
      std::set<int> materials;
      for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
        if (std::hypot(n->x - p.x, n->y - p.y) < 1e-9) {
          ++nodes;
          for (const elementlinkrec* use = n->elementUses; use; use = use->next) materials.insert(use->element->material);
        }
      EXPECT_EQ(nodes, 1) << p.x << " " << p.y;
      EXPECT_EQ(materials, (std::set<int>{1, 5})) << p.x << " " << p.y;
    }
}

TEST_F(InsertionTest, ArcsGainVerticesWhereTheOldBoundaryCrossesThemUnlessTheirTypeIsSeven) {
  for (int type : {static_cast<int>(MESH_PATCH), MESH_NOT_INSERTED}) {
    SCOPED_TRACE(type);
    me2DMesh().Reset();
    oldMesh(me2DMesh());
    meiSetInsertionMode(MESH_INSERT_REPLACE);
    // The right half lies beyond the old mesh: its bottom and top arcs cross the boundary at x = 10.
    fpolyrec* polygon = Polygon({{8.3, 2.4}, {12.3, 2.4}, {12.3, 6.4}, {8.3, 6.4}}, {1, 1, 1, 1});
    polygon->props.meshType = type;
    polygon->selected = 1;
    meiMapPolygonsToMesh(false, true, true, false, me2DMesh());
    int vertices = 0;
    for (const farcsiderec* side = polygon->outside; side; side = side->next)
      vertices += CoverageBuilder::VertexCount(side->arc);
    EXPECT_EQ(vertices, type == MESH_NOT_INSERTED ? 0 : 2);
  }
}

}  // namespace

namespace {

TEST_F(PatchTest, ASplitArcRunsOnALineOfThePatchChosenByTheNode) {
  fpolyrec* polygon = Polygon(kSquare, {4, 4, 4, 4});
  fpointrec* corner = polygon->outside->arc->startNode;  // (0, 0): side 0 is the left side
  ASSERT_EQ(corner->x, 0.0);
  struct Case {
    const char* what;
    int flags;
    double t, l;
    // A count of 0 without parameters gives 5 points here, as on the sides of 4 segments. A count
    // of n with parameters needs n - 1 of them: 2 segments go with the single 0.25, while 3
    // segments with one parameter are refused.
    int segments;
    std::vector<double> parameters;
    std::vector<std::pair<double, double>> points;  // empty: no arc
  } cases[] = {
      {"beside sides 0 and 2, half-way across", SPLIT_ALONG_SIDES_0_2 | SPLIT_CREATE, 0.5, 0.5, 0, {},
       {{5, 10}, {5, 7.5}, {5, 5}, {5, 2.5}, {5, 0}}},
      {"beside sides 1 and 3, slanted, given parameters", SPLIT_ALONG_SIDES_1_3 | SPLIT_CREATE, 0.25, 0.75, 2, {0.25},
       {{0, 7.5}, {2.5, 5}, {10, 2.5}}},
      {"only worked out", SPLIT_ALONG_SIDES_0_2 | SPLIT_COMPUTE_ONLY, 0.5, 0.5, 0, {}, {}},
      {"both pairs of sides", SPLIT_ALONG_SIDES_0_2 | SPLIT_ALONG_SIDES_1_3 | SPLIT_CREATE, 0.5, 0.5, 0, {}, {}},
      {"t beyond 1", SPLIT_ALONG_SIDES_0_2 | SPLIT_CREATE, 1.5, 0.5, 0, {}, {}},
      {"parameters that do not fit the count", SPLIT_ALONG_SIDES_0_2 | SPLIT_CREATE, 0.5, 0.5, 3, {0.5}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken anew for each case, since the arcs of earlier cases stay in the coverage.
    const int arcs = b.coverage->arcs.count;
    farcrec* arc = fpCreateSplitArc(b.coverage, polygon, corner, c.flags, c.t, c.l, c.segments,
                                    c.parameters.empty() ? nullptr : &c.parameters);
    // An empty list of points stands for a null result. That covers the refused input and also the
    // case that only works the line out, which is no failure but makes no arc.
    ASSERT_EQ(arc != nullptr, !c.points.empty());
    EXPECT_EQ(b.coverage->arcs.count, arcs + (arc ? 1 : 0));
    if (!arc) continue;
    const std::vector<Point3d> points = feGetArcMpoints(arc);
    ASSERT_EQ(points.size(), c.points.size());
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(points[i].x, c.points[i].first, 1e-9) << i;
      EXPECT_NEAR(points[i].y, c.points[i].second, 1e-9) << i;
    }
  }
  ui.messages.clear();
  EXPECT_EQ(fpCreateSplitArc(b.coverage, Polygon(kTriangle, {2, 2, 2}), corner, SPLIT_ALONG_SIDES_0_2 | SPLIT_CREATE,
                             0.5, 0.5, 0, nullptr),
            nullptr);
  EXPECT_EQ(LastMessage(), "Polygon needs four edges to perform this command.");
}

}  // namespace

// Sides of 3 and 5 points facing each other: the parity rule gives the middle column 5 points, so
// the two cells where the first column gains points are triangles and the interior points lie on
// even steps of the middle line.
TEST_F(PatchTest, AColumnThatGainsPointsMeetsItsNeighbourInTriangles) {
  const Point3d A{0, 0, 0}, B{0, 10, 0}, D{10, 0, 0}, E{10, 10, 0};
  // Side 0 has 3 points and side 2 has 5; sides 1 and 3 have 3 each, which makes three columns of
  // nodes at x = 0, 5 and 10.
  PatchSides sides{line(A, B, 3), line(B, E, 3), line(D, E, 5), line(A, D, 3)};
  meshrec mesh(3);
  ASSERT_TRUE(paBuildRectPatchElements(sides, &mesh.nodes, &mesh.elements, PATCH_MODE_MESSAGES | PATCH_MODE_LINEAR));
  EXPECT_EQ(triangleCount(mesh), 2);
  // Between the columns of 5 and 5 points lie 4 quadrilaterals; between those of 3 and 5 lie 2
  // quadrilaterals and 2 triangles. The nodes are 3 + 5 + 5 = 13.
  EXPECT_EQ(mesh.elements.count, 8);
  EXPECT_EQ(mesh.nodes.numNodes, 13);
  std::vector<double> middle;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    if (std::fabs(n->x - 5.0) < 1e-9) middle.push_back(n->y);
  // Sorted by height, because the order of the node list is not part of what is tested; the points
  // must then lie at 0, 2.5, 5, 7.5 and 10.
  std::sort(middle.begin(), middle.end());
  ASSERT_EQ(middle.size(), 5u);
  for (size_t k = 0; k < middle.size(); ++k) EXPECT_NEAR(middle[k], 2.5 * static_cast<double>(k), 1e-9);
}
