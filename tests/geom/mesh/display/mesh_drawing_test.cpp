// What the mesh drawing routines send through the drawing callbacks: which entities are drawn,
// each 3D element edge once, numbers only where the viewer sees them, and contours of a mesh far
// from the origin.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <utility>

#include "core/view/ViewRecord.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialZones.h"
#include "display/HighlightDrawing.h"
#include "display/RecordingBackEnd.h"
#include "display/contour/ContourOptionSlots.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/display/MeshContours.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/MeshDrawing.h"
#include "geom/mesh/display/MeshEdgeHash.h"
#include "geom/mesh/display/MeshHighlights.h"
#include "geom/mesh/display/NodeStringHighlights.h"
#include "geom/mesh/record/MeshRecord.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/draw/DrawState.h"

namespace {

// Each test starts with a fresh view, an empty record and the recording callbacks in place of the
// real drawing. Afterwards the callbacks are put back and the global 2D mesh, which many of the
// tests fill, is emptied.
class MeshDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    maResetViewRecord();
    recordedCalls().clear();
    dpSetDrawingCallbacks(&recordingCallbacks());
  }
  void TearDown() override {
    dpResetDrawCallbacks();
    me2DMesh().Reset();
  }
  // Matches the start of a call only. A prefix with a trailing blank, such as "draw ", counts just
  // the calls of exactly that name.
  static int count(const std::string& prefix) {
    return static_cast<int>(std::count_if(recordedCalls().begin(), recordedCalls().end(),
                                          [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
  }
  // Gives the label of each text call in drawing order: "text 1.5 1 2" yields "1.5". A label is
  // cut at its first blank.
  static std::vector<std::string> texts() {
    std::vector<std::string> found;
    for (const std::string& c : recordedCalls())
      if (c.rfind("text ", 0) == 0) found.push_back(c.substr(5, c.find(' ', 5) - 5));
    return found;
  }
};

// The corners of the unit square in the plane, in the order (0, 0), (1, 0), (0, 1), (1, 1).
std::vector<noderec*> unitSquareNodes(meshrec& mesh) {
  // The order runs row by row, not around the square, so a quadrilateral must name its corners as
  // 0, 1, 3, 2.
  std::vector<noderec*> n;
  for (Point3d p : std::vector<Point3d>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}) {
    noderec* node = noNewNode(&mesh.nodes, true, false);
    node->x = p.x, node->y = p.y;
    n.push_back(node);
  }
  return n;
}

using Edge = std::pair<const noderec*, const noderec*>;
// Puts the lower address first, so an edge drawn from a to b and one from b to a compare equal in
// a set.
Edge undirected(const noderec* a, const noderec* b) { return a < b ? Edge{a, b} : Edge{b, a}; }

// The edges of the recorded polylines, by the nodes at their ends.
std::vector<Edge> recordedEdges(const elementrec& e) {
  // Looks a node up by exact coordinates. This works because the corners used here are 0, 0.5 or
  // 1, which come through the text of the record unchanged.
  auto nodeAt = [&](double x, double y, double z) -> const noderec* {
    for (int k = 0; k < e.numNodes; ++k) {
      const noderec* n = e.nodes[static_cast<std::size_t>(k)];
      if (n->x == x && n->y == y && n->z == z) return n;
    }
    return nullptr;
  };
  std::vector<Edge> edges;
  // The node where the pen stands: a move only sets it, while a draw adds the edge from it to the
  // new point and then moves it on.
  const noderec* pen = nullptr;
  for (const std::string& call : recordedCalls()) {
    std::istringstream in(call);
    std::string kind;
    double x, y, z;
    in >> kind >> x >> y >> z;
    // Other calls need not carry three numbers, so their coordinates are never looked at.
    if (kind != "move" && kind != "draw") continue;
    const noderec* at = nodeAt(x, y, z);
    if (kind == "draw") edges.push_back(undirected(pen, at));
    pen = at;
  }
  return edges;
}

// A tetrahedron has 6 edges, a pyramid 4 + 4, a wedge 3 + 3 + 3 and a hexahedron 12. The number
// drawn rules out repeats, and the comparison of the sets rules out a wrong or missing edge.
TEST_F(MeshDrawingTest, WireframesDrawEveryEdgeOfTheShapeOnce) {
  struct Case {
    const char* shape;
    std::vector<Point3d> corners;
    std::size_t edges;
  } cases[] = {
      {"tetrahedron", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 6},
      {"pyramid", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 0.5, 1}}, 8},
      {"wedge", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}}, 9},
      {"hexahedron", unitCubeCorners(), 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    MeshFixture mesh;
    const elementrec* e = mesh.elementOf(mesh.nodesAt(c.corners));
    recordedCalls().clear();
    mdDraw3DElementWireframe(*e);
    const std::vector<Edge> drawn = recordedEdges(*e);
    const std::set<Edge> distinct(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn.size(), c.edges) << "no edge twice";
    // The same edges as the shape's edge table of the edge hashing.
    std::set<Edge> expected;
    ASSERT_TRUE(mdiHashElementEdges(mesh.elements));
    for (const mdedgerec& edge : mdiElementEdges()) expected.insert(undirected(edge.a, edge.b));
    EXPECT_EQ(distinct, expected);
  }
}

