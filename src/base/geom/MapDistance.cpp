/*
 * Projects points to the planar system through function pointers held in one file-wide record,
 * which must be installed before geographic points can be converted.
 */
#include "base/geom/MapDistance.h"

#include "base/geom/Distances.h"

namespace {
gmMapProjection currentProjection;
}  // namespace

void gmSetMapProjection(const gmMapProjection& projection) { currentProjection = projection; }

void gmProjectToMapPlane(Point3d* points, int count) {
  const gmMapProjection& proj = currentProjection;
  if (!proj.isGeographic || !proj.geographicToUTM || !proj.isGeographic()) return;
  // One zone for all points: the first point's longitude decides it.
  int zone = -1;
  // Latitude is y. The inputs are passed by value, so the results can overwrite the same fields.
  for (int i = 0; i < count; ++i) proj.geographicToUTM(points[i].y, points[i].x, points[i].x, points[i].y, zone);
}

double gmMapDistance2D(Point3d p, Point3d q) {
  Point3d ends[2] = {p, q};
  gmProjectToMapPlane(ends, 2);
  return gmDistance2D(ends[0], ends[1]);
}
