#pragma once
// "CAD To > TIN..." of the CAD root: the points of the CAD layers the user picks become a new active
// TIN, one vertex per plan-view position.
#include <vector>

#include "base/geom/Point3d.h"

// The points with every one dropped whose x and y both lie within the tolerance of a point kept
// before it (whatever its z); the kept ones stay in their order.
std::vector<Point3d> dpDropDuplicateCadPoints(const std::vector<Point3d>& points, double xyTolerance);
// The command: the layer dialog, then the new TIN named as the user left it (made unique).
void dpCadLayersToTin();
// Binds 38587, enabled while CAD data is loaded.
void dpInstallCadLayersToTinCommand();
