/*
 * Places the grid's nodes between the tops and bottoms of the cells round them, carries elevations
 * from one layer to the next, and finds the layer that holds a point. The MODFLOW cell records are
 * the shared state: the setters change only tops and bottoms there, and node elevations follow
 * when tlPositionGridNodes runs, so a caller changes the records first and positions the nodes
 * afterwards. Positioning, flat layers and the point search first test the display and the grid's
 * numbering; the layer and cell-list setters do not. Cells without a record are passed over
 * throughout.
 */
#include "geom/grid/TrueLayers.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Point3d.h"
#include "base/geom/Polygons.h"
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
  if (tlAppliesToGrid()) return true;
  utMessage(MSG_ERROR, "Grid orientation not supported with true layer.");
  return false;
}

// Cell ids count from 1, so the record sits at id - 1; an id below 1 means that there is no cell
// at that place. Inactive cells come back as null too, which lets the caller treat both cases
// alike.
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
  auto cx = [&](int c) { return geGet3DCellCentreLocalX(static_cast<int>(cells[c]->id())); };
  auto cy = [&](int c) { return geGet3DCellCentreLocalY(static_cast<int>(cells[c]->id())); };
  // The caller collects at most one value from each of the four columns round a node and skips
  // nodes without any, so there are one to four values here and the default case is the one with
  // four.
  switch (values.size()) {
    case 1: return values[0];
    case 2: {
      // Cells in one row differ along x, so the node's x decides; any other pair is interpolated
      // along y. Values 10 and 20 at centres 0 and 100 give 12.5 for a node at 25. Equal centres
      // would divide by zero, so the first value is taken then.
      const bool sameRow = cells[0]->i() == cells[1]->i();
      const double a = sameRow ? cx(0) : cy(0), b = sameRow ? cx(1) : cy(1), at = sameRow ? x : y;
      return a == b ? values[0] : values[0] + (values[1] - values[0]) * (at - a) / (b - a);
    }
    case 3: {
      // Three cells are weighted by the inverse square of their distance. Values 10, 20 and 30 at
      // squared distances 1, 4 and 4 give 22.5 / 1.5 = 15. A node exactly on a centre takes that
      // cell's value, which also avoids dividing by zero.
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
      // Entry 0 is the node's own position and the next three are cell centres, while all four
      // values are passed, in the slot order in which the caller collected them.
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
  // A layer has one more node than cells each way: 4 by 3 cells make 20 nodes, and the node over
  // node 45 is then node 25. The second pass relies on this numbering.
  const int perLayer = (g.countX + 1) * (g.countY + 1);
  std::vector<bool> positioned(n, false), aboveInverted(n, false);
  EProgress progress;
  if (n > 1000) progress.Begin("Positioning grid nodes.", 0.01);
  functionrec* active = g.scalarData.GetActive(true);
  const bool floatFollows = active && g.scalarData.secondActive() == active;
  g.nodes.giveOwnZ(0.0);  // the 3D grid's nodes have their own z from the build on
  for (int id = 1; id <= n; ++id) {
    if (n > 1000) progress.Update(static_cast<double>(id) / n);
    int slots[8];
    geGet3DNodeCellSlots(id, slots);
    std::vector<gridcellrec*> cells;
    std::vector<double> values;
    bool inverted = false;
    for (int s = 0; s < 4; ++s) {
      // Slots 4 to 7 give the cells above the node and slots 0 to 3 those below, paired by column.
      // The bottom of the upper cell wins; the top of the lower one counts only when the upper is
      // missing, inactive or without a record.
      if (mfcellrec* above = block(activeCell(slots[s + 4]))) {
        cells.push_back(g.cells[slots[s + 4] - 1]);
        values.push_back(above->bottom);
        if (above->top < above->bottom) inverted = true;
      } else if (mfcellrec* below = block(activeCell(slots[s]))) {
        cells.push_back(g.cells[slots[s] - 1]);
        values.push_back(below->top);
      }
    }
    // The node stays marked as not positioned, so the second pass neither moves it nor lowers the
    // node below it on its account.
    if (values.empty()) continue;
    double& z = g.nodes.z[id - 1];
    z = interpolate(*g.nodes[id - 1], cells, values);
    if (floatFollows) g.nodes.scalars[id - 1] = static_cast<float>(z);
    positioned[id - 1] = true;
    aboveInverted[id - 1] = inverted;
  }
  // Slightly more than the tolerance, so that a lowered node does not coincide with the one over
  // it.
  const double lowering = 1.1 * gmToleranceZ;
  // Ids rise downwards, so a lowered node is already in place when the one below is compared. With
  // a lowering of 0.011, elevations 10, 12 and 11 become 10, 9.989 and 9.978. Equal elevations are
  // left alone.
  for (int id = perLayer + 1; id <= n; ++id) {
    double& z = g.nodes.z[id - 1];
    const double over = g.nodes.z[id - 1 - perLayer];
    if (positioned[id - 1] && positioned[id - 1 - perLayer] && !aboveInverted[id - 1] && over < z) z = over - lowering;
  }
  g.boundaryListsCurrent = 0;
}

// Only tops are written and only bottoms read, so the order of the layers does not matter. Layers
// 0 to 9 asked of a three-layer grid change layers 2 and 3, because layer 1 has nothing above it.
void tlSetTopsFromBottomsAbove(int firstLayer, int lastLayer, int ni, int nj, int nk) {
  for (int d = std::max(firstLayer, 2); d <= std::min(lastLayer, nk); ++d)
    for (int i = 1; i <= ni; ++i)
      for (int j = 1; j <= nj; ++j) {
        mfcellrec *cell = block(geGet3DCell(i, j, d)), *above = block(geGet3DCell(i, j, d - 1));
        if (cell && above) cell->top = above->bottom;
      }
  ge3DGrid().boundaryListsCurrent = 0;
}

// The last layer named is only read: layers 1 to 3 of five change the bottoms of 1 and 2.
// firstLayer is not clamped here, unlike lastLayer.
void tlSetBottomsFromTopsBelow(int firstLayer, int lastLayer, int ni, int nj, int nk) {
  for (int d = firstLayer; d < std::min(nk, lastLayer); ++d)
    for (int i = 1; i <= ni; ++i)
      for (int j = 1; j <= nj; ++j) {
        mfcellrec *cell = block(geGet3DCell(i, j, d)), *below = block(geGet3DCell(i, j, d + 1));
        if (cell && below) cell->bottom = below->top;
      }
  ge3DGrid().boundaryListsCurrent = 0;
}

// The listed cells are the source and their neighbours are written, the reverse of the layer
// setters. Neighbour 4 is the cell below; the function for the cells above uses 5.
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

// cellId must lie between 1 and the number of cells, as it is not checked. Activity is not tested,
// so an inactive cell with a record still gives its elevations.
void cellCentreAt(Point3d* out, int cellId, bool top) {
  const mfcellrec* b = block(ge3DGrid().cells[cellId - 1]);
  if (!b) {
    *out = {-1.0, -1.0, -1.0};
    return;
  }
  geGet3DCellCentroid(out, cellId);
  out->z = top ? b->top : b->bottom;
}

// The margin scales with the values: at 100 it is about 4.4e-14, enough for rounding only. Nothing
// but zero itself equals zero.
bool equalWithin(double a, double b) { return std::fabs(a - b) <= std::fabs(a + b) * DBL_EPSILON; }

}  // namespace

