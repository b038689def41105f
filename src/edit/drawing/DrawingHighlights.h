#pragma once
// The selected drawing objects in the scene's selection drawing: a rectangle or oval shows point
// markers at its corners and side midpoints, a text the same at its box, a line its polyline in its
// own pattern and width.
struct DrawingObject;

void dpHighlightDrawingObjectCorners(const DrawingObject& object, bool xorFlag);
void dpHighlightDrawingLine(const DrawingObject& object, bool xorFlag);
// Installs the drawing of the selected rectangles and ovals, then the selected lines, then the
// selected texts.
void mwInstallDrawingHighlights();
