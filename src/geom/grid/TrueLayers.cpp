#include "geom/grid/TrueLayers.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Point3d.h"
#include "base/geom/Tolerance.h"
#include "base/progress/Progress.h"
#include "data/DataSet.h"
#include "geom/grid/GridCellSizes.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridInterpolation.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"

namespace {

// Under true layers with the supported numbering; the wrong numbering is reported.
bool trueLayersUsable() {
  if (!gdIsTrueLayerDisplay()) return false;
  const gridrec& g = ge3DGrid();
  if (g.iAxis == -2 && g.jAxis == 1 && g.kAxis == -3) return true;
  utMessage(MSG_ERROR, "Grid orientation not supported with true layer.");
  return false;
}

gridcellrec* activeCell(int id) {
  if (id < 1) return nullptr;
  gridcellrec* c = ge3DGrid().cells[id - 1];
  return ge3DGrid().IsCellActive(id) ? c : nullptr;
}

mfcellrec* block(gridcellrec* c) { return fdiModflowCellRecord(c); }

// The node's elevation from the values of the cells round it, each placed at its cell's centre.
double interpolate(const gridnoderec& node, const std::vector<gridcellrec*>& cells, const std::vector<double>& values) {
  const GridIndices at = geGetNodeIndices(ge3DGrid(), node);
  const double x = geGet3DNodeLocalX(at.i, at.j, at.k), y = geGet3DNodeLocalY(at.i, at.j, at.k);
  auto cx = [&](int c) { return geGet3DCellCentreLocalX(static_cast<int>(cells[c]->id)); };
  auto cy = [&](int c) { return geGet3DCellCentreLocalY(static_cast<int>(cells[c]->id)); };
  switch (values.size()) {
    case 1: return values[0];
    case 2: {
      const bool sameRow = cells[0]->i == cells[1]->i;
      const double a = sameRow ? cx(0) : cy(0), b = sameRow ? cx(1) : cy(1), at = sameRow ? x : y;
      return a == b ? values[0] : values[0] + (values[1] - values[0]) * (at - a) / (b - a);
    }
    case 3: {
      double sum = 0.0, weights = 0.0;
      for (int c = 0; c < 3; ++c) {
        const double d2 = (x - cx(c)) * (x - cx(c)) + (y - cy(c)) * (y - cy(c));
        if (d2 == 0.0) return values[c];
        sum += values[c] / d2;
        weights += 1.0 / d2;
      }
      return sum / weights;
    }
    default: {
      const double xs[4] = {x, cx(0), cx(1), cx(2)}, ys[4] = {y, cy(0), cy(1), cy(2)};
      return geBilinearInterpolate(xs, ys, values.data());
    }
  }
}

}  // namespace

void tlPositionGridNodes() {
  if (!trueLayersUsable()) return;
  gridrec& g = ge3DGrid();
  const int n = static_cast<int>(g.nodes.size());
  const int perLayer = (g.countX + 1) * (g.countY + 1);
  std::vector<bool> positioned(n, false), aboveInverted(n, false);
  EProgress progress;
  if (n > 1000) progress.Begin("Positioning grid nodes.", 0.01);
  functionrec* active = g.scalarData.GetActive(true);
  const bool floatFollows = active && g.scalarData.secondActive() == active;
  for (int id = 1; id <= n; ++id) {
    if (n > 1000) progress.Update(static_cast<double>(id) / n);
    int slots[8];
    geGet3DNodeCellSlots(id, slots);
    std::vector<gridcellrec*> cells;
    std::vector<double> values;
    bool inverted = false;
    for (int s = 0; s < 4; ++s) {
      if (mfcellrec* above = block(activeCell(slots[s + 4]))) {
        cells.push_back(g.cells[slots[s + 4] - 1]);
        values.push_back(above->bottom);
        if (above->top < above->bottom) inverted = true;
      } else if (mfcellrec* below = block(activeCell(slots[s]))) {
        cells.push_back(g.cells[slots[s] - 1]);
        values.push_back(below->top);
      }
    }
    if (values.empty()) continue;
    gridnoderec& node = *g.nodes[id - 1];
    node.z = interpolate(node, cells, values);
    if (floatFollows) node.scalar = static_cast<float>(node.z);
    positioned[id - 1] = true;
    aboveInverted[id - 1] = inverted;
  }
  const double lowering = 1.1 * gmToleranceZ;
  for (int id = perLayer + 1; id <= n; ++id) {
    gridnoderec& node = *g.nodes[id - 1];
    const gridnoderec& over = *g.nodes[id - 1 - perLayer];
    if (positioned[id - 1] && positioned[id - 1 - perLayer] && !aboveInverted[id - 1] && over.z < node.z)
      node.z = over.z - lowering;
  }
  g.boundaryListsCurrent = 0;
}