// The square is split along the diagonal from node 2 to node 3. The first triangle is filled and
// numbered although its node 3 is hidden: only the element's own flag counts there.
TEST_F(MeshDrawingTest, HiddenEntitiesAreNeitherFilledNumberedNorDrawn) {
  meshrec& mesh = me2DMesh();
  const std::vector<noderec*> n = unitSquareNodes(mesh);
  auto triangle = [&](noderec* a, noderec* b, noderec* c) {
    elementrec* e = nullptr;
    elNewElement(&mesh.elements, &e, 1, 3, -1);
    e->nodes[0] = a, e->nodes[1] = b, e->nodes[2] = c;
    noAddElementToNodes(e);
    return e;
  };
  triangle(n[0], n[1], n[2]);
  elementrec* hidden = triangle(n[1], n[3], n[2]);
  hidden->flags &= ~ELEMENT_SHOWN;
  n[3]->flags &= ~NODE_POINT_DRAWN;  // shown, but not as a point
  n[2]->flags &= ~NODE_SHOWN;

  bool aborted = true;
  mdDraw2DMeshElementFaces(mesh.elements, &aborted);
  EXPECT_FALSE(aborted);
  EXPECT_EQ(count("value-polygon"), 1);
  recordedCalls().clear();
  mdDraw2DMeshElementNumbers(mesh.elements);
  EXPECT_EQ(texts(), std::vector<std::string>{"1"});
  recordedCalls().clear();
  mdDraw2DMeshNodes(mesh);
  // Node 3 is hidden and node 4 is not drawn as a point.
  EXPECT_EQ(count("point"), 2) << "nodes 1 and 2";
  recordedCalls().clear();
  mdDraw2DMeshNodeNumbers(mesh);
  // A number needs only a shown node, so node 4 has one although its point is left out.
  EXPECT_EQ(texts(), (std::vector<std::string>{"1", "2", "4"}));
}

// Value labels go to the shown nodes; selectedOnly keeps those with the exterior mark.
TEST_F(MeshDrawingTest, NodeValueLabelsFollowTheShownAndExteriorNodes) {
  meshrec& mesh = me2DMesh();
  const std::vector<noderec*> n = unitSquareNodes(mesh);
  // The values are 1.5, 2.5, 3.5 and 4.5. Node 2 is hidden, so 2.5 never appears, and node 1 lacks
  // the exterior mark, so 1.5 drops out with selectedOnly.
  for (int i = 0; i < 4; ++i) n[i]->value = 1.5f + i;
  n[1]->flags &= ~NODE_SHOWN;
  n[2]->flags |= NODE_EXTERIOR;
  n[3]->flags |= NODE_EXTERIOR;
  EDispAttFontKVX attribute;
  attribute.SetAllFormat(1, 0, 2, 0, 0, 1, 0, nullptr);
  const struct {
    bool selectedOnly;
    std::vector<std::string> labels;
  } cases[] = {{false, {"1.5", "3.5", "4.5"}}, {true, {"3.5", "4.5"}}};
  for (const auto& c : cases) {
    recordedCalls().clear();
    dpDrawMeshNodeValues(mesh, attribute, c.selectedOnly);
    EXPECT_EQ(texts(), c.labels) << c.selectedOnly;
  }
}

