#include "base/geom/MapDistance.h"

#include "base/geom/Distances.h"

namespace {
gmMapProjection currentProjection;
}  // namespace

void gmSetMapProjection(const gmMapProjection& projection) { currentProjection = projection; }

double gmMapDistance2D(Point3d p, Point3d q) {
  const gmMapProjection& proj = currentProjection;
  if (proj.isGeographic && proj.geographicToUTM && proj.isGeographic()) {
    // One zone for both points: the first point's longitude decides it.
    int zone = -1;
    proj.geographicToUTM(p.y, p.x, p.x, p.y, zone);
    proj.geographicToUTM(q.y, q.x, q.x, q.y, zone);
  }
  return gmDistance2D(p, q);
}
