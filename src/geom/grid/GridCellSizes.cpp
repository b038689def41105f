/*
 * Measures cells through pairs of diagonally opposite nodes, (i, j, k) and (i + 1, j + 1, k + 1).
 * Such a pair differs along every axis of the cell, so the results hold whichever index runs along
 * x or y and in whichever direction. Under true-layer display the cell size and the elevation take
 * their vertical extent from the cell's top and bottom instead; the face areas stay with the
 * nodes.
 */
#include "geom/grid/GridCellSizes.h"

#include <algorithm>
#include <cmath>

#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

namespace {

GridIndices cell2D(int cellId) { return geGetCellIndices(ge2DGrid(), cellId); }
GridIndices cell3D(int cellId) { return geGetCellIndices(ge3DGrid(), cellId); }

}  // namespace

double geGet2DCellCentreLocalX(int cellId) {
  const GridIndices c = cell2D(cellId);
  // Opposite nodes at 10 and 14 put the centre at 12.
  return (geGet2DNodeLocalX(c.i, c.j) + geGet2DNodeLocalX(c.i + 1, c.j + 1)) / 2.0;
}

double geGet2DCellCentreLocalY(int cellId) {
  const GridIndices c = cell2D(cellId);
  return (geGet2DNodeLocalY(c.i, c.j) + geGet2DNodeLocalY(c.i + 1, c.j + 1)) / 2.0;
}

double geGet3DCellCentreLocalX(int cellId) {
  const GridIndices c = cell3D(cellId);
  return (geGet3DNodeLocalX(c.i, c.j, c.k) + geGet3DNodeLocalX(c.i + 1, c.j + 1, c.k + 1)) / 2.0;
}

double geGet3DCellCentreLocalY(int cellId) {
  const GridIndices c = cell3D(cellId);
  return (geGet3DNodeLocalY(c.i, c.j, c.k) + geGet3DNodeLocalY(c.i + 1, c.j + 1, c.k + 1)) / 2.0;
}

// The absolute value is needed because a coordinate may fall as its index rises.
void geGet2DCellSize(int i, int j, double* dx, double* dy) {
  *dx = std::fabs(geGet2DNodeLocalX(i + 1, j + 1) - geGet2DNodeLocalX(i, j));
  *dy = std::fabs(geGet2DNodeLocalY(i + 1, j + 1) - geGet2DNodeLocalY(i, j));
}

void geGet3DCellSize(int i, int j, int k, double* dx, double* dy, double* dz) {
  *dx = std::fabs(geGet3DNodeLocalX(i + 1, j + 1, k + 1) - geGet3DNodeLocalX(i, j, k));
  *dy = std::fabs(geGet3DNodeLocalY(i + 1, j + 1, k + 1) - geGet3DNodeLocalY(i, j, k));
  // Only the vertical size depends on the display; dx and dy are already final here.
  if (!gdIsTrueLayerDisplay()) {
    *dz = std::fabs(geGet3DNodeLocalZ(i + 1, j + 1, k + 1) - geGet3DNodeLocalZ(i, j, k));
    return;
  }
  double top = 0.0, bottom = 0.0;
  // Without a top and bottom dz is not written, so the caller should set it beforehand.
  if (geGetCellTopBottom(geGet3DCell(i, j, k), &top, &bottom)) *dz = top - bottom;
}

void geGet3DCellFaceAreas(int index, double* acrossX, double* acrossY, double* acrossZ) {
  // The argument is a 0-based position, the lookup wants a 1-based id.
  const GridIndices c = cell3D(index + 1);
  const double dx =
      std::fabs(geGet3DNodeLocalX(c.i + 1, c.j + 1, c.k + 1) - geGet3DNodeLocalX(c.i, c.j, c.k));
  const double dy =
      std::fabs(geGet3DNodeLocalY(c.i + 1, c.j + 1, c.k + 1) - geGet3DNodeLocalY(c.i, c.j, c.k));
  const double dz =
      std::fabs(geGet3DNodeLocalZ(c.i + 1, c.j + 1, c.k + 1) - geGet3DNodeLocalZ(c.i, c.j, c.k));
  *acrossX = dy * dz;
  *acrossY = dx * dz;
  *acrossZ = dx * dy;
}

// Each cell gives a quarter of its plan area to each of its corners. With cells of 10 x 20, an
// inner node gets 4 x 50 = 200, one on a side 100 and one at a corner of the grid 50.
double geGet3DNodeHorizontalArea(int nodeId) {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  const GridIndices node = geGetNodeIndices(ge3DGrid(), *ge3DGrid().nodes[nodeId - 1]);
  // There is one more layer of nodes than of cells, so the first two node layers both use cell
  // layer 1.
  const int k = node.k == 1 ? 1 : node.k - 1;
  double area = 0.0;
  for (int i : {node.i - 1, node.i})
    for (int j : {node.j - 1, node.j}) {
      // Skips neighbours outside the grid, which is what reduces the area at its border.
      if (i < 1 || i > ni || j < 1 || j > nj || k > nk) continue;
      double dx = 0.0, dy = 0.0, dz = 0.0;
      geGet3DCellSize(i, j, k, &dx, &dy, &dz);
      area += dx * dy / 4.0;
    }
  return area;
}

// t runs from 0 at the bottom to 1 at the top and is not clamped: a cell from 10 to 30 with t =
// 0.25 gives 15. Under true layers a cell without top and bottom gives 0.
double geGet3DCellElevationAt(int i, int j, int k, double t) {
  double top = 0.0, bottom = 0.0;
  if (gdIsTrueLayerDisplay()) {
    if (!geGetCellTopBottom(geGet3DCell(i, j, k), &top, &bottom)) return 0.0;
  } else {
    const double a = geGet3DNodeLocalZ(i, j, k), b = geGet3DNodeLocalZ(i + 1, j + 1, k + 1);
    // Sorted because z may rise or fall with the layer index.
    bottom = std::min(a, b), top = std::max(a, b);
  }
  return bottom + (top - bottom) * t;
}
