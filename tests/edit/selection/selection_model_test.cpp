// The toggles' flag rules and the changed and all-selected flags; picking whole TINs by their centre
// markers with the 20-pixel box and the question among coincident markers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/prefs/Preferences.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/BoundaryTriangles.h"
#include "edit/selection/MarkerPicking.h"
#include "edit/selection/TinPicking.h"
#include "edit/selection/TinSelections.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "geom/tin/TinLinks.h"
#include "geom/tin/records/TinFixture.h"
#include "support/PlanView.h"
#include "support/ScriptedDrag.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"

namespace {

// Drives the selection of vertices, triangles, TINs and vertex strings by direct toggles, clicks,
// boxes, polygons and a dragged line. Results are read from the flag on each entity, from the list
// of selected ones, and from global state such as the changed flag and the active TIN. World
// points become pixels through screenOf under a plan view of one pixel per unit, so distances in
// the tests can be read as pixels. Drag tests register a graphics window and install a scripted
// drag before they call the selecting function, and undo both at the end.
class SelectionModelTest : public TinTest {
 protected:
  void SetUp() override {
    TinTest::SetUp();
    seInstallTinSelections();
    seResetSelectionState();
    usePlanViewOnePixelPerUnit();
    drResetDrawState();
  }
  void TearDown() override {
    // Unselecting comes before the base class tears down, while the selected entities still exist.
    seUnselectAll(true);
    TinTest::TearDown();
    tnSetSelectionLink(nullptr);
    tnResetModuleState();
  }
  static tinrec* tinAt(const char* name, double x, double y) {
    tinrec* tin = tnNewTin(false, nullptr, name);
    addVertices(*tin, {{x, y, 0}});
    // The centroid is set by hand to the place of the single vertex, as there are no triangles to
    // derive one from. The picking tests aim their clicks at this point.
    tin->centroid = {x, y, 0};
    return tin;
  }
  static IntPoint2d screenOf(const Point3d& p) {
    double sx, sy;
    maWorldToScreen(p, &sx, &sy);
    // Rounding to the nearest pixel keeps a result such as 49.9999 at 50, where a plain cast would
    // cut it to 49 and shift the exact pixel limits tested below.
    return {static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy))};
  }
  RecordingUserInterface ui;
};

TEST_F(SelectionModelTest, VertexToggleFlags) {
  tinrec* tin = tnNewTin(false, nullptr, "a");
  vertexrec* v = addVertices(*tin, {{0, 0, 0}})[0];
  ASSERT_TRUE(seInsertVertexIntoSelectedVertices(v, SE_NO_DRAW));
  EXPECT_EQ(seGetSelectionChanged(), 1);
  // The all-selected flag is raised by hand so that the two toggles below can be told apart: the
  // refused one leaves it standing, the one that unselects lowers it.
  seSetAllVerticesSelected(true);

  // An add-only toggle of a selected vertex is refused and resets the changed flag.
  EXPECT_FALSE(seInsertVertexIntoSelectedVertices(v, 0));
  EXPECT_TRUE(v->flags & VERTEX_SELECTED);
  EXPECT_EQ(seGetSelectionChanged(), 0);
  EXPECT_TRUE(seGetAllVerticesSelected());

  EXPECT_TRUE(seInsertVertexIntoSelectedVertices(v, SE_MAY_UNSELECT | SE_NO_DRAW));
  EXPECT_FALSE(v->flags & VERTEX_SELECTED);
  EXPECT_TRUE(seSelectedVertices().empty());
  EXPECT_EQ(seGetSelectionChanged(), 1);
  EXPECT_FALSE(seGetAllVerticesSelected()) << "one unselected member ends the select-all";
}