// A value label stands 1 px right of its node and 2 px below it, at the output's scale (the text
// routine's offsets run down the screen).
TEST_F(MeshDrawingTest, NodeValueLabelsStandJustBelowAndRightOfTheirNode) {
  meshrec& mesh = me2DMesh();
  unitSquareNodes(mesh)[0]->value = 1.5f;
  // Hides all nodes but the first, which lies at the origin, so that exactly one label is
  // recorded.
  for (noderec* n = mesh.nodes.first->next.get(); n; n = n->next.get()) n->flags &= ~NODE_SHOWN;
  EDispAttFontKVX attribute;
  attribute.SetAllFormat(1, 0, 2, 0, 0, 1, 0, nullptr);
  // Replaces the callbacks from SetUp by ones that record the label offsets too; TearDown takes
  // these out as well.
  dpSetDrawingCallbacks(&offsetRecordingCallbacks());
  for (const auto& [scale, expected] : {std::pair{1.0, "text 1.5 1 2"}, std::pair{2.0, "text 1.5 2 4"}}) {
    drState().outputScaleX = drState().outputScaleY = scale;
    recordedCalls().clear();
    dpDrawMeshNodeValues(mesh, attribute, false);
    EXPECT_EQ(recordedCalls(), std::vector<std::string>{expected}) << scale;
  }
  // The output scale is part of the shared draw state and would otherwise stay at 2.
  drResetDrawState();
}

TEST_F(MeshDrawingTest, ThinTrianglesAreOutlinedUpToTheAspectRatio) {
  MeshFixture mesh;
  mesh.elementOf(mesh.nodesAt({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));          // ratio 0.25
  mesh.elementOf(mesh.nodesAt({{0, 0, 0}, {10, 0, 0}, {5, 0.2, 0}}));       // ratio 0.01
  // Thinner still than the second triangle, so it is missing from the result only because it is
  // hidden.
  elementrec* hidden = mesh.elementOf(mesh.nodesAt({{0, 0, 0}, {10, 0, 0}, {5, 0.1, 0}}));
  hidden->flags &= ~ELEMENT_SHOWN;
  mdDraw2DMeshThinElements(mesh.elements);
  // One move and three draws make a single outline, that of the second triangle; the first has too
  // large a ratio.
  EXPECT_EQ(count("move"), 1);
  EXPECT_EQ(count("draw"), 3) << "one closed outline";
}

TEST_F(MeshDrawingTest, ExteriorNumbersOnlyWhereTheViewerSeesABoundaryFace) {
  MeshFixture mesh;
  elementrec* lower = mesh.elementOf(mesh.nodesAt(unitCubeCorners(0)));
  // The plan view looks down: only top faces are seen.
  lower->boundaryFaces = 0x3F;
  // Method 1 of the node numbering further down is run on these same nodes, all marked as
  // exterior, so it is the view that leaves out the bottom ones.
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) n->flags |= NODE_EXTERIOR;
  mdDraw3DMeshElementNumbers(mesh.elements, 1);
  EXPECT_EQ(texts(), std::vector<std::string>{"1"}) << "once, though five of its faces are exterior";
  recordedCalls().clear();
  lower->boundaryFaces = 0;
  mdDraw3DMeshElementNumbers(mesh.elements, 1);
  EXPECT_TRUE(texts().empty()) << "no boundary face";
  mdDraw3DMeshElementNumbers(mesh.elements, 0);
  EXPECT_EQ(texts(), std::vector<std::string>{"1"});
  // The record is not cleared before this call: the one text still there is from method 0, so a
  // size of 1 means that method 2 added nothing.
  mdDraw3DMeshElementNumbers(mesh.elements, 2);
  EXPECT_EQ(texts().size(), 1u) << "other methods draw nothing";

  meshrec nodes(6);
  // Only the ownership of the chain moves. The nodes stay where they are, so the element's
  // pointers to them remain valid.
  nodes.nodes.first = std::move(mesh.nodes.first);  // borrow the nodes for the node numbering
  recordedCalls().clear();
  mdDraw3DMeshNodeNumbers(nodes, 1);
  EXPECT_EQ(texts(), (std::vector<std::string>{"5", "6", "7", "8"})) << "the top corners";
  recordedCalls().clear();
  mdDraw3DMeshNodeNumbers(nodes, 0);
  EXPECT_EQ(texts().size(), 8u);
  // Handed back before either mesh is destroyed, so that the nodes are again owned by the mesh
  // whose element uses them.
  mesh.nodes.first = std::move(nodes.nodes.first);
}

