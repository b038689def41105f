#pragma once
// Rubber-band line and box: while the mouse button that was down at the start stays down, an XOR
// line (with an arrow head once longer than 15 pixels) or a box outline follows the cursor.
#include "base/geom/Point3d.h"
#include "wingui/draw/RubberTracking.h"

class drTrackWindow;

// 1 when the button was released, 0 when cancelled with Escape (only when escapeAllowed), when the
// window went away or when no window is current. The start is kept; the end is the last cursor
// position (the start itself when no button was down).
int drTrackRubberLine(IntPoint2d* start, IntPoint2d* end, int escapeAllowed, const drRubberMoved& moved = {});
// The same with a box; on return the first point is the minimum corner, the second the maximum.
int drTrackRubberBox(IntPoint2d* corner, IntPoint2d* opposite, int escapeAllowed, const drRubberMoved& moved = {});
int drTrackRubberLineOn(drTrackWindow& window, IntPoint2d* start, IntPoint2d* end, int escapeAllowed,
                        const drRubberMoved& moved = {});
int drTrackRubberBoxOn(drTrackWindow& window, IntPoint2d* corner, IntPoint2d* opposite, int escapeAllowed,
                       const drRubberMoved& moved = {});
