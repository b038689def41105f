#pragma once
// Placing points along segments and polylines: equal subdivision, transfer of relative arc-length
// positions from one polyline to another, and geometrically graded redistribution of values.
#include <vector>

#include "base/geom/Point3d.h"

// The n - 1 points that divide segment ab into n equal parts (3D); empty for n < 2 or after an
// out-of-memory report.
std::vector<Point3d> gmLinearSubdivideLine(const Point3d& a, const Point3d& b, int n);

// Places one point on dst for every vertex of src, at the vertex's relative plan arc length along src;
// out and params (the relative positions) receive src.size() entries. Source segments shorter than tol
// repeat the previous position. Both polylines need at least one vertex.
void gmTransferArcLengthPositions(const std::vector<Point3d>& src, const std::vector<Point3d>& dst,
                                  std::vector<Point3d>& out, std::vector<double>& params, double tol);
void gmTransferArcLengthPositionsG(const std::vector<Point3d>& src, const std::vector<Point3d>& dst,
                                   std::vector<Point3d>& out, std::vector<double>& params);

// m values from values.front() to values.back(); the m - 1 gaps grow geometrically so that the last is
// `ratio` times the first, measured along the input's index, and each value is read off a cubic Hermite
// curve through the inputs (sampled at 0.05 of each interval, linear in between). Empty for m < 2, an
// empty input or after an out-of-memory report; a ratio that is not positive counts as 1.
std::vector<double> gmBiasedRedistribution(const std::vector<double>& values, int m, double ratio);
