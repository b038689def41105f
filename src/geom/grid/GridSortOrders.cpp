/*
 * Three-way comparisons for display sorting, where triangles are ranked by the view-space z of the
 * mean of their corners.
 */
#include "geom/grid/GridSortOrders.h"

#include "base/geom/Point3d.h"
#include "core/view/ViewTransform.h"

namespace {

template <class T>
int compare(T a, T b) {
  // If either value is NaN both tests fail and the result is 0.
  return a < b ? -1 : a > b ? 1 : 0;
}

double centroidDepth(const double t[9]) {
  const Point3d centroid{(t[0] + t[3] + t[6]) / 3.0, (t[1] + t[4] + t[7]) / 3.0, (t[2] + t[5] + t[8]) / 3.0};
  return maWorldToViewCopy(centroid, true).z;
}

}  // namespace

int gdCompareFloats(float a, float b) { return compare(a, b); }

int gdCompareTriangleDepth(const double a[9], const double b[9]) { return compare(centroidDepth(a), centroidDepth(b)); }
