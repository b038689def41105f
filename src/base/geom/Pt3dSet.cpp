/*
 * Looks up a location by scanning only the x-ordered entries within the xy tolerance, checking y
 * and z on each.
 */
#include "base/geom/Pt3dSet.h"

#include <cmath>

bool Pt3dSet::find(const Point3d& p) const {
  for (auto it = m_byX.lower_bound(p.x - m_xyTolerance); it != m_byX.end() && it->first <= p.x + m_xyTolerance; ++it) {
    const Point3d& q = it->second;
    if (std::fabs(q.y - p.y) <= m_xyTolerance && std::fabs(q.z - p.z) <= m_zTolerance) return true;
  }
  return false;
}
