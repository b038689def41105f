// Transverse Mercator on an ellipsoid (Snyder's series, ch. 8) or a sphere, and UTM on its own sets.
#include <cmath>

#include "gis/coords/ProjectionFormulas.h"
#include "gis/coords/ProjectionMath.h"

namespace {

struct TMSet {
  double a = 0, k0 = 1, lon0 = 0, lat0 = 0, fe = 0, fn = 0;
  double es = 0, esp = 0;  // e^2 and e'^2
  csMeridianSeries series;
  double ml0 = 0;  // meridian distance of lat0, metres
  bool sphere = false;
};

// UTM has its own sets so that a UTM zone and a state-plane zone on Transverse Mercator can be
// prepared side by side in the same direction.
TMSet tmForward, tmInverse, utmForward, utmInverse;

bool initSet(TMSet& set, double a, double b, double k0, double lon0, double lat0, double fe, double fn) {
  set.a = a;
  set.k0 = k0;
  set.lon0 = lon0;
  set.lat0 = lat0;
  set.fe = fe;
  set.fn = fn;
  const double ratio = b / a;
  set.es = 1.0 - ratio * ratio;
  set.esp = set.es / (1.0 - set.es);
  set.series = csMeridianCoeffs(set.es);
  // Here the meridian distance is already multiplied by a, so forward() and inverse() use it in
  // metres. The sphere branches use lat0 directly instead.
  set.ml0 = a * csMeridianDistance(set.series, lat0);
  set.sphere = set.es < CS_SPHERE_ES;
  return true;
}

bool forward(const TMSet& s, double lon, double lat, double& x, double& y) {
  // The series below is in powers of the longitude difference, so a difference that is off by a
  // full turn would ruin it.
  const double dlon = csWrapLongitude(lon - s.lon0);
  const double sinPhi = std::sin(lat), cosPhi = std::cos(lat);
  if (s.sphere) {
    const double b = cosPhi * std::sin(dlon);
    // b reaches 1 or -1 on the equator 90 degrees from the central meridian, where the logarithm
    // goes to infinity.
    if (std::fabs(std::fabs(b) - 1.0) < CS_EPSLN) return false;
    x = 0.5 * s.a * s.k0 * std::log((1.0 + b) / (1.0 - b)) + s.fe;
    // Rounding can push the quotient just past 1, for which acos gives NaN. As acos returns no
    // negative angle, the sign of the latitude is put back afterwards.
    const double ratio = std::fmax(-1.0, std::fmin(1.0, cosPhi * std::cos(dlon) / std::sqrt(1.0 - b * b)));
    double con = std::acos(ratio);
    if (lat < 0.0) con = -con;
    y = s.a * s.k0 * (con - s.lat0) + s.fn;
    return true;
  }
  // al is the longitude difference shortened to the parallel; x uses its odd powers and y its even
  // ones, so points mirrored in the central meridian get the same y.
  const double al = cosPhi * dlon, als = al * al;
  const double c = s.esp * cosPhi * cosPhi;
  const double tq = std::tan(lat), t = tq * tq;
  const double n = s.a / std::sqrt(1.0 - s.es * sinPhi * sinPhi);
  const double ml = s.a * csMeridianDistance(s.series, lat);
  x = s.k0 * n * al *
          (1.0 + als / 6.0 * (1.0 - t + c + als / 20.0 * (5.0 - 18.0 * t + t * t + 72.0 * c - 58.0 * s.esp))) +
      s.fe;
  // On the central meridian als is 0 and only the scaled meridian distance from the origin
  // remains.
  y = s.k0 * (ml - s.ml0 +
              n * tq *
                  (als * (0.5 + als / 24.0 *
                                    (5.0 - t + 9.0 * c + 4.0 * c * c +
                                     als / 30.0 * (61.0 - 58.0 * t + t * t + 600.0 * c - 330.0 * s.esp))))) +
      s.fn;
  return true;
}

bool inverse(const TMSet& s, double x, double y, double& lon, double& lat) {
  const double xp = x - s.fe, yp = y - s.fn;
  if (s.sphere) {
    // g is the hyperbolic sine of the scaled easting, and tau is the latitude at which the point's
    // northing meets the central meridian.
    const double f = std::exp(xp / (s.a * s.k0));
    const double g = 0.5 * (f - 1.0 / f);
    const double tau = s.lat0 + yp / (s.a * s.k0);
    const double h = std::cos(tau);
    const double phi = csClampAsin(std::sqrt((1.0 - h * h) / (1.0 + g * g)));
    // The square root loses the sign, so the hemisphere is taken from tau.
    lat = tau < 0.0 ? -phi : phi;
    // With g and h both 0 the point is a pole, where any longitude fits, and the central meridian
    // is returned.
    lon = g == 0.0 && h == 0.0 ? s.lon0 : csWrapLongitude(std::atan2(g, h) + s.lon0);
    return true;
  }
  // mu is the meridian distance on the unit ellipsoid of the point on the central meridian with
  // the same northing.
  const double mu = (s.ml0 + yp / s.k0) / s.a;
  double phi = mu;
  for (int i = 0;; ++i) {
    // Solves the meridian series for phi by putting the last value into the sine terms. These are
    // small next to e0 * phi, so the steps shrink quickly.
    const double delta = (mu + s.series.e1 * std::sin(2.0 * phi) - s.series.e2 * std::sin(4.0 * phi) +
                          s.series.e3 * std::sin(6.0 * phi)) /
                             s.series.e0 -
                         phi;
    phi += delta;
    if (std::fabs(delta) <= CS_EPSLN) break;
    // Seven steps are allowed; after that the call fails with lon and lat not yet written.
    if (i >= 6) return false;
  }
  // At or past a pole tanPhi and the division by cosPhi below break down, so the pole itself is
  // returned, chosen by the sign of the northing relative to the false northing.
  if (std::fabs(phi) >= CS_HALF_PI) {
    lat = yp < 0.0 ? -CS_HALF_PI : CS_HALF_PI;
    lon = s.lon0;
    return true;
  }
  const double sinPhi = std::sin(phi), cosPhi = std::cos(phi), tanPhi = std::tan(phi);
  const double c = s.esp * cosPhi * cosPhi;
  const double cs = c * c;
  const double t = tanPhi * tanPhi, ts = t * t;
  const double con = 1.0 - s.es * sinPhi * sinPhi;
  const double n = s.a / std::sqrt(con);
  const double r = n * (1.0 - s.es) / con;
  // n is the radius of curvature across the meridian and r the one along it. d is the easting as
  // an angle, and the series below correct phi and the longitude in powers of it.
  const double d = xp / (n * s.k0), ds = d * d;
  lat = phi - (n * tanPhi * ds / r) *
                  (0.5 - ds / 24.0 *
                             (5.0 + 3.0 * t + 10.0 * c - 4.0 * cs - 9.0 * s.esp -
                              ds / 30.0 * (61.0 + 90.0 * t + 298.0 * c + 45.0 * ts - 252.0 * s.esp - 3.0 * cs)));
  lon = csWrapLongitude(s.lon0 +
                        d *
                            (1.0 - ds / 6.0 *
                                       (1.0 + 2.0 * t + c -
                                        ds / 20.0 * (5.0 - 2.0 * c + 28.0 * t - 3.0 * cs + 8.0 * s.esp + 24.0 * ts))) /
                            cosPhi);
  return true;
}

bool initUtm(TMSet& set, int zone, double a, double b, double k0) {
  const int absZone = zone < 0 ? -zone : zone;
  // A bad zone returns before initSet(), so the set keeps the parameters of the previous zone.
  if (absZone < 1 || absZone > 60) return false;
  // Zones are 6 degrees wide with the meridian in the middle: zone 1 gives -177 and zone 31 gives
  // 3. Zone -33 gives 15 degrees with a false northing of 10,000,000, which keeps southern
  // northings positive.
  const double lon0 = (6.0 * absZone - 183.0) * CS_DEG_TO_RAD;
  return initSet(set, a, b, k0, lon0, 0.0, 500000.0, zone < 0 ? 10000000.0 : 0.0);
}

}  // namespace

bool csTMForwardInit(double a, double b, double k0, double lon0, double lat0, double fe, double fn) {
  return initSet(tmForward, a, b, k0, lon0, lat0, fe, fn);
}

bool csTMInverseInit(double a, double b, double k0, double lon0, double lat0, double fe, double fn) {
  return initSet(tmInverse, a, b, k0, lon0, lat0, fe, fn);
}

bool csTMForward(double lon, double lat, double& x, double& y) { return forward(tmForward, lon, lat, x, y); }

bool csTMInverse(double x, double y, double& lon, double& lat) { return inverse(tmInverse, x, y, lon, lat); }

bool csUtmForwardInit(int zone, double a, double b, double k0) { return initUtm(utmForward, zone, a, b, k0); }

bool csUtmInverseInit(int zone, double a, double b, double k0) { return initUtm(utmInverse, zone, a, b, k0); }

// Runs the same formulas as csTMForward() but on the UTM set, so csUtmForwardInit() has to succeed
// first; csTMForwardInit() has no effect here.
bool csUtmForward(double lon, double lat, double& x, double& y) { return forward(utmForward, lon, lat, x, y); }

bool csUtmInverse(double x, double y, double& lon, double& lat) { return inverse(utmInverse, x, y, lon, lat); }