TEST_F(SelectionModelTest, SelectAllTrianglesAddsEachOnceAndTheClearEndsIt) {
  tinrec* tin = tnNewTin(false, nullptr, "a");
  const auto v = addVertices(*tin, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  tintrianglerec* first = addTriangle(tin->triangles, v[0], v[1], v[2]);
  addTriangle(tin->triangles, v[1], v[3], v[2]);
  tnSetActiveTin(tin);
  // One triangle is selected beforehand, so the size of 2 after the select-all shows that it was
  // passed over and not listed a second time.
  seInsertTriangleIntoSelectedTriangles(first, SE_NO_DRAW);
  seSelectAllTriangles();
  EXPECT_EQ(seSelectedTriangles().size(), 2u);
  EXPECT_TRUE(seGetAllTrianglesSelected());
  seClearSelectedTriangles();
  EXPECT_FALSE(seGetAllTrianglesSelected());
  for (const tintrianglerec* t = tin->triangles.head; t; t = t->next) EXPECT_FALSE(t->flags & TRIANGLE_SELECTED);

  // The flag is lowered first, as the clear above had something to remove. A 0 afterwards then
  // shows that the second clear did not touch it.
  seSetSelectionChanged(0);
  seClearSelectedTriangles();
  EXPECT_EQ(seGetSelectionChanged(), 0) << "clearing an empty kind changes nothing";
}


// Selecting every TIN from nothing leaves the active TIN alone; after an earlier selection each TIN
// it adds becomes active in turn, and none is listed twice.
TEST_F(SelectionModelTest, SelectAllTinsMakesTheAddedTinsActiveOnlyAfterAnEarlierSelection) {
  for (const bool earlier : {false, true}) {
    seUnselectAll(true);
    // The second run needs new TINs as well as an empty selection, otherwise the three from the
    // first run would still be in the list and the size would not be 3.
    tnResetTinModule();
    tinrec* a = tinAt("a", 10, 10);
    tinrec* b = tinAt("b", 20, 10);
    tinrec* c = tinAt("c", 30, 10);
    tnSetActiveTin(b);
    if (earlier) seInsertTinIntoSelectedTins(b, false, false);
    seSelectAllTins();
    EXPECT_EQ(seSelectedTins().size(), 3u) << earlier;
    for (const tinrec* tin : {a, b, c}) EXPECT_TRUE(tin->flags & TIN_SELECTED) << earlier;
    // The expected TIN is found by walking the list, so the test does not depend on where new TINs
    // are inserted. TIN b is skipped because it was selected already and select-all does not add
    // it; the last of a and c in list order should end up active.
    tinrec* lastAdded = nullptr;
    for (tinrec* tin : tnGetTins())
      if (tin != b) lastAdded = tin;
    EXPECT_EQ(tnGetActiveTin(), earlier ? lastAdded : b) << earlier;
  }
}
TEST_F(SelectionModelTest, TinMarkersCatchClicksInABoxOfTwentyPixels) {
  tinrec* tin = tinAt("a", 100, 100);
  const IntPoint2d centre = screenOf(tin->centroid);
  struct Case {
    int dx, dy;
    // The limit is inclusive and applies to each axis by itself: 20 pixels off is a hit and 21 is
    // a miss. The offset (15, 15) is about 21.2 pixels away in a straight line and still hits,
    // which a circle of radius 20 would refuse.
    bool picked;
  } cases[] = {{20, 0, true}, {21, 0, false}, {15, 15, true}, {0, -20, true}, {0, 21, false}};
  for (const Case& c : cases) {
    tinrec* found = nullptr;
    bool picked = false;
    seiFindClosestTin(centre.x + c.dx, centre.y + c.dy, found, picked, true);
    EXPECT_EQ(picked, c.picked) << c.dx << "," << c.dy;
    EXPECT_EQ(found, c.picked ? tin : nullptr);
  }
  EXPECT_TRUE(ui.messages.empty()) << "a single TIN is never asked about";
}

TEST_F(SelectionModelTest, CoincidentTinsAreOfferedLaterInTheListFirst) {
  tinAt("first", 50, 50);
  tinrec* second = tinAt("second", 50.2, 50);  // new TINs go to the front of the list
  const IntPoint2d at = screenOf({50, 50, 0});
  tinrec* found = nullptr;
  // Starts as true so that the check for false proves the function writes the result even when
  // both TINs are declined.
  bool picked = true;
  // One answer is queued for each question. The markers are 0.2 units apart, so both lie in the
  // pick box and each TIN is offered once.
  ui.queueAnswer(IDNO);
  ui.queueAnswer(IDNO);
  seiFindClosestTin(at.x, at.y, found, picked, true);
  EXPECT_FALSE(picked);
  EXPECT_EQ(found, nullptr);
  ASSERT_EQ(ui.messages.size(), 2u);
  // The TIN created first sits behind the second in the list, yet it is the first one offered.
  EXPECT_EQ(ui.messages[0].text, "Coincident TINs picked, do you want \"first\"?");
  EXPECT_EQ(ui.messages[1].text, "Coincident TINs picked, do you want \"second\"?");

  ui.messages.clear();
  ui.queueAnswer(IDNO);
  // Declining "first" and accepting "second" ends the search with the second TIN, so a Yes takes
  // the TIN named in that question.
  ui.queueAnswer(IDYES);
  seiFindClosestTin(at.x, at.y, found, picked, true);
  EXPECT_TRUE(picked);
  EXPECT_EQ(found, second);
}

TEST_F(SelectionModelTest, AVertexClickTakesTheNearerWithinEightPixels) {
  tinrec* tin = tnNewTin(false, nullptr, "a");
  const auto v = addVertices(*tin, {{10, 10, 0}, {16, 10, 0}, {30, 10, 0}});
  tnSetActiveTin(tin);
  tnSetCurrentTool(kToolSelectVertices);
  const IntPoint2d a = screenOf({10, 10, 0});
  // The first two vertices are 6 pixels apart. An offset of 2 leaves distances 2 and 4, an offset
  // of 4 leaves 4 and 2, and an offset of 3 is the tie.
  EXPECT_EQ(seFindClosestVertex(a.x + 2, a.y), v[0]);
  EXPECT_EQ(seFindClosestVertex(a.x + 4, a.y), v[1]);
  EXPECT_EQ(seFindClosestVertex(a.x + 3, a.y), v[0]) << "a tie goes to the first in the list";
  // This click is at x = 39, 9 pixels past the vertex at 30 and so just beyond the reach of 8.
  EXPECT_EQ(seFindClosestVertex(a.x + 29, a.y), nullptr);
  EXPECT_TRUE(sePickVertex(a.x, a.y));
  EXPECT_TRUE(v[0]->flags & VERTEX_SELECTED);
  EXPECT_TRUE(sePickVertex(a.x, a.y));
  EXPECT_FALSE(v[0]->flags & VERTEX_SELECTED) << "a second click unselects";
}

TEST_F(SelectionModelTest, TrianglesArePickedFirstInListAndTakenByAPolygonUnlessACornerIsOutside) {
  tinrec* tin = tnNewTin(false, nullptr, "a");
  tnSetActiveTin(tin);
  // Two triangles sharing the diagonal of the square (0,0)-(10,10), and one far to the right.
  const auto v = addVertices(*tin, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {30, 0, 0}, {30, 10, 0}});
  tintrianglerec* lower = addTriangle(tin->triangles, v[0], v[1], v[2]);
  tintrianglerec* upper = addTriangle(tin->triangles, v[0], v[2], v[3]);
  tintrianglerec* right = addTriangle(tin->triangles, v[1], v[4], v[5]);
  // Finds whichever of the two triangles comes first in the list, so the expectation holds whether
  // new triangles are added at the front or at the back.
  const tintrianglerec* first = tin->triangles.head;
  while (first != lower && first != upper) first = first->next;

  tintrianglerec* found = nullptr;
  const IntPoint2d onDiagonal = screenOf({5, 5, 0});
  // The return value is 0 for a hit and 1 for a miss, the reverse of a boolean success.
  EXPECT_EQ(seFindTriangle(tin->triangles, onDiagonal.x, onDiagonal.y, found), 0);
  EXPECT_EQ(found, first) << "a click on a shared edge answers the first triangle of the list";
  const IntPoint2d outside = screenOf({20, 12, 0});
  // The point (20, 12) lies above all three triangles, whose corners reach no higher than y = 10.
  EXPECT_EQ(seFindTriangle(tin->triangles, outside.x, outside.y, found), 1);

  // The polygon's left edge runs through the square's left corners; the right triangle's far
  // corners lie outside it.
  const Point3d polygon[] = {{0, -1, 0}, {20, -1, 0}, {20, 11, 0}, {0, 11, 0}};
  // The polygon spans x from 0 to 20. The right triangle has one corner inside at (10, 0), but its
  // corners at x = 30 are outside, and that is enough to leave it out.
  seSelectTrianglesInPoly(polygon, nullptr, 4);
  EXPECT_TRUE(lower->flags & TRIANGLE_SELECTED);
  EXPECT_TRUE(upper->flags & TRIANGLE_SELECTED) << "corners on the outline count as inside";
  EXPECT_FALSE(right->flags & TRIANGLE_SELECTED);
  EXPECT_EQ(seSelectedTriangles().size(), 2u);
}

