/*
 * Turns a coordinate system into an OGR reference in two steps: codeOf picks a numeric code by
 * datum kind, zone or ellipsoid, and referenceOfCode resolves that code through GDAL. The tables
 * map index ranges to code ranges through lookUp, with 0 meaning no code throughout.
 * aoBuildSpatialReference joins the steps and is where a 0 or an unresolved code becomes E_FAIL.
 */
#include "gis/map/SpatialReference.h"

#include <cpl_conv.h>
#include <cpl_error.h>

#include <array>
#include <initializer_list>
#include <string>

#include "gis/coords/CoordinateSystem.h"

namespace {

// Consecutive indexes first..last take consecutive codes from code; indexes in no run have none.
struct coderun {
  unsigned first;
  unsigned last;
  int code;
};

// The first run holding the index wins, and the offset into the run is added to its code: index 24
// in {23, 39, 26766} gives 26766 + 1 = 26767.
int lookUp(std::initializer_list<coderun> runs, unsigned index) {
  for (const coderun& run : runs)
    if (index >= run.first && index <= run.last) return run.code + static_cast<int>(index - run.first);
  return 0;
}

// Returns a reference the caller must release, or null. For 26929 the text tried first is
// "EPSG:26929", and "ESRI:26929" follows only if that fails.
OGRSpatialReferenceH referenceOfCode(int code) {
  // A code missing under the first authority is expected; only a code missing under both fails.
  CPLPushErrorHandler(CPLQuietErrorHandler);
  OGRSpatialReferenceH found = nullptr;
  for (const char* authority : {"EPSG", "ESRI"}) {
    OGRSpatialReferenceH reference = OSRNewSpatialReference(nullptr);
    const std::string text = std::string(authority) + ":" + std::to_string(code);
    if (OSRSetFromUserInput(reference, text.c_str()) == OGRERR_NONE) {
      found = reference;
      break;
    }
    // A failed attempt still owns an allocated reference, so it is released before the next
    // authority is tried.
    OSRRelease(reference);
  }
  // Reached after success and failure alike, so the quiet handler pushed above does not outlive
  // the call.
  CPLPopErrorHandler();
  return found;
}

int codeOf(const ECoordinateSystem& system) {
  // A negative index becomes a very large unsigned value, which lies beyond the ranges in the
  // tables and so yields 0.
  const unsigned zone = static_cast<unsigned>(system.spcZoneIndex);
  const unsigned utmZone = static_cast<unsigned>(system.utmZoneIndex);
  switch (system.horizDatum) {
    case CS_GEOGRAPHIC: return aoGeographicCSCode(static_cast<unsigned>(system.ellipse));
    case CS_GEOGRAPHIC_NAD27: return 4267;
    case CS_GEOGRAPHIC_NAD83: return 4269;
    case CS_GEOGRAPHIC_HPGN: return 4152;
    case CS_UTM_NAD27: return aoUTMNAD27Code(utmZone);
    case CS_UTM_NAD83: return aoUTMNAD83Code(utmZone);
    case CS_STATE_PLANE_NAD27: return aoStatePlaneNAD27Code(zone);
    case CS_STATE_PLANE_NAD83:
      // Both tables share one set of index ranges, so the units decide only which code the zone
      // gets; units other than metres take the feet table.
      return system.horizUnits == CS_METERS ? aoStatePlaneNAD83MetersCode(zone) : aoStatePlaneNAD83FeetCode(zone);
    case CS_UTM_HPGN:
    case CS_STATE_PLANE_HPGN: return aoStatePlaneHPGNCode(zone);
    default: return 0;
  }
}

}  // namespace

// A 0 inside the table marks an ellipsoid without a code, the same answer as an index past the
// end: 31 gives 4326, 16 and 33 give 0.
int aoGeographicCSCode(unsigned ellipsoid) {
  static constexpr std::array<int, 33> kCodes = {
      4001, 4002, 4003, 4004, 4006, 4008, 4034,  4042, 37203, 37006, 4245,  4145, 4298, 4018, 37002, 4019, 0,
      4020, 37005, 4021, 0,   4022, 4023, 4024,  0,    0,     37207, 4291,  0,    37001, 4322, 4326,  0};
  return ellipsoid < kCodes.size() ? kCodes[ellipsoid] : 0;
}

