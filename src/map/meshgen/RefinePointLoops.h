#pragma once
// The hexagonal arc loops that the map-to-mesh driver puts around the refine points of the active
// coverage while it meshes, so that the arcs near a refine point see its size; they are removed
// again at the end of every run.
#include "base/geom/Point3d.h"

struct farcrec;

// Six points around (x, y), clockwise from (x + r, y), at half-height 0.866 r and with z = r.
void meiHexagonAroundPoint(double x, double y, double r, Point3d points[6]);
// With add, one closed loop arc around every refine point of the active coverage; true when any was
// added. Without, the loops added before are deleted.
bool meiRefinePointLoops(bool add);
bool meiIsRefinePointLoop(const farcrec* arc);
