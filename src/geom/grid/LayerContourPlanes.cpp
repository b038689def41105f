/*
 * Maps the indices (p, q) of a contour plane to grid cells, nodes, world points and array
 * positions, so that the routines filling the contour values can treat layers, rows and columns
 * alike. gdiLayerContourPlanes supplies the planes with their sizes and offsets, and the two
 * visitors walk a plane's nodes or edges and pass on the index to fill. The arrays must already be
 * sized for the same view by gdResetLayerContourArrays, because positions past their end are
 * skipped silently.
 */
#include "geom/grid/LayerContourPlanes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "geom/grid/DisplayValues.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/LayerContourArrays.h"
#include "geom/grid/LayerContours.h"
#include "geom/grid/OrthoView.h"

int contourplane::cellId(int p, int q) const {
  if (family == kOrthoLayer) return geGet3DCellId(p, q, t, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder);
  if (family == kOrthoRow) return geGet3DCellId(t, p, q, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder);
  return geGet3DCellId(p, t, q, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder);
}

// Only the index along the normal moves with s: in a row plane with t = 3, node (2, 4) is grid
// node (3, 2, 4) for s = 0 and (4, 2, 4) for s = 1.
void contourplane::nodeIndices(int p, int q, int s, int& i, int& j, int& k) const {
  if (family == kOrthoLayer)
    i = p, j = q, k = t + s;
  else if (family == kOrthoRow)
    i = t + s, j = p, k = q;
  else
    i = p, j = t + s, k = q;
}

void contourplane::nodesAcross(int p, int q, int ids[2]) const {
  for (int s = 0; s < 2; ++s) {
    int i, j, k;
    nodeIndices(p, q, s, i, j, k);
    ids[s] = geGet3DNodeId(i, j, k);
  }
}

std::vector<contourplane> gdiLayerContourPlanes() {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  std::vector<contourplane> planes;
  if (orGetOrthoMode()) {
    contourplane p;
    p.family = orGetViewDirection();
    p.t = orGetCurrentSlice();
    if (p.family == kOrthoLayer)
      p.na = ni, p.nb = nj;
    else if (p.family == kOrthoRow)
      p.na = nj, p.nb = nk;
    else
      p.na = ni, p.nb = nk;
    // A single slice starts at the front of both arrays, so its offsets stay 0.
    planes.push_back(p);
    return planes;
  }
  for (int k = 1; k <= nk; ++k) {
    contourplane p;
    p.t = k, p.na = ni, p.nb = nj;
    // Layers lie one after another in both arrays: with ni = 3 and nj = 2, layer 2 starts at
    // corner 4 * 3 = 12 and midside 2 * 4 + 3 * 3 = 17.
    p.cornerBase = (k - 1) * (ni + 1) * (nj + 1);
    p.midsideBase = (k - 1) * (nj * (ni + 1) + ni * (nj + 1));
    planes.push_back(p);
  }
  return planes;
}

Point3d gdiPlanePoint(const contourplane& plane, int p, int q) {
  int ids[2];
  plane.nodesAcross(p, q, ids);
  Point3d a, b;
  geGet3DNodeLocation(&a, ids[0]);
  geGet3DNodeLocation(&b, ids[1]);
  return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

void gdiPlaneCoordinates(const contourplane& plane, const Point3d& world, double& u, double& v) {
  const gridrec& g = ge3DGrid();
  const Point3d local = geWorldToGrid(g, world.x, world.y, world.z);
  const int code = plane.family == kOrthoLayer ? g.kAxis : plane.family == kOrthoRow ? g.iAxis : g.jAxis;
  // The sign of the axis code gives only a direction, which does not affect the choice of the two
  // in-plane axes.
  const int normal = std::abs(code);
  if (normal == 3)
    u = local.x, v = local.y;
  else if (normal == 2)
    u = local.x, v = local.z;
  else
    u = local.y, v = local.z;
}

Point3d gdiMidsidePoint(const contourplane& plane, int p, int q, int e) {
  // Node offsets of the two ends of each edge, in the order gdiCellMidsideIndices numbers them;
  // edge 0 runs from (p, q) to (p, q + 1).
  static const int ends[4][2][2] = {{{0, 0}, {0, 1}}, {{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, {{1, 0}, {1, 1}}};
  const Point3d a = gdiPlanePoint(plane, p + ends[e][0][0], q + ends[e][0][1]);
  const Point3d b = gdiPlanePoint(plane, p + ends[e][1][0], q + ends[e][1][1]);
  return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

bool gdiCellHasValue(int cellId, bool allValued) {
  const displayvalues& d = gdDisplayValues;
  if (allValued) return true;
  // Cell ids count from 1, so the caller must rule out smaller ones, as gdiCellTakesPart does
  // first.
  return static_cast<size_t>(cellId) <= d.flags.size() && d.flags[cellId - 1] != 0;
}

bool gdiCellTakesPart(int cellId, bool allValued) {
  return cellId >= 1 && elIsGridCellActive(ge3DGrid().cells[cellId - 1]) && gdiCellHasValue(cellId, allValued);
}

void gdiForEachPlaneCorner(const contourplane& plane, const std::function<void(int p, int q, size_t index)>& visit) {
  for (int p = 1; p <= plane.na + 1; ++p)
    for (int q = 1; q <= plane.nb + 1; ++q) {
      const size_t index = plane.cornerBase + gdiNodeSliceIndex(p, q, plane.nb);
      if (index < gdLayerContours.corners.size()) visit(p, q, index);
    }
}

void gdiForEachUnsetMidside(const contourplane& plane, bool allValued,
                            const std::function<void(int p, int q, int e, size_t index)>& visit) {
  const std::vector<float>& midsides = gdLayerContours.midsides;
  for (int p = 1; p <= plane.na; ++p)
    for (int q = 1; q <= plane.nb; ++q) {
      if (!gdiCellTakesPart(plane.cellId(p, q), allValued)) continue;
      int edges[4];
      gdiCellMidsideIndices(p, q, plane.nb, edges);
      for (int e = 0; e < 4; ++e) {
        const size_t index = plane.midsideBase + edges[e];
        // The array is read again at each edge, so a value the visit has just written keeps the
        // neighbouring cell from taking the shared edge again. The exact comparison works because
        // the mark is stored unchanged.
        if (index < midsides.size() && midsides[index] == kMidsideUnset) visit(p, q, e, index);
      }
    }
}

bool gdiFillUniformLayerContourValues() {
  const std::vector<float>& values = gdDisplayValues.values;
  if (values.empty()) return false;
  const float first = values[0];
  // The tolerance scales with the values: against 100 it is about 0.000024, so 100.001 counts as
  // different. Against a first value of 0 only 0 passes.
  for (float v : values)
    if (std::fabs(first - v) > std::fabs(first + v) * std::ldexp(1.0f, -23)) return false;
  std::fill(gdLayerContours.corners.begin(), gdLayerContours.corners.end(), first);
  std::fill(gdLayerContours.midsides.begin(), gdLayerContours.midsides.end(), first);
  return true;
}