TEST_F(SelectionModelTest, APolygonAddsWhatIsInsideAndTheLastNewTinBecomesActive) {
  tinrec* a = tinAt("a", 10, 10);
  tinrec* b = tinAt("b", 20, 10);
  tinrec* c = tinAt("c", 30, 10);
  tinrec* away = tinAt("away", 90, 10);
  seInsertTinIntoSelectedTins(c, false, true);
  // A TIN outside the polygon is made active first, so the active TIN has to change for the check
  // below to pass. Its marker at x = 90 is well past the polygon's edge at 40.
  tnSetActiveTin(away);
  const Point3d polygon[] = {{0, 0, 0}, {40, 0, 0}, {40, 20, 0}, {0, 20, 0}};
  seSelectTinsInPoly(polygon, nullptr, 4);
  EXPECT_TRUE(a->flags & TIN_SELECTED);
  EXPECT_TRUE(b->flags & TIN_SELECTED);
  EXPECT_TRUE(c->flags & TIN_SELECTED) << "an already selected TIN stays selected";
  EXPECT_FALSE(away->flags & TIN_SELECTED);
  // The TINs are walked in list order: the last of a and b met is the last newly selected.
  tinrec* lastNew = nullptr;
  for (tinrec* tin : tnGetTins())
    if (tin == a || tin == b) lastNew = tin;
  EXPECT_EQ(tnGetActiveTin(), lastNew) << "the last newly selected TIN is active, not the one passed over";

  // The vertices: a polygon over selected and unselected ones adds every unselected one inside.
  tinrec* tin = tnNewTin(false, nullptr, "v");
  const auto v = addVertices(*tin, {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {9, 9, 0}});
  tnSetActiveTin(tin);
  tnSetCurrentTool(kToolSelectVertices);
  // The middle vertex is selected in advance. The polygon then adds the ones at x = 1 and x = 3,
  // and the total is 3 and not 4.
  seInsertVertexIntoSelectedVertices(v[1], SE_NO_DRAW);
  const Point3d small[] = {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {0, 5, 0}};
  seSelectVerticesInPoly(tin->vertices, small, nullptr, 4);
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(v[k]->flags & VERTEX_SELECTED) << k;
  EXPECT_FALSE(v[3]->flags & VERTEX_SELECTED);
  EXPECT_EQ(seSelectedVertices().size(), 3u) << "the vertex selected before is not added twice";
}

