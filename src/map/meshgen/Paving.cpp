#include "map/meshgen/Paving.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "base/geom/Angles.h"
#include "base/geom/Polygons.h"
#include "base/progress/Progress.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/edit/MeshTriangulation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/meshgen/MapToMesh.h"
#include "map/meshgen/MeshingPolygons.h"
#include "map/meshgen/SizeRedistribution.h"
#include "platform/BusyState.h"

namespace {

using Loop = std::vector<Point3d>;

constexpr double kSin60 = 0.866025403784;
constexpr double kThirtyDegrees = 0.523598775598299;
constexpr double kSixtyDegrees = 1.0471975511966;
constexpr double kHundredTwentyDegrees = 2.0943951023932;
constexpr double kTwoHundredFortyDegrees = 4.18879020478639;

double regionAngle(const Point3d& e, const Point3d& p, const Point3d& f) {
  return gmAngle2D(e.x - p.x, e.y - p.y, f.x - p.x, f.y - p.y);
}

// The number of 60 degree sectors in the angle, rounded half up, minus 3.
int angleClass(double theta) { return -3 - static_cast<int>(7.0 * (theta + kThirtyDegrees) / -7.33038285837618); }

// P plus (E - P) scaled to the distance and turned counter-clockwise by the angle.
Point3d turned(const Point3d& p, const Point3d& e, double distance, double angle) {
  const double dx = e.x - p.x, dy = e.y - p.y, length = std::hypot(dx, dy);
  const double ux = dx / length, uy = dy / length, c = std::cos(angle), s = std::sin(angle);
  return {p.x + distance * (ux * c - uy * s), p.y + distance * (ux * s + uy * c), (p.z + e.z) / 2.0};
}

double loopArea(const Loop& loop) { return loop.size() < 3 ? 0.0 : gmPolygonArea(loop.data(), int(loop.size())); }

// Inside the region: inside the outside loop and outside every other loop.
bool inRegion(const std::vector<Loop>& front, double x, double y) {
  if (gmPointInPolygon(front[0].data(), int(front[0].size()), x, y) != 1) return false;
  for (size_t k = 1; k < front.size(); ++k)
    if (gmPointInPolygon(front[k].data(), int(front[k].size()), x, y) != -1) return false;
  return true;
}

bool segmentsCross(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d) {
  const auto orient = [](const Point3d& p, const Point3d& q, const Point3d& r) {
    return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
  };
  const double d1 = orient(a, b, c), d2 = orient(a, b, d), d3 = orient(c, d, a), d4 = orient(c, d, b);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

// The row respaced by the size function along its closed path, and points closer than the limit
// merged at their midpoint.
Loop respaced(const Loop& row, double limit) {
  if (row.size() < 3) return {};
  std::vector<SizePoint> profile;
  for (const Point3d& p : row) profile.push_back({p.x, p.y, p.z, myiSizeAt(p.x, p.y)});
  profile.push_back(profile.front());
  std::vector<Point3d> spaced;
  if (!myiPlaceBySize(profile, true, spaced)) return {};
  spaced.pop_back();
  Loop merged;
  for (const Point3d& p : spaced) {
    if (!merged.empty() && std::hypot(p.x - merged.back().x, p.y - merged.back().y) < limit) {
      merged.back() = {(p.x + merged.back().x) / 2.0, (p.y + merged.back().y) / 2.0, (p.z + merged.back().z) / 2.0};
      continue;
    }
    merged.push_back(p);
  }
  while (merged.size() > 1 && std::hypot(merged.front().x - merged.back().x, merged.front().y - merged.back().y) < limit)
    merged.pop_back();
  return merged;
}

// The new rows may stand as the next front: each a loop of the old one's orientation inside the region,
// no two segments crossing and no two points of the rows (other than neighbours in one row) nearer
// than the local size allows.
bool rowsFit(const std::vector<Loop>& front, const std::vector<Loop>& rows) {
  for (size_t k = 0; k < rows.size(); ++k) {
    if (rows[k].size() < 3 || (loopArea(rows[k]) > 0.0) != (loopArea(front[k]) > 0.0)) return false;
    if (k == 0 ? std::fabs(loopArea(rows[0])) >= std::fabs(loopArea(front[0]))
               : std::fabs(loopArea(rows[k])) <= std::fabs(loopArea(front[k])))
      return false;
    for (const Point3d& p : rows[k])
      if (!inRegion(front, p.x, p.y)) return false;
  }
  std::vector<std::pair<size_t, size_t>> all;
  for (size_t k = 0; k < rows.size(); ++k)
    for (size_t i = 0; i < rows[k].size(); ++i) all.push_back({k, i});
  for (size_t u = 0; u < all.size(); ++u) {
    const auto [k, i] = all[u];
    const Loop& r = rows[k];
    const Point3d& a = r[i];
    const Point3d& b = r[(i + 1) % r.size()];
    const double room = 0.5 * myiSizeAt(a.x, a.y);
    for (size_t v = u + 1; v < all.size(); ++v) {
      const auto [l, j] = all[v];
      const Loop& q = rows[l];
      const Point3d& c = q[j];
      const Point3d& d = q[(j + 1) % q.size()];
      const bool neighbours = k == l && (j == (i + 1) % r.size() || i == (j + 1) % q.size());
      if (!neighbours && std::hypot(a.x - c.x, a.y - c.y) < room) return false;
      if (segmentsCross(a, b, c, d)) return false;
    }
  }
  return true;
}

void addNodes(meshrec& scratch, const std::vector<Loop>& loops) {
  for (const Loop& loop : loops)
    for (const Point3d& p : loop) {
      noderec* n = noNewNode(&scratch.nodes, true, false);
      n->x = p.x, n->y = p.y, n->z = p.z;
    }
}

double regionArea(const std::vector<Loop>& front) {
  double area = 0.0;
  for (const Loop& loop : front) area -= loopArea(loop);
  return area;
}

}  // namespace

Loop meiPaveRow(const Loop& loop) {
  const size_t n = loop.size();
  Loop row;
  if (n < 3) return row;
  std::vector<double> theta(n);
  std::vector<int> kind(n);
  for (size_t i = 0; i < n; ++i) {
    theta[i] = regionAngle(loop[(i + n - 1) % n], loop[i], loop[(i + 1) % n]);
    kind[i] = angleClass(theta[i]);
  }
  for (size_t i = 0; i < n; ++i) {
    const size_t before = (i + n - 1) % n;
    const Point3d& p = loop[i];
    const Point3d& e = loop[before];
    const Point3d& f = loop[(i + 1) % n];
    if (kind[before] >= -1 && kind[i] >= -1 && theta[i] + theta[before] - kTwoHundredFortyDegrees > kThirtyDegrees)
      row.push_back({(p.x + e.x) / 2.0 + (p.y - e.y) * kSin60, (p.y + e.y) / 2.0 + (e.x - p.x) * kSin60,
                     (p.z + e.z) / 2.0});
    const double z = std::hypot(e.x - p.x, e.y - p.y), q = std::hypot(f.x - p.x, f.y - p.y);
    const int d = kind[i];
    if (d == 1) {
      row.push_back(turned(p, e, (z + q) * 0.4330127019, theta[i] / 2.0));
    } else if (d >= 2) {
      const double s = (theta[i] - kHundredTwentyDegrees) / (d + 1);
      const double v = (d + 1) * s - kSixtyDegrees;
      for (int j = 1; j <= d; ++j)
        row.push_back(turned(p, e, (z + (j * s - kThirtyDegrees) / v * (q - z)) * kSin60, j * s + kSixtyDegrees));
    }
  }
  return row;
}

std::vector<Point3d> myiSeedInteriorPoints(const std::vector<Loop>& loops) {
  std::vector<Point3d> seeds;
  if (loops.empty() || loops[0].size() < 3) return seeds;
  meshrec work(3);
  addNodes(work, loops);
  meTriangulateMeshNodes(work, 1);
  std::vector<elementrec*> inside;
  for (elementrec* e = work.elements.head; e; e = e->next) {
    e->mark = inRegion(loops, e->centroid.x, e->centroid.y) ? 0 : 2;
    if (!e->mark) inside.push_back(e);
  }
  double area = 0.0, cx = 0.0, cy = 0.0, cz = 0.0;
  int count = 0;
  for (elementrec* start : inside) {
    if (start->mark) continue;
    std::deque<elementrec*> queue{start};
    start->mark = 1;
    while (!queue.empty()) {
      elementrec* t = queue.front();
      queue.pop_front();
      const double a = elComputeArea2D(t);
      double s = 0.0;
      for (int k = 0; k < 3; ++k) s += myiSizeAt(t->nodes[k]->x, t->nodes[k]->y) / 3.0;
      area += a;
      ++count;
      cx += (t->centroid.x - cx) / count;
      cy += (t->centroid.y - cy) / count;
      cz += (t->centroid.z - cz) / count;
      if (area > 2.5 * 0.5 * s * s) {
        seeds.push_back({cx, cy, cz});
        area = cx = cy = cz = 0.0;
        count = 0;
      }
      for (int k = 0; k < 3; ++k) {
        elementrec* next = elGetEdgeNeighbor(t, k);
        if (next && !next->mark) {
          next->mark = 1;
          queue.push_back(next);
        }
      }
    }
  }
  return seeds;
}

bool meiPavePolygon(meshrec& scratch) {
  const MeshingState& state = myiState();
  std::vector<Loop> front;
  for (const MeshingPolygon& polygon : state.boundary) {
    Loop loop;
    for (size_t i = 0; i + 1 < polygon.points.size(); ++i)
      loop.push_back({polygon.points[i].x, polygon.points[i].y, polygon.points[i].z});
    front.push_back(std::move(loop));
  }
  if (front.empty()) return true;
  const double limit = 0.75 * state.minSize;
  const double startArea = regionArea(front);
  EProgress progress;
  const bool shown = meiShowPolygonSteps();
  if (shown) progress.Begin("Paving interior...", 0.02);
  while (true) {
    std::vector<Loop> rows;
    for (const Loop& loop : front) rows.push_back(respaced(meiPaveRow(loop), limit));
    addNodes(scratch, front);
    if (!rowsFit(front, rows)) {
      for (const Point3d& p : myiSeedInteriorPoints(front)) addNodes(scratch, {{p}});
      break;
    }
    front = std::move(rows);
    if (ouEscapePressed()) {
      progress.End();
      return false;
    }
    const double left = regionArea(front);
    if (shown && left > 0.0 && left < startArea) progress.Update((startArea - left) / startArea);
  }
  progress.End();
  return true;
}
