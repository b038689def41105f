/*
 * Estimates a dataset's value at a point in a cell by interpolating between the values around it.
 * On the cell-centred path the cell's own value is returned when the point is at its centre.
 * Otherwise the nearest corner node with a full set of active cells is picked, and the centres of
 * those cells become the interpolation points. The slot order from geGet3DNodeCellSlots is kept
 * throughout, so coordinates and values stay paired. Where no set is complete, the result is
 * kNoPointValue.
 */
#include "geom/grid/GridPointValues.h"

#include <algorithm>
#include <cmath>

#include "geom/grid/GridInterpolation.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementInterpolation.h"
#include "geom/mesh/ElementRecords.h"

namespace {

constexpr double kEpsilon = 2.220446049250313e-16;  // 2^-52

// The tolerance grows with the operands: near 1000 it is about 4.4e-13. The <= lets two zeros
// match.
bool same(double a, double b) { return std::fabs(a - b) <= std::fabs(a + b) * kEpsilon; }

// The cells of the node's fixed slots 0..count-1, when all exist and are active.
bool completeSlots(int nodeId, int count, int ids[8]) {
  // All eight slots are filled even when count is 4. Slots 0..3 are the cells at the node's own k,
  // so for a corner on the cell's k face they lie in the cell's layer.
  geGet3DNodeCellSlots(nodeId, ids);
  const gridrec& g = ge3DGrid();
  for (int s = 0; s < count; ++s) {
    if (ids[s] < 1 || ids[s] > static_cast<int>(g.cells.size()) || !g.cells[ids[s] - 1]) return false;
    if (!elIsGridCellActive(g.cells[ids[s] - 1])) return false;
  }
  return true;
}

// The first of the cell's nearest corners whose slots are complete; 0 when none is.
int usableCorner(const gridcellrec* cell, double x, double y, double z, bool allCorners, int slots[8]) {
  int corners[8];
  const int n = geFind3DCellNearestCorners(static_cast<int>(cell->id()), x, y, z, corners, allCorners);
  // Only corners tied for nearest are tried. A point midway between two corners can use the second
  // when the first lacks a cell, but a farther corner is not a fallback.
  for (int c = 0; c < n; ++c)
    if (completeSlots(corners[c], allCorners ? 8 : 4, slots)) return corners[c];
  return 0;
}

}  // namespace

int geFind3DCellNearestCorners(int cellId, double x, double y, double z, int ids[8], bool allCorners) {
  int nodes[8];
  geGet3DCellNodes(cellId, nodes);
  const int count = allCorners ? 8 : 4;
  double distance[8];
  double nearest = 0.0;
  for (int c = 0; c < count; ++c) {
    Point3d p;
    geGet3DNodeLocation(&p, nodes[c]);
    const double dx = p.x - x, dy = p.y - y, dz = allCorners ? p.z - z : 0.0;
    distance[c] = dx * dx + dy * dy + dz * dz;
    nearest = c == 0 ? distance[c] : std::min(nearest, distance[c]);
  }
  int found = 0;
  for (int c = 0; c < count; ++c)
    if (same(distance[c], nearest)) ids[found++] = nodes[c];
  return found;
}

float geInterpolateLayerValueAtPoint(const gridcellrec* cell, double x, double y, double z, const float* values) {
  Point3d centre;
  geGet3DCellCentroid(&centre, static_cast<int>(cell->id()));
  // This comes before the corner search, so a cell on the grid's border still has a value at its
  // centre.
  if (same(centre.x, x) && same(centre.y, y)) return values[cell->id() - 1];
  int slots[8];
  if (!usableCorner(cell, x, y, z, false, slots)) return kNoPointValue;
  const gridrec& g = ge3DGrid();
  double xs[4], ys[4];
  Point3d point{x, y, z};
  if (g.rotation != 0.0) point = geWorldToGrid(g, x, y, z);
  // Entry 0 is the point itself and entries 1..3 are the centres in slots 0..2. The fourth centre
  // is not passed on; only its value is. All are turned into grid axes first when the grid is
  // rotated.
  xs[0] = point.x, ys[0] = point.y;
  float slotValues[4];
  for (int s = 0; s < 4; ++s) {
    Point3d c;
    geGet3DCellCentroid(&c, slots[s]);
    if (g.rotation != 0.0) c = geWorldToGrid(g, c.x, c.y, c.z);
    if (s < 3) xs[s + 1] = c.x, ys[s + 1] = c.y;
    slotValues[s] = values[slots[s] - 1];
  }
  return geBilinearInterpolateFloat(xs, ys, slotValues);
}

float geInterpolate3DValueAtPoint(const gridcellrec* cell, double x, double y, double z, const float* values) {
  const gridrec& g = ge3DGrid();
  Point3d corners[8];
  int ids[8];
  if (g.gridType == kCellCentred) {
    Point3d centre;
    geGet3DCellCentroid(&centre, static_cast<int>(cell->id()));
    if (same(centre.x, x) && same(centre.y, y) && same(centre.z, z)) return values[cell->id() - 1];
    if (!usableCorner(cell, x, y, z, true, ids)) return kNoPointValue;
    // ids holds cell ids here and node ids in the other branch, which matches how values is
    // indexed for each grid type.
    for (int s = 0; s < 8; ++s) geGet3DCellCentroid(&corners[s], ids[s]);
  } else {
    geGet3DCellNodesWorldOrder(static_cast<int>(cell->id()), ids);
    for (int c = 0; c < 8; ++c) geGet3DNodeLocation(&corners[c], ids[c]);
  }
  double value = 0.0;
  if (!meInterpolateInHexahedronPoints(x, y, z, corners, ids, values, &value, nullptr)) return kNoPointValue;
  return static_cast<float>(value);
}
