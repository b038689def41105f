#pragma once
// Interpolating a 3D mesh solution at a coverage's observation points. Locating a point in the mesh
// is the costly step, so each point's node weights are found once, kept in the coverage's weight
// cache and its file, and reused at every time and in later calls.
#include <vector>

#include "base/geom/Point3d.h"

class coveragerec;
class functionrec;

// values[time][point] for the points (attribute ids and positions) at the times; points outside the
// mesh get -9999999. A step without values stops with an error, the weights found so far unsaved.
void obInterpolateMeshToPoints(const std::vector<int>& ids, const std::vector<Point3d>& coordinates,
                               std::vector<std::vector<double>>& values, const std::vector<double>& times,
                               functionrec* dataset, const coveragerec* coverage);
