/*
 * Turns clicks, dragged boxes, rubber lines and polygons into changes of the vertex, triangle, TIN
 * and scatter set selections. The vertex routines work on a vertex list, which the current tool
 * chooses for clicks and boxes; the triangle routines walk the active TIN. Candidates are tested
 * in view, screen or plan coordinates, and hits go to the insert and toggle routines, which own
 * the selection lists and marks, so no state is kept here. Clicks and the rubber line may
 * unselect, while boxes and polygons pass over vertices, triangles and TINs that are already
 * selected. A box routine that answers true has selected nothing and leaves the gesture to be
 * handled as a click.
 */
#include "edit/selection/TinPicking.h"

#include <cmath>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Lines.h"
#include "base/geom/Polygons.h"
#include "base/geom/Tolerance.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/ScatterSetSelection.h"
#include "edit/selection/TinSelectionHighlights.h"
#include "edit/selection/TinSelections.h"
#include "geom/scatter/ScatterDisplayOptions.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/Tin.h"

namespace {

constexpr double kVertexTolerance = 8.0;  // pixels

Point3d position(const vertexrec& v) { return {v.x, v.y, v.z}; }

// Checking the head as well means a caller that gets a set can rely on at least one point in it.
scatterrec* shownActiveSet(scatterlisttype& list) {
  scatterrec* set = list.active;
  return set && set->visible && set->points.head ? set : nullptr;
}

// An area only adds TINs. One selected before is passed over: its refused toggle would clear the
// changed flag, and the end of the event would then leave the coordinate bar's line as it was.
void addTinIfNew(tinrec* tin) {
  if (!(tin->flags & TIN_SELECTED)) seInsertTinIntoSelectedTins(tin, false, true);
}

}  // namespace

vertexlistrec* seGetCurrentVertexList() {
  switch (tnGetCurrentTool()) {
    case kToolSelectVertices: {
      tinrec* tin = tnGetActiveTin();
      return tin && (tin->flags & TIN_VISIBLE) && tin->vertices.head ? &tin->vertices : nullptr;
    }
    case kToolSelectScatterPoints2D: {
      scatterrec* set = shownActiveSet(scGet2DScatterList());
      return set ? &set->points : nullptr;
    }
    case kToolSelectScatterPoints3D: {
      scatterrec* set = shownActiveSet(scGet3DScatterList());
      return set ? &set->points : nullptr;
    }
    default: return nullptr;
  }
}

// The active flag is looked at before the tool, so an active vertex is eligible even with a tool
// the switch does not list.
bool seIsEligibleVertex(const vertexrec& vertex) {
  if (vertex.flags & VERTEX_ACTIVE) return true;
  switch (tnGetCurrentTool()) {
    case kToolSelectVertices:
    case kToolSelectVertexStrings: return true;
    case kToolSelectScatterPoints2D: return scGetDisplayOptions(SCATTER_KIND_2D).inactivePoint.IsOn();
    case kToolSelectScatterPoints3D: return scGetDisplayOptions(SCATTER_KIND_3D).inactivePoint.IsOn();
    default: return false;
  }
}

vertexrec* seFindClosestVertex(int x, int y) {
  vertexlistrec* list = seGetCurrentVertexList();
  return list ? seFindClosestVertexIn(*list, x, y) : nullptr;
}

vertexrec* seFindClosestVertexIn(vertexlistrec& list, int x, int y) {
  const double px = maScreenToViewX(x), py = maScreenToViewY(y);
  // Dividing by the scale turns pixels into view units: at a scale of 4, the 8 pixels become 2
  // units. The absolute value matters where an axis is flipped, since a negative tolerance would
  // reject every vertex.
  const double tx = std::fabs(kVertexTolerance / maGetScaleX()), ty = std::fabs(kVertexTolerance / maGetScaleY());
  vertexrec* closest = nullptr;
  double best = 0.0;
  for (vertexrec* v = list.head; v; v = v->next) {
    if (!seIsEligibleVertex(*v)) continue;
    const Point3d p = maWorldToViewCopy(position(*v), true);
    // The reach is a square, but the choice within it goes by distance. With both scales 1, a
    // vertex 7 off in x and in y is accepted although it is about 9.9 away, then loses to one 5
    // off in x alone (98 against 25).
    if (std::fabs(p.x - px) > tx || std::fabs(p.y - py) > ty) continue;
    const double d = (p.x - px) * (p.x - px) + (p.y - py) * (p.y - py);
    if (!closest || d < best) closest = v, best = d;
  }
  return closest;
}

