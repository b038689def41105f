#pragma once
// What the selection asks of the FEMWATER interface's wells: their highlight and the picks of "Select
// Wells". The FEMWATER interface fills each of these in; until it exists there is no well to draw or
// pick, so they draw nothing and find nothing.
#include "base/geom/Point3d.h"

// The FEMWATER interface draws the well's symbol and label.
void dpHighlightWell(int well, bool xorFlag);
// The FEMWATER interface finds the well whose node is nearest within 8 pixels (-1 for none), flips
// it, and adds the wells whose node lies in the tracked box (true: the gesture was a click) or
// strictly inside the polygon.
int seFindClosestWell(int x, int y, bool* found);
void sePickWell(int x, int y);
bool seDragSelectWells(int x, int y);
void seSelectWellsInPoly(const Point3d* world, const IntPoint2d* screen, int count);