// The line highlights are two pixels wider than the lines of their kind; a 1D element's only
// while its element line is shown.
TEST_F(MeshDrawingTest, LineHighlightsAreTwoPixelsWiderThanTheirLines) {
  mdGet2DMeshDispOpts().meshElement.width = 2;
  MeshFixture mesh;
  std::vector<noderec*> n = unitSquareNodes(me2DMesh());
  // The corners are given around the square, which swaps the last two of the row-by-row order.
  elementrec* quad = mesh.elementOf({n[0], n[1], n[3], n[2]}, false);
  dpHighlightMeshElement2D(*quad, true);
  EXPECT_EQ(count("line-style 0 4"), 1) << "2D element";
  EMesh1DDispOpts& o = mdGet1DMeshDispOpts();
  // With the line switched off neither a style nor a stroke may be sent; with it on, width 3
  // becomes 5, as 2 became 4 for the 2D element.
  for (const bool on : {false, true}) {
    o.meshElement.SetOn(on);
    o.meshElement.width = 3;
    recordedCalls().clear();
    dpHighlight1DElement({0, 0, 0}, {1, 0, 0}, true);
    EXPECT_EQ(count("draw"), on ? 1 : 0) << "1D element, line shown " << on;
    EXPECT_EQ(count("line-style 0 5"), on ? 1 : 0) << "1D element, line shown " << on;
  }
  // The widths and switches belong to shared options, so both sets go back to their defaults.
  mdExchange1DMeshDispOpts(2);
  mdExchange2DMeshDispOpts(2);
}

// A selected 3D element is highlighted by filling the faces the viewer sees on the mesh's shown
// surface; a face across which a shown element lies, or which faces away, stays unfilled.
TEST_F(MeshDrawingTest, ElementAndFaceHighlightsFillTheFacesOnTheShownSurface) {
  maGetView().dip[kCurrentView] = 90.0;  // plan view: only the +z faces face the viewer
  maUpdateViewMatrix();
  GlobalMesh mesh(me3DMesh());
  const auto [lower, upper] = mesh.stackedCubes();
  struct Case {
    const char* what;
    const elementrec* element;
    bool upperShown;
    // The upper cube shows its top face. The lower one's top is covered while the upper cube is
    // shown, which gives 0, and comes free once that is hidden, which gives 1.
    int facets;
  };
  for (const Case c : {Case{"upper cube", upper, true, 1}, Case{"lower cube under the shown upper", lower, true, 0},
                       Case{"lower cube under the hidden upper", lower, false, 1}}) {
    // The bit operations work on int, so the result is cast back to the type of the flags.
    upper->flags = static_cast<unsigned char>(c.upperShown ? upper->flags | ELEMENT_SHOWN : upper->flags & ~ELEMENT_SHOWN);
    recordedCalls().clear();
    dpHighlightMeshElement3D(*c.element, true);
    EXPECT_EQ(count("facet 4 0 1"), c.facets) << c.what;
    EXPECT_EQ(count("line") + count("draw"), 0) << c.what << ": filled, not outlined";
  }
  recordedCalls().clear();
  // The bottom face looks away from the viewer. The element highlight would leave it unfilled, but
  // a face picked by itself is not tested for its direction.
  dpHighlightMeshFace(*lower, elGetBottomFace(lower), true);
  EXPECT_EQ(count("facet 4 0 1"), 1) << "a selected boundary face is filled whichever way it faces";
  EXPECT_EQ(count("draw"), 0);
}

