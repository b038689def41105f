#pragma once
// Value forms of the vector steps the element routines write as formulas: a node's location, the
// difference of two points and the cross product.
#include "base/geom/Point3d.h"
#include "data/NodeList.h"

inline Point3d elNodePoint(const noderec* node) { return {node->x, node->y, node->z}; }
inline Point3d elMinus(const Point3d& a, const Point3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Point3d elCross(const Point3d& u, const Point3d& v) {
  return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}
