/*
 * Stateless numeric helpers behind the projections and the state-plane set-up. The meridian
 * coefficients are computed once per ellipsoid and passed back in for each distance. Two
 * iterations recover a latitude that has no closed form, one reporting failure through a flag and
 * the other through its result. The remaining helpers normalise longitudes, choose UTM zones and
 * convert packed angles.
 */
#include "gis/coords/ProjectionMath.h"

#include <algorithm>
#include <cmath>

namespace {

double signOf(double x) { return x < 0.0 ? -1.0 : 1.0; }

constexpr double kInt32Max = 2147483647.0;

}  // namespace

csMeridianSeries csMeridianCoeffs(double es) {
  // For a sphere es is 0, which leaves e0 = 1 and the others 0, so the meridian distance is simply
  // phi.
  csMeridianSeries s;
  s.e0 = 1.0 - 0.25 * es * (1.0 + es / 16.0 * (3.0 + 1.25 * es));
  s.e1 = 0.375 * es * (1.0 + 0.25 * es * (1.0 + 0.46875 * es));
  s.e2 = 0.05859375 * es * es * (1.0 + 0.75 * es);
  s.e3 = es * es * es * (35.0 / 3072.0);
  return s;
}

double csMeridianDistance(const csMeridianSeries& s, double phi) {
  return s.e0 * phi - s.e1 * std::sin(2.0 * phi) + s.e2 * std::sin(4.0 * phi) - s.e3 * std::sin(6.0 * phi);
}

// sinPhi must be the sine of phi. The result is 1 at the equator and falls to 0 at the north pole.
double csIsometricT(double e, double phi, double sinPhi) {
  const double con = e * sinPhi;
  return std::tan(0.5 * (CS_HALF_PI - phi)) / std::pow((1.0 - con) / (1.0 + con), 0.5 * e);
}

double csLatitudeFromT(double e, double t, bool& failed) {
  // The starting value is the exact answer for a sphere; each step then re-applies the ellipsoid
  // factor at the latest latitude.
  double phi = CS_HALF_PI - 2.0 * std::atan(t);
  for (int i = 0; i < 16; ++i) {
    const double con = e * std::sin(phi);
    const double delta = CS_HALF_PI - 2.0 * std::atan(t * std::pow((1.0 - con) / (1.0 + con), 0.5 * e)) - phi;
    phi += delta;
    if (std::fabs(delta) <= 1e-10) return phi;
  }
  failed = true;
  return 0.0;
}

bool csPolyconicLatitude(double es, const csMeridianSeries& s, double a, double b, double& z, double& phi) {
  phi = a;
  for (int i = 0; i < 15; ++i) {
    const double sinPhi = std::sin(phi);
    const double sin2 = std::sin(2.0 * phi);
    z = std::tan(phi) * std::sqrt(1.0 - es * sinPhi * sinPhi);
    const double m = csMeridianDistance(s, phi);
    const double mp =
        s.e0 - 2.0 * s.e1 * std::cos(2.0 * phi) + 4.0 * s.e2 * std::cos(4.0 * phi) - 6.0 * s.e3 * std::cos(6.0 * phi);
    // One Newton step. It divides by z and by sin2, so phi must not be 0; the polyconic inverse
    // handles an a near 0 before calling.
    const double delta =
        (2.0 * m + z * (m * m + b) - 2.0 * a * (z * m + 1.0)) /
        (es * sin2 * (m * m + b - 2.0 * a * m) / (2.0 * z) + 2.0 * (a - m) * (z * mp - 2.0 / sin2) - 2.0 * mp);
    phi += delta;
    if (std::fabs(delta) <= 1e-10) return true;
  }
  return false;
}

double csClampAsin(double x) { return std::asin(std::clamp(x, -1.0, 1.0)); }

double csWrapLongitude(double lon) {
  if (std::fabs(lon) <= CS_PI) return lon;
  // One pass may not suffice: 10 rad loses one turn and becomes 3.717, still above PI, and the
  // second pass makes it -2.566.
  for (int pass = 0; pass < 5; ++pass) {
    if (std::trunc(std::fabs(lon / CS_PI)) < 2.0) {
      lon -= signOf(lon) * CS_TWO_PI;
    } else if (std::fabs(std::trunc(lon / CS_TWO_PI)) < kInt32Max) {
      lon -= std::trunc(lon / CS_TWO_PI) * CS_TWO_PI;
    } else if (std::fabs(std::trunc(lon / (kInt32Max * CS_TWO_PI))) < kInt32Max) {
      // When the count of turns exceeds the 32-bit range, large blocks of turns go first and later
      // passes remove the rest.
      lon -= std::trunc(lon / (kInt32Max * CS_TWO_PI)) * (kInt32Max * CS_TWO_PI);
    } else if (std::fabs(std::trunc(lon / (4.61168601e18 * CS_TWO_PI))) < kInt32Max) {
      lon -= std::trunc(lon / (4.61168601e18 * CS_TWO_PI)) * (4.61168601e18 * CS_TWO_PI);
    } else {
      lon -= signOf(lon) * CS_TWO_PI;
    }
    if (std::fabs(lon) <= CS_PI) break;
  }
  return lon;
}

int csUtmZoneFromLongitude(double lonDeg) {
  int zone = static_cast<int>(std::trunc((lonDeg + 180.0) / 6.0 + 1.0));
  // On an edge the formula picks the eastern zone: -174 gives 2 and steps back to 1. Longitude 0
  // is not negative and stays in 31.
  if (lonDeg < 0.0 && std::fabs(std::fmod(lonDeg, 6.0)) < 1e-7) --zone;
  // -180 (after the step back) and +180 both lie on the edge of zone 60.
  if (zone < 1 || zone > 60) zone = 60;
  return zone;
}

double csDMSToPackedDMS(double value) {
  const double w = std::fabs(value);
  // The 0.001 keeps a whole degree stored a hair too low from dropping to the one below. Example:
  // 1234530 splits into 123, 45 and 30 and returns 123045030.
  const double degrees = std::trunc(w / 10000.0 + 0.001);
  const double rest = w - 10000.0 * degrees;
  const double minutes = std::trunc(rest / 100.0 + 0.001);
  const double seconds = rest - 100.0 * minutes;
  return signOf(value) * (1000000.0 * degrees + 1000.0 * minutes + seconds);
}

// ok is only ever cleared, so a caller can set it once and check it after several angles.
double csPackedDMSToDegrees(double value, bool& ok) {
  const double w = std::fabs(value);
  const double degrees = std::trunc(w / 1000000.0);
  const double rest = w - 1000000.0 * degrees;
  const double minutes = std::trunc(rest / 1000.0);
  const double seconds = rest - 1000.0 * minutes;
  // Exactly 360 degrees, 60 minutes or 60 seconds still pass.
  if (degrees >= 361.0 || minutes >= 61.0 || seconds > 60.0) {
    ok = false;
    return 0.0;
  }
  return signOf(value) * (seconds + 60.0 * minutes + 3600.0 * degrees) / 3600.0;
}