TEST_F(SelectionModelTest, ABoxAddsWhatLiesWhollyInItAndATinyBoxIsAClick) {
  drDrawingRecord window;
  window.width = window.height = 100;
  drRegisterGraphicsWindow(0, -1, &window);
  // Installs the scripted drag and returns its starting pixel, because the drag functions take the
  // press position as arguments while the rest of the movement comes from the track window.
  const auto dragBox = [](Point3d from, Point3d to) {
    const IntPoint2d a = screenOf(from), b = screenOf(to);
    drSetTrackWindowFactory([a, b](drDrawingRecord*) { return scriptedLeftDrag(a, b); });
    return a;
  };
  tinrec* tin = tnNewTin(false, nullptr, "t");
  const auto v = addVertices(*tin, {{10, 10, 0}, {20, 10, 0}, {20, 20, 0}, {40, 20, 0}});
  tintrianglerec* inside = addTriangle(tin->triangles, v[0], v[1], v[2]);
  // Its corner outside the box comes last, so that every corner is looked at.
  tintrianglerec* straddling = addTriangle(tin->triangles, v[2], v[1], v[3]);
  tnSetActiveTin(tin);
  tnSetCurrentTool(kToolSelectVertices);
  seInsertVertexIntoSelectedVertices(v[1], SE_NO_DRAW);

  // A box of at most 2 pixels is a click: it reports so and selects nothing.
  IntPoint2d press = dragBox({10, 10, 0}, {11, 11, 0});
  // True means the drag was too small to be a box, here 1 by 1 pixel, so the caller can treat it
  // as a click. The real boxes below return false.
  EXPECT_TRUE(seDragSelectVertices(press.x, press.y));
  EXPECT_FALSE(v[0]->flags & VERTEX_SELECTED);

  // Box bounds count as inside; the vertex selected before is not added twice.
  press = dragBox({5, 5, 0}, {20, 25, 0});
  EXPECT_FALSE(seDragSelectVertices(press.x, press.y));
  // The box ends at x = 20, exactly on the second and third vertices, while the fourth at x = 40
  // is outside. The second was selected beforehand, so the list grows from one to three.
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(v[k]->flags & VERTEX_SELECTED) << k;
  EXPECT_FALSE(v[3]->flags & VERTEX_SELECTED);
  EXPECT_EQ(seSelectedVertices().size(), 3u);

  press = dragBox({5, 5, 0}, {25, 25, 0});
  EXPECT_FALSE(seDragSelectTriangles(press.x, press.y));
  // With the right side at x = 25 the inside triangle fits whole. The straddling one shares two of
  // its corners but has its third at x = 40.
  EXPECT_TRUE(inside->flags & TRIANGLE_SELECTED);
  EXPECT_FALSE(straddling->flags & TRIANGLE_SELECTED) << "one corner outside the box keeps a triangle out";

  tinrec* a = tinAt("a", 60, 60);
  tinrec* b = tinAt("b", 70, 60);
  tinrec* away = tinAt("away", 95, 95);
  tnSetActiveTin(away);
  press = dragBox({55, 55, 0}, {75, 65, 0});
  EXPECT_FALSE(seDragSelectTins(press.x, press.y));
  EXPECT_TRUE((a->flags & TIN_SELECTED) && (b->flags & TIN_SELECTED));
  EXPECT_FALSE(away->flags & TIN_SELECTED);
  // The last of a and b in list order is worked out by a walk, so the check does not rely on the
  // order in which new TINs are listed.
  tinrec* lastNew = nullptr;
  for (tinrec* t : tnGetTins())
    if (t == a || t == b) lastNew = t;
  EXPECT_EQ(tnGetActiveTin(), lastNew) << "the last newly selected TIN is active";

  tnSetCurrentTool(0);
  // The window record is a local variable and the factory is global, so both registrations are
  // undone before the test returns and the next one starts without them.
  drSetTrackWindowFactory(nullptr);
  drUnregisterGraphicsWindow(0, -1);
}

