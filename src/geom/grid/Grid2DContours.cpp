#include "geom/grid/Grid2DContours.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <vector>

#include "base/geom/Vectors.h"
#include "base/progress/Progress.h"
#include "data/DataSet.h"
#include "display/ContourLabels.h"
#include "display/contour/ContourLines.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/ContourOptions.h"
#include "geom/grid/CellGradientFit.h"
#include "geom/grid/GridContourBuffers.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridTempLocations.h"
#include "platform/BusyState.h"

namespace {

constexpr int k2DContourSlot = 2;
constexpr int kProgressCells = 2000;
constexpr int kCheckEvery = 1024;  // cells between looks at the progress and at Escape

bool cellActive(int id) { return id >= 1 && elIsGridCellActive(ge2DGrid().cells[id - 1]); }

// The active dataset's values of its current step; empty without one.
std::vector<float> activeCellValues() {
  std::vector<float> values;
  std::vector<unsigned char> active;
  functionrec* data = ge2DGrid().scalarData.GetActive(true);
  if (data) data->GetShownScalarValues(values, active);
  return values;
}

Point3d midpoint(const Point3d& a, const Point3d& b) {
  Point3d m;
  gmMidpoint(a, b, m);
  return m;
}

// Cells traced from node values whose four nodes lie clear inside one gap between contour values
// cross none, so they are skipped without their triangles. Each node's gap is found once: a
// direct-mapped cache keyed by node id (a power of two of slots, so no division) holds two node
// columns, all that a run of cells in id order touches (a cell's nodes are its first node, one node
// column on, and the next one up).
class NodeGapCache {
 public:
  NodeGapCache(const gridrec& g, bool fromNodes) : g_(g), column_(geAxisCellCount(g, g.jAxis) + 1) {
    if (!fromNodes || !g.contourList) return;
    gaps_.emplace(*g.contourList);
    size_t size = 1;
    while (size < 2 * static_cast<size_t>(column_)) size *= 2;
    slots_.assign(size, Slot{});
  }

  bool skips(int cellId) {
    if (!gaps_) return false;
    // Each node column holds one node more than its cells; the cells come in id order, so the
    // division is made once a column.
    const int cellsAlong = column_ - 1;
    if (cellId <= columnStart_ || cellId > columnStart_ + cellsAlong) {
      columnsBefore_ = (cellId - 1) / cellsAlong;
      columnStart_ = columnsBefore_ * cellsAlong;
    }
    const int first = cellId + columnsBefore_;
    // The cell after one along its node column shares that cell's far nodes.
    const bool next = first == first_ + 1;
    const int near = next ? far_ : gapOf(first), nearUp = next ? farUp_ : gapOf(first + column_);
    first_ = first;
    far_ = gapOf(first + 1);
    farUp_ = gapOf(first + column_ + 1);
    return near >= 0 && nearUp == near && far_ == near && farUp_ == near;
  }

 private:
  struct Slot {
    int id = 0, gap = -1;
  };

  int gapOf(int id) {
    Slot& s = slots_[static_cast<size_t>(id) & (slots_.size() - 1)];
    if (s.id != id) s = {id, gaps_->clearGap(g_.nodes.scalars[id - 1])};
    return s.gap;
  }

  const gridrec& g_;
  const int column_;
  int first_ = -1, far_ = -1, farUp_ = -1;  // the last cell's first node and the gaps of its far nodes
  int columnStart_ = 0, columnsBefore_ = 0;  // the id before the last cell's column, the columns before it
  std::optional<ContourValueGaps> gaps_;
  std::vector<Slot> slots_;
};

}  // namespace

