#pragma once
// A set of 3D locations in which two locations count as one when x and y differ by no more than the
// xy tolerance and z by no more than the z tolerance (inclusive, per coordinate). The imports use it
// to find rows that would put a point where one already stands.
#include <map>

#include "base/geom/Point3d.h"

class Pt3dSet {
 public:
  Pt3dSet(double xyTolerance, double zTolerance) : m_xyTolerance(xyTolerance), m_zTolerance(zTolerance) {}

  // Whether a location of the set equals p within the tolerances.
  bool find(const Point3d& p) const;
  void insert(const Point3d& p) { m_byX.emplace(p.x, p); }

 private:
  double m_xyTolerance;
  double m_zTolerance;
  std::multimap<double, Point3d> m_byX;
};
