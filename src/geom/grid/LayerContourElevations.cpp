#include "geom/grid/LayerContourElevations.h"

#include "geom/grid/GridLocation.h"
#include "geom/grid/LayerContourArrays.h"
#include "geom/grid/LayerContourPlanes.h"
#include "geom/grid/LayerContours.h"

namespace {

// The height of plane node (p, q): a layer plane lies half way between two node layers, a row or
// column plane on its own node plane. The node heights follow the true layers when they are shown.
double nodeHeight(const contourplane& plane, int p, int q) {
  int i, j, k;
  plane.nodeIndices(p, q, 0, i, j, k);
  Point3d a;
  geGet3DNodeXYZ(&a, i, j, k);
  if (plane.family != kOrthoLayer) return a.z;
  Point3d b;
  geGet3DNodeXYZ(&b, i, j, k + 1);
  return (a.z + b.z) / 2;
}

}  // namespace

void gdiElevationLayerContourInfo() {
  layercontourrec& arrays = gdLayerContours;
  for (const contourplane& plane : gdiLayerContourPlanes()) {
    for (int p = 1; p <= plane.na + 1; ++p)
      for (int q = 1; q <= plane.nb + 1; ++q) {
        const size_t index = plane.cornerBase + gdiNodeSliceIndex(p, q, plane.nb);
        if (index < arrays.corners.size()) arrays.corners[index] = static_cast<float>(nodeHeight(plane, p, q));
      }
    for (int p = 1; p <= plane.na; ++p)
      for (int q = 1; q <= plane.nb; ++q) {
        if (!gdiCellTakesPart(plane.cellId(p, q), true)) continue;
        int edges[4];
        gdiCellMidsideIndices(p, q, plane.nb, edges);
        for (int e = 0; e < 4; ++e) {
          const size_t index = plane.midsideBase + edges[e];
          if (index >= arrays.midsides.size() || arrays.midsides[index] != kMidsideUnset) continue;
          arrays.midsides[index] = static_cast<float>(gdiMidsidePoint(plane, p, q, e).z);
        }
      }
  }
}