// A box that adds triangles leaves the changed flag set, so the end of the event refreshes the
// coordinate bar's line, even when the triangle it meets last was selected before.
TEST_F(SelectionModelTest, ABoxThatAddsTrianglesLeavesTheSelectionChanged) {
  drDrawingRecord window;
  window.width = window.height = 100;
  drRegisterGraphicsWindow(0, -1, &window);
  tinrec* tin = tnNewTin(false, nullptr, "t");
  const auto v = addVertices(*tin, {{10, 10, 0}, {20, 10, 0}, {20, 20, 0}, {10, 20, 0}});
  addTriangle(tin->triangles, v[0], v[1], v[2]);
  addTriangle(tin->triangles, v[0], v[2], v[3]);
  tnSetActiveTin(tin);
  tnSetCurrentTool(kToolSelectTriangles);
  // The triangle at the end of the list is the one selected in advance, so a walk from the head
  // meets it last. A refused add-only toggle resets the changed flag, as VertexToggleFlags shows
  // for vertices, and here that must not hide the triangle added before it.
  tintrianglerec* last = tin->triangles.head;
  while (last->next) last = last->next;
  ASSERT_TRUE(seInsertTriangleIntoSelectedTriangles(last, SE_NO_DRAW));
  // Lowered after the preparing toggle, so a 1 at the end stems from the box.
  seSetSelectionChanged(0);

  const IntPoint2d a = screenOf({5, 5, 0}), b = screenOf({25, 25, 0});
  drSetTrackWindowFactory([a, b](drDrawingRecord*) { return scriptedLeftDrag(a, b); });
  EXPECT_FALSE(seDragSelectTriangles(a.x, a.y));
  for (const tintrianglerec* t = tin->triangles.head; t; t = t->next) EXPECT_TRUE(t->flags & TRIANGLE_SELECTED);
  EXPECT_EQ(seSelectedTriangles().size(), 2u) << "the triangle selected before is held once";
  EXPECT_EQ(seGetSelectionChanged(), 1);

  tnSetCurrentTool(0);
  drSetTrackWindowFactory(nullptr);
  drUnregisterGraphicsWindow(0, -1);
}

