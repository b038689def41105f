/*
 * Answers geometric questions by plain linear walks over a coverage's point, node and side lists.
 * The 2D and 3D nearest-point searches share one routine that compares squared distances and takes
 * a single root at the end. The neighbour search follows a polygon's sides to their arcs and
 * collects the polygons on both sides of each. The busy hook is separate from these searches and
 * is just a stored function pointer.
 */
#include "map/features/CoverageSearch.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"

namespace {

constexpr double kCoincidence = 1e-8;
constexpr double kBoundsOverlap = 0.0001;

feBusyHookRoutine feBusyHook = nullptr;

// The sum of the squared differences that are not below the threshold; negative when every one is.
double squaredDistance(const double* differences, int n) {
  // The differences {3, 5e-9} give 9, since the second is dropped. The flag keeps a coincident
  // record apart from a sum of squares, which cannot be negative.
  double sum = 0.0;
  bool coincide = true;
  for (int i = 0; i < n; ++i) {
    if (std::fabs(differences[i]) < kCoincidence) continue;
    coincide = false;
    sum += differences[i] * differences[i];
  }
  return coincide ? -1.0 : sum;
}

double findNearest(const double* position, int n, fpointrec** out, const coveragerec* coverage) {
  *out = nullptr;
  if (!coverage) coverage = feGetActiveCoverage();
  double best = DBL_MAX;
  // The result is then about 1.34e154, so callers can tell it from a real distance, or test the
  // record for null.
  if (!coverage) return std::sqrt(best);
  for (const fpointlist* list : {&coverage->points, &coverage->nodes})
    for (fpointrec* r = list->head; r; r = r->next) {
      const double d[3] = {position[0] - r->x, position[1] - r->y, n == 3 ? position[2] - r->z : 0.0};
      const double squared = squaredDistance(d, n);
      if (squared < 0.0) {
        *out = r;
        return 0.0;
      }
      // The strict comparison keeps the first of equally distant records, so a free point wins
      // over a node.
      if (squared < best) best = squared, *out = r;
    }
  return std::sqrt(best);
}

// Both sides of an arc are tried because either may be the polygon itself; id 0 marks the
// universal polygon. The search through the vector drops repeats while keeping the order found,
// which a set would lose.
void addNeighbours(const farcsiderec* side, const fpolyrec* polygon, std::vector<fpolyrec*>& adjacent) {
  for (; side; side = side->next) {
    if (!side->arc) continue;
    for (fpolyrec* p : {side->arc->side1.polygon, side->arc->side2.polygon})
      if (p && p != polygon && p->id != 0 && std::find(adjacent.begin(), adjacent.end(), p) == adjacent.end())
        adjacent.push_back(p);
  }
}

}  // namespace

double feFindNearestPoint2D(double x, double y, fpointrec** out, const coveragerec* coverage) {
  const double position[2] = {x, y};
  return findNearest(position, 2, out, coverage);
}

double feFindNearestPoint3D(double x, double y, double z, fpointrec** out, const coveragerec* coverage) {
  const double position[3] = {x, y, z};
  return findNearest(position, 3, out, coverage);
}

bool fePointsCoincide2D(double x1, double y1, double x2, double y2) {
  return std::fabs(x1 - x2) <= kCoincidence && std::fabs(y1 - y2) <= kCoincidence;
}

bool fePointsCoincide3D(double x1, double y1, double z1, double x2, double y2, double z2) {
  return fePointsCoincide2D(x1, y1, x2, y2) && std::fabs(z1 - z2) <= kCoincidence;
}

// If a ends at x = 10, a box starting at x = 10.00005 still overlaps it and one starting at
// 10.0002 does not.
bool feArcBoundsOverlap(const double a[4], const double b[4]) {
  const double t = kBoundsOverlap;
  return b[0] <= a[1] + t && b[1] >= a[0] - t && b[2] <= a[3] + t && b[3] >= a[2] - t;
}

bool feGetNodeBounds(const coveragerec* coverage, Point3d& max, Point3d& min) {
  if (!coverage || !coverage->nodes.head) return false;
  for (const fpointrec* p = coverage->nodes.head; p; p = p->next) {
    // The incoming values take part in the comparison, so the caller has to seed min and max
    // before the first call. Free points are not counted.
    min = {std::min(min.x, p->x), std::min(min.y, p->y), std::min(min.z, p->z)};
    max = {std::max(max.x, p->x), std::max(max.y, p->y), std::max(max.z, p->z)};
  }
  return true;
}

void feGetArcExtents2D(const farcrec* arc, Point2d& min, Point2d& max) {
  if (!arc) return;
  const std::vector<Point3d> points = feGetArcMpoints(arc);
  if (points.empty()) return;
  // Starting from the first point discards what the caller passed in, unlike the node bounds; an
  // arc that yields no points leaves both corners untouched.
  min = max = {points.front().x, points.front().y};
  for (const Point3d& p : points) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
}

int feGetAdjacentPolygons(const fpolyrec* polygon, std::vector<fpolyrec*>& adjacent) {
  adjacent.clear();
  // The outer loop goes first, then the holes, all into one vector, so a neighbour met on several
  // loops is listed once. The polygon must not be null.
  addNeighbours(polygon->outside, polygon, adjacent);
  for (const finsidelooprec* hole = polygon->insideLoops; hole; hole = hole->next)
    addNeighbours(hole->sides, polygon, adjacent);
  return static_cast<int>(adjacent.size());
}

void feGetAdjacentPolygonList(const fpolyrec* polygon, std::list<fpolyrec*>& adjacent) {
  std::vector<fpolyrec*> found;
  feGetAdjacentPolygons(polygon, found);
  adjacent.assign(found.begin(), found.end());
}

// A null hook is accepted and makes later calls answer 0 again.
void feSetHookRoutine(feBusyHookRoutine hook) { feBusyHook = hook; }

int feCallBusyHook(int busy) { return feBusyHook ? feBusyHook(busy) : 0; }
