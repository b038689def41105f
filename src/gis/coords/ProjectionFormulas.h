#pragma once
// Forward (longitude, latitude -> x, y) and inverse projections of the coordinate systems: Transverse
// Mercator and UTM, Lambert Conformal Conic with two standard parallels, Polyconic, Hotine Oblique
// Mercator, the state-plane dispatch over them, and the CPP plane. Angles in radians, lengths in
// metres. Every projection keeps one parameter set per direction in process-wide state, so one
// conversion can leave one zone and enter another; a routine uses what its initialiser stored last.
// Failures come back as false without a message (outputs then unspecified). UI thread only.

// Transverse Mercator: semi-axes a, b; scale k0; origin lon0, lat0; false easting and northing.
bool csTMForwardInit(double a, double b, double k0, double lon0, double lat0, double fe, double fn);
bool csTMInverseInit(double a, double b, double k0, double lon0, double lat0, double fe, double fn);
bool csTMForward(double lon, double lat, double& x, double& y);
bool csTMInverse(double x, double y, double& lon, double& lat);

// UTM on separate sets: false when |zone| is outside 1..60; a negative zone is southern (false
// northing 10,000,000).
bool csUtmForwardInit(int zone, double a, double b, double k0);
bool csUtmInverseInit(int zone, double a, double b, double k0);
bool csUtmForward(double lon, double lat, double& x, double& y);
bool csUtmInverse(double x, double y, double& lon, double& lat);

// Lambert Conformal Conic: standard parallels lat1, lat2; false when they are opposite.
bool csLCCForwardInit(double a, double b, double lat1, double lat2, double lon0, double lat0, double fe, double fn);
bool csLCCInverseInit(double a, double b, double lat1, double lat2, double lon0, double lat0, double fe, double fn);
bool csLCCForward(double lon, double lat, double& x, double& y);
bool csLCCInverse(double x, double y, double& lon, double& lat);

bool csPolyconicForwardInit(double a, double b, double lon0, double lat0, double fe, double fn);
bool csPolyconicInverseInit(double a, double b, double lon0, double lat0, double fe, double fn);
bool csPolyconicForward(double lon, double lat, double& x, double& y);
bool csPolyconicInverse(double x, double y, double& lon, double& lat);

// Hotine Oblique Mercator, given by the azimuth of the central line through (lonCentre, lat0)
// (azimuthForm) or by two points on it.
struct csObliqueMercatorArgs {
  double a = 0, b = 0, k0 = 1;
  double azimuth = 0, lonCentre = 0, lat0 = 0;
  double fe = 0, fn = 0;
  double lon1 = 0, lat1 = 0, lon2 = 0, lat2 = 0;
  bool azimuthForm = true;
};
bool csOMForwardInit(const csObliqueMercatorArgs& args);
bool csOMInverseInit(const csObliqueMercatorArgs& args);
bool csOMForward(double lon, double lat, double& x, double& y);
bool csOMInverse(double x, double y, double& lon, double& lat);

// State plane: the projection of the zone set up last per direction (1 Transverse Mercator, 2 Lambert
// Conformal Conic, 3 Polyconic, 4 Hotine Oblique Mercator); any other id fails.
enum StatePlaneProjectionId { CS_SPC_TM = 1, CS_SPC_LCC = 2, CS_SPC_POLYCONIC = 3, CS_SPC_OBLIQUE_MERCATOR = 4 };
void csSetStatePlaneProjectionId(bool forward, int id);
bool csStatePlaneForward(double lon, double lat, double& x, double& y);
bool csStatePlaneInverse(double x, double y, double& lon, double& lat);

// The CPP plane: equirectangular on a sphere of radius 6378206.4 m about the origin cppLat, cppLon
// (degrees) of the project coordinate system. Always succeed.
bool csCppForward(double lon, double lat, double& x, double& y);
bool csCppInverse(double x, double y, double& lon, double& lat);
