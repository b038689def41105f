#pragma once
// The record that says in which horizontal and vertical coordinate system a set of coordinates is
// given: the kind of system, its datum family, zone, hemisphere, ellipsoid and units. One instance is
// the project's coordinate system (CoordState.h); dialogs, objects and the conversion keep others.
#include <cstdint>

// Horizontal system kinds (horizDatum). NAD kinds sit on NAD 27 or NAD 83, HPGN kinds on a state
// high-precision network; Local and CPP take the datum family of the system they are converted with.
enum CoordSystemKind {
  CS_LOCAL = 0,
  CS_GEOGRAPHIC = 1,
  CS_GEOGRAPHIC_NAD27 = 2,
  CS_GEOGRAPHIC_NAD83 = 3,
  CS_GEOGRAPHIC_HPGN = 4,
  CS_UTM = 5,
  CS_UTM_NAD27 = 6,
  CS_UTM_NAD83 = 7,
  CS_UTM_HPGN = 8,
  CS_STATE_PLANE_NAD27 = 9,
  CS_STATE_PLANE_NAD83 = 10,
  CS_STATE_PLANE_HPGN = 11,
  CS_CPP = 12,
  CS_KIND_COUNT = 13
};

// Unit codes of horizUnits and vertUnits; lengths 0-2, angles 3-5.
enum CoordUnit {
  CS_US_SURVEY_FEET = 0,
  CS_INTERNATIONAL_FEET = 1,
  CS_METERS = 2,
  CS_RADIANS = 3,
  CS_DEGREES = 4,
  CS_ARC_SECONDS = 5,
  CS_UNIT_COUNT = 6
};

// Vertical datums (vertDatum).
enum VerticalDatum { CS_VERT_LOCAL = 0, CS_NGVD29 = 1, CS_NAVD88 = 2 };

// Hemisphere (geoLat) and sense of longitudes (geoLon).
enum { CS_NORTH = 0, CS_SOUTH = 1 };
enum { CS_EAST = 0, CS_WEST = 1 };

// Ellipsoid indexes the code names directly; the whole table is in CoordTables.h.
enum { CS_CLARKE_1866 = 5, CS_GRS_1980 = 15, CS_USER_ELLIPSOID = 32, CS_ELLIPSOID_COUNT = 33 };

class ECoordinateSystem {
 public:
  ECoordinateSystem() = default;
  ECoordinateSystem(const ECoordinateSystem&) = default;
  ECoordinateSystem& operator=(const ECoordinateSystem&) = default;
  virtual ~ECoordinateSystem() = default;

  // Takes every field of the other record; returns this record.
  virtual ECoordinateSystem& copy(const ECoordinateSystem& other);

  bool isLocal() const { return horizDatum == CS_LOCAL; }
  bool isGeographic() const { return horizDatum >= CS_GEOGRAPHIC && horizDatum <= CS_GEOGRAPHIC_HPGN; }
  bool isNAD() const;
  bool isHPGN() const;
  bool isUTM() const { return horizDatum >= CS_UTM && horizDatum <= CS_UTM_HPGN; }
  bool isStatePlane() const { return horizDatum >= CS_STATE_PLANE_NAD27 && horizDatum <= CS_STATE_PLANE_HPGN; }
  bool isCPP() const { return horizDatum == CS_CPP; }
  // On NAD 27, NAD 83 or HPGN: the kinds between which the datum-shift grids convert.
  bool isDatumBased() const { return isNAD() || isHPGN(); }

  // utmZoneIndex = index, zone = index + 1.
  void setUtmZoneIndex(int index);
  // spcZoneIndex = index, zone = the code of that entry of the kind's state-plane zone list
  // (NAD 27 names for kind 9, NAD 83 names otherwise); 0 when the index is outside the list.
  void setSpcZoneIndex(int index);

  std::int32_t horizDatum = CS_LOCAL;
  std::int32_t horizUnits = CS_US_SURVEY_FEET;
  std::int32_t vertDatum = CS_VERT_LOCAL;
  std::int32_t vertUnits = CS_US_SURVEY_FEET;
  std::int32_t geoLat = CS_NORTH;
  std::int32_t geoLon = CS_WEST;
  std::int32_t ellipse = CS_CLARKE_1866;
  // Radii in metres of the user-defined ellipsoid (ellipse 32).
  double majorR = 6378206.4;
  double minorR = 6356583.8;
  // Origin of the CPP plane, in degrees.
  double cppLat = 0.0;
  double cppLon = 0.0;
  // UTM zone 1..60 (kinds 5-8) or state-plane zone code such as 201 (kinds 9-11).
  std::int32_t zone = 0;
  std::int32_t utmZoneIndex = 0;
  // Position in the NAD 27 zone list (kind 9) or the NAD 83 list (kinds 10, 11).
  std::int32_t spcZoneIndex = 0;
  std::int32_t hpgnArea = 0;
};
