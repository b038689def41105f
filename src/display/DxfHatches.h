#pragma once
// The boundary paths of a hatch, each as one closed run of points at the hatch's elevation: polyline
// paths (their bulges as arcs) and edge paths of lines, circular and elliptic arcs and splines.
#include <vector>

#include "base/geom/Point3d.h"
#include "display/DxfDrawing.h"

std::vector<std::vector<Point3d>> dxHatchBoundaries(const dxGroups& groups);
