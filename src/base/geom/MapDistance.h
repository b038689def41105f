#pragma once
// Plan distance and plan points in the project's planar system. Geographic coordinates (x longitude, y
// latitude) are projected to UTM first. The coordinate-system code sits above this library, so it
// installs the two services this routine needs; until it does, every system counts as planar.
#include "base/geom/Point3d.h"

struct gmMapProjection {
  // True when the project's current horizontal system is geographic (kinds 1 to 4).
  bool (*isGeographic)() = nullptr;
  // Projects (latitude, longitude) to UTM (x, y). zone -1 on entry takes the zone from the longitude
  // and keeps it in the variable for later points.
  void (*geographicToUTM)(double latitude, double longitude, double& x, double& y, int& zone) = nullptr;
};

// Installs the services (both must be set); a default-constructed record removes them.
void gmSetMapProjection(const gmMapProjection& projection);

// Projects the points in place to the planar system when the current one is geographic, all in the
// zone of the first; otherwise leaves them as they are.
void gmProjectToMapPlane(Point3d* points, int count);

double gmMapDistance2D(Point3d p, Point3d q);