void gdiCompute2DCellGradients(const float* cellValues, int mode) {
  (void)mode;
  gridrec& g = ge2DGrid();
  int ni = 0, nj = 0;
  const int cells = geGet2DGridDimensions(&ni, &nj);
  EProgress progress;
  if (static_cast<long long>(ni + 1) * (nj + 1) > kProgressCells || cells > kProgressCells)
    progress.Begin("Mapping cell scalar values to nodes");
  std::vector<float> own;
  if (!cellValues) {
    own = activeCellValues();
    if (own.size() < static_cast<size_t>(cells)) return;
    cellValues = own.data();
  }
  grid2dcontourbuffers& b = gd2DGridContourBuffers;
  if (b.gradientU.size() != static_cast<size_t>(cells)) gdInit2DGridContourBuffers(cells);
  // A mesh-centred grid's build leaves the buffers as they were.
  if (b.gradientU.size() != static_cast<size_t>(cells)) {
    b.gradientU = ZeroedArray<float>(static_cast<size_t>(cells));
    b.gradientV = ZeroedArray<float>(static_cast<size_t>(cells));
  }
  geTemp2DLocations(1);
  for (int id = 1; id <= cells; ++id) {
    progress.Update(static_cast<double>(id) / cells);
    if (!cellActive(id)) continue;
    const GridIndices at = geGetCellIndices(g, id);
    Point3d q;
    geGet2DCellCentroid(&q, id);
    std::vector<cellneighbour> around;
    for (int di = -2; di <= 2; ++di)
      for (int dj = -2; dj <= 2; ++dj) {
        const int i = at.i + di, j = at.j + dj;
        if ((di == 0 && dj == 0) || i < 1 || i > ni || j < 1 || j > nj) continue;
        const int other = geGet2DCellId(i, j, -1, -1);
        if (!cellActive(other)) continue;
        Point3d c;
        geGet2DCellCentroid(&c, other);
        cellneighbour n;
        gdi2DPlaneOffsets(g, c, q, n.du, n.dv);
        n.value = cellValues[other - 1];
        n.distance2 = n.du * n.du + n.dv * n.dv;
        around.push_back(n);
      }
    double gu = 0.0, gv = 0.0;
    gdiFitCellGradient(cellValues[id - 1], std::move(around), gu, gv);
    b.gradientU[id - 1] = static_cast<float>(gu);
    b.gradientV[id - 1] = static_cast<float>(gv);
  }
  g.layerContoursBuilt = 1;
  geTemp2DLocations(0);
}

double gdi2DMidsideValue(int cellId, const Point3d& midpoint, const Point3d& centroid, int neighbourId,
                         const float* cellValues, float lower, float upper) {
  const gridrec& g = ge2DGrid();
  const grid2dcontourbuffers& b = gd2DGridContourBuffers;
  double weighted = 0.0, total = 0.0;
  const auto add = [&](int id, const Point3d& at) {
    const double dx = midpoint.x - at.x, dy = midpoint.y - at.y, dz = midpoint.z - at.z;
    const double w = 1.0 / (dx * dx + dy * dy + dz * dz);
    double du = 0.0, dv = 0.0;
    gdi2DPlaneOffsets(g, midpoint, at, du, dv);
    const bool gradients = static_cast<size_t>(id) <= b.gradientU.size();
    weighted += w * (cellValues[id - 1] + (gradients ? b.gradientU[id - 1] * du + b.gradientV[id - 1] * dv : 0.0));
    total += w;
  };
  add(cellId, centroid);
  if (neighbourId >= 1 && cellActive(neighbourId)) {
    Point3d other;
    geGet2DCellCentroid(&other, neighbourId);
    add(neighbourId, other);
  }
  return std::clamp(weighted / total, static_cast<double>(lower), static_cast<double>(upper));
}

void gdiContour2DGridCell(const gridcellrec* cell, const float* cellValues, int ni, int nj, float lower, float upper) {
  gridrec& g = ge2DGrid();
  contourlistrec* list = g.contourList.get();
  const int id = static_cast<int>(cell->id());
  const GridIndices at = geGetCellIndices(g, id);
  // Straight from the arrays (the trace's temporary locations when it made them): the corner ids
  // are the first corner's, one node column on and one node up.
  const int first = geGet2DNodeId(at.i, at.j, 0, g.jAxis);
  const int column = geGet2DNodeId(at.i + 1, at.j, 0, g.jAxis) - first;
  const int nodes[4] = {first, first + column, first + column + 1, first + 1};
  const bool fromNodes = g.gridType == kMeshCentred || !cellValues;
  double value[4];
  for (int c = 0; c < 4; ++c) value[c] = g.nodes.scalars[nodes[c] - 1];
  // Most cells lie between two contour values: their triangles, whose values the corners bound, are
  // never made.
  if (fromNodes && !cnValuesMayCrossContours(list, value, 4)) return;
  Point3d corner[4], q;
  // The copy holds the largest of the four ids, so it holds them all.
  const Point3d* locations = geiTemp2DNodeLocation(nodes[2]) ? geiTemp2DNodeLocation(1) : nullptr;
  for (int c = 0; c < 4; ++c) {
    if (locations)
      corner[c] = locations[nodes[c] - 1];
    else
      geGet2DNodeLocation(&corner[c], nodes[c]);
  }
  // The corners are in the centroid's own order (first, one node column on, opposite, one up).
  geGet2DCellCentroidFromCorners(&q, id, nodes, corner[0], corner[2]);
  if (fromNodes) {
    const double centre = (value[0] + value[1] + value[2] + value[3]) / 4.0;
    for (int k = 0; k < 4; ++k)
      cnContourTriangle(list, corner[k], corner[(k + 1) % 4], q, value[k], value[(k + 1) % 4], centre);
    return;
  }
  const double v = cellValues[id - 1];
  // Edge k runs from corner k to corner k + 1 (corners (i, j), (i+1, j), (i+1, j+1), (i, j+1)); the
  // cell across it, none at the grid's border.
  const int i = at.i, j = at.j;
  const int across[4] = {
      j - 1 >= 1 ? geGet2DCellId(i, j - 1, -1, -1) : -1, i + 1 <= ni ? geGet2DCellId(i + 1, j, -1, -1) : -1,
      j + 1 <= nj ? geGet2DCellId(i, j + 1, -1, -1) : -1, i - 1 >= 1 ? geGet2DCellId(i - 1, j, -1, -1) : -1};
  Point3d mid[4];
  double midValue[4];
  for (int k = 0; k < 4; ++k) {
    mid[k] = midpoint(corner[k], corner[(k + 1) % 4]);
    midValue[k] = gdi2DMidsideValue(id, mid[k], q, across[k], cellValues, lower, upper);
  }
  // Each corner's quadrant: the corner, the midpoints of its two edges and the centre, split along
  // the diagonal whose ends differ less.
  for (int k = 0; k < 4; ++k) {
    const int m1 = (k + 3) % 4, m2 = k;
    if (std::fabs(value[k] - v) < std::fabs(midValue[m2] - midValue[m1])) {
      cnContourTriangle(list, corner[k], mid[m1], q, value[k], midValue[m1], v);
      cnContourTriangle(list, corner[k], q, mid[m2], value[k], v, midValue[m2]);
    } else {
      cnContourTriangle(list, mid[m1], corner[k], mid[m2], midValue[m1], value[k], midValue[m2]);
      cnContourTriangle(list, mid[m1], mid[m2], q, midValue[m1], midValue[m2], v);
    }
  }
}

