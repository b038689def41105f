#pragma once
// Moving drawing objects with the mouse from a press of "Select Drawing Objects": a handle of a
// rectangle or oval reshapes it (in the view it was made in only), a line, text or shape under the
// press moves every selected drawing object.
#include <cstddef>

#include "base/geom/Point3d.h"

class drTrackWindow;

struct DrawingObject;
struct DrawingVertex;

// True when something was moved or reshaped; nothingPicked tells the tool to box-select instead.
bool ewDragDrawingObjects(int x, int y, bool control, bool& nothingPicked);
// Reshapes the shape by the handle at the point (a corner, or a side middle when not corner); in
// another view than the shape's own it offers to switch to that view and reshapes nothing.
void ewiDragShapeCorner(const Point3d& handle, DrawingObject& shape, bool corner, bool keepSquare);
// Moves one vertex of the line with the mouse; it is left the one selected drawing object.
void ewiDragLineVertex(DrawingObject& line, DrawingVertex& vertex);
// The segments joining the line's vertex to its neighbours, with the head of that end when the
// arrow type puts one there, in exclusive-or.
void ewiDrawLineVertexBand(drTrackWindow& window, const DrawingObject& line, std::size_t vertex);
// Every selected line, shape and text moved by the offset.
void mwTranslateSelectedDrawingObjects(const Point3d& by);
