/*
 * Turns a page's data extents into a span of zone indexes and formats one zone as a list line. An
 * index is the zone number minus 1, so the page adds 1 before it asks for a label.
 */
#include "gis/coords/UtmZoneList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "gis/coords/CoordinateSystem.h"
#include "gis/coords/ProjectionMath.h"

namespace {

double longitude(double x, bool west) { return west ? -std::fabs(x) : std::fabs(x); }

}  // namespace

bool csUtmZoneListRange(int kind, bool limitToData, double xmin, double xmax, bool west, csUtmZoneRange& range) {
  range = csUtmZoneRange{};
  if (limitToData) {
    const int z1 = csUtmZoneFromLongitude(longitude(xmin, west));
    const int z2 = csUtmZoneFromLongitude(longitude(xmax, west));
    // One extent with a valid zone is enough to go on; zones 14 and 16 give offset 13 and last
    // index 15.
    if (z1 < 0 && z2 < 0) return false;
    range.offset = std::max(1, std::min(z1, z2)) - 1;
    range.lastIndex = std::min(60, std::max(z1, z2)) - 1;
  }
  if (kind == CS_UTM_NAD27 || kind == CS_UTM_NAD83) {
    constexpr int kFirstNadIndex = 2, kLastNadIndex = 19;
    if (range.lastIndex < kFirstNadIndex || range.offset > kLastNadIndex) return false;
    range.offset = std::max(range.offset, kFirstNadIndex);
    range.lastIndex = std::min(range.lastIndex, kLastNadIndex);
  }
  return range.offset <= range.lastIndex;
}

std::string csUtmZoneLabel(int zone) {
  // West of Greenwich d is the zone's eastern edge, east of it the eastern edge too: zone 14 gives
  // 96, zone 31 gives 6.
  const int d = std::abs((std::abs(zone) - 30) * 6);
  char text[64];
  if (zone <= 30)
    std::snprintf(text, sizeof text, "%2d  %3dW to %3dW", zone, d + 6, d);
  else
    std::snprintf(text, sizeof text, "%2d  %3dE to %3dE", zone, d - 6, d);
  return text;
}
