#include "map/features/gridcells/GridWalk.h"

#include <algorithm>

#include "base/geom/Point3d.h"
#include "core/view/GridCoordinates.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

namespace {

Point3d toGrid(double x, double y) {
  Point3d g;
  WorldToGridCoordinates(x, y, 0.0, &g.x, &g.y, &g.z, kGrid3d);
  return g;
}

// The 1-based position along an axis of the cell holding the local coordinate (the last cell for
// the far edge itself).
int positionAlong(const std::vector<double>& edges, double value) {
  const auto above = std::upper_bound(edges.begin(), edges.end(), value);
  const int index = static_cast<int>(above - edges.begin()) - 1;
  return std::clamp(index, 0, static_cast<int>(edges.size()) - 2) + 1;
}

// The part [t0, t1] of p + t (q - p) inside the box; false when the segment misses it.
bool clipToBox(const Point3d& p, const Point3d& q, double xmax, double ymax, double& t0, double& t1) {
  t0 = 0.0, t1 = 1.0;
  const double d[2] = {q.x - p.x, q.y - p.y};
  const double start[2] = {p.x, p.y};
  const double high[2] = {xmax, ymax};
  for (int a = 0; a < 2; ++a) {
    if (d[a] == 0.0) {
      if (start[a] < 0.0 || start[a] > high[a]) return false;
      continue;
    }
    double ta = (0.0 - start[a]) / d[a], tb = (high[a] - start[a]) / d[a];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta), t1 = std::min(t1, tb);
  }
  return t0 <= t1;
}

// The parameters in (t0, t1) at which the segment crosses a grid line of one axis; the lines are
// ascending, so only those between the clipped ends are visited.
void addLineCrossings(const std::vector<double>& edges, double start, double delta, double t0, double t1,
                      std::vector<double>& ts) {
  if (delta == 0.0) return;
  const double a = start + t0 * delta, b = start + t1 * delta;
  const auto first = std::upper_bound(edges.begin(), edges.end(), std::min(a, b));
  const auto last = std::lower_bound(edges.begin(), edges.end(), std::max(a, b));
  for (auto e = first; e < last; ++e) {
    const double t = (*e - start) / delta;
    if (t > t0 && t < t1) ts.push_back(t);
  }
}

}  // namespace

std::vector<fegridpiece> feWalkSegmentThroughGrid(double x1, double y1, double x2, double y2) {
  const gridrec& g = ge3DGrid();
  std::vector<fegridpiece> pieces;
  if (!g.exists() || g.countX < 1 || g.countY < 1) return pieces;
  const Point3d p = toGrid(x1, y1), q = toGrid(x2, y2);
  double t0 = 0.0, t1 = 1.0;
  if (!clipToBox(p, q, g.edgesX.back(), g.edgesY.back(), t0, t1)) return pieces;
  std::vector<double> ts{t0, t1};
  addLineCrossings(g.edgesX, p.x, q.x - p.x, t0, t1, ts);
  addLineCrossings(g.edgesY, p.y, q.y - p.y, t0, t1, ts);
  std::sort(ts.begin(), ts.end());
  // Each piece between consecutive crossings lies in one cell: the one holding its middle.
  auto add = [&](double enter, double leave) {
    const double t = (enter + leave) / 2.0;
    const fegridposition cell{positionAlong(g.edgesX, p.x + t * (q.x - p.x)), positionAlong(g.edgesY, p.y + t * (q.y - p.y))};
    if (!pieces.empty() && pieces.back().cell.first == cell.first && pieces.back().cell.second == cell.second)
      pieces.back().leave = leave;
    else
      pieces.push_back({cell, enter, leave});
  };
  if (t0 == t1) add(t0, t1);
  for (std::size_t i = 0; i + 1 < ts.size(); ++i)
    if (ts[i + 1] > ts[i]) add(ts[i], ts[i + 1]);
  return pieces;
}

gridcellrec* feTopLayerCell(int first, int second) {
  int i = 0, j = 0, k = 1;
  geCellPositionsTo3DIJK(first - 1, second - 1, -1, &i, &j, &k);
  return geGet3DCell(i, j, 1);
}
