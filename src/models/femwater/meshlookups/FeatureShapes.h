#pragma once
// An arc and a polygon of a coverage in the forms the mesh lookups test points against: the arc as
// its polyline with the plan length run up to each point, the polygon as its loops with the outer
// one counter-clockwise. Both are plan-view (x, y) shapes.
#include <vector>

#include "base/geom/Point3d.h"

struct farcrec;
struct fpolyrec;

struct FmArcPolyline {
  explicit FmArcPolyline(const farcrec* arc);
  std::vector<Point3d> points;     // start node, vertices, end node
  std::vector<double> cumulative;  // plan length from the start node to each point
  double length = 0.0;
  Point3d min, max;  // plan extents of the points
  // Outside the extents grown by the tolerance on every side (a point on the grown edge is not).
  bool OutsideExtents(double x, double y, double tolerance) const;
};

// The first segment whose point nearest to (x, y) lies within the tolerance of it in x and in y
// decides: fraction = (length before the segment + plan distance from its start to the point) /
// arc length, 0 on an arc of no length; z is the segment's z at the point. False when no segment does.
bool fmiPointOnArcPolyline(const FmArcPolyline& arc, double x, double y, double tolerance, double& fraction,
                           double* z = nullptr);

class FmPolygonLoops {
 public:
  explicit FmPolygonLoops(const fpolyrec* polygon);
  // On the outer loop's edge (within gmTolerance) counts as inside only when onEdgeInside is set;
  // inside a hole or on its edge is outside.
  bool Contains(double x, double y, bool onEdgeInside) const;
  // 1 inside the outer loop and off every hole, 0 on the outer loop or a hole's edge, -1 elsewhere.
  int Test(double x, double y) const;
  // The plan extents of the outer loop.
  const Point3d& Min() const { return min_; }
  const Point3d& Max() const { return max_; }

 private:
  std::vector<Point3d> outer_;
  std::vector<std::vector<Point3d>> holes_;
  Point3d min_, max_;
};
