#include "geom/grid/GridSegmentColumns.h"

#include <algorithm>

#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"

namespace {

// The segment parameters at which the local coordinate a0 -> a1 passes an edge of the axis.
void addCrossings(const std::vector<double>& edges, double a0, double a1, std::vector<double>& at) {
  if (a0 == a1) return;
  for (double e : edges)
    if ((a0 - e) * (a1 - e) < 0.0) at.push_back((e - a0) / (a1 - a0));
}

}  // namespace

std::vector<std::pair<int, int>> geGetSegmentCells(double x0, double y0, double x1, double y1) {
  std::vector<std::pair<int, int>> columns;
  const gridrec& g = ge3DGrid();
  if (!g.exists()) return columns;
  const Point3d a = geWorldToGrid(g, x0, y0, 0.0), b = geWorldToGrid(g, x1, y1, 0.0);
  std::vector<double> at = {0.0, 1.0};
  addCrossings(g.edgesX, a.x, b.x, at);
  addCrossings(g.edgesY, a.y, b.y, at);
  std::sort(at.begin(), at.end());
  // Each stretch between two crossings lies in one column: its middle tells which.
  for (std::size_t n = 0; n + 1 < at.size(); ++n) {
    // Two crossings at one point (a grid corner) bound no stretch.
    if (at[n + 1] == at[n] && at.size() > 2) continue;
    const double t = (at[n] + at[n + 1]) / 2.0;
    int i = 0, j = 0, k = 0;
    if (!geFind3DColumnAtXY(x0 + t * (x1 - x0), y0 + t * (y1 - y0), g.originZ, &i, &j, &k)) continue;
    if (std::find(columns.begin(), columns.end(), std::pair{i, j}) == columns.end()) columns.emplace_back(i, j);
  }
  return columns;
}
