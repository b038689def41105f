#pragma once
// Moving borehole objects with the mouse, or once to a location typed into the coordinate bar:
// the first selected contact along its borehole, the first selected segment as a whole, and the
// selected boreholes with everything they carry. A free drag (Shift) or the plan view moves in the
// view plane; otherwise the object keeps its x and y and follows the cursor in z. A place that
// breaks the order of the contacts is passed over by the mouse and refused for a typed location.
#include "base/geom/Point3d.h"

// Nonzero when refused (locked, nothing selected, or a typed location out of order).
int ewDragBoreholeInterface(int freeDrag, const Point3d* target);
int ewDragBoreholeRegion(int x, int y, int freeDrag, const Point3d* target);
// True only when refused at the start (locked or nothing selected).
bool ewDragBoreholes(int x, int y, int freeDrag, const Point3d* target);
