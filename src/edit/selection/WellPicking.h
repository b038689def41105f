#pragma once
// The picks of "Select Wells": the 3D mesh's wells found where their nodes are drawn.
#include "base/geom/Point3d.h"

// The place of the well whose node is nearest within 8 pixels, among wells at shown nodes (-1 and
// found false for none).
int seFindClosestWell(int x, int y, bool* found);
// Adds the wells whose node lies in the tracked box; true when the gesture was a click.
bool seDragSelectWells(int x, int y);
// Adds the wells whose node lies strictly inside the polygon (world, or screen when world is null).
void seSelectWellsInPoly(const Point3d* world, const IntPoint2d* screen, int count);