// Boxes and polygons over TINs leave the changed flag set when they add one, also when the TIN they
// meet last was selected before; the new TIN becomes active and the earlier one stays selected.
TEST_F(SelectionModelTest, AnAreaThatAddsTinsLeavesTheSelectionChanged) {
  drDrawingRecord window;
  window.width = window.height = 100;
  drRegisterGraphicsWindow(0, -1, &window);
  tinrec* a = tinAt("a", 10, 10);
  tinrec* b = tinAt("b", 20, 10);
  // The TIN met last in the walk is the one selected before.
  tinrec* last = nullptr;
  for (tinrec* t : tnGetTins())
    if (t == a || t == b) last = t;
  // The TIN not selected beforehand is the single one the area can add, and so the one expected to
  // become active.
  tinrec* added = last == a ? b : a;
  const IntPoint2d from = screenOf({5, 5, 0}), to = screenOf({25, 15, 0});
  const Point3d polygon[] = {{5, 5, 0}, {25, 5, 0}, {25, 15, 0}, {5, 15, 0}};
  const struct {
    const char* area;
    std::function<void()> select;
  } cases[] = {
      {"box", [&] {
         drSetTrackWindowFactory([from, to](drDrawingRecord*) { return scriptedLeftDrag(from, to); });
         EXPECT_FALSE(seDragSelectTins(from.x, from.y));
       }},
      {"polygon", [&] { seSelectTinsInPoly(polygon, nullptr, 4); }},
  };
  for (const auto& c : cases) {
    // Both rows work on the same two TINs, so each starts again from a selection that holds just
    // the earlier one, with the changed flag at 0.
    seClearSelectedTins(true);
    seInsertTinIntoSelectedTins(last, false, true);
    seSetSelectionChanged(0);
    c.select();
    EXPECT_TRUE((a->flags & TIN_SELECTED) && (b->flags & TIN_SELECTED)) << c.area;
    EXPECT_EQ(seSelectedTins().size(), 2u) << c.area << ": the TIN selected before is held once";
    EXPECT_EQ(tnGetActiveTin(), added) << c.area;
    EXPECT_EQ(seGetSelectionChanged(), 1) << c.area;
  }

  drSetTrackWindowFactory(nullptr);
  drUnregisterGraphicsWindow(0, -1);
}

// The line tool toggles every triangle of the active TIN that has an edge the dragged line crosses.
TEST_F(SelectionModelTest, ADraggedLineTogglesTheTrianglesWhoseEdgesItCrosses) {
  drDrawingRecord window;
  window.width = window.height = 100;
  drRegisterGraphicsWindow(0, -1, &window);
  tinrec* tin = tnNewTin(false, nullptr, "t");
  tnSetActiveTin(tin);
  // The square (0,0)-(10,10) split along its diagonal, and a triangle to its right.
  const auto v = addVertices(*tin, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {30, 0, 0}, {30, 10, 0}});
  tintrianglerec* lower = addTriangle(tin->triangles, v[0], v[1], v[2]);
  tintrianglerec* upper = addTriangle(tin->triangles, v[0], v[2], v[3]);
  tintrianglerec* right = addTriangle(tin->triangles, v[1], v[4], v[5]);
  // The rows build on each other, as a crossed triangle is toggled. The first drag runs along x =
  // 8 up to y = 3, crossing the base but stopping short of the diagonal at (8, 8), and selects the
  // lower triangle. The second goes on to y = 12, crosses both triangles, and so unselects the
  // lower and selects the upper. The third at x = 40 passes to the right of the last corner at x =
  // 30.
  const struct {
    Point3d from, to;
    bool lower, upper, right;
  } drags[] = {
      {{8, -2, 0}, {8, 3, 0}, true, false, false},     // through the lower triangle's base only
      {{8, -2, 0}, {8, 12, 0}, false, true, false},    // across both: the lower one goes back
      {{40, -5, 0}, {40, 15, 0}, false, true, false},  // beside every triangle: nothing changes
  };
  for (const auto& d : drags) {
    const IntPoint2d a = screenOf(d.from), b = screenOf(d.to);
    drSetTrackWindowFactory([a, b](drDrawingRecord*) { return scriptedLeftDrag(a, b); });
    seLineSelectTriangles(a.x, a.y);
    EXPECT_EQ((lower->flags & TRIANGLE_SELECTED) != 0, d.lower) << d.to.y;
    EXPECT_EQ((upper->flags & TRIANGLE_SELECTED) != 0, d.upper) << d.to.y;
    EXPECT_EQ((right->flags & TRIANGLE_SELECTED) != 0, d.right) << d.to.y;
  }
  drSetTrackWindowFactory(nullptr);
  drUnregisterGraphicsWindow(0, -1);
}