// A node string is marked three times as large as its mesh's nodes and 3D element edges.
TEST_F(MeshDrawingTest, NodeStringMarksAreThreeTimesTheNodesAndEdges) {
  constexpr int k3DMeshModule = 6;
  // The point size of 4 becomes 12 for the mark, times the font scale, and the edge width of 2 set
  // below becomes 6.
  dpSetModulePointSize(k3DMeshModule, [] { return 4; });
  mdGet3DMeshDispOpts().meshElement.width = 2;
  noderec a, b;
  // Moves b away from a, so that the segment between them has a length.
  b.x = 1.0;
  dpHighlightNodeStringNode(a, k3DMeshModule, true);
  EXPECT_DOUBLE_EQ(drState().pointSize, 12.0 * drState().fontScale);
  EXPECT_EQ(count("point"), 1);
  dpHighlightNodeStringSegment(a, b, true);
  EXPECT_EQ(count("line-style 0 6"), 1);
  dpResetHighlightDrawing();
  mdExchange3DMeshDispOpts(2);
}

TEST_F(MeshDrawingTest, BoundaryEdgesAreDrawnZoneByZoneInTheShownZonesOnly) {
  GlobalMesh mesh(me3DMesh());
  mesh.stackedCubes();
  mlDeleteAllMaterials();
  mlAddMaterial(1)->color = {200, 0, 0, 0};
  mlAddMaterial(2)->color = {0, 0, 200, 0};
  EMesh3DDispOpts& o = mdGet3DMeshDispOpts();
  // Each zone then draws in the colour of its own material, which is how the record tells the two
  // zones apart.
  o.elementColorMethod = 2;  // "Material"
  auto colourCalls = [](const char* rgb) {
    return std::count(recordedCalls().begin(), recordedCalls().end(), std::string("color ") + rgb);
  };
  bool aborted = true;
  mdDraw3DMeshBoundaryEdges(&aborted);
  EXPECT_FALSE(aborted);
  EXPECT_TRUE(mesh->boundaryListsCurrent) << "built on first use";
  // One colour call for a whole zone: the colour is set once and not again for each edge.
  EXPECT_EQ(colourCalls("200,0,0"), 1);
  EXPECT_EQ(colourCalls("0,0,200"), 1);
  const int bothZones = count("line") + count("draw");
  EXPECT_GT(bothZones, 0);

  mlFindMaterialzone(mesh->materialZones, 2)->visible = 0;
  // Marks the lists as out of date, so that the next drawing builds them without the hidden zone.
  mesh->boundaryListsCurrent = false;
  recordedCalls().clear();
  mdDraw3DMeshBoundaryEdges(&aborted);
  EXPECT_EQ(colourCalls("200,0,0"), 1);
  EXPECT_EQ(colourCalls("0,0,200"), 0) << "a hidden zone draws nothing";
  o.elementColorMethod = 0;
  mlDeleteAllMaterials();
}

// Escape stops the 3D element edges after the edge being drawn; the next drawing draws them all.
TEST_F(MeshDrawingTest, EscapeStopsTheElementEdgesAfterTheCurrentEdge) {
  GlobalMesh mesh(me3DMesh());
  mesh.stackedCubes();
  // Makes the drawing hash the edges of this mesh and not use those left from another one.
  mdSet3DMeshEdgesDirty();
  RecordingUserInterface ui;
  struct Case {
    bool escape;
    int edges;
  };
  // The stacked cubes have 12 + 12 - 4 = 20 distinct edges. The second pass draws all 20 and not
  // the remaining 19, so it starts over after the stop.
  for (const Case c : {Case{true, 1}, Case{false, 20}}) {
    ui.escapeHeld = c.escape;
    recordedCalls().clear();
    // Starts as the opposite of the expected result, so the routine has to set it in both cases.
    bool aborted = !c.escape;
    mdDraw3DMeshElementEdges(mesh->elements, &aborted);
    EXPECT_EQ(aborted, c.escape);
    EXPECT_EQ(count("draw "), c.edges) << (c.escape ? "with Escape" : "without");
  }
}

