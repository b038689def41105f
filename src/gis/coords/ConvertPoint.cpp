/*
 * Converts points between coordinate systems, mostly by way of longitude and latitude.
 * csConvertPoint obtains a plan, and convertSteps follows it: a unit change, the local matrix, an
 * elevation shift, or an inverse projection followed by a forward one with datum shifts in
 * between. Both projections run through csProjectPoint, which sets up the formula for kind, zone
 * and ellipsoid before each use, because the formulas themselves take only coordinates. Geographic
 * points hold longitude in x and latitude in y, in degrees; projected points are in the system's
 * horizontal units.
 */
#include "gis/coords/ConvertPoint.h"

#include "base/geom/Transforms.h"
#include "gis/coords/CheckConvertible.h"
#include "gis/coords/CoordState.h"
#include "gis/coords/CoordTables.h"
#include "gis/coords/DatumShift.h"
#include "gis/coords/ProjectToGeographic.h"
#include "gis/coords/ProjectionFormulas.h"
#include "gis/coords/ProjectionMath.h"
#include "gis/coords/StatePlaneSetup.h"
#include "gis/coords/VerticalShift.h"

namespace {

constexpr double kRadToDeg = 57.29577951308231;
constexpr double kDegToRad = 0.0174532925199433;

// Factor between a length unit and metres; a unit without one (never set by the dialogs) counts as metres.
double factorBetween(int fromUnit, int toUnit) {
  double f = 1.0;
  return csUnitFactor(fromUnit, toUnit, f) ? f : 1.0;
}

void scaleXY(Point3d& p, int fromUnit, int toUnit) {
  double f = 1.0;
  if (!csUnitFactor(fromUnit, toUnit, f)) return;
  p.x *= f;
  p.y *= f;
}

void scaleZ(Point3d& p, int fromUnit, int toUnit) {
  double f = 1.0;
  if (csUnitFactor(fromUnit, toUnit, f)) p.z *= f;
}

// The range tests here and for the UTM and state plane kinds rely on each family's constants being
// consecutive; a kind inserted inside a range would be treated as one of that family.
bool isGeographicKind(int kind) { return kind >= CS_GEOGRAPHIC && kind <= CS_GEOGRAPHIC_HPGN; }
bool isNad27Kind(int kind) {
  return kind == CS_GEOGRAPHIC_NAD27 || kind == CS_UTM_NAD27 || kind == CS_STATE_PLANE_NAD27;
}
bool isNad83Kind(int kind) {
  return kind == CS_GEOGRAPHIC_NAD83 || kind == CS_UTM_NAD83 || kind == CS_STATE_PLANE_NAD83;
}
bool isHpgnKind(int kind) { return kind == CS_GEOGRAPHIC_HPGN || kind == CS_UTM_HPGN || kind == CS_STATE_PLANE_HPGN; }

// The geographic kind a datum-based projected kind (or a CPP plane taking the other side's datum) leaves to.
int geographicKindOf(int kind) {
  if (kind == CS_UTM_NAD27 || kind == CS_STATE_PLANE_NAD27) return CS_GEOGRAPHIC_NAD27;
  if (kind == CS_UTM_NAD83 || kind == CS_STATE_PLANE_NAD83) return CS_GEOGRAPHIC_NAD83;
  return CS_GEOGRAPHIC_HPGN;
}

bool inverseStep(const ECoordinateSystem& from, int geographicKind, Point3d& p) {
  // Zone and ellipsoid are given for both sides, but csProjectPoint reads only those of the
  // projected side, here the source. The result is in degrees.
  return csProjectPoint(from.horizDatum, from.zone, from.ellipse, p, geographicKind, from.zone, from.ellipse,
                        from.horizUnits, from.geoLat);
}

bool forwardStep(int geographicKind, const ECoordinateSystem& to, Point3d& p) {
  return csProjectPoint(geographicKind, to.zone, to.ellipse, p, to.horizDatum, to.zone, to.ellipse, to.horizUnits,
                        to.geoLat);
}

// NAD 27 -> NAD 83 -> HPGN and back, as far as the target's datum asks; returns the datum reached.
// A point outside every grid keeps its position (the shift is small against a failed conversion).
int shiftDatums(Point3d& p, int current, int targetKind, int lonSense) {
  const int hpgn = csProjectCoordSys.hpgnArea;
  const bool toNad27 = isNad27Kind(targetKind), toNad83 = isNad83Kind(targetKind), toHpgn = isHpgnKind(targetKind);
  // NAD 27 and HPGN are linked only through NAD 83, so going from one to the other takes two
  // shifts in this order. In the calls, the first flag is true for the NAD 27 and NAD 83 pair and
  // false for NAD 83 and HPGN; the last is true in the direction of HPGN. A CPP target matches
  // none of the three tests, and the point stays on its datum.
  if (current == CS_GEOGRAPHIC_NAD27) {
    if (toNad83 || toHpgn) {
      csDatumShift(p, hpgn, lonSense, true, true);
      current = CS_GEOGRAPHIC_NAD83;
    }
    if (toHpgn) {
      csDatumShift(p, hpgn, lonSense, false, true);
      current = CS_GEOGRAPHIC_HPGN;
    }
  } else if (current == CS_GEOGRAPHIC_NAD83) {
    if (toNad27) {
      csDatumShift(p, hpgn, lonSense, true, false);
      current = CS_GEOGRAPHIC_NAD27;
    } else if (toHpgn) {
      csDatumShift(p, hpgn, lonSense, false, true);
      current = CS_GEOGRAPHIC_HPGN;
    }
  } else if (current == CS_GEOGRAPHIC_HPGN) {
    if (toNad27 || toNad83) {
      csDatumShift(p, hpgn, lonSense, false, false);
      current = CS_GEOGRAPHIC_NAD83;
    }
    if (toNad27) {
      csDatumShift(p, hpgn, lonSense, true, false);
      current = CS_GEOGRAPHIC_NAD27;
    }
  }
  return current;
}

bool convertDatumBased(Point3d& p, const ECoordinateSystem& from, const ECoordinateSystem& to,
                       const csConversionPlan& plan) {
  int current = from.horizDatum;
  if (!from.isGeographic()) {
    current = geographicKindOf(from.horizDatum);
    if (!inverseStep(from, current, p)) return false;
  }
  // Done while the point is geographic and still on the source datum, before the horizontal shift
  // moves it.
  if (plan.verticalShift) csVerticalShift(p, from.vertUnits, from.vertDatum, to.vertUnits);
  current = shiftDatums(p, current, to.horizDatum, from.geoLon);
  if (!to.isGeographic() && !forwardStep(current, to, p)) return false;
  // The vertical shift was given both units, so scaling after it would convert the elevation
  // twice.
  if (!plan.verticalShift && plan.vertUnitsDiffer) scaleZ(p, from.vertUnits, to.vertUnits);
  return true;
}

bool convertOnOneEllipsoid(Point3d& p, const ECoordinateSystem& from, const ECoordinateSystem& to,
                           const csConversionPlan& plan) {
  // Planning refuses different ellipsoids for these systems, so the degrees from the inverse
  // projection can feed the forward one unchanged.
  if (!from.isGeographic() && !inverseStep(from, CS_GEOGRAPHIC, p)) return false;
  if (!to.isGeographic() && !forwardStep(CS_GEOGRAPHIC, to, p)) return false;
  if (plan.vertUnitsDiffer) scaleZ(p, from.vertUnits, to.vertUnits);
  return true;
}

// Only the elevation changes datum: it is looked up at the point's geographic position in its own system.
bool shiftElevationOnly(Point3d& p, const ECoordinateSystem& from, const ECoordinateSystem& to) {
  // Works on a copy, so x and y keep their original values and only z is taken over.
  Point3d geographic = p;
  if (!csSystemToGeographic(from, &geographic, 1)) return false;
  Point3d lookup{geographic.x, geographic.y, p.z};
  csVerticalShift(lookup, from.vertUnits, from.vertDatum, to.vertUnits);
  p.z = lookup.z;
  return true;
}

bool convertSteps(Point3d& p, const ECoordinateSystem& from, const ECoordinateSystem& to,
                  const csConversionPlan& plan) {
  if (!plan.horizontal) {
    if (plan.verticalShift) return shiftElevationOnly(p, from, to);
    if (plan.horizUnitsDiffer) scaleXY(p, from.horizUnits, to.horizUnits);
    if (plan.vertUnitsDiffer) scaleZ(p, from.vertUnits, to.vertUnits);
    return true;
  }
  if (from.isLocal() || to.isLocal()) {
    mxTransformPoint(p, csLocalMatrix);
    if (plan.vertUnitsDiffer) scaleZ(p, from.vertUnits, to.vertUnits);
    return true;
  }
  return plan.datumShift ? convertDatumBased(p, from, to, plan) : convertOnOneEllipsoid(p, from, to, plan);
}

using ProjectionStep = bool (*)(double, double, double&, double&);

// The formula of a projected kind in one direction; null for kinds without one.
ProjectionStep projectionStep(int kind, bool inverse) {
  if (kind >= CS_UTM && kind <= CS_UTM_HPGN) return inverse ? csUtmInverse : csUtmForward;
  if (kind >= CS_STATE_PLANE_NAD27 && kind <= CS_STATE_PLANE_HPGN)
    return inverse ? csStatePlaneInverse : csStatePlaneForward;
  if (kind == CS_CPP) return inverse ? csCppInverse : csCppForward;
  return nullptr;
}

bool setUpProjection(bool forward, int kind, int zone, int ellipsoid) {
  double a = 0, b = 0;
  csGetEllipsoidRadii(ellipsoid, a, b);
  if (kind >= CS_UTM && kind <= CS_UTM_HPGN) {
    // An ellipsoid number out of range yields radii of -1 and is stopped here.
    if (a <= 0.0 || b <= 0.0) return false;
    return forward ? csUtmForwardInit(zone, a, b, 0.9996) : csUtmInverseInit(zone, a, b, 0.9996);
  }
  if (kind >= CS_STATE_PLANE_NAD27 && kind <= CS_STATE_PLANE_HPGN) return state_init(kind, zone, forward, ellipsoid);
  // CPP and geographic kinds need no set-up here; the geographic ones are turned away later, as
  // projectionStep has no formula for them.
  return true;
}

}  // namespace

