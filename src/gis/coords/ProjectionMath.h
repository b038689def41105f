#pragma once
// Shared pieces of the ellipsoidal projection formulas (Snyder, Map Projections - A Working Manual,
// USGS Professional Paper 1395): meridian distance, isometric latitude and its inverse, longitude
// wrapping, UTM zones and packed degrees-minutes-seconds. Angles in radians unless a name says degrees.

constexpr double CS_EPSLN = 1e-10;
constexpr double CS_HALF_PI = 1.5707963267948966;
constexpr double CS_PI = 3.141592653589793;
constexpr double CS_TWO_PI = 6.283185307179586;
constexpr double CS_DEG_TO_RAD = 0.01745329251994328;
// Below this eccentricity squared an ellipsoid counts as a sphere.
constexpr double CS_SPHERE_ES = 0.00001;

// Coefficients of the meridian distance series for eccentricity squared es.
struct csMeridianSeries {
  double e0 = 1.0, e1 = 0.0, e2 = 0.0, e3 = 0.0;
};
csMeridianSeries csMeridianCoeffs(double es);
// Meridian distance from the equator to latitude phi on the unit ellipsoid (multiply by a).
double csMeridianDistance(const csMeridianSeries& s, double phi);

// Isometric t of a latitude (conformal projections).
double csIsometricT(double e, double phi, double sinPhi);
// Latitude of an isometric t by iteration; sets failed (and returns 0) when 16 steps do not converge.
double csLatitudeFromT(double e, double t, bool& failed);
// Latitude of the polyconic inverse (A, B of Snyder's iteration); false after 15 steps without
// convergence. Z = tan phi sqrt(1 - es sin^2 phi) of the result.
bool csPolyconicLatitude(double es, const csMeridianSeries& s, double a, double b, double& z, double& phi);

double csClampAsin(double x);
// The longitude brought into -PI..PI.
double csWrapLongitude(double lon);

// UTM zone 1..60 of a longitude in degrees; a negative zone boundary belongs to the western zone.
int csUtmZoneFromLongitude(double lonDeg);

// DDDMMSS.SS to packed DDDMMMSSS.SS, sign kept.
double csDMSToPackedDMS(double value);
// Packed DDDMMMSSS.SS to degrees; clears ok and returns 0 when degrees, minutes or seconds are out of range.
double csPackedDMSToDegrees(double value, bool& ok);
