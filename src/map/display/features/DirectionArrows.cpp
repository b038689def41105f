/*
 * Works out an arc's direction arrow and draws it. dpGetArcArrowSegment picks the segment; its two
 * ends can then go to dpiDisplayArrow, which gets the head from dpiArrowHeadPoints and draws head
 * and shaft only when a head was built.
 */
#include "map/display/features/DirectionArrows.h"

#include <cmath>
#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "core/drawing/ArrowHeads.h"
#include "map/features/PointLists.h"

namespace {

Point3d middle(const Point3d& a, const Point3d& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}; }
double distance(const Point3d& a, const Point3d& b) { return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z); }

}  // namespace

// The head is built at the shaft's middle and then pushed forward by half its own length, so that
// it sits centred on the middle of the segment.
bool dpiArrowHeadPoints(const Point3d& p1, const Point3d& p2, Point3d* head) {
  const Point3d nodes[2] = {p1, middle(p1, p2)};
  const double size = mwArrowSize();
  if (!mwBuildArrowHead(nodes, 2, nullptr, head, 1, size / 3.0, size)) return false;
  const double shaft = distance(p1, p2);
  const Point3d d{(p2.x - p1.x) / shaft, (p2.y - p1.y) / shaft, (p2.z - p1.z) / shaft};
  // head[0] is the tip, and the middle of head[3] and head[6] is the base's centre, so the shift
  // is half the head's length: a head 12 long moves 6 towards p2.
  const double shift = distance(head[0], middle(head[3], head[6])) / 2.0;
  for (int k = 0; k < kArrowHeadPoints; ++k)
    head[k] = {head[k].x + shift * d.x, head[k].y + shift * d.y, head[k].z + shift * d.z};
  return true;
}

void dpiDisplayArrow(const Point3d& p1, const Point3d& p2) {
  Point3d head[kArrowHeadPoints];
  if (!dpiArrowHeadPoints(p1, p2, head)) return;
  mwDrawArrowHead(head);
  dpMoveTo(p1.x, p1.y, p1.z);
  dpDrawTo(p2.x, p2.y, p2.z);
}

bool dpGetArcArrowSegment(const farcrec* arc, Point3d& from, Point3d& to) {
  const std::vector<Point3d> points = feGetArcMpoints(arc);
  const double half = feGetArcLength(arc) / 2.0;
  double running = 0.0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const double dx = points[i].x - points[i - 1].x, dy = points[i].y - points[i - 1].y;
    // Leaves z out, so a vertical segment adds nothing. Segments of 3, 4 and 5 give half = 6 and
    // running sums 3, 7: the second one is returned.
    running += std::sqrt(dx * dx + dy * dy);
    if (running >= half) {
      from = points[i - 1], to = points[i];
      return true;
    }
  }
  return false;
}