void csGetEllipsoidRadii(int ellipsoid, double& major, double& minor, std::string* location) {
  if (ellipsoid < 0 || ellipsoid >= CS_ELLIPSOID_COUNT) {
    major = minor = -1.0;
    if (location) location->clear();
    return;
  }
  const csEllipsoidRec& row = csEllipsoidTable[static_cast<std::size_t>(ellipsoid)];
  // The user ellipsoid takes its radii from the project settings, but its location text still
  // comes from the table row.
  major = ellipsoid == CS_USER_ELLIPSOID ? csProjectCoordSys.majorR : row.majorR;
  minor = ellipsoid == CS_USER_ELLIPSOID ? csProjectCoordSys.minorR : row.minorR;
  if (location) *location = row.location;
}

bool csSetUpForwardProjection(int kind, int zone, int ellipsoid) {
  return setUpProjection(true, kind, zone, ellipsoid);
}

bool csSetUpInverseProjection(int kind, int zone, int ellipsoid) {
  return setUpProjection(false, kind, zone, ellipsoid);
}

bool csProjectPoint(int inKind, int inZone, int forwardEllipsoid, Point3d& point, int outKind, int outZone,
                    int inverseEllipsoid, int units, int hemisphere) {
  // A geographic input means a forward projection into outKind, any other input an inverse one out
  // of inKind. Two geographic kinds find no formula and give false.
  const bool inverse = !isGeographicKind(inKind);
  const int projectedKind = inverse ? inKind : outKind;
  // A negative UTM zone selects the southern false northing.
  const int zone = (hemisphere == CS_SOUTH ? -1 : 1) * (inverse ? inZone : outZone);
  const bool ready = inverse ? csSetUpInverseProjection(projectedKind, zone, inverseEllipsoid)
                             : csSetUpForwardProjection(projectedKind, zone, forwardEllipsoid);
  if (!ready) return false;
  const ProjectionStep step = projectionStep(projectedKind, inverse);
  // The formulas take and return metres and radians: 9 degrees enters as 0.15708, and a resulting
  // easting is scaled from metres to the requested units.
  const double scaleIn = inverse ? factorBetween(units, CS_METERS) : kDegToRad;
  const double scaleOut = inverse ? kRadToDeg : factorBetween(CS_METERS, units);
  double u = 0, v = 0;
  if (!step || !step(point.x * scaleIn, point.y * scaleIn, u, v)) return false;
  point.x = u * scaleOut;
  point.y = v * scaleOut;
  return true;
}