TEST_F(SelectionModelTest, BoundaryTrianglesArePeeledWhileTheirBoundaryEdgeIsLong) {
  tinrec* tin = tnNewTin(false, nullptr, "a");
  // A square with a vertex just above the middle of its bottom edge: the sliver below it is thin.
  const auto v = addVertices(*tin, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {5, 0.2, 0}});
  // The sliver's boundary edge is 10 long and its other two are about 5.004 each, so it is nearly
  // flat and is the first to go as the ratio is lowered.
  tintrianglerec* sliver = addTriangle(tin->triangles, v[0], v[1], v[4]);
  addTriangle(tin->triangles, v[0], v[4], v[3]);
  addTriangle(tin->triangles, v[4], v[1], v[2]);
  addTriangle(tin->triangles, v[4], v[2], v[3]);
  // The bottom edge's corners get their tags; the tag stop looks at them only with its flag.
  struct Case {
    double ratio;
    int flags;
    float tags0[2], tags1[2];
    size_t selected;
  } cases[] = {{0.97, 0, {0, 0}, {0, 0}, 1},
               {1.01, 0, {0, 0}, {0, 0}, 0},
               {0.4, 0, {0, 0}, {0, 0}, 4},
               {0.97, SE_STOP_AT_TAGS, {3, 7}, {3, 8}, 0},
               {0.97, SE_STOP_AT_TAGS, {3, 7}, {3, 8.5f}, 1},
               {0.97, SE_STOP_AT_TAGS, {3, 7}, {4, 7}, 1}};
  // A lower ratio peels more: 1.01 takes nothing, 0.97 just the sliver, and 0.4 all four
  // triangles. With the tag stop, tags {3, 7} and {3, 8} keep the sliver out. A second tag 1.5
  // apart, or a different first tag, lets it be taken as before.
  for (const Case& c : cases) {
    std::copy_n(c.tags0, 2, v[0]->tags);
    std::copy_n(c.tags1, 2, v[1]->tags);
    seSelectBoundaryTriangles(SE_NO_DRAW | c.flags, c.ratio, &tin->triangles);
    EXPECT_EQ(seSelectedTriangles().size(), c.selected) << c.ratio << " flags " << c.flags << " tags " << c.tags1[0];
    if (c.selected == 1) { EXPECT_EQ(seSelectedTriangles().front(), sliver); }
    seClearSelectedTriangles();
  }
  // The stored ratio stands in for the no-value ratio.
  const double stored = prefsrec().tins.minLengthRatio;
  for (const auto& [preference, selected] : {std::pair{0.97, size_t{1}}, {1.01, size_t{0}}}) {
    prefsrec().tins.minLengthRatio = preference;
    // The special ratio value makes the function read the preference: 0.97 and 1.01 stored there
    // give the same counts, 1 and 0, as when passed directly.
    seSelectBoundaryTriangles(SE_NO_DRAW, SE_STORED_BOUNDARY_RATIO, &tin->triangles);
    EXPECT_EQ(seSelectedTriangles().size(), selected) << "preference " << preference;
    seClearSelectedTriangles();
  }
  prefsrec().tins.minLengthRatio = stored;
}

