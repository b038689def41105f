#include "geom/mesh/ElementValidity.h"

#include <cmath>

#include "base/geom/Planes.h"
#include "base/geom/Tolerance.h"
#include "geom/mesh/NodeGeometry.h"

namespace {

using Corners = std::vector<Point3d>;

double dot(const Point3d& a, const Point3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// p lies within the tolerance of the plane through a, b, c.
bool coplanar(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& p) {
  return std::fabs(gmDistanceToPlane(a, b, c, p)) <= gmTolerance;
}

// p lies off the plane through a, b, c and on the side of r.
bool sameSide(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& r, const Point3d& p) {
  const double dp = gmDistanceToPlane(a, b, c, p);
  if (std::fabs(dp) <= gmTolerance) return false;
  const double dr = gmDistanceToPlane(a, b, c, r);
  return (dp > 0.0) == (dr > 0.0) && dr != 0.0;
}

// ((u - v) x (w - u)) . (x - u) > 0 for the convexity tests, written as the tests name their points.
bool bulges(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d, const Point3d& e,
            const Point3d& f) {
  return dot(elCross(elMinus(a, b), elMinus(c, d)), elMinus(e, f)) > 0.0;
}

bool validPyramid(const Corners& p) {
  if (coplanar(p[0], p[1], p[4], p[2]) && coplanar(p[0], p[1], p[4], p[3])) return false;
  return !(bulges(p[4], p[2], p[1], p[4], p[0], p[4]) || bulges(p[4], p[3], p[2], p[4], p[0], p[4]) ||
           bulges(p[4], p[3], p[2], p[4], p[1], p[4]) || bulges(p[4], p[0], p[3], p[4], p[1], p[4]));
}

bool validWedge(const Corners& p) {
  if (coplanar(p[0], p[1], p[2], p[3]) && coplanar(p[0], p[1], p[2], p[4]) && coplanar(p[0], p[1], p[2], p[5]))
    return false;
  return !(bulges(p[4], p[3], p[5], p[4], p[0], p[5]) || bulges(p[5], p[1], p[4], p[5], p[0], p[5]) ||
           bulges(p[1], p[5], p[2], p[1], p[0], p[5]) || bulges(p[4], p[3], p[5], p[4], p[1], p[3]) ||
           bulges(p[3], p[2], p[5], p[3], p[1], p[3]) || bulges(p[0], p[2], p[3], p[0], p[1], p[3]) ||
           bulges(p[4], p[3], p[5], p[4], p[2], p[4]) || bulges(p[4], p[0], p[3], p[4], p[2], p[4]) ||
           bulges(p[1], p[0], p[4], p[1], p[2], p[4]));
}

bool validHexahedron(const Corners& p) {
  bool flat = true;
  for (int i = 3; i < 8 && flat; ++i) flat = coplanar(p[0], p[1], p[2], p[i]);
  if (flat) return false;
  // Each corner, its three edge neighbours, and the nodes that must not lie on the corner's side of
  // the neighbours' plane.
  static constexpr int kCorners[8][8] = {{0, 1, 3, 4, 2, 5, 6, 7}, {1, 0, 2, 5, 6, 7, 4, 3},
                                         {2, 1, 3, 6, 0, 7, 4, 5}, {3, 0, 2, 7, 1, 4, 5, 6},
                                         {4, 5, 7, 0, 6, 1, 2, 3}, {5, 4, 6, 1, 2, 3, 0, 7},
                                         {6, 5, 7, 2, 4, 3, 0, 1}, {7, 4, 6, 3, 5, 0, 1, 2}};
  for (const auto& row : kCorners)
    for (int t = 4; t < 8; ++t)
      if (sameSide(p[row[1]], p[row[2]], p[row[3]], p[row[0]], p[row[t]])) return false;
  return true;
}

}  // namespace

bool cmIsElementValid(const elementrec* element) {
  const int n = element->numNodes;
  if (n != 4 && n != 5 && n != 6 && n != 8) return true;
  Corners p;
  for (const noderec* node : element->nodes) p.push_back({node->x, node->y, node->z});
  switch (n) {
    case 4: return !coplanar(p[0], p[1], p[2], p[3]);
    case 5: return validPyramid(p);
    case 6: return validWedge(p);
    default: return validHexahedron(p);
  }
}
