#pragma once
// The picks of "Select Wells" on the 3D mesh's FEMWATER wells, each tested at its node: the well
// nearest a click within 8 pixels, and the wells in a tracked box or a selection polygon.
#include "base/geom/Point3d.h"

// The place in the well list of the well whose node is nearest within 8 pixels in x and in y (the
// first met wins a tie); -1 and found false when there is none.
int seFindClosestWell(int x, int y, bool* found);
// Flips the mark of the well found at the click.
void sePickWell(int x, int y);
// Tracks a box from the button-down point and selects the wells whose node lies in it; true when
// the gesture was a click.
bool seDragSelectWells(int x, int y);
// Selects the wells whose node lies strictly inside the polygon.
void seSelectWellsInPoly(const Point3d* world, const IntPoint2d* screen, int count);
