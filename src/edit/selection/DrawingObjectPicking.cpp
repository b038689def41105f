/*
 * Provides inert drawing-object hooks: a highlight draws nothing, and a pick reports no hit,
 * leaving the selection as it was.
 */
#include "edit/selection/DrawingObjectPicking.h"

void dpHighlightDrawingLine(int, bool) {}
void dpHighlightDrawingVertex(int, bool) {}
void dpHighlightDrawingShape(int, bool) {}
void dpHighlightDrawingText(int) {}

bool sePickDrawingLine(int, int) { return false; }
bool sePickDrawingShape(int, int) { return false; }
bool sePickDrawingShapeCorner(int, int) { return false; }
bool sePickDrawingText(int, int) { return false; }
