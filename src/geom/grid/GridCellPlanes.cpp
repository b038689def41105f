/*
 * Fits a plane to the part of a 2D grid cell that lies under a window point, either through the
 * corners' locations or through their values. Both entries gather the four corners and the centre,
 * pick the triangle by its window projection and pass its three points to the plane routine. When
 * no triangle holds the point they return false and leave the coefficients untouched.
 */
#include "geom/grid/GridCellPlanes.h"

#include <cstdlib>

#include "base/geom/Lines.h"
#include "base/geom/Planes.h"
#include "core/view/ViewTransform.h"
#include "data/DataSet.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

namespace {

// Sides are formed from consecutive entries, so the corners must stay in order around the cell.
struct CellCorners {
  int ids[4];
  Point3d corner[4];
  Point3d centre;
};

CellCorners cornersOf(const gridcellrec& cell) {
  CellCorners c;
  const int id = static_cast<int>(cell.id());
  geGet2DCellNodeIds(id, c.ids);
  for (int n = 0; n < 4; ++n) geGet2DNodeLocation(&c.corner[n], c.ids[n]);
  geGet2DCellCentroid(&c.centre, id);
  return c;
}

// The side s whose triangle (centre, corner s, corner s + 1) holds the window point; -1 for none.
int sideHolding(const CellCorners& c, int x, int y) {
  auto screen = [](const Point3d& p) {
    Point3d s;
    maWorldToScreen(p, &s.x, &s.y);
    return s;
  };
  const Point3d centre = screen(c.centre);
  for (int s = 0; s < 4; ++s)
    if (gmPointInTriangle2DG(centre, screen(c.corner[s]), screen(c.corner[(s + 1) % 4]), x, y)) return s;
  return -1;
}

// The world coordinate across the 2D grid's plane: z for a grid in the x-y plane.
double& acrossGrid(Point3d& p) {
  const gridrec& g = ge2DGrid();
  // Axis codes 1, 2 and 3 sum to 6, so what is left after the plane's two axes is the one across
  // it: a grid in x and z gives 6 - 1 - 3 = 2, which is y.
  switch (6 - std::abs(g.iAxis) - std::abs(g.jAxis)) {
    case 1: return p.x;
    case 2: return p.y;
    default: return p.z;
  }
}

}  // namespace

bool geCellPlaneAtPoint(const gridcellrec& cell, double* a, double* b, double* c, double* d, int x, int y) {
  const CellCorners corners = cornersOf(cell);
  const int s = sideHolding(corners, x, y);
  if (s < 0) return false;
  gmPlaneCoefficients(corners.centre, corners.corner[s], corners.corner[(s + 1) % 4], *a, *b, *c, *d);
  return true;
}

bool geCellValuePlaneAtPoint(const gridcellrec& cell, double* a, double* b, double* c, double* d, int x, int y) {
  CellCorners corners = cornersOf(cell);
  // The triangle must be chosen before values overwrite the coordinates below; otherwise the
  // projection would be of the values, not of the cell on screen.
  const int s = sideHolding(corners, x, y);
  if (s < 0) return false;
  gridrec& g = ge2DGrid();
  double sum = 0;
  // All four corners are read although the plane uses two, because the mean needs them all: 1, 2,
  // 3 and 6 put 3 at the centre.
  for (int n = 0; n < 4; ++n) {
    const double value = g.nodes.scalars[corners.ids[n] - 1];
    acrossGrid(corners.corner[n]) = value;
    sum += value;
  }
  double centre = sum / 4;
  functionrec* dataset = g.gridType == kCellCentred ? g.scalarData.GetActive(false) : nullptr;
  float value = 0.0f;
  // If the dataset has no value for this cell, the corners' mean stays.
  if (dataset && dataset->GetScalarDatum(dataset->GetCurrentTimestep(), static_cast<int>(cell.id()), value, nullptr))
    centre = value;
  acrossGrid(corners.centre) = centre;
  gmPlaneCoefficients(corners.centre, corners.corner[s], corners.corner[(s + 1) % 4], *a, *b, *c, *d);
  return true;
}