bool csConvertPoint(Point3d& point, const ECoordinateSystem& from, const ECoordinateSystem& to) {
  csConversionPlan plan;
  if (!csPlanConversion(from, to, plan)) return false;
  const Point3d kept = point;
  // A failed projection step would leave metres where degrees belong (or the reverse): the point is
  // given back unconverted rather than reported as converted.
  const bool converted = convertSteps(point, from, to, plan);
  // The abort flag outlives the call. It is cleared here, since a flag left standing would make
  // the next point fail even if its own steps succeeded.
  if (!converted || csConversionAborted()) {
    point = kept;
    csSetConversionAborted(false);
    return false;
  }
  return true;
}

bool csProjectGeographicPoint(double latitude, double longitude, int hemisphere, double& x, double& y, int* zoneCache,
                              int inKind, int outKind, int inverseEllipsoid, int forwardEllipsoid) {
  int zone = csUtmZoneFromLongitude(longitude);
  if (zoneCache) {
    // A value of -1 marks an empty cache: the first point sets the zone and later ones reuse it.
    // Points at 5.9 and 6.1 degrees east belong to UTM zones 31 and 32, but if the first fills the
    // cache both are projected in 31, on one continuous plane.
    if (*zoneCache == -1) {
      *zoneCache = zone;
    } else {
      zone = *zoneCache;
    }
  }
  // Longitude goes into x although the parameters name latitude first; the caller's x and y are
  // set only on success.
  Point3d p{longitude, latitude, 0.0};
  if (!csProjectPoint(inKind, zone, forwardEllipsoid, p, outKind, zone, inverseEllipsoid, CS_METERS, hemisphere)) {
    return false;
  }
  x = p.x;
  y = p.y;
  return true;
}

bool csProjectGeographicPointNorth(double latitude, double longitude, double& x, double& y, int* zoneCache, int inKind,
                                   int outKind, int inverseEllipsoid, int forwardEllipsoid) {
  // The northern hemisphere keeps the sign of the zone number unchanged in csProjectPoint.
  return csProjectGeographicPoint(latitude, longitude, CS_NORTH, x, y, zoneCache, inKind, outKind, inverseEllipsoid,
                                  forwardEllipsoid);
}
