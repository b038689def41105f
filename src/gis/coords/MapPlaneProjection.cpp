#include "gis/coords/MapPlaneProjection.h"

#include "base/geom/MapDistance.h"
#include "gis/coords/ConvertPoint.h"
#include "gis/coords/CoordState.h"

namespace {
// UTM on the Clarke 1866 ellipsoid, northern hemisphere, whatever the project's datum: the result is
// a measure of plan distance, not a conversion of the project's points.
void mapPlaneGeographicToUtm(double latitude, double longitude, double& x, double& y, int& zone) {
  csProjectGeographicPointNorth(latitude, longitude, x, y, &zone, CS_GEOGRAPHIC, CS_UTM, CS_CLARKE_1866,
                                CS_CLARKE_1866);
}
}  // namespace

void csInstallMapPlaneProjection() {
  gmMapProjection projection;
  projection.isGeographic = csProjectIsGeographic;
  projection.geographicToUTM = mapPlaneGeographicToUtm;
  gmSetMapProjection(projection);
}