void tlGetCellTopCentre(Point3d* out, int cellId) { cellCentreAt(out, cellId, true); }
void tlGetCellBottomCentre(Point3d* out, int cellId) { cellCentreAt(out, cellId, false); }

void tlSetLayerElevationsFromEdges(const std::vector<double>& offsets, double base) {
  if (!trueLayersUsable()) return;
  const int n = static_cast<int>(offsets.size());
  for (gridcellrec* c : ge3DGrid().cells) {
    mfcellrec* b = block(c);
    if (!b || c->k() < 1 || c->k() > n - 1) continue;
    // The offsets run upwards while layers count downwards. Offsets 0, 10 and 30 over base 5 give
    // layer 1 the range 35 to 15 and layer 2 the range 15 to 5; n edges make n - 1 layers, and
    // deeper cells are left as they are.
    b->top = base + offsets[n - c->k()];
    b->bottom = base + offsets[n - c->k() - 1];
  }
}

namespace {

// Whether the point lies in the half of cell (i, j, layer) on its side of the cell centre, as the
// ortho row or column section draws it: from the side's node line at node layers layer and layer + 1
// to the centre's top and bottom. Along the section and z, in the grid's frame.
bool trueLayerHalfCellHolds(const Point3d& point, int i, int j, int layer, bool columnView) {
  const gridrec& g = ge3DGrid();
  gridcellrec* cell = geGet3DCell(i, j, layer);
  const mfcellrec* b = block(cell);
  if (!b) return false;
  const int id = static_cast<int>(cell->id());
  const double along = columnView ? point.y : point.x;
  const double centre = columnView ? geGet3DCellCentreLocalY(id) : geGet3DCellCentreLocalX(id);
  auto alongOf = [columnView](int ni, int nj) {
    return columnView ? geGet3DNodeLocalY(ni, nj, 1) : geGet3DNodeLocalX(ni, nj, 1);
  };
  // Of the cell's two node lines across the section, the one on the point's side of the centre.
  int si = i, sj = j;
  // A negative product means that the point and the first node line lie on opposite sides of the
  // centre. With the line at 0, the centre at 50 and the point at 70 it is 20 * -50, so the next
  // line is used; a point on the centre keeps the first.
  if ((along - centre) * (alongOf(i, j) - centre) < 0) (columnView ? si : sj) += 1;
  auto sideZ = [&](int k) {
    Point3d world;
    geGet3DNodeXYZ(&world, si, sj, k);
    return geWorldToGrid(g, world.x, world.y, world.z).z;
  };
  const double side = alongOf(si, sj);
  // The corners go round the shape: side top, centre top, centre bottom, side bottom. Another
  // order would make the outline cross itself. Tops and bottoms lose the grid's origin because the
  // point is in the grid's frame.
  const Point3d quad[4] = {{side, sideZ(layer), 0.0},
                           {centre, b->top - g.originZ, 0.0},
                           {centre, b->bottom - g.originZ, 0.0},
                           {side, sideZ(layer + 1), 0.0}};
  return bxPointInPolygon(quad, 4, along, point.z, gmTolerance) >= 0;
}

}  // namespace