// Codes do not rise steadily with the index, hence the separate runs: 48 gives 26803 but 49 gives
// 26788. Indexes 19, 40 and 133 fall between runs and give 0.
int aoStatePlaneNAD27Code(unsigned zoneIndex) {
  return lookUp({{0, 1, 26729},
                 {2, 6, 26748},
                 {7, 13, 26741},
                 {14, 18, 26753},
                 {20, 22, 26758},
                 {23, 39, 26766},
                 {41, 45, 26783},
                 {46, 48, 26801},
                 {49, 59, 26788},
                 {60, 62, 32001},
                 {63, 89, 32005},
                 {90, 115, 32033},
                 {116, 125, 26731},
                 {126, 130, 26761},
                 {131, 132, 32059},
                 {134, 134, 65061}},
                zoneIndex);
}

// The index counts in a different zone list from the NAD27 one, so the two must not be mixed: 13
// gives 26953 here but 26747 there. Indexes 18, 39 and 124 have no code.
int aoStatePlaneNAD83MetersCode(unsigned zoneIndex) {
  return lookUp({{0, 1, 26929},
                 {2, 6, 26948},
                 {7, 12, 26941},
                 {13, 17, 26953},
                 {19, 21, 26958},
                 {22, 38, 26966},
                 {40, 55, 26983},
                 {56, 56, 32100},
                 {57, 57, 32104},
                 {58, 81, 32107},
                 {82, 107, 32133},
                 {108, 117, 26931},
                 {118, 122, 26961},
                 {123, 123, 32161},
                 {125, 125, 65161}},
                zoneIndex);
}

// The ranges match those of the metres table and need to stay matched, since one zone index serves
// both: 82 gives 102733 here and 32133 there.
int aoStatePlaneNAD83FeetCode(unsigned zoneIndex) {
  return lookUp({{0, 1, 102629},
                 {2, 6, 102648},
                 {7, 12, 102641},
                 {13, 17, 102653},
                 {19, 21, 102658},
                 {22, 38, 102666},
                 {40, 55, 102683},
                 {56, 56, 102700},
                 {57, 57, 102704},
                 {58, 81, 102707},
                 {82, 107, 102733},
                 {108, 117, 102631},
                 {118, 122, 102661},
                 {123, 123, 102761},
                 {125, 125, 102766}},
                zoneIndex);
}

// Uses the NAD83 numbering but with more gaps: index 5 gives 26951 in the metres table and 0 here,
// so a system in that zone gets no reference.
int aoStatePlaneHPGNCode(unsigned zoneIndex) {
  return lookUp({{0, 1, 102229},
                 {2, 4, 102248},
                 {7, 12, 102241},
                 {13, 17, 102253},
                 {19, 21, 102258},
                 {22, 30, 102266},
                 {33, 38, 102277},
                 {40, 47, 102283},
                 {51, 52, 102294},
                 {56, 56, 102300},
                 {57, 57, 102304},
                 {58, 61, 102307},
                 {63, 69, 102312},
                 {71, 78, 102320},
                 {81, 81, 102330},
                 {83, 107, 102334},
                 {118, 122, 102261},
                 {123, 123, 102361}},
                zoneIndex);
}

// Index 0 is UTM zone 3 north, so the last index, 19, is zone 22 with code 26722.
int aoUTMNAD27Code(unsigned zoneIndex) { return zoneIndex <= 19 ? 26703 + static_cast<int>(zoneIndex) : 0; }

// Starts at zone 3 as well but runs one zone further: index 20 is zone 23 with code 26923.
int aoUTMNAD83Code(unsigned zoneIndex) { return zoneIndex <= 20 ? 26903 + static_cast<int>(zoneIndex) : 0; }

HRESULT aoBuildSpatialReference(const ECoordinateSystem& projectSystem, OGRSpatialReferenceH& out) {
  // Cleared first, so the early returns below leave the caller with null.
  out = nullptr;
  const ECoordinateSystem system = projectSystem;
  switch (system.horizDatum) {
    // Success with a null reference tells the caller that the system has none, as distinct from a
    // failed lookup.
    case CS_LOCAL:
    case CS_UTM:
    case CS_CPP: return S_OK;
    default: break;
  }
  const int code = codeOf(system);
  if (code == 0) return E_FAIL;
  out = referenceOfCode(code);
  if (!out) return E_FAIL;
  // Keep x east and y north whatever axis order the authority states, as coverages are written.
  OSRSetAxisMappingStrategy(out, OAMS_TRADITIONAL_GIS_ORDER);
  return S_OK;
}
