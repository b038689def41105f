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
    gdiForEachPlaneCorner(plane, [&](int p, int q, size_t index) {
      arrays.corners[index] = static_cast<float>(nodeHeight(plane, p, q));
    });
    gdiForEachUnsetMidside(plane, true, [&](int p, int q, int e, size_t index) {
      arrays.midsides[index] = static_cast<float>(gdiMidsidePoint(plane, p, q, e).z);
    });
  }
}