void gdiTrace2DGridContours(bool* abort) {
  gridrec& g = ge2DGrid();
  const EContourOptions& options = cnGetContourOptions(k2DContourSlot);
  int ni = 0, nj = 0;
  const int cells = geGet2DGridDimensions(&ni, &nj);
  EProgress progress;
  if (options.method != kContourColorFill && cells > kProgressCells) progress.Begin("Creating contours");
  double lower = DBL_MAX, upper = -DBL_MAX;
  std::vector<float> values;
  if (g.gridType == kCellCentred) {
    values = activeCellValues();
    for (int n = 0; n < cells && n < static_cast<int>(values.size()); ++n) {
      lower = std::min<double>(lower, values[n]);
      upper = std::max<double>(upper, values[n]);
    }
  } else {
    lower = options.dataMin;
    upper = options.dataMax;
  }
  if (options.useSpecifiedRange) {
    lower = options.rangeMin;
    upper = options.rangeMax;
  }
  const float* cellValues = values.size() >= static_cast<size_t>(cells) ? values.data() : nullptr;
  // Cells contoured from cell values all need their locations, so a snapshot of them pays; cells
  // contoured from node values are mostly skipped unseen, and the few crossed find their own.
  const bool snapshot = g.gridType != kMeshCentred && cellValues && geTemp2DLocations(1);
  NodeGapCache gaps(g, g.gridType == kMeshCentred || !cellValues);
  for (int id = 1; id <= cells && !*abort; ++id) {
    const gridcellrec* cell = g.cells[id - 1];
    if (id % kCheckEvery == 0) {
      progress.Update(static_cast<double>(id) / cells);
      *abort = ouEscapePressed() != 0;
    }
    if (gaps.skips(id)) continue;
    if (!elIsGridCellActive(cell) || !(cell->gridFlags & GRID_CELL_VISIBLE)) continue;
    *abort = ouEscapePressed() != 0;
    gdiContour2DGridCell(cell, cellValues, ni, nj, static_cast<float>(lower), static_cast<float>(upper));
  }
  if (snapshot) geTemp2DLocations(0);
}

void gdDisplay2DGridLinearContours(bool* abort) {
  gridrec& g = ge2DGrid();
  if (cnGetContourOptions(k2DContourSlot).method == kContourColorFill) {
    cnFreeContourListRecord(g.contourList);
    cnFreeLinkedList(g.contourLabels);
  }
  if (!g.contourList) {
    if (!cnNewContourListRecord(g.contourList)) return;
    if (g.gridType == kCellCentred && !g.layerContoursBuilt) gdiCompute2DCellGradients(nullptr, 0);
    gdiTrace2DGridContours(abort);
    if (*abort) {
      cnFreeContourListRecord(g.contourList);
      cnFreeLinkedList(g.contourLabels);
      return;
    }
    cnSortContours(g.contourList.get(), 0.0, 0.0);
  }
  // The labels are made along the lines the first time they are drawn.
  ContourLabelList labels(g.contourLabels);
  cnDrawContourLines(g.contourList.get(), &labels);
}
