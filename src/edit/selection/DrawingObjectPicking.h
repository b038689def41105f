#pragma once
// What the selection asks of the drawing-object module: the highlights of its objects and the picks
// of "Select Drawing Objects". The drawing-object module fills each of these in; until it exists
// there is no drawing object to draw or pick, so they draw nothing and find nothing.

// The drawing-object module draws the line, the vertex's point mark (size code 9), the shape's
// handles and the text's frame (the text's highlight has no exclusive-or argument).
void dpHighlightDrawingLine(int id, bool xorFlag);
void dpHighlightDrawingVertex(int id, bool xorFlag);
void dpHighlightDrawingShape(int id, bool xorFlag);
void dpHighlightDrawingText(int id);

// The drawing-object module flips the object under the click (a shape also by a corner within 8
// pixels); true when one was found.
bool sePickDrawingLine(int x, int y);
bool sePickDrawingShape(int x, int y);
bool sePickDrawingShapeCorner(int x, int y);
bool sePickDrawingText(int x, int y);
