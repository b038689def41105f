#pragma once
// The creation tools of the Drawing tool bar: "Create Line" tracks a polyline, "Create Rectangle"
// and "Create Oval" a box; the new object lies on the drawing plane, at the middle of the data along
// the viewing direction.
#include <vector>

#include "base/geom/Point3d.h"
#include "edit/drawing/DrawingObjects.h"

// The unit viewing direction in world terms, into the screen.
Point3d mwViewingDirection();
// The middle of the data along the viewing direction: the mean of the extents' x, y or z in the
// side, front and plan views; in the other views minus the extents' centre dotted with the viewing
// direction, so that the plane direction . p + depth = 0 passes through that centre.
double mwGetDefaultDrawingDepth();
// The world point of the screen point on the drawing plane; the depth comes back too. In the plan,
// front and side views the coordinate along the view is the depth; in the other views the point is
// where the line of sight meets the plane at that depth across it.
void mwScreenToDrawingPoint(int x, int y, Point3d& world, double& depth);
// tool 0x8A09 a rectangle, 0x8A0A an oval, from a box dragged from the press; a click makes none.
void mwCreateRectOval(int tool, int x, int y);
// The polyline the user clicks from the press (double click ends, Backspace takes the last point
// back, Escape aborts) on the drawing plane; none, count 0, when aborted.
std::vector<DrawingVertex> mwiCreateMapLine(int& count, int x, int y);
// A line through the points clicked from the press; Escape (or no point) adds nothing.
void mwCreateLine(int x, int y);
// A text at the press, "text" until the text dialog (opened on it) says otherwise.
void mwCreateText(int x, int y);
// Reshape a rectangle or oval with the mouse by the corner (the opposite corner stays; keepSquare
// makes the box square on the smaller extent) or by the middle of a side (only the extent across that
// side changes) found at the handle point. The corners are made again in creation order.
void mwDragShapeCornerHandle(double x, double y, double z, DrawingObject& shape, bool keepSquare);
void mwDragShapeSideHandle(double x, double y, double z, DrawingObject& shape);
// The tools in the tool dispatch and the drawing-order commands; start-up calls it.
void mwInstallDrawingTools();
