/*
 * Fits the super-block grid to the active points and holds it, with the working record, in
 * function-local statics that persist between calls. The extents come first, then the z cell
 * count, the spacings and the first cell's centre, as later steps read what earlier ones stored.
 * The estimator's set-up runs this before it sorts points into blocks by those counts, sizes and
 * centres.
 */
#include "geom/scatter/kriging/KrigingExtents.h"

#include <algorithm>
#include <cmath>

#include "geom/scatter/kriging/KrigingData.h"
#include "geom/scatter/kriging/KrigingOptions.h"
#include "geom/tin/VertexList.h"

krKrigingGrid& krGetKrigingGrid() {
  static krKrigingGrid grid;
  return grid;
}

// Extents, first centre and point ids keep their values here; the next inSetKrigingExtents
// replaces them.
void krResetKrigingGrid() {
  krKrigingGrid& g = krGetKrigingGrid();
  g.inKrigCellCounts[0] = g.inKrigCellCounts[1] = 10;
  g.inKrigCellCounts[2] = 1;
  g.inKrigCellSpacings[0] = g.inKrigCellSpacings[1] = 0.0;
  g.inKrigCellSpacings[2] = 1.0;
}

void krSetSingleLayerGrid() {
  krGetKrigingGrid().inKrigCellCounts[2] = 1;
  krGetKrigingGrid().inKrigCellSpacings[2] = 1.0;
}

// The estimator takes the search ellipsoid from this record but the structures from the step's
// own, so the option check has to run for that step first.
EKrigingData& krWorkingKrigingData() {
  static EKrigingData data;
  return data;
}

namespace {

// The half-cell pad on each side of an axis and the centre of its first cell, as the spacing rule
// widens it (before the z floor).
double firstCellCentre(double low, double high, int count) {
  const double width = std::fabs(high - low);
  const double pad = width / count;
  // For 0 to 100 in 10 cells the pad is 10 and the cell size 11: the first centre is -5 + 5.5 =
  // 0.5 and the last 99.5, so both end points lie inside edge cells.
  return low - pad / 2.0 + (width + pad) / count / 2.0;
}

double spacing(double low, double high, int count) {
  const double width = std::fabs(high - low);
  return (width + width / count) / count;
}

// The grid over the active points: their extents, the z cell count, the spacings and the first centre.
void setGridOverPoints(bool is2D, const vertexlistrec& vertices) {
  krKrigingGrid& g = krGetKrigingGrid();
  float low[3] = {1e15f, 1e15f, 1e15f}, high[3] = {-1e15f, -1e15f, -1e15f};
  for (const vertexrec* v = vertices.head; v; v = v->next) {
    if (!(v->flags & VERTEX_ACTIVE)) continue;
    const float p[3] = {static_cast<float>(v->x), static_cast<float>(v->y), is2D ? 0.0f : static_cast<float>(v->z)};
    for (int a = 0; a < 3; ++a) {
      low[a] = std::min(low[a], p[a]);
      high[a] = std::max(high[a], p[a]);
    }
  }
  for (int a = 0; a < 3; ++a) {
    g.inKrigDataExtents[2 * a] = low[a];
    g.inKrigDataExtents[2 * a + 1] = high[a];
  }
  // Has to precede the spacing call and the centres, which divide by this count.
  g.inKrigCellCounts[2] = is2D ? 1 : 10;
  iniComputeKrigingGridSpacing(low[0], high[0], low[1], high[1], low[2], high[2]);
  g.x0 = firstCellCentre(low[0], high[0], g.inKrigCellCounts[0]);
  g.y0 = firstCellCentre(low[1], high[1], g.inKrigCellCounts[1]);
  g.z0 = firstCellCentre(low[2], high[2], g.inKrigCellCounts[2]);
}

}  // namespace

void iniComputeKrigingGridSpacing(double xMin, double xMax, double yMin, double yMax, double zMin, double zMax) {
  krKrigingGrid& g = krGetKrigingGrid();
  g.inKrigCellSpacings[0] = spacing(xMin, xMax, g.inKrigCellCounts[0]);
  g.inKrigCellSpacings[1] = spacing(yMin, yMax, g.inKrigCellCounts[1]);
  g.inKrigCellSpacings[2] = spacing(zMin, zMax, g.inKrigCellCounts[2]);
  // In 2D the z width is 0; without this floor the block lookup would divide by zero.
  if (g.inKrigCellSpacings[2] < 0.1) g.inKrigCellSpacings[2] = 1.0;
}

void inSetKrigingExtents(bool is2D, vertexlistrec& vertices) {
  krKrigingGrid& g = krGetKrigingGrid();
  const krigingrec& k = krGetKrigingOptions();
  g.pointIds.clear();
  g.pointIds.reserve(vertices.count);
  for (vertexrec* v = vertices.head; v; v = v->next)
    if ((v->flags & VERTEX_ACTIVE) && v->scalarValue >= k.minCutoff && v->scalarValue <= k.maxCutoff)
      g.pointIds.push_back(v->id);
  setGridOverPoints(is2D, vertices);
  EKrigingData& working = krWorkingKrigingData();
  // The exact comparison works because -1.0 is an assigned marker, not a computed value. The
  // diagonal needs the extents set just above.
  if (working.searchRadius == -1.0) working.searchRadius = krDataExtentsDiagonal();
}

double krDataExtentsDiagonal() {
  const float* e = krGetKrigingGrid().inKrigDataExtents;
  const double dx = e[1] - e[0], dy = e[3] - e[2], dz = e[5] - e[4];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}