void seSelectAllVertices(vertexlistrec& list) {
  // A vertex the toggle could not list is named by it; the others are still added.
  bool complete = true;
  // The insert stands to the left of the && so that it still runs after an earlier failure. With
  // the operands swapped, the first failure would stop the adding.
  for (vertexrec* v = list.head; v; v = v->next)
    if (seIsEligibleVertex(*v) && !(v->flags & VERTEX_SELECTED))
      complete = seInsertVertexIntoSelectedVertices(v, 0) && complete;
  // Vertices passed over as ineligible do not keep the flag from being set; only a failed insert
  // does.
  if (complete) seSetAllVerticesSelected(true);
}

bool sePickVertex(int x, int y) {
  vertexrec* vertex = seFindClosestVertex(x, y);
  if (!vertex) return false;
  // The toggle's answer is dropped: true from this method means that a vertex was hit, even if it
  // could not be added.
  seInsertVertexIntoSelectedVertices(vertex, SE_MAY_UNSELECT);
  return true;
}

void seSelectVerticesInRect(vertexlistrec& list, const ScreenRect& rect) {
  // The box only adds, so what it added is the tail of the selection list: no copy of it is kept.
  const size_t before = seSelectedVertices().size();
  for (vertexrec* v = list.head; v; v = v->next) {
    // The selected test is needed for more than speed: the toggle answers false for a selected
    // vertex, and the break below would then end the box early.
    if (!seIsEligibleVertex(*v) || (v->flags & VERTEX_SELECTED) || !seiInScreenRect(rect, position(*v))) continue;
    if (!seInsertVertexIntoSelectedVertices(v, SE_NO_DRAW)) break;
  }
  // One drawing for the whole box, not one per vertex.
  if (seSelectedVertices().size() > before)
    dpDrawHighlightOnWindow([before] {
      const std::vector<vertexrec*>& selected = seSelectedVertices();
      // With 3 vertices selected before and 2 added, indexes 3 and 4 are drawn. Drawing the first
      // 3 again in exclusive-or would take their highlights off.
      for (size_t i = before; i < selected.size(); ++i) seHighlightSelectedVertex(*selected[i], true);
    });
}

bool seDragSelectVertices(int x, int y) {
  vertexlistrec* list = seGetCurrentVertexList();
  // Without a list no box is tracked, and the answer is the same false as after a finished box.
  if (!list) return false;
  ScreenRect rect;
  if (!seiTrackBox(x, y, rect)) return true;
  seSelectVerticesInRect(*list, rect);
  return false;
}

void seSelectVerticesInPoly(vertexlistrec& list, const Point3d* world, const IntPoint2d* screen, int count) {
  utWaitCursor(1);
  for (vertexrec* v = list.head; v; v = v->next) {
    if (!seIsEligibleVertex(*v) || (v->flags & VERTEX_SELECTED) || seiPolygonTest(position(*v), world, screen, count) <= 0)
      continue;
    // False can only mean here that the list could not grow. Leaving by break rather than return
    // still reaches the call that ends the wait cursor.
    if (!seInsertVertexIntoSelectedVertices(v, 0)) break;
  }
  utWaitCursor(0);
}

void seSelectTrianglesInPoly(const Point3d* world, const IntPoint2d* screen, int count) {
  tinrec* tin = tnGetActiveTin();
  if (!tin) return;
  utWaitCursor(1);
  for (tintrianglerec* t = tin->triangles.head; t; t = t->next) {
    bool inside = true;
    // Zero, a corner on the outline, passes here, unlike in the vertex, TIN and set tests, which
    // want a value above 0. The loop stops at the first corner outside.
    for (int k = 0; k < 3 && inside; ++k) inside = seiPolygonTest(position(*t->corner[k]), world, screen, count) >= 0;
    if (inside && !(t->flags & TRIANGLE_SELECTED) && !seInsertTriangleIntoSelectedTriangles(t, 0)) break;
  }
  utWaitCursor(0);
}

