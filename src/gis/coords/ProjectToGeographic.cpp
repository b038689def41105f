/*
 * Turns projected points into degrees on the datum they already have, changing them in place. The
 * target system is derived from the source system and each point then goes through the general
 * point conversion. The project variant reads the shared project system and local transform,
 * decides whether there is anything to do, and hands a copy of the system to the batch routine.
 */
#include "gis/coords/ProjectToGeographic.h"

#include "gis/coords/ConvertPoint.h"
#include "gis/coords/CoordState.h"

ECoordinateSystem csGeographicSystemOf(const ECoordinateSystem& system) {
  ECoordinateSystem geo;
  switch (system.horizDatum) {
    case CS_UTM_NAD27:
    case CS_STATE_PLANE_NAD27:
      geo.horizDatum = CS_GEOGRAPHIC_NAD27;
      break;
    case CS_UTM_NAD83:
    case CS_STATE_PLANE_NAD83:
      geo.horizDatum = CS_GEOGRAPHIC_NAD83;
      break;
    case CS_UTM_HPGN:
    case CS_STATE_PLANE_HPGN:
      geo.horizDatum = CS_GEOGRAPHIC_HPGN;
      break;
    default:
      geo.horizDatum = CS_GEOGRAPHIC;
      break;
  }
  geo.geoLat = system.geoLat;
  geo.geoLon = system.geoLon;
  geo.ellipse = system.ellipse;
  geo.horizUnits = CS_DEGREES;
  geo.vertDatum = system.vertDatum;
  geo.vertUnits = system.vertUnits;
  return geo;
}

bool csSystemToGeographic(const ECoordinateSystem& system, Point3d* points, int count) {
  if (system.isGeographic()) return true;
  const ECoordinateSystem geo = csGeographicSystemOf(system);
  bool ok = true;
  for (int i = 0; i < count && ok; ++i) {
    // The copy keeps a failing point at its old value; the points before it stay converted.
    Point3d p = points[i];
    ok = csConvertPoint(p, system, geo);
    if (ok) points[i] = p;
  }
  return ok;
}

bool csProjectToGeographic(Point3d* point, Point3d* points, int count) {
  const ECoordinateSystem& project = csProjectCoordSys;
  const bool untranslatedLocal =
      project.isLocal() && csLocalTransform.tx == 0.0 && csLocalTransform.ty == 0.0 && csLocalTransform.angle == 0.0;
  if (project.isGeographic() || untranslatedLocal) return true;
  const ECoordinateSystem source = project;  // the loop may not see later changes of the project
  // A given point takes precedence, and points and count are then ignored.
  const bool ok = point ? csSystemToGeographic(source, point, 1) : csSystemToGeographic(source, points, count);
  csSetConversionAborted(false);
  return ok;
}
