/*
 * Runs the three palette tools that change the active TIN's triangles or contour labels from a
 * mouse press. Each tool function first checks that an active TIN is shown and that button 1 was
 * pressed, then hands over to a worker that follows the mouse or looks up what lies under the
 * point. The workers read the active TIN again without testing it, so one must exist before they
 * are called. Triangle edits end by dropping the contours and labels computed from the old
 * triangles and asking for a redraw.
 */
#include "edit/tools/TinTriangleTools.h"

#include <cmath>
#include <memory>
#include <vector>

#include "core/project/ProjectState.h"
#include "core/shell/GraphicsStatus.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/CursorMoves.h"
#include "edit/selection/DraggedBoxItems.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/selection/SelectionState.h"
#include "edit/selection/TinPicking.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/TinTriangleEditing.h"
#include "geom/scatter/interp/TrianglePick.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinContourLabels.h"
#include "geom/tin/TinEdgeSwap.h"
#include "platform/MessageBoxes.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/TrackWindow.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kMarkerHalfSize = 4;
constexpr double kSwapReachPixels = 8;

// The active TIN is asked for only once the TIN list is known to hold something. Null stands for
// no TIN and for a hidden one alike, so callers need a single test.
tinrec* tinTriangleToolsShownActiveTin() {
  tinrec* tin = tnGetFirstTin() ? tnGetActiveTin() : nullptr;
  return tin && (tin->flags & TIN_VISIBLE) ? tin : nullptr;
}

// Contours and labels are derived from the triangles, so both go together with the request to
// rebuild the display; keeping either would show lines of the former surface.
void markTinEdited(tinrec& tin) {
  tin.contours.reset();
  tin.contourLabels.reset();
  tin.rebuildFlags = TIN_REBUILD_ALL;
}

IntPoint2d onScreen(const vertexrec* v) { return maWorldToScreenRounded({v->x, v->y, v->z}); }

// The XOR feedback of the picks: a marker on each vertex and a line from the first to the second.
void drawPicks(drTrackWindow& window, const std::vector<vertexrec*>& picked) {
  if (picked.empty()) return;
  drColor pen;
  drGetStandardColor(6, &pen);
  window.beginXor(1, pen);
  for (const vertexrec* v : picked) {
    const IntPoint2d p = onScreen(v);
    window.xorLine(p.x - kMarkerHalfSize, p.y, p.x + kMarkerHalfSize, p.y);
    window.xorLine(p.x, p.y - kMarkerHalfSize, p.x, p.y + kMarkerHalfSize);
  }
  // The joining line belongs to the state with exactly two picks; with one or three only markers
  // are drawn. Erasing therefore needs the list exactly as it was when drawn.
  if (picked.size() == 2) {
    const IntPoint2d a = onScreen(picked[0]), b = onScreen(picked[1]);
    window.xorLine(a.x, a.y, b.x, b.y);
  }
  window.endXor();
}

// Reads the window's input until three vertices are picked or the picking ends; the picks drawn.
bool pickThree(drTrackWindow& window, tinrec& tin, int x, int y, std::vector<vertexrec*>& picked) {
  // Finds the vertex near a window point and adds it to the picks. When none is found it returns
  // false before touching the feedback, so what is on the screen still matches the list.
  auto pickAt = [&](int px, int py) {
    vertexrec* v = seFindClosestVertexIn(tin.vertices, px, py);
    if (!v) return false;
    drawPicks(window, picked);  // off with the old feedback, on with the new
    picked.push_back(v);
    drawPicks(window, picked);
    return true;
  };
  if (!pickAt(x, y)) return false;
  int lastX = x, lastY = y;
  drTrackInput input;
  while (picked.size() < 3 && window.next(input)) {
    if (input.kind == kTrackFocusLost) return false;
    // A repaint has wiped the XOR marks, so drawing them once brings them back; after any other
    // event a single extra call would erase them.
    if (input.kind == kTrackRepainted) drawPicks(window, picked);
    if (input.kind == kTrackMove) {
      lastX = input.x, lastY = input.y;
      edNotifyCursorMoved(lastX, lastY);
    }
    if (input.kind == kTrackLeftDown && !pickAt(input.x, input.y)) return false;
    if (input.kind != kTrackKeyDown) continue;
    // Enter picks at the last known mouse position, which is the position of the first press until
    // the mouse moves.
    if (input.key == kTrackReturn && !pickAt(lastX, lastY)) return false;
    if (input.key == kTrackEscape) {
      window.swallowKey(input.key);
      ouBeep();
      return false;
    }
    if (input.key == kTrackBackspace || input.key == kTrackDelete) {
      window.swallowKey(input.key);
      // The feedback is erased while the list still holds the pick to be removed; popping first
      // would leave its marker on the screen. The list is never empty here, because the first pick
      // succeeded and losing the last one returns.
      drawPicks(window, picked);
      picked.pop_back();
      if (picked.empty()) return false;
      drawPicks(window, picked);
    }
  }
  // The loop also ends when the window delivers no more input, possibly with fewer than three
  // picks.
  return picked.size() == 3;
}

