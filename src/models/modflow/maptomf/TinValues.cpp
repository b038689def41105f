/*
 * Interpolates a TIN's surface at plan points on the plane of the triangle that holds them;
 * outside the TIN one lookup fails, while the other falls back to a vertex and keeps the caller's
 * triangle for the next call.
 */
#include "models/modflow/maptomf/TinValues.h"

#include <limits>

#include "geom/scatter/interp/TrianglePatches.h"
#include "geom/tin/Tin.h"

bool mfiTinElevation(const tinrec& tin, double x, double y, double& z) {
  const tintrianglerec* triangle = tnFindTriangleContaining(tin, x, y);
  if (!triangle) return false;
  z = inTrianglePlaneZ(triangle, x, y);
  return true;
}

double mfiTinElevationOrNearest(const tinrec& tin, double x, double y, double fallback,
                                const tintrianglerec*& cachedTriangle, bool& outside) {
  // Neighbouring cells mostly lie in the same triangle.
  if (!cachedTriangle || !tnTriangleHolds(*cachedTriangle, x, y)) cachedTriangle = tnFindTriangleContaining(tin, x, y);
  outside = !cachedTriangle;
  if (cachedTriangle) return inTrianglePlaneZ(cachedTriangle, x, y);
  double z = fallback, nearest = std::numeric_limits<double>::max();
  for (const vertexrec* v = tin.vertices.head; v; v = v->next) {
    // Squared distances rank the vertices as distances would; on a tie the earlier vertex stays.
    const double d = (v->x - x) * (v->x - x) + (v->y - y) * (v->y - y);
    if (d < nearest) nearest = d, z = v->z;
  }
  return z;
}
