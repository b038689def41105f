/*
 * A single list of keys serves both directions, and the mode passed to the store chooses between
 * them, so a value is read back under the name it was written with.
 */
#include "gis/coords/CoordSettings.h"

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "gis/coords/CoordState.h"

void csExchangeCoordSettings(bool write) {
  constexpr const char* kSection = "Coords";
  stBeginSection(kSection);
  ECoordinateSystem& sys = csProjectCoordSys;
  if (!write) {
    sys.copy(ECoordinateSystem());
    csLocalTransform.tx = csLocalTransform.ty = csLocalTransform.tz = 0.0;
    csLocalTransform.angle = 0.0;
  }
  const unsigned char mode = write ? 1 : 0;
  stExchangeInt(kSection, "horizdatum", &sys.horizDatum, mode, 0);
  stExchangeInt(kSection, "vertdatum", &sys.vertDatum, mode, 0);
  stExchangeInt(kSection, "horizunits", &sys.horizUnits, mode, 0);
  stExchangeInt(kSection, "vertunits", &sys.vertUnits, mode, 0);
  stExchangeInt(kSection, "geolat", &sys.geoLat, mode, 0);
  stExchangeInt(kSection, "geolon", &sys.geoLon, mode, 0);
  stExchangeInt(kSection, "utmzone", &sys.utmZoneIndex, mode, 0);
  stExchangeInt(kSection, "spczone", &sys.spcZoneIndex, mode, 0);
  stExchangeDouble(kSection, "CPPlat", &sys.cppLat, mode, 0);
  stExchangeDouble(kSection, "CPPlon", &sys.cppLon, mode, 0);
  stExchangeInt(kSection, "ellipse", &sys.ellipse, mode, 0);
  stExchangeInt(kSection, "hpgn", &sys.hpgnArea, mode, 0);
  stExchangeDouble(kSection, "majorR", &sys.majorR, mode, 0);
  stExchangeDouble(kSection, "minorR", &sys.minorR, mode, 0);
  // Has to follow the exchange: the kind tested and the index passed on both come from the record
  // just filled, and zone itself has no key. Every kind that is not state plane takes the UTM
  // branch, geographic ones included.
  if (sys.isStatePlane()) {
    sys.setSpcZoneIndex(sys.spcZoneIndex);
  } else {
    sys.setUtmZoneIndex(sys.utmZoneIndex);
  }
}