void seLineSelectTriangles(int x, int y) {
  tinrec* tin = tnGetActiveTin();
  // Tested before the tracking, so that no rubber line starts when there is nothing to cross.
  if (!tin || !tin->triangles.head) return;
  Point3d start, end;
  seiTrackLine(x, y, start, end);
  for (tintrianglerec* t = tin->triangles.head; t; t = t->next) {
    const std::vector<Point3d> outline{position(*t->corner[0]), position(*t->corner[1]), position(*t->corner[2])};
    if (seiOutlineCrossesLine(outline, start, end) && !seInsertTriangleIntoSelectedTriangles(t, SE_MAY_UNSELECT))
      break;
  }
}

void seSelectTinsInPoly(const Point3d* world, const IntPoint2d* screen, int count) {
  // Each new TIN takes over as the active one, so the last one added in this loop stays active.
  for (tinrec* tin : tnGetTins())
    if (seiPolygonTest(tin->centroid, world, screen, count) > 0) addTinIfNew(tin);
}

void seSelectScatterSetsInPoly(scatterlisttype& list, const Point3d* world, const IntPoint2d* screen, int count) {
  for (scatterrec* s = list.head; s; s = s->next)
    if (seiPolygonTest(s->center, world, screen, count) > 0) seToggleScatterSet(s, false);
}

// The output argument is written only on a hit, so a caller must set it beforehand if it reads it
// after a 1.
int seFindTriangle(const trianglelistrec& triangles, int x, int y, tintrianglerec*& triangle) {
  const double px = maScreenToViewX(x), py = maScreenToViewY(y);
  for (tintrianglerec* t = triangles.head; t; t = t->next) {
    Point3d corner[3];
    // The corners are brought into view coordinates because the click was converted to them too.
    for (int k = 0; k < 3; ++k) corner[k] = maWorldToViewCopy(position(*t->corner[k]), true);
    if (gmPointInTriangle2DG(corner[0], corner[1], corner[2], px, py)) {
      triangle = t;
      return 0;
    }
  }
  return 1;
}

bool sePickTriangle(int x, int y) {
  tinrec* tin = tnGetActiveTin();
  tintrianglerec* triangle = nullptr;
  if (!tin || seFindTriangle(tin->triangles, x, y, triangle) != 0) return false;
  // Unlike the vertex pick, this passes on the toggle's answer, so a triangle that was hit but
  // could not be added gives false.
  return seInsertTriangleIntoSelectedTriangles(triangle, SE_MAY_UNSELECT);
}

bool seDragSelectTriangles(int x, int y) {
  tinrec* tin = tnGetActiveTin();
  if (!tin) return false;
  ScreenRect rect;
  if (!seiTrackBox(x, y, rect)) return true;
  for (tintrianglerec* t = tin->triangles.head; t; t = t->next) {
    bool inside = true;
    // All three corners must lie in the rectangle; the first one outside ends the test.
    for (int k = 0; k < 3 && inside; ++k) inside = seiInScreenRect(rect, position(*t->corner[k]));
    // A triangle selected before is passed over: its refused toggle would reset the changed flag, and
    // the end of the event would then leave the coordinate bar's line as it was.
    if (inside && !(t->flags & TRIANGLE_SELECTED)) seInsertTriangleIntoSelectedTriangles(t, 0);
  }
  return false;
}

bool seDragSelectTins(int x, int y) {
  ScreenRect rect;
  if (!seiTrackBox(x, y, rect)) return true;
  for (tinrec* tin : tnGetTins())
    if (seiInScreenRect(rect, tin->centroid)) addTinIfNew(tin);
  return false;
}

bool seDragSelectScatterSets(int x, int y, scatterlisttype& list) {
  ScreenRect rect;
  if (!seiTrackBox(x, y, rect)) return true;
  for (scatterrec* s = list.head; s; s = s->next)
    if (seiInScreenRect(rect, s->center)) seToggleScatterSet(s, false);
  return false;
}
