// The CPP plane: equirectangular on the Clarke 1866 semi-major axis about the project's CPP origin.
#include <cmath>

#include "gis/coords/CoordState.h"
#include "gis/coords/ProjectionFormulas.h"
#include "gis/coords/ProjectionMath.h"

namespace {

constexpr double kRadius = 6378206.4;

double originLat() { return csProjectCoordSys.cppLat * CS_DEG_TO_RAD; }
double originLon() { return csProjectCoordSys.cppLon * CS_DEG_TO_RAD; }

}  // namespace

bool csCppForward(double lon, double lat, double& x, double& y) {
  x = kRadius * std::cos(originLat()) * (lon - originLon());
  y = kRadius * lat;
  return true;
}

bool csCppInverse(double x, double y, double& lon, double& lat) {
  lon = x / (kRadius * std::cos(originLat())) + originLon();
  lat = y / kRadius;
  return true;
}
