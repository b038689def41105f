#include "edit/selection/WellPicking.h"

void dpHighlightWell(int, bool) {}

int seFindClosestWell(int, int, bool* found) {
  *found = false;
  return -1;
}
void sePickWell(int, int) {}
bool seDragSelectWells(int, int) { return true; }
void seSelectWellsInPoly(const Point3d*, const IntPoint2d*, int) {}
