/*
 * Answers kind questions from horizDatum alone and keeps the stored zone in step with the zone
 * index it is derived from.
 */
#include "gis/coords/CoordinateSystem.h"

#include "gis/coords/CoordLabels.h"

ECoordinateSystem& ECoordinateSystem::copy(const ECoordinateSystem& other) {
  *this = other;
  return *this;
}

bool ECoordinateSystem::isNAD() const {
  switch (horizDatum) {
    case CS_GEOGRAPHIC_NAD27:
    case CS_GEOGRAPHIC_NAD83:
    case CS_UTM_NAD27:
    case CS_UTM_NAD83:
    case CS_STATE_PLANE_NAD27:
    case CS_STATE_PLANE_NAD83:
      return true;
    default:
      return false;
  }
}

bool ECoordinateSystem::isHPGN() const {
  return horizDatum == CS_GEOGRAPHIC_HPGN || horizDatum == CS_UTM_HPGN || horizDatum == CS_STATE_PLANE_HPGN;
}

void ECoordinateSystem::setUtmZoneIndex(int index) {
  utmZoneIndex = index;
  zone = index + 1;
}

// Set horizDatum first: it selects the zone list, and a later change of kind does not recompute
// zone.
void ECoordinateSystem::setSpcZoneIndex(int index) {
  spcZoneIndex = index;
  std::string name;
  int code = 0;
  zone = csSplitZoneName(horizDatum, index, name, code) ? code : 0;
}