bool tlAppliesToGrid() {
  const gridrec& g = ge3DGrid();
  return gdIsTrueLayerDisplay() && g.iAxis == -2 && g.jAxis == 1 && g.kAxis == -3;
}

// Positions and zIndex count from 0 and zIndex from the bottom layer up, against the direction of
// k: in a grid of five layers k = 1 gives 4 and k = 5 gives 0. A false result therefore cannot be
// told from the bottom layer by zIndex alone.
bool tlFindLayerAtPoint(const Point3d& point, int xPosition, int yPosition, int* zIndex) {
  *zIndex = 0;
  if (!trueLayersUsable()) return false;
  const gridrec& g = ge3DGrid();
  const int direction = orGetOrthoMode() ? orGetViewDirection() : 0;
  int k = 0;
  if (direction == kOrthoLayer) {
    k = orGetCurrentSlice();
  } else {
    const int i = g.countY - yPosition, j = xPosition + 1;
    // The search ends at the first hit, so a point on the face between two layers belongs to the
    // upper one.
    for (int layer = 1; layer <= g.countZ && k == 0; ++layer) {
      if (direction == kOrthoRow || direction == kOrthoColumn) {
        if (trueLayerHalfCellHolds(point, i, j, layer, direction == kOrthoColumn)) k = layer;
        continue;
      }
      const mfcellrec* b = block(geGet3DCell(i, j, layer));
      if (!b) continue;
      // The tops and bottoms are elevations; the point is in the grid's frame.
      const double top = b->top - g.originZ, bottom = b->bottom - g.originZ;
      const bool underTop = top >= point.z || equalWithin(top, point.z);
      const bool overBottom = bottom <= point.z || equalWithin(bottom, point.z);
      if (underTop && overBottom) k = layer;
    }
    if (k == 0) return false;
  }
  *zIndex = g.countZ - k;
  return true;
}
