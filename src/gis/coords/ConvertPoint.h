#pragma once
// The one routine through which every coordinate transformation of the program converts its points,
// and the projection step it is built of. Callers loop over their points and stop an object at the
// first point that fails. UI thread only: projection set-ups and caches are process-wide.
#include <string>

#include "base/geom/Point3d.h"
#include "gis/coords/CoordinateSystem.h"

// Converts the point in place from system from to system to. In a geographic system x is the
// longitude and y the latitude in degrees; otherwise x, y are in the system's horizUnits; z is in
// vertUnits. False after an incompatibility message (point untouched) or when a needed data file
// could not be found (point restored).
bool csConvertPoint(Point3d& point, const ECoordinateSystem& from, const ECoordinateSystem& to);

// One projection step between a geographic kind (1-4) and a projected kind (5-12), in either
// direction: inverse when inKind is projected (zone inZone, radii of inverseEllipsoid), forward
// otherwise (zone outZone, radii of forwardEllipsoid). units and hemisphere (1 South) are those of the
// projected side. The point is written only when the step succeeds.
bool csProjectPoint(int inKind, int inZone, int forwardEllipsoid, Point3d& point, int outKind, int outZone,
                    int inverseEllipsoid, int units, int hemisphere);

// Prepare the forward or inverse projection of a projected kind; true for kinds that need none.
bool csSetUpForwardProjection(int kind, int zone, int ellipsoid);
bool csSetUpInverseProjection(int kind, int zone, int ellipsoid);

// Radii of an ellipsoid index, in metres; 32 gives those of the project system; outside 0..32 -1 and
// -1. location, when given, receives the table's location text (empty outside the table).
void csGetEllipsoidRadii(int ellipsoid, double& major, double& minor, std::string* location = nullptr);

// Projects a latitude / longitude pair (degrees) to the projected kind outKind in metres. The UTM zone
// is that of the longitude; a zoneCache holding -1 is filled with it and any other value in it is
// used instead, so that all points of one object share the zone of the first. False when the
// projection fails (x, y then unchanged).
bool csProjectGeographicPoint(double latitude, double longitude, int hemisphere, double& x, double& y, int* zoneCache,
                              int inKind, int outKind, int inverseEllipsoid, int forwardEllipsoid);
// The same in the northern hemisphere.
bool csProjectGeographicPointNorth(double latitude, double longitude, double& x, double& y, int* zoneCache, int inKind,
                                   int outKind, int inverseEllipsoid, int forwardEllipsoid);
