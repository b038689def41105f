// American Polyconic on an ellipsoid (Snyder, ch. 18).
#include <cmath>

#include "gis/coords/ProjectionFormulas.h"
#include "gis/coords/ProjectionMath.h"

namespace {

// An initialiser fills one of these and the projection then only reads it; a stays in metres while
// ml0 and the series belong to a semi-axis of 1.
struct PolyconicSet {
  double a = 0, es = 0, lon0 = 0, fe = 0, fn = 0;
  csMeridianSeries series;
  double ml0 = 0;  // meridian distance of the origin on the unit ellipsoid
};

PolyconicSet polyForward, polyInverse;

bool initSet(PolyconicSet& s, double a, double b, double lon0, double lat0, double fe, double fn) {
  const double ratio = b / a;
  s.a = a;
  s.es = 1.0 - ratio * ratio;
  s.lon0 = lon0;
  s.fe = fe;
  s.fn = fn;
  s.series = csMeridianCoeffs(s.es);
  s.ml0 = csMeridianDistance(s.series, lat0);
  return true;
}

bool forward(const PolyconicSet& s, double lon, double lat, double& x, double& y) {
  // Without the wrap a point at 179 degrees seen from a central meridian at -179 would count as
  // 358 degrees away instead of -2.
  const double dlon = csWrapLongitude(lon - s.lon0);
  // The general formulas divide by sinPhi, so the equator takes their limit, where the parallel is
  // a straight line of true length.
  if (std::fabs(lat) <= 1e-7) {
    x = s.fe + s.a * dlon;
    y = s.fn - s.a * s.ml0;
    return true;
  }
  const double sinPhi = std::sin(lat);
  const double m = std::cos(lat) / std::sqrt(1.0 - s.es * sinPhi * sinPhi);
  const double e = dlon * sinPhi;
  x = s.fe + s.a * m * std::sin(e) / sinPhi;
  y = s.fn + s.a * (csMeridianDistance(s.series, lat) - s.ml0 + m * (1.0 - std::cos(e)) / sinPhi);
  return true;
}

bool inverse(const PolyconicSet& s, double x, double y, double& lon, double& lat) {
  const double xp = x - s.fe, yp = y - s.fn;
  // This a is the meridian distance on the unit ellipsoid, not the semi-axis. On the equator
  // forward() gives y = fn - a * ml0, which makes it 0 here and selects the branch without
  // division by sin(phi).
  const double a = s.ml0 + yp / s.a;
  if (std::fabs(a) <= 1e-7) {
    lon = xp / s.a + s.lon0;
    lat = 0.0;
    return true;
  }
  const double b = a * a + (xp / s.a) * (xp / s.a);
  double z = 0.0, phi = 0.0;
  if (!csPolyconicLatitude(s.es, s.series, a, b, z, phi)) return false;
  lat = phi;
  // Since z * m = sin(phi), xp * z / a is the sine of the angle e of forward(), and dividing e by
  // sin(phi) gives back dlon.
  lon = csWrapLongitude(csClampAsin(xp * z / s.a) / std::sin(phi) + s.lon0);
  return true;
}

}  // namespace

bool csPolyconicForwardInit(double a, double b, double lon0, double lat0, double fe, double fn) {
  return initSet(polyForward, a, b, lon0, lat0, fe, fn);
}

bool csPolyconicInverseInit(double a, double b, double lon0, double lat0, double fe, double fn) {
  return initSet(polyInverse, a, b, lon0, lat0, fe, fn);
}

bool csPolyconicForward(double lon, double lat, double& x, double& y) { return forward(polyForward, lon, lat, x, y); }

bool csPolyconicInverse(double x, double y, double& lon, double& lat) { return inverse(polyInverse, x, y, lon, lat); }
