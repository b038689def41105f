#pragma once
// Finding drawing objects under a window point and in a dragged box. The finders walk the lists in
// drawing order and answer the first object hit; the handle finder answers the nearest handle.
#include "base/geom/Point3d.h"

struct DrawingObject;
struct DrawingVertex;
struct ScreenRect;

// The nearest vertex of any line within 8 pixels, with its line.
void seFindClosestDrawingVertex(int x, int y, DrawingVertex*& vertex, bool& found, DrawingObject*& line);
// Clears the selected lines, shapes and texts, then toggles the vertex under the point.
void sePickDrawingVertex(int x, int y, bool& nothingFound);
// The first line with a segment whose band, 10 pixels on either side, holds the point.
void seFindDrawingLineAtPoint(int x, int y, DrawingObject*& line, bool& found);
// The first rectangle or oval whose outline, grown by 3 pixels, holds the point.
void seFindDrawingShapeAtPoint(int x, int y, DrawingObject*& shape, bool& found);
// The first text whose box, grown by 5 pixels, holds the point.
void seFindDrawingTextAtPoint(int x, int y, DrawingObject*& text, bool& found);
// The nearest corner or side middle of a rectangle or oval within 8 pixels, with its world point.
void seFindDrawingShapeHandle(int x, int y, DrawingObject*& shape, Point3d& point, bool& found, bool& isCorner);
// Selects every shown text whose anchor, every shown shape with a corner, and every shown line with a
// vertex in the box; a click box selects nothing.
void seDragSelectDrawingObjects(const ScreenRect& box);

// Toggles every shown text whose anchor, shape whose first and third corners, and line whose
// vertices all lie strictly inside the screen polygon.
void seSelectDrawingObjectsInPoly(const IntPoint2d* polygon, int count);

// The quadrilateral reaching 10 pixels on either side of a screen segment, between its ends.
void mwSegmentHitBox(double x1, double y1, double x2, double y2, Point3d corners[4]);
// A text's pixel box round its anchor's screen point, widened by the margin on every side.
ScreenRect mwTextBox(const DrawingObject& text, int margin);
// Whether a kind's objects are drawn: the on switch of its defaults.
bool mwDrawingKindShown(int kind);
