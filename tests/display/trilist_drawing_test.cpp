/*
 * Tests how triangle lists and mesh element edges are turned into drawing calls. A table of
 * callbacks takes the place of the real back end: lines go to the shared call record and facets to
 * a string vector, and the tests count or compare what has arrived there. Drawing state is global,
 * so the fixture resets it and empties both records before each test. Tests that draw more than
 * once clear a record in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/geometry/TriList.h"
#include "core/view/ViewRecord.h"
#include "display/ColorFill.h"
#include "display/RecordingBackEnd.h"
#include "display/TriListDrawing.h"
#include "display/TriListEdges.h"
#include "geom/mesh/MeshFixture.h"
#include "geom/mesh/display/ElementDrawing.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/draw/DrawState.h"

namespace {

// The recording back end, with facets telling whether corner normals came with them.
std::vector<std::string> facets;

// The replacement callbacks capture nothing and so write to the vector at namespace scope. A facet
// counts as smooth when normals are passed and their use is asked for as well.
dpDrawingCallbacks withNormalFlags() {
  dpDrawingCallbacks table = recordingCallbacks();
  table.facet = [](int n, const Point3d*, const Point3d* normals, int, const drColor*, int useNormals, int) {
    facets.push_back(std::to_string(n) + (normals && useNormals ? " smooth" : " flat"));
  };
  table.valuePolygon = [](int n, const double* corners, const Point3d*, int, const drColor*, int, int) {
    // A corner is x, y, z and value, so index 3 is the value of the first corner: 7 for the
    // triangle starting at point 0, 8 for the one starting at point 1.
    facets.push_back(std::to_string(n) + " values " + std::to_string(int(corners[3])));
  };
  return table;
}

// Two triangles over the unit square sharing the diagonal 1-2; the second lifted to fold it.
trilistrec square(double lift, int secondPart) {
  trilistrec list;
  list.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, lift}};
  list.numPoints = 4;
  trianglerec t0, t1;
  // Neighbours are numbered from 1 and belong to the edge starting at the same corner: edge 1 of
  // the first triangle runs from point 1 to 2 and names triangle 2, whose edge 2 runs back from 2
  // to 1 and names triangle 1.
  t0.corner[0] = 0, t0.corner[1] = 1, t0.corner[2] = 2, t0.neighbor[1] = 2;
  t1.corner[0] = 1, t1.corner[1] = 3, t1.corner[2] = 2, t1.neighbor[2] = 1, t1.partId = secondPart;
  list.triangles = {t0, t1};
  list.numTriangles = 2;
  return list;
}

int lineCount() {
  int lines = 0;
  // Counts the calls that begin with "draw ", one per line drawn; moves are left out.
  for (const std::string& call : recordedCalls()) lines += call.rfind("draw ", 0) == 0;
  return lines;
}

class TriListDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dpResetDrawCallbacks();
    dpResetDispAttState();
    drResetDrawState();
    maResetViewRecord();
    recordedCalls().clear();
    facets.clear();
    table = withNormalFlags();
    // The table is a member and its address is what gets installed. The grid test relies on this
    // by changing entries in place, and TearDown takes the table out before the member is
    // destroyed.
    dpSetDrawingCallbacks(&table);
  }
  void TearDown() override { dpResetDrawCallbacks(); }

  RecordingUserInterface ui;
  dpDrawingCallbacks table;
};

TEST_F(TriListDrawingTest, ShadingFollowsTheNormalsTheListHas) {
  // A null list and an empty one both return false and draw nothing.
  EXPECT_FALSE(dpDisplayTrilist(nullptr, 30.0));
  trilistrec empty;
  EXPECT_FALSE(dpDisplayTrilist(&empty, 30.0));
  EXPECT_TRUE(recordedCalls().empty() && facets.empty());

  trilistrec flat = square(0.0, 0);
  EXPECT_TRUE(dpDisplayTrilist(&flat, 0.0));
  EXPECT_EQ(facets, (std::vector<std::string>{"3 flat", "3 flat"})) << "no normals made at angle 0";
  EXPECT_EQ(flat.numNormals, 0);

  facets.clear();
  // Drawing at 30 degrees makes the normals and stores them in the list. This is why the same
  // list, flat at angle 0 before, is smooth at angle 0 afterwards.
  EXPECT_TRUE(dpDisplayTrilist(&flat, 30.0));
  EXPECT_GT(flat.numNormals, 0) << "normals are made once and kept";
  facets.clear();
  EXPECT_TRUE(dpDisplayTrilist(&flat, 0.0));
  EXPECT_EQ(facets, (std::vector<std::string>{"3 smooth", "3 smooth"})) << "kept normals are used at angle 0";

  trilistrec valued = square(0.0, 0);
  valued.pointValues = {7, 8, 9, 10};
  facets.clear();
  dpDisplayTrilist(&valued, 0.0);
  EXPECT_EQ(facets, (std::vector<std::string>{"3 values 7", "3 values 8"}));
}

// Inside a colour fill of several passes (thin intervals), the valued triangles are the fill's.
TEST_F(TriListDrawingTest, AColourFillBeingMadeTakesTheValuedTriangles) {
  cnFillRequest thin;
  thin.values = {7.001, 7.002};
  thin.rangeHigh = thin.colorHigh = 10.0;
  cnBeginColorFill(thin, 1024);
  // The test needs more than one band; with a single one the triangles would not be left to the
  // passes of a fill.
  ASSERT_GT(cnGetFillBands().size(), 1u);
  trilistrec valued = square(0.0, 0);
  valued.pointValues = {7, 8, 9, 10};
  dpDisplayTrilist(&valued, 0.0);
  EXPECT_TRUE(facets.empty()) << "the passes draw them";
  // One polygon per triangle has been stored with the fill in place of being drawn.
  EXPECT_EQ(cnGetFillPolygons().size(), 2u);
  // The fill is global state that the fixture's SetUp does not reset, so it is ended here.
  cnFreeColorFill();
}

TEST_F(TriListDrawingTest, EscapeStopsAfterTheTriangle) {
  trilistrec list = square(0.0, 0);
  ui.escapeHeld = true;
  // Escape is already held when drawing starts, yet one facet is recorded: the stop comes after a
  // triangle is drawn, not before.
  EXPECT_THROW(dpDisplayTrilist(&list, 0.0), std::runtime_error);
  EXPECT_EQ(facets.size(), 1u);
}

TEST_F(TriListDrawingTest, EdgesAreDrawnOnceAndFilteredByFeatureAngleAndGroup) {
  struct Case {
    const char* name;
    double lift;
    int secondPart;
    double angle;
    int lines;
  };
  // Two triangles have six edges, and the shared one is drawn once, which gives 5; dropping it as
  // well gives 4. With the corner lifted by 2 the normals are (0, 0, 1) and, unscaled, (-2, -2,
  // 1), an angle of about 70 degrees, so the 30 degree limit keeps the edge.
  const Case cases[] = {
      {"shared edge drawn once", 0.0, 0, 0.0, 5},
      {"coplanar neighbours lose their shared edge", 0.0, 0, 30.0, 4},
      {"a material boundary is kept", 0.0, 1, 30.0, 5},
      {"a fold steeper than the angle is kept", 2.0, 0, 30.0, 5},
  };
  for (const Case& k : cases) {
    recordedCalls().clear();
    trilistrec list = square(k.lift, k.secondPart);
    EXPECT_TRUE(dpDisplayMtriListEdges(&list, k.angle)) << k.name;
    EXPECT_EQ(lineCount(), k.lines) << k.name;
  }
}

TEST_F(TriListDrawingTest, SuppressedEdgesAndLineRecords) {
  trilistrec list = square(0.0, 0);
  list.triangles[0].type = 2;  // only edge 0-1
  list.triangles[1].type = 4;  // a segment 1-3
  dpDisplayMtriListEdges(&list, 0.0);
  // Each triangle yields one line between its first two corners: points 0 and 1 for the first,
  // points 1 and 3 for the second. The diagonal and the remaining sides are absent.
  EXPECT_EQ(recordedCalls(), (std::vector<std::string>{"move 0 0 0", "draw 1 0 0", "move 1 0 0", "draw 1 1 0"}));
}

// A 2D grid's cells as two triangles each, the diagonal last and hidden (type 1), neighbours running
// their shared side the other way: every cell side is drawn exactly once and no diagonal is, with node
// numbers well past 32767 so that ends far apart in number meet in the edge store.
TEST_F(TriListDrawingTest, AGridsCellSidesAreEachDrawnOnceAndItsDiagonalsNever) {
  constexpr int kSide = 200;
  // Numbers nodes row by row, 201 to a row, up to 40400 in the far corner.
  const auto node = [](int i, int j) { return j * (kSide + 1) + i; };
  trilistrec list;
  for (int j = 0; j <= kSide; ++j)
    for (int i = 0; i <= kSide; ++i) list.points.push_back({double(i), double(j), 0.0});
  for (int j = 0; j < kSide; ++j)
    for (int i = 0; i < kSide; ++i) {
      trianglerec lower, upper;
      // The third side, from the last corner back to the first, is the diagonal in both triangles.
      // The neighbour fields are not filled in, so repeated sides have to be recognised by their
      // end nodes.
      lower.corner[0] = node(i, j), lower.corner[1] = node(i + 1, j), lower.corner[2] = node(i + 1, j + 1);
      upper.corner[0] = node(i + 1, j + 1), upper.corner[1] = node(i, j + 1), upper.corner[2] = node(i, j);
      lower.type = upper.type = 1;
      list.triangles.push_back(lower);
      list.triangles.push_back(upper);
    }
  list.numPoints = int(list.points.size());
  list.numTriangles = int(list.triangles.size());
  std::map<std::pair<int, int>, int> drawn;  // by lower end, then upper end, in node numbers
  // Static because the callbacks below capture nothing; sink is pointed at this test's map before
  // any drawing.
  static Point3d from;
  static std::map<std::pair<int, int>, int>* sink;
  sink = &drawn;
  table.moveTo = [](double x, double y, double) { from = {x, y, 0.0}; };
  table.drawTo = [](double x, double y, double) {
    // Coordinates equal grid indices, so they give back the node number: x 3, y 2 is 2 * 201 + 3 =
    // 405. The start point is set by moves alone, so each line is expected to begin with its own
    // move.
    const int a = int(from.y) * (kSide + 1) + int(from.x), b = int(y) * (kSide + 1) + int(x);
    // Ordering the ends makes both directions the same side, and counting shows a side drawn twice
    // as 2, which the comparison with 1 rejects.
    ++(*sink)[{std::min(a, b), std::max(a, b)}];
  };
  EXPECT_TRUE(dpDisplayMtriListEdges(&list, 0.0));
  // The expected sides come from the grid alone: 200 * 201 in each direction, 80400 in all, each
  // with the count 1.
  std::map<std::pair<int, int>, int> sides;
  for (int j = 0; j <= kSide; ++j)
    for (int i = 0; i <= kSide; ++i) {
      if (i < kSide) sides[{node(i, j), node(i + 1, j)}] = 1;
      if (j < kSide) sides[{node(i, j), node(i, j + 1)}] = 1;
    }
  // Compared first because a mismatch here prints two numbers, while the check of the whole maps
  // tells no more than true or false.
  EXPECT_EQ(drawn.size(), sides.size());
  EXPECT_TRUE(drawn == sides) << "each side once, nothing else";
}

}  // namespace

namespace {

TEST_F(TriListDrawingTest, ElementEdgesAllOrOnlyOnTheBoundaryOfShownElements) {
  // Two triangles split the unit square along the side from n[1] to n[3], and a four-node element
  // with its last node repeated lies to the right of them.
  MeshFixture mesh;
  auto n = mesh.nodesAt({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}});
  elementrec* triangle = mesh.elementOf({n[0], n[1], n[3]});
  mesh.elementOf({n[1], n[2], n[3]});
  elementrec* quad = mesh.elementOf({n[1], n[4], n[2], n[2]});
  struct Case {
    const char* name;
    elementrec* element;
    bool all;
    unsigned char flags;
    int lines;
  };
  // Boundary only drops the side shared with the other triangle, so 3 lines become 2. The
  // four-node element gives 4 lines even though its third and fourth nodes are the same.
  const Case cases[] = {
      {"triangle, all edges", triangle, true, ELEMENT_SHOWN, 3},
      {"triangle, boundary only", triangle, false, ELEMENT_SHOWN, 2},
      {"not shown", triangle, true, ELEMENT_ACTIVE, 0},
      {"four nodes, all edges", quad, true, ELEMENT_SHOWN, 4},
  };
  for (const Case& k : cases) {
    recordedCalls().clear();
    // Set anew for each case because the cases share the same triangle. With the active flag but
    // not the shown flag nothing is drawn, even when all edges are asked for.
    k.element->flags = k.flags;
    dpDrawElementEdges(*k.element, k.all);
    EXPECT_EQ(lineCount(), k.lines) << k.name;
  }
}

}  // namespace
