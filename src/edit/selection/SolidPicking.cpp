/*
 * Selects solids by click, box, polygon or all at once. The first three go through seToggleSolid,
 * which changes the list, draws the marker in exclusive-or and raises the changed flag. Select-all
 * fills the list without drawing and leaves the display to a redraw, which shows the markers
 * through the installed tool feedback.
 */
#include "edit/selection/SolidPicking.h"

#include <new>

#include "base/Messages.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewTransform.h"
#include "display/HighlightDrawing.h"
#include "display/ObjectMarkers.h"
#include "display/SelectionHighlights.h"
#include "display/ToolOverlays.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/MarkerPicking.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/SelectAllAdds.h"
#include "edit/selection/SelectionState.h"
#include "geom/solid/records/Solid.h"
#include "geom/solid/records/SolidSelection.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Projection.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kSquareLineWidth = 3;

}  // namespace

void seToggleSolid(solidrec* solid, bool mayUnselect) {
  const bool selected = solid->selectionFlags & SOLID_SELECTED;
  if (selected && !mayUnselect) return;
  try {
    seInsertSolidIntoSelectedSolids(solid, true);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("seInsertSolidIntoSelectedSolids");
    return;
  }
  // Drawn only after the list has changed, so a failed insertion leaves no stray square. The same
  // exclusive-or drawing shows a new selection and removes an old one.
  dpDrawHighlightOnWindow([solid] { dpHighlightSolidMarker(*solid, true); });
  seSetSelectionChanged(1);
}

solidrec* sePickSolid(int x, int y) {
  solidrec* solid = nullptr;
  bool found = false;
  seFindClosestSolid(x, y, solid, found);
  if (found) seToggleSolid(solid, true);
  return solid;
}

bool seDragSelectSolids(int x, int y) {
  ScreenRect rect;
  // Without solids the test stops before any box is tracked.
  if (!soGetFirstSolid() || !seiTrackBox(x, y, rect)) return true;
  for (solidrec* solid : soGetSolids())
    if (seiInScreenRect(rect, solid->GetCentre())) {
      seToggleSolid(solid, false);
      seSetSelectionChanged(1);
    }
  drFlush();
  return false;
}

void seSelectSolidsInPoly(const IntPoint2d* screen, int count) {
  // Selected solids are skipped first, which saves their polygon test.
  for (solidrec* solid : soGetSolids())
    if (!(solid->selectionFlags & SOLID_SELECTED) && seiPolygonTest(solid->GetCentre(), nullptr, screen, count) > 0) {
      seToggleSolid(solid, false);
      seSetSelectionChanged(1);
    }
}

void seSelectAllSolids() {
  // Read before the loop, because the first insertion makes the list non-empty.
  const bool startedEmpty = seSelectedSolids().empty();
  for (solidrec* solid = soGetFirstSolid(); solid; solid = solid->next)
    if (!(solid->selectionFlags & SOLID_SELECTED) &&
        !seiSelectAllAdd(
            startedEmpty, [solid] { seInsertSolidIntoSelectedSolids(solid, false); }, "seSelectAllSolids",
            "seInsertSolidIntoSelectedSolids"))
      break;
  seSetSelectionChanged(1);
  drRequestRedraw(0);
}

int seCountSelectedSolids() { return static_cast<int>(seSelectedSolids().size()); }

// For a centre of (100, 100) the outline runs from (89, 92) to (109, 112) and ends where it began.
// The line width is left at 1.
void dpDrawSolidSquare(double x, double y) {
  drSetLineAttributes(0, kSquareLineWidth);
  drMoveTo(x - 11, y - 8);
  drLineRel(20, 0);
  drLineRel(0, 20);
  drLineRel(-20, 0);
  drLineRel(0, -20);
  drSetLineAttributes(0, 1);
}

void dpHighlightSolidMarker(const solidrec& solid, bool xorFlag) {
  dpHighlightScope highlight(xorFlag);
  // The centre is converted to screen coordinates, so the square keeps its size at any zoom.
  drPixelModeScope screen;
  double x = 0.0, y = 0.0;
  maWorldToScreen(solid.GetCentre(), &x, &y);
  dpDrawSolidSquare(x, y);
  dpDrawMarkerNameOnly(solid.name, x, y, kSolidLabelDrop);
}

void seInstallSolidSelectionHighlights() {
  // Drawn without exclusive-or, so repeating the feedback cannot erase a marker.
  dpSetToolFeedback(kToolSelectSolids, [] {
    for (const solidrec* solid : seSelectedSolids()) dpHighlightSolidMarker(*solid, false);
  });
}