TEST_F(MeshDrawingTest, ShiftedContoursLieWhereTheMeshIsAndLeaveItsNodesUntouched) {
  cnSetContourDataSource(1, [](ContourDataInfo& info) {
    info = {"value", true, 0, 16, 0, 16, {}, {}};
    return true;
  });
  cnSelectContourOptions(1);
  meshrec& mesh = me2DMesh();
  // At this size neighbouring single-precision numbers are 8 apart, so a square 16 wide would be
  // lost in them; doubles still resolve far below the 1e-6 allowed further down.
  const double x0 = 123456789.123, y0 = 987654.321;
  std::vector<noderec*> n;
  // The third number is the node's value, not its height. It equals the x offset, so the contour
  // of value v must lie at x0 + v: the one for 4 at x0 + 4.
  for (Point3d p : std::vector<Point3d>{{0, 0, 0}, {16, 0, 16}, {16, 16, 16}, {0, 16, 0}}) {
    noderec* node = noNewNode(&mesh.nodes, true, false);
    node->x = x0 + p.x, node->y = y0 + p.y, node->value = static_cast<float>(p.z);
    n.push_back(node);
  }
  elementrec* quad = nullptr;
  elNewElement(&mesh.elements, &quad, 1, 4, -1);
  for (int k = 0; k < 4; ++k) quad->nodes[static_cast<std::size_t>(k)] = n[static_cast<std::size_t>(k)];
  noAddElementToNodes(quad);

  MeshContourCache cache;
  bool aborted = true;
  ASSERT_TRUE(mdDrawMeshContoursShifted(mesh, cache, &aborted));
  EXPECT_FALSE(aborted);
  ASSERT_TRUE(cache.lines);
  int points = 0;
  for (const contourvalueentry& value : cache.lines->values)
    for (const contourlooprec& loop : value.loops) {
      // A loop may hold its line as points, as segments or as both, so the ends of both are
      // gathered.
      std::vector<Point3d> ends = loop.points;
      for (const contoursegmentrec& s : loop.segments) ends.insert(ends.end(), {s.start, s.end});
      for (const Point3d& p : ends) {
        EXPECT_NEAR(p.x, x0 + value.value, 1e-6) << value.value;
        ++points;
      }
    }
  // Without a point the checks in the loop would never run and the test would pass on an empty
  // result.
  EXPECT_GT(points, 0);
  // Compared exactly: shifting a coordinate and adding the shift back could change its last
  // digits, so even a tiny difference would show that the nodes had been touched.
  EXPECT_EQ(n[1]->x, x0 + 16) << "exactly the old coordinate";
  EXPECT_EQ(n[2]->y, y0 + 16);
  cnSelectContourOptions(0);
}

// Two triangles of materials 1 and 7 sharing the edge between nodes 1 and 2.
TEST_F(MeshDrawingTest, TheBoundaryLeavesOutSharedEdgesAndOnlyNewElementsAreFlagged) {
  meshrec& mesh = me2DMesh();
  const std::vector<noderec*> n = unitSquareNodes(mesh);
  auto triangle = [&](int material, noderec* a, noderec* b, noderec* c) {
    elementrec* e = nullptr;
    elNewElement(&mesh.elements, &e, material, 3, -1);
    e->nodes[0] = a, e->nodes[1] = b, e->nodes[2] = c;
    noAddElementToNodes(e);
    // Takes the mark off each element, so that only the one flagged by hand below counts as new.
    e->flags &= static_cast<unsigned char>(~ELEMENT_NEW);
    return e;
  };
  triangle(1, n[0], n[1], n[2]);
  elementrec* flagged = triangle(7, n[1], n[3], n[2]);
  mdDrawMeshBoundary(mesh);
  // Two triangles have 6 sides; the shared one drops out of both, which leaves 4. The different
  // materials on its two sides do not make it a boundary.
  EXPECT_EQ(count("draw "), 4) << "the shared edge is inside";

  flagged->flags |= ELEMENT_NEW;
  recordedCalls().clear();
  bool aborted = true;
  mlDrawFlaggedElements(mesh, &aborted);
  EXPECT_FALSE(aborted);
  EXPECT_EQ(count("draw "), 3) << "the new element's edges only";
  // The test itself never adds material 7; drawing the flagged element does.
  EXPECT_NE(mlFindMaterialById(7), nullptr) << "its material is made";
}

}  // namespace
