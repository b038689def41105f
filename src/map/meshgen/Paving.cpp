#include "map/meshgen/Paving.h"

#include <algorithm>
#include <cmath>

#include "base/geom/Angles.h"
#include "base/geom/Polygons.h"
#include "base/progress/Progress.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/meshgen/MapToMesh.h"
#include "map/meshgen/MeshingPolygons.h"
#include "map/meshgen/PavingSupport.h"
#include "map/meshgen/SizeRedistribution.h"
#include "platform/BusyState.h"

namespace {

using Loop = PointLoop;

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

bool segmentsCross(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d) {
  const auto orient = [](const Point3d& p, const Point3d& q, const Point3d& r) {
    return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
  };
  const double d1 = orient(a, b, c), d2 = orient(a, b, d), d3 = orient(c, d, a), d4 = orient(c, d, b);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

// Where a row crosses itself (near an acute corner its two sides overtake each other) the smaller of
// the two loops it forms there is cut off.
void untangle(Loop& row) {
  for (bool cut = true; cut && row.size() > 3;) {
    cut = false;
    const size_t n = row.size();
    for (size_t i = 0; i < n && !cut; ++i)
      for (size_t j = i + 2; j < n && !cut; ++j) {
        if (i == 0 && j + 1 == n) continue;
        if (!segmentsCross(row[i], row[i + 1], row[j], row[(j + 1) % n])) continue;
        // The loop i + 1 .. j, or the rest of the row.
        if (j - i <= n / 2) {
          row.erase(row.begin() + static_cast<long>(i + 1), row.begin() + static_cast<long>(j + 1));
        } else {
          row.erase(row.begin() + static_cast<long>(j + 1), row.end());
          row.erase(row.begin(), row.begin() + static_cast<long>(i + 1));
        }
        cut = true;
      }
  }
}

// Drops the row points outside the region and, of two points (of any rows, other than neighbours in
// one row) nearer than half the local size, the later one: where rows run into each other near a
// hole or an acute corner, the front goes on with what is left.
void pruneRows(const std::vector<Loop>& front, std::vector<Loop>& rows) {
  for (Loop& row : rows) {
    untangle(row);
    Loop inside;
    for (const Point3d& p : row)
      if (myiInDensityRegion(front, p.x, p.y)) inside.push_back(p);
    row = std::move(inside);
  }
  for (size_t k = 0; k < rows.size(); ++k)
    for (size_t i = 0; i < rows[k].size(); ++i) {
      const Point3d a = rows[k][i];
      const double room = 0.5 * myiSizeAt(a.x, a.y);
      for (size_t l = k; l < rows.size(); ++l) {
        Loop& q = rows[l];
        for (size_t j = l == k ? i + 2 : 0; j < q.size();) {
          const bool wrapNeighbour = l == k && i == 0 && j + 1 == q.size();
          if (!wrapNeighbour && std::hypot(a.x - q[j].x, a.y - q[j].y) < room) {
            q.erase(q.begin() + static_cast<long>(j));
            continue;
          }
          ++j;
        }
      }
    }
}

// The rows may stand as the next front: each a loop of its old one's orientation, shrinking (the
// outside) or growing (holes), and no two segments of the rows crossing.
bool rowsFit(const std::vector<Loop>& front, const std::vector<Loop>& rows) {
  for (size_t k = 0; k < rows.size(); ++k) {
    if (rows[k].size() < 3 || (loopArea(rows[k]) > 0.0) != (loopArea(front[k]) > 0.0)) return false;
    if (k == 0 ? std::fabs(loopArea(rows[0])) >= std::fabs(loopArea(front[0]))
               : std::fabs(loopArea(rows[k])) <= std::fabs(loopArea(front[k])))
      return false;
  }
  for (size_t k = 0; k < rows.size(); ++k)
    for (size_t i = 0; i < rows[k].size(); ++i)
      for (size_t l = k; l < rows.size(); ++l)
        for (size_t j = l == k ? i + 1 : 0; j < rows[l].size(); ++j) {
          const Loop& r = rows[k];
          const Loop& q = rows[l];
          if (segmentsCross(r[i], r[(i + 1) % r.size()], q[j], q[(j + 1) % q.size()])) return false;
        }
  return true;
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

bool meiPavePolygon(meshrec& scratch) {
  const MeshingState& state = myiState();
  std::vector<Loop> front = myiBuildDensityPolys();
  if (front.empty()) return true;
  const double limit = 0.75 * state.minSize;
  const double startArea = regionArea(front);
  EProgress progress;
  const bool shown = meiShowPolygonSteps();
  if (shown) progress.Begin("Paving interior...", 0.02);
  while (true) {
    std::vector<Loop> rows;
    for (const Loop& loop : front) {
      Loop row = myiRedistributeBoundaryArcs(meiPaveRow(loop));
      myiMergeClosePoints(row, limit);
      rows.push_back(std::move(row));
    }
    myiAddLoopNodes(scratch, front);
    pruneRows(front, rows);
    if (!rowsFit(front, rows)) {
      myiAddLoopNodes(scratch, {myiSeedInteriorPoints(front)});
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
