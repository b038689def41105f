// The state-plane projection of the zone set up last, per direction.
#include "gis/coords/ProjectionFormulas.h"

namespace {

int forwardId = 0;
int inverseId = 0;

}  // namespace

void csSetStatePlaneProjectionId(bool forward, int id) { (forward ? forwardId : inverseId) = id; }

bool csStatePlaneForward(double lon, double lat, double& x, double& y) {
  switch (forwardId) {
    case CS_SPC_TM:
      return csTMForward(lon, lat, x, y);
    case CS_SPC_LCC:
      return csLCCForward(lon, lat, x, y);
    case CS_SPC_POLYCONIC:
      return csPolyconicForward(lon, lat, x, y);
    case CS_SPC_OBLIQUE_MERCATOR:
      return csOMForward(lon, lat, x, y);
    default:
      return false;
  }
}

bool csStatePlaneInverse(double x, double y, double& lon, double& lat) {
  switch (inverseId) {
    case CS_SPC_TM:
      return csTMInverse(x, y, lon, lat);
    case CS_SPC_LCC:
      return csLCCInverse(x, y, lon, lat);
    case CS_SPC_POLYCONIC:
      return csPolyconicInverse(x, y, lon, lat);
    case CS_SPC_OBLIQUE_MERCATOR:
      return csOMInverse(x, y, lon, lat);
    default:
      return false;
  }
}