TEST_F(SelectionModelTest, VertexStringsGrowBackUpEndAndRefuseInnerVertices) {
  tinrec* tin = tnNewTin(false, nullptr, "a");
  const auto v = addVertices(*tin, {{10, 10, 0}, {40, 10, 0}, {70, 10, 0}});
  tnSetActiveTin(tin);
  tnSetCurrentTool(kToolSelectVertexStrings);
  const MouseToolEvent click{}, doubleClick{0, 0, 0, 1, 0, 1, 0};
  const auto at = [this, &v](int i) { return screenOf({v[i]->x, v[i]->y, 0}); };
  const auto clickAt = [&](int i, const MouseToolEvent& event) {
    // The check runs before each click and the string is updated only when it returns true. Clicks
    // sent through this helper can therefore be refused with a message before they reach the
    // string.
    if (seCheckVertexNotInString(at(i).x, at(i).y)) seUpdateVertexStringSelection(SE_STRING_CLICK, event, at(i).x, at(i).y);
  };

  clickAt(0, click);
  ASSERT_EQ(seSelectedVertexStrings().size(), 1u);
  seUpdateVertexStringSelection(SE_STRING_BACK_UP, click, 0, 0);
  EXPECT_TRUE(seSelectedVertexStrings().empty()) << "backing up the only vertex removes the string";
  EXPECT_FALSE(seIsVertexStringOpen());

  clickAt(0, click);
  clickAt(1, click);
  clickAt(2, click);
  // The second vertex is now an inner member of the open string, so this click brings the message
  // and the string keeps its three vertices.
  clickAt(1, click);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "You may not select a vertex that has already been selected.");
  clickAt(2, click);
  EXPECT_TRUE(seIsVertexStringOpen()) << "a single click on the last vertex does nothing";
  clickAt(2, doubleClick);
  EXPECT_FALSE(seIsVertexStringOpen());
  EXPECT_EQ(seSelectedVertexStrings().front(), (VertexString{v[0], v[1], v[2]}));

  // The vertex belongs to the finished string, yet it may be picked again: the refusal concerns
  // the string still open.
  clickAt(1, click);
  ASSERT_EQ(seSelectedVertexStrings().size(), 2u) << "after the end a click starts a new string";
  EXPECT_EQ(seSelectedVertexStrings().front(), (VertexString{v[1]})) << "the newest string is the list's first";
  EXPECT_EQ(seSelectedVertexStrings().back(), (VertexString{v[0], v[1], v[2]}));
  clickAt(0, click);
  EXPECT_EQ(seSelectedVertexStrings().front(), (VertexString{v[1], v[0]})) << "clicks extend the newest string";
  // The first step back removes the last vertex of the newest string. The second removes the one
  // left, and the emptied string goes with it, so the finished string is the front one again.
  seUpdateVertexStringSelection(SE_STRING_BACK_UP, click, 0, 0);
  seUpdateVertexStringSelection(SE_STRING_BACK_UP, click, 0, 0);
  ASSERT_EQ(seSelectedVertexStrings().size(), 1u) << "backing up takes the newest string off";
  EXPECT_EQ(seSelectedVertexStrings().front(), (VertexString{v[0], v[1], v[2]}));
  // Clearing also removes finished strings, unlike the steps back above, which took vertices off
  // one at a time.
  seUpdateVertexStringSelection(SE_STRING_CLEAR, click, 0, 0);
  EXPECT_TRUE(seSelectedVertexStrings().empty());
}

TEST_F(SelectionModelTest, AVertexStringThatCannotGrowIsReportedAndLeftAsItWas) {
  tinrec* tin = tnNewTin(false, nullptr, "a");
  const auto v = addVertices(*tin, {{10, 10, 0}, {40, 10, 0}});
  tnSetActiveTin(tin);
  const MouseToolEvent click{};
  const auto clickAt = [&](int i) {
    const auto at = screenOf({v[i]->x, v[i]->y, 0});
    seUpdateVertexStringSelection(SE_STRING_CLICK, click, at.x, at.y);
  };
  failAllocationAfter(1);
  clickAt(0);
  // Stops the test if no allocation failed, since the checks that follow would otherwise say
  // nothing about the failure path.
  ASSERT_TRUE(allocationFailed());
  // Failures are switched off before the checks and the later clicks, which need to allocate
  // normally.
  failAllocationAfter(0);
  EXPECT_TRUE(seSelectedVertexStrings().empty());
  EXPECT_FALSE(seIsVertexStringOpen()) << "no string was started";
  ASSERT_FALSE(ui.messages.empty());
  // The report names the function in which the string could not grow.
  EXPECT_NE(ui.messages.back().text.find("seUpdateVertexStringSelection"), std::string::npos);
  clickAt(0);
  clickAt(1);
  ASSERT_EQ(seSelectedVertexStrings().size(), 1u) << "the next clicks pick as usual";
  // The string starts at the vertex of the repeated click and holds it once, so the failed click
  // left nothing behind.
  EXPECT_EQ(seSelectedVertexStrings().front(), (VertexString{v[0], v[1]}));
  seClearVertexStrings(true);
}

}  // namespace
