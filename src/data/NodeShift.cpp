/*
 * Shifts a list's nodes in place by the centre of their bounding box; the call back needs the
 * centre that the first call gave.
 */
#include "data/NodeShift.h"

#include "data/NodeList.h"

void gmNormalizeNodePointsAboutRangeAverage(nodelistrec* list, bool toOrigin, double centre[3]) {
  if (toOrigin) {
    centre[0] = centre[1] = centre[2] = 0.0;
    // The extents of an empty list are inverted limits, not a usable box.
    if (!list->first) return;
    double xmin, xmax, ymin, ymax, zmin, zmax;
    noGetNodeExtents(list, xmin, xmax, ymin, ymax, zmin, zmax);
    centre[0] = (xmin + xmax) / 2.0, centre[1] = (ymin + ymax) / 2.0, centre[2] = (zmin + zmax) / 2.0;
  }
  const double sign = toOrigin ? -1.0 : 1.0;
  for (noderec* node = list->first.get(); node; node = node->next.get()) {
    node->x += sign * centre[0];
    node->y += sign * centre[1];
    node->z += sign * centre[2];
  }
}
