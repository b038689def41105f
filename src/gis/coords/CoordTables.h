#pragma once
// The constant tables of the coordinate systems: unit conversion factors, ellipsoids, the list texts
// of the system kinds, vertical datums and length units, and the state-plane zone and HPGN area names.
// All are constant-initialised, so they are ready before any other code runs.
#include <array>

#include "gis/coords/CoordinateSystem.h"

// The factor by which a value in fromUnit is multiplied to give toUnit. False (factor unset) when a
// code lies outside 0..5 or when the units measure different things (a length against an angle).
bool csUnitFactor(int fromUnit, int toUnit, double& factor);

struct csEllipsoidRec {
  const char* name;
  double majorR;  // semi-major axis, metres
  double minorR;  // semi-minor axis, metres
  const char* location;
};

// Row 32, "User defined", holds the default radii; the radius lookup of the conversion answers that
// index with the radii of the project's coordinate system instead.
extern const std::array<csEllipsoidRec, CS_ELLIPSOID_COUNT> csEllipsoidTable;

// Texts of the kind list by horizDatum, the vertical datum list by vertDatum and the horizontal and
// vertical units lists by unit code (lengths only).
extern const std::array<const char*, CS_KIND_COUNT> csKindLabels;
extern const std::array<const char*, 3> csVertDatumLabels;
extern const std::array<const char*, 3> csLengthUnitLabels;

// State-plane zone names ("Arizona East - 0201"), in list order; spcZoneIndex is a position here.
constexpr int CS_NAD27_ZONE_COUNT = 135;
constexpr int CS_NAD83_ZONE_COUNT = 126;
constexpr int CS_HPGN_AREA_COUNT = 35;
extern const std::array<const char*, CS_NAD27_ZONE_COUNT> csNad27ZoneNames;
extern const std::array<const char*, CS_NAD83_ZONE_COUNT> csNad83ZoneNames;
// HPGN area names by hpgnArea.
extern const std::array<const char*, CS_HPGN_AREA_COUNT> csHpgnAreaNames;
