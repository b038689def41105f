#pragma once
// Converting points from a coordinate system to geographic coordinates (degrees) on its own datum.
#include "base/geom/Point3d.h"
#include "gis/coords/CoordinateSystem.h"

// The geographic system on the datum of system: Geographic NAD 27 / NAD 83 / HPGN for the NAD and
// HPGN kinds, plain Geographic otherwise, in degrees, with the system's hemisphere, sense of
// longitudes, ellipsoid and vertical system (so z stays as it is).
ECoordinateSystem csGeographicSystemOf(const ECoordinateSystem& system);

// Converts count points in place from system to its geographic system; stops at the first failure
// and returns the result of the last conversion. Nothing to do (true) for a geographic system.
bool csSystemToGeographic(const ECoordinateSystem& system, Point3d* points, int count);

// Converts one point (when point is given) or count points from the project coordinate system to
// geographic coordinates. Nothing to do for a geographic project or a local one without translation
// and rotation. Clears the conversion-aborted flag at the end.
bool csProjectToGeographic(Point3d* point, Point3d* points, int count);
