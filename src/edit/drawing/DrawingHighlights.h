#pragma once
// The selected drawing objects in the scene's selection drawing: a rectangle or oval shows point
// markers at its corners and side midpoints, a text the same at its box, a line its polyline in its
// own pattern and width, a line's vertex a point mark of size 9.
struct DrawingObject;
struct DrawingVertex;

void dpHighlightDrawingObjectCorners(const DrawingObject& object, bool xorFlag);
void dpHighlightDrawingLine(const DrawingObject& object, bool xorFlag);
void dpHighlightDrawingVertex(const DrawingVertex& vertex, bool xorFlag);
// Installs the drawing of the selected rectangles and ovals, then the selected lines with their
// selected vertices, then the selected texts; and the same highlights by id for the selection, which
// draws them off in exclusive-or when it clears a kind.
void mwInstallDrawingHighlights();
