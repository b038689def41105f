/*
 * Finds mesh elements by two different measures: 2D elements by containment in world plan
 * coordinates, 1D segments by pixel distance after projection. Neither changes the mesh or the
 * selection.
 */
#include "edit/selection/ElementsAtPoint.h"

#include <cmath>

#include "core/view/ViewTransform.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

// The screen distance from p to the segment a-b.
double distanceToSegment(IntPoint2d p, IntPoint2d a, IntPoint2d b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  // The parameter t places the foot of the perpendicular, held to the segment's ends. For a (0,0),
  // b (10,0) and p (13,4), t is 1.3, cut to 1, and the distance is 5. A segment of no length uses
  // a.
  double t = length2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
  t = t < 0.0 ? 0.0 : t > 1.0 ? 1.0 : t;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

elementrec* seFind2DElementAtPoint(const meshrec& mesh, double x, double y) {
  for (elementrec* e = mesh.elements.head; e; e = e->next)
    if ((e->flags & ELEMENT_ACTIVE) && mePointInElement(e, x, y)) return e;
  return nullptr;
}

int sePick1DElementAtScreenPoint(const E1DMesh& mesh, const Point3d& point, int tolerance) {
  const IntPoint2d at = maWorldToScreenRounded(point);
  int nearest = -1;
  double best = tolerance;
  for (std::size_t s = 0; s < mesh.segments.size(); ++s) {
    const E1DMesh::Segment& segment = mesh.segments[s];
    const double d = distanceToSegment(at, maWorldToScreenRounded(mesh.points[static_cast<std::size_t>(segment.first)]),
                                       maWorldToScreenRounded(mesh.points[static_cast<std::size_t>(segment.second)]));
    // A distance equal to the tolerance still counts, and of equally near segments the last wins.
    if (d <= best) {
      best = d;
      nearest = static_cast<int>(s);
    }
  }
  return nearest;
}
