#pragma once
// The curves of DXF entities as runs of points: circular and elliptic arcs and rational B-splines,
// shared by the entities that draw them (arcs, ellipses, splines) and by hatch boundary edges.
#include <vector>

#include "base/geom/Point3d.h"

// Segments over a sweep of angle: one per 5 degrees, two at least.
int dxSweepSegments(double sweepRadians);

// The points of an arc of the centre and radius from the start angle over the sweep (radians, a
// negative sweep runs clockwise), at the centre's elevation.
void dxAppendArc(std::vector<Point3d>& points, const Point3d& centre, double radius, double start, double sweep);

// The points of an elliptic arc: centre + cos(t) major + sin(t) minor for t from start over sweep.
void dxAppendEllipse(std::vector<Point3d>& points, const Point3d& centre, const Point3d& major,
                     const Point3d& minor, double start, double sweep);

// The points of a B-spline of the degree through its knots (weights all 1 when their count differs
// from the control points'); false, adding nothing, when degree, knots and control points disagree.
bool dxAppendSpline(std::vector<Point3d>& points, int degree, const std::vector<double>& knots,
                    const std::vector<Point3d>& control, const std::vector<double>& weights);