// Distance in x and y from the point to the nearest place on the segment. Clamping s to 0..1 keeps
// that place between the ends: for a segment from (0,0) to (10,0) and the point (12,3), s is 1.2,
// becomes 1, and the distance is hypot(2,3), about 3.6. A segment of no length uses its first end.
double planDistanceToSegment(const Point3d& p, const vertexrec* a, const vertexrec* b) {
  const double dx = b->x - a->x, dy = b->y - a->y, length2 = dx * dx + dy * dy;
  double s = length2 > 0 ? ((p.x - a->x) * dx + (p.y - a->y) * dy) / length2 : 0;
  s = std::fmax(0.0, std::fmin(1.0, s));
  return std::hypot(p.x - (a->x + s * dx), p.y - (a->y + s * dy));
}

}  // namespace

void etiBoxTriangleVertices(int x, int y) {
  tinrec& tin = *tnGetActiveTin();
  seUnselectAll(true);
  // Vertices are offered by their screen positions until the box helper wants no more. An empty
  // result means that no triple was found.
  const std::vector<vertexrec*> inside = inItemsInDraggedBox<vertexrec>(x, y, 3, [&tin](const auto& offer) {
    for (vertexrec* v = tin.vertices.head; v; v = v->next)
      if (!offer(v, onScreen(v))) return;
  });
  if (!inside.empty()) etAddTriangleFromVertices(tin, inside[0], inside[1], inside[2]);
}

void etiPickTriangleVertices(int x, int y) {
  tinrec& tin = *tnGetActiveTin();
  seUnselectAll(true);
  // The picks read on from the click's window: clicks already made must not be lost.
  std::unique_ptr<drTrackWindow> window = inTakeDragWindow();
  if (!window) window = drMakeTrackWindow(drGetDrawingRecord(0, -1));
  if (!window) return;
  ShowGraphicsStatusText("Select vertices for triangle - ESC to cancel Backspace to backup one vertex");
  window->capture();
  std::vector<vertexrec*> picked;
  const bool complete = pickThree(*window, tin, x, y, picked);
  window->release();
  // Whichever way the picking ended, the remaining picks are still drawn, so this second drawing
  // takes them off. It comes before the triangle is added, while the vertices are where they were
  // marked.
  drawPicks(*window, picked);
  if (complete) etAddTriangleFromVertices(tin, picked[0], picked[1], picked[2]);
  tin.contourLabels.reset();
  ShowGraphicsStatusText("");
  drRequestRedraw(0);
}

void etCreateTriangleTool(const MouseToolEvent& event, int x, int y) {
  tinrec* tin = tinTriangleToolsShownActiveTin();
  if (!tin || event.button != 1) return;
  // The wait tells a drag from a click: a drag goes on as the rubber box, a click becomes the
  // first pick.
  if (inWaitForMouseDrag(0, -1, x, y, 1))
    etiBoxTriangleVertices(x, y);
  else
    etiPickTriangleVertices(x, y);
  markTinEdited(*tin);
  drRequestRedraw(0);
}

bool etSwapEdgeAtPoint(int x, int y) {
  tinrec& tin = *tnGetActiveTin();
  tintrianglerec* t = nullptr;
  Point3d p;
  bool notFound = true;
  // Only x and y of the world point are filled in, which is enough because the edge distances are
  // measured in plan.
  inFindTriangleAtPoint(tin.triangles, {x, y}, t, p.x, p.y, notFound);
  if (notFound) {
    ouBeep();
    return false;
  }
  int edge = 0;
  double nearest = 0;
  // Edge i runs from corner i to the next one, so edge 2 closes the triangle from corner 2 back to
  // corner 0. The first edge seeds the minimum, and on a tie the lower index stays.
  for (int i = 0; i < 3; ++i) {
    const double d = planDistanceToSegment(p, t->corner[i], t->corner[(i + 1) % 3]);
    if (i == 0 || d < nearest) nearest = d, edge = i;
  }
  tintrianglerec* across = trAdjacentTriangle(t, edge);
  // The swap stands last because it changes the TIN, and it needs the neighbour tested just
  // before. The world distance is scaled to pixels and rounded: at scale 2, a distance of 4.2
  // gives 8.4, rounds to 8 and passes, while 4.3 gives 8.6, rounds to 9 and is refused.
  if (std::round(maGetScaleX() * nearest) > kSwapReachPixels || !across ||
      !trSwapTrianglePair(tin.vertices, t, across, false)) {
    ouBeep();
    return false;
  }
  tin.contourLabels.reset();
  setProjectModifiedFlags(PM_DATA, 1);
  return true;
}

void etSwapEdgeTool(const MouseToolEvent& event, int x, int y) {
  tinrec* tin = tinTriangleToolsShownActiveTin();
  if (!tin || event.button != 1 || maGetViewMode() != kViewPlan) return;
  etSwapEdgeAtPoint(x, y);
  markTinEdited(*tin);
  drRequestRedraw(0);
}

void edContourLabelTool(const MouseToolEvent& event, int x, int y) {
  tinrec* tin = tinTriangleToolsShownActiveTin();
  if (!tin || event.button != 1 || maGetViewMode() != kViewPlan) return;
  if (event.shift || event.control)
    cnDeleteTinContourLabel({x, y});
  else
    cnPlaceTinContourLabel({x, y});
  // Raising the selection flag makes edFlushToolFeedback flush the drawing and refresh the
  // coordinate bar after this event, although no selection was changed here.
  seSetSelectionChanged(1);
  drRequestRedraw(0);
}