void tlSetTopsFromBottomsAbove(int firstLayer, int lastLayer, int ni, int nj, int nk) {
  for (int d = std::max(firstLayer, 2); d <= std::min(lastLayer, nk); ++d)
    for (int i = 1; i <= ni; ++i)
      for (int j = 1; j <= nj; ++j) {
        mfcellrec *cell = block(geGet3DCell(i, j, d)), *above = block(geGet3DCell(i, j, d - 1));
        if (cell && above) cell->top = above->bottom;
      }
  ge3DGrid().boundaryListsCurrent = 0;
}

void tlSetBottomsFromTopsBelow(int firstLayer, int lastLayer, int ni, int nj, int nk) {
  for (int d = firstLayer; d < std::min(nk, lastLayer); ++d)
    for (int i = 1; i <= ni; ++i)
      for (int j = 1; j <= nj; ++j) {
        mfcellrec *cell = block(geGet3DCell(i, j, d)), *below = block(geGet3DCell(i, j, d + 1));
        if (cell && below) cell->bottom = below->top;
      }
  ge3DGrid().boundaryListsCurrent = 0;
}

void tlSetTopsBelowFromBottoms(int count, gridcellrec** cells) {
  for (int c = 0; c < count; ++c) {
    mfcellrec *cell = block(cells[c]), *below = block(geGet3DCellNeighbor(cells[c], 4));
    if (cell && below) below->top = cell->bottom;
  }
  ge3DGrid().boundaryListsCurrent = 0;
}

void tlSetBottomsAboveFromTops(int count, gridcellrec** cells) {
  for (int c = 0; c < count; ++c) {
    mfcellrec *cell = block(cells[c]), *above = block(geGet3DCellNeighbor(cells[c], 5));
    if (cell && above) above->bottom = cell->top;
  }
  ge3DGrid().boundaryListsCurrent = 0;
}

namespace {

void cellCentreAt(Point3d* out, int cellId, bool top) {
  const mfcellrec* b = block(ge3DGrid().cells[cellId - 1]);
  if (!b) {
    *out = {-1.0, -1.0, -1.0};
    return;
  }
  geGet3DCellCentroid(out, cellId);
  out->z = top ? b->top : b->bottom;
}

bool equalWithin(double a, double b) { return std::fabs(a - b) <= std::fabs(a + b) * DBL_EPSILON; }

}  // namespace

void tlGetCellTopCentre(Point3d* out, int cellId) { cellCentreAt(out, cellId, true); }
void tlGetCellBottomCentre(Point3d* out, int cellId) { cellCentreAt(out, cellId, false); }

void tlSetLayerElevationsFromEdges(const std::vector<double>& offsets, double base) {
  if (!trueLayersUsable()) return;
  const int n = static_cast<int>(offsets.size());
  for (gridcellrec* c : ge3DGrid().cells) {
    mfcellrec* b = block(c);
    if (!b || c->k < 1 || c->k > n - 1) continue;
    b->top = base + offsets[n - c->k];
    b->bottom = base + offsets[n - c->k - 1];
  }
}

bool tlFindLayerAtPoint(const Point3d& point, int xPosition, int yPosition, int* zIndex) {
  *zIndex = 0;
  if (!trueLayersUsable()) return false;
  const gridrec& g = ge3DGrid();
  int k = 0;
  if (orGetOrthoMode() && orGetViewDirection() == kOrthoLayer) {
    k = orGetCurrentSlice();
  } else {
    const int i = g.countY - yPosition, j = xPosition + 1;
    for (int layer = 1; layer <= g.countZ && k == 0; ++layer) {
      const mfcellrec* b = block(geGet3DCell(i, j, layer));
      if (!b) continue;
      const bool underTop = b->top >= point.z || equalWithin(b->top, point.z);
      const bool overBottom = b->bottom <= point.z || equalWithin(b->bottom, point.z);
      if (underTop && overBottom) k = layer;
    }
    if (k == 0) return false;
  }
  *zIndex = g.countZ - k;
  return true;
}
