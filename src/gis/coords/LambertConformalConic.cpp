// Lambert Conformal Conic with two standard parallels on an ellipsoid (Snyder, ch. 15).
#include <cmath>

#include "gis/coords/ProjectionFormulas.h"
#include "gis/coords/ProjectionMath.h"

namespace {

// Constants of one cone, worked out once for many points. Angles are in radians and lengths in the
// unit of a; n is the cone constant and rho0 the radius of the origin's parallel.
struct LCCSet {
  double a = 0, e = 0, lon0 = 0, fe = 0, fn = 0;
  double n = 0, f = 0, rho0 = 0;
};

// Forward and inverse have their own constants, so one conversion can leave one cone and enter
// another. Each needs its init call first.
LCCSet lccForward, lccInverse;

double mOf(double es, double phi) {
  const double sinPhi = std::sin(phi);
  return std::cos(phi) / std::sqrt(1.0 - es * sinPhi * sinPhi);
}

bool initSet(LCCSet& s, double a, double b, double lat1, double lat2, double lon0, double lat0, double fe, double fn) {
  // Parallels such as 30 and -30 degrees give n = 0, and later steps divide by n. The set is still
  // untouched when this fails.
  if (std::fabs(lat1 + lat2) < CS_EPSLN) return false;
  const double ratio = b / a;
  const double es = 1.0 - ratio * ratio;
  s.a = a;
  s.e = std::sqrt(es);
  s.lon0 = lon0;
  s.fe = fe;
  s.fn = fn;
  const double m1 = mOf(es, lat1), m2 = mOf(es, lat2);
  const double t1 = csIsometricT(s.e, lat1, std::sin(lat1));
  const double t2 = csIsometricT(s.e, lat2, std::sin(lat2));
  const double t0 = csIsometricT(s.e, lat0, std::sin(lat0));
  // With equal parallels the quotient would be 0 / 0; its limit is the sine of the parallel.
  s.n = std::fabs(lat1 - lat2) > CS_EPSLN ? std::log(m1 / m2) / std::log(t1 / t2) : std::sin(lat1);
  s.f = m1 / (s.n * std::pow(t1, s.n));
  s.rho0 = a * s.f * std::pow(t0, s.n);
  return true;
}

bool forward(const LCCSet& s, double lon, double lat, double& x, double& y) {
  // A radius of 0 stands for the pole at the apex, which lands at x = fe, y = rho0 + fn.
  double rho = 0.0;
  if (std::fabs(std::fabs(lat) - CS_HALF_PI) > CS_EPSLN) {
    rho = s.a * s.f * std::pow(csIsometricT(s.e, lat, std::sin(lat)), s.n);
  } else if (lat * s.n <= 0.0) {
    return false;  // the pole on the far side of the cone's apex cannot be shown
  }
  const double theta = s.n * csWrapLongitude(lon - s.lon0);
  x = rho * std::sin(theta) + s.fe;
  y = s.rho0 - rho * std::cos(theta) + s.fn;
  return true;
}

bool inverse(const LCCSet& s, double x, double y, double& lon, double& lat) {
  const double xp = x - s.fe;
  const double yp = s.rho0 - y + s.fn;
  // For a southern cone n and f are negative, and so is the radius. Giving rho the same sign keeps
  // rho / (a * f) positive for the power below and turns theta the right way.
  const double sign = s.n > 0.0 ? 1.0 : -1.0;
  const double rho = sign * std::sqrt(xp * xp + yp * yp);
  const double theta = rho != 0.0 ? std::atan2(sign * xp, sign * yp) : 0.0;
  // At the apex of a southern cone the power would be 0 to a negative exponent, so the south pole
  // is set directly.
  if (rho != 0.0 || s.n > 0.0) {
    bool failed = false;
    lat = csLatitudeFromT(s.e, std::pow(rho / (s.a * s.f), 1.0 / s.n), failed);
    if (failed) return false;
  } else {
    lat = -CS_HALF_PI;
  }
  lon = csWrapLongitude(theta / s.n + s.lon0);
  return true;
}

}  // namespace

bool csLCCForwardInit(double a, double b, double lat1, double lat2, double lon0, double lat0, double fe, double fn) {
  return initSet(lccForward, a, b, lat1, lat2, lon0, lat0, fe, fn);
}

bool csLCCInverseInit(double a, double b, double lat1, double lat2, double lon0, double lat0, double fe, double fn) {
  return initSet(lccInverse, a, b, lat1, lat2, lon0, lat0, fe, fn);
}

bool csLCCForward(double lon, double lat, double& x, double& y) { return forward(lccForward, lon, lat, x, y); }

bool csLCCInverse(double x, double y, double& lon, double& lat) { return inverse(lccInverse, x, y, lon, lat); }
