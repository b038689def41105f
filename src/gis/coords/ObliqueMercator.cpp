// Hotine Oblique Mercator on an ellipsoid (Snyder, ch. 9), by azimuth or by two points.
#include <algorithm>
#include <cmath>

#include "gis/coords/ProjectionFormulas.h"
#include "gis/coords/ProjectionMath.h"

namespace {

// Constants of one skewed cylinder, in radians and the unit of the semi-major axis. Gamma is the
// angle of the central line used on the sphere-like surface, while the azimuth turns the skew axes
// u (along the line) and v (across it) into x and y. u0 is the distance along the line to the
// projection centre.
struct OMSet {
  double e = 0, fe = 0, fn = 0;
  double bl = 0, al = 0, el = 0;  // Snyder's B, A, E
  double lonOrigin = 0;
  double sinGamma = 0, cosGamma = 1, sinAz = 0, cosAz = 1;
  double u0 = 0;
};

OMSet omForward, omInverse;

// Fields are filled before the last input tests, so after a false return the set must not be used
// until another init succeeds.
bool initSet(OMSet& s, const csObliqueMercatorArgs& args) {
  const double ratio = args.b / args.a;
  const double es = 1.0 - ratio * ratio;
  s.e = std::sqrt(es);
  s.fe = args.fe;
  s.fn = args.fn;
  const double lat0 = args.lat0;
  const double sin0 = std::sin(lat0), cos0 = std::cos(lat0);
  const double con = 1.0 - es * sin0 * sin0;
  s.bl = std::sqrt(1.0 + es * std::pow(cos0, 4.0) / (1.0 - es));
  s.al = args.a * s.bl * args.k0 * std::sqrt(1.0 - es) / con;
  double d = 1.0, f = 1.0;
  // On the equator d, f and el are all exactly 1, so the general formulas are skipped.
  if (std::fabs(lat0) < CS_EPSLN) {
    s.el = 1.0;
  } else {
    const double t0 = csIsometricT(s.e, lat0, sin0);
    d = s.bl * std::sqrt(1.0 - es) / (cos0 * std::sqrt(con));
    const double dd = d * d - 1.0;
    // Rounding can bring d * d - 1 to zero or slightly below; d alone is then used, which avoids
    // the root of a negative number.
    f = dd > 0.0 ? (lat0 >= 0.0 ? d + std::sqrt(dd) : d - std::sqrt(dd)) : d;
    s.el = f * std::pow(t0, s.bl);
  }
  double azimuth = args.azimuth;
  double gamma0 = 0.0;
  if (args.azimuthForm) {
    const double g = 0.5 * (f - 1.0 / f);
    gamma0 = csClampAsin(std::sin(azimuth) / d);
    s.lonOrigin = args.lonCentre - csClampAsin(g * std::tan(gamma0)) / s.bl;
    if (std::fabs(lat0) <= CS_EPSLN || std::fabs(std::fabs(lat0) - CS_HALF_PI) <= CS_EPSLN) return false;
  } else {
    const double h = std::pow(csIsometricT(s.e, args.lat1, std::sin(args.lat1)), s.bl);
    const double l = std::pow(csIsometricT(s.e, args.lat2, std::sin(args.lat2)), s.bl);
    const double fp = s.el / h;
    const double g = 0.5 * (fp - 1.0 / fp);
    const double j = (s.el * s.el - l * h) / (s.el * s.el + l * h);
    const double p = (l - h) / (l + h);
    double lon2 = args.lon2;
    const double dlon = args.lon1 - lon2;
    // Brings both longitudes to the same side of the 180 degree meridian before they are averaged.
    // For -179 and 179 the second becomes -181, giving a mean of -180 and a difference of 2
    // instead of -358.
    if (dlon < -CS_PI) lon2 -= CS_TWO_PI;
    if (dlon > CS_PI) lon2 += CS_TWO_PI;
    s.lonOrigin = 0.5 * (args.lon1 + lon2) - std::atan(j * std::tan(0.5 * s.bl * (args.lon1 - lon2)) / p) / s.bl;
    gamma0 = std::atan(std::sin(s.bl * csWrapLongitude(args.lon1 - s.lonOrigin)) / g);
    azimuth = csClampAsin(d * std::sin(gamma0));
    // Equal latitudes make p zero in the division above; the values computed from it are dropped
    // by this return.
    if (std::fabs(args.lat1 - args.lat2) <= CS_EPSLN) return false;
    if (std::fabs(args.lat1) <= CS_EPSLN || std::fabs(std::fabs(args.lat1) - CS_HALF_PI) <= CS_EPSLN) return false;
    if (std::fabs(std::fabs(lat0) - CS_HALF_PI) <= CS_EPSLN) return false;
  }
  s.sinGamma = std::sin(gamma0);
  s.cosGamma = std::cos(gamma0);
  s.sinAz = std::sin(azimuth);
  s.cosAz = std::cos(azimuth);
  // The max guards the root against rounding when d is near 1. The root has no sign, so the next
  // line gives u0 that of the centre's latitude.
  s.u0 = (s.al / s.bl) * std::atan(std::sqrt(std::max(0.0, d * d - 1.0)) / s.cosAz);
  if (lat0 < 0.0) s.u0 = -s.u0;
  return true;
}

bool forward(const OMSet& s, double lon, double lat, double& x, double& y) {
  const double dlon = csWrapLongitude(lon - s.lonOrigin);
  const double v = std::sin(s.bl * dlon);
  double u = 0.0, uu = 0.0;
  // At a pole the power of t is zero or infinite, so the other branch uses the limits of uu and u.
  if (std::fabs(std::fabs(lat) - CS_HALF_PI) > CS_EPSLN) {
    const double q = s.el / std::pow(csIsometricT(s.e, lat, std::sin(lat)), s.bl);
    const double ss = 0.5 * (q - 1.0 / q);
    const double tt = 0.5 * (q + 1.0 / q);
    uu = (ss * s.sinGamma - v * s.cosGamma) / tt;
    const double c = std::cos(s.bl * dlon);
    if (std::fabs(c) < 1e-7) {
      u = s.al * s.bl * dlon;
    } else {
      u = s.al * std::atan((ss * s.cosGamma + v * s.sinGamma) / c) / s.bl;
      // The arctangent covers only half a turn; adding the other half keeps u continuous once the
      // point is more than a quarter turn from the origin.
      if (c < 0.0) u += CS_PI * s.al / s.bl;
    }
  } else {
    uu = lat >= 0.0 ? s.sinGamma : -s.sinGamma;
    u = s.al * lat / s.bl;
  }
  if (std::fabs(std::fabs(uu) - 1.0) <= CS_EPSLN) return false;  // on the line of infinity
  const double vv = 0.5 * s.al * std::log((1.0 - uu) / (1.0 + uu)) / s.bl;
  // From here u counts from the projection centre, so the centre itself falls on the false easting
  // and northing. The inverse adds u0 back before anything else.
  u -= s.u0;
  x = s.fe + vv * s.cosAz + u * s.sinAz;
  y = s.fn + u * s.cosAz - vv * s.sinAz;
  return true;
}

bool inverse(const OMSet& s, double x, double y, double& lon, double& lat) {
  const double xp = x - s.fe, yp = y - s.fn;
  // Undoes the rotation by the azimuth at the end of forward.
  const double v = xp * s.cosAz - yp * s.sinAz;
  const double u = yp * s.cosAz + xp * s.sinAz + s.u0;
  // Reverses the logarithm by which forward obtained vv.
  const double q = std::exp(-s.bl * v / s.al);
  const double ss = 0.5 * (q - 1.0 / q);
  const double tt = 0.5 * (q + 1.0 / q);
  const double vv = std::sin(s.bl * u / s.al);
  const double uu = (vv * s.cosGamma + ss * s.sinGamma) / tt;
  // At a pole every longitude is equally true, so the origin's is returned; the general formula
  // would divide by zero or take the root of zero.
  if (std::fabs(std::fabs(uu) - 1.0) <= CS_EPSLN) {
    lon = s.lonOrigin;
    lat = uu >= 0.0 ? CS_HALF_PI : -CS_HALF_PI;
    return true;
  }
  bool failed = false;
  // The root equals q of forward, so t follows from q = el / t^bl.
  lat = csLatitudeFromT(s.e, std::pow(s.el / std::sqrt((1.0 + uu) / (1.0 - uu)), 1.0 / s.bl), failed);
  if (failed) return false;
  lon = csWrapLongitude(s.lonOrigin - std::atan2(ss * s.cosGamma - vv * s.sinGamma, std::cos(s.bl * u / s.al)) / s.bl);
  return true;
}

}  // namespace

// Separate sets let a forward and an inverse projection with different parameters be active
// together; each init must succeed before its projection is called.
bool csOMForwardInit(const csObliqueMercatorArgs& args) { return initSet(omForward, args); }

bool csOMInverseInit(const csObliqueMercatorArgs& args) { return initSet(omInverse, args); }

bool csOMForward(double lon, double lat, double& x, double& y) { return forward(omForward, lon, lat, x, y); }

bool csOMInverse(double x, double y, double& lon, double& lat) { return inverse(omInverse, x, y, lon, lat); }
