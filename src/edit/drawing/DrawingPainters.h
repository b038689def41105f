#pragma once
// Drawing the drawing objects after the model, rectangles and ovals first, then lines, then texts,
// each list in its order and only while its kind is switched on (the same switch that lets the
// select tool pick it); each painter stops at Escape and reports it.
struct DrawingObject;
struct Point3d;

// Points of an outline at most.
constexpr int kShapeOutlinePoints = 73;

void mwDrawRectOvals(bool& aborted);
void mwDrawLines(bool& aborted);
void mwDrawTexts(bool& aborted);
// Every selected text again, straight on the current window: its fill box, then its string; erasing,
// both in the background colour.
void mwRedrawSelectedTexts(bool erase);
// The current colour, line width and style from the object's line attribute.
void mwSetObjectDrawAttributes(const DrawingObject& object);
// Fills a text's box, 5 pixels round its extent, in the text's fill colour.
void mwDrawTextBox(const DrawingObject& text);
// The outline points of a rectangle (its corners, closed) or an oval (72 steps round the ellipse
// through the box), in world coordinates.
void mwShapeOutline(const DrawingObject& shape, Point3d* points, int& count);
// The painters join the overlay pass of the scene; start-up calls it.
void mwInstallDrawingPainters();
