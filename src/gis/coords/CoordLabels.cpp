/*
 * Copies display texts out of constant tables after a bounds check. The unit label depends on the
 * current project system, so a caller has to ask again after that system changes. Splitting a zone
 * name goes through the name lookups and takes their empty result to mean an index outside the
 * list.
 */
#include "gis/coords/CoordLabels.h"

#include <array>
#include <cstdlib>

#include "gis/coords/CoordState.h"
#include "gis/coords/CoordTables.h"

namespace {

struct UnitLabelPair {
  const char* metric;
  const char* feet;
};

constexpr std::array<UnitLabelPair, 7> kUnitLabels = {{{"m", "ft"},
                                                       {"m^2", "ft^2"},
                                                       {"m^3", "ft^3"},
                                                       {"m/s", "ft/s"},
                                                       {"kg/m^3", "slug/ft^3"},
                                                       {"C", "F"},
                                                       {"m^2/s", "ft^2/s"}}};

// The bound comes from the table's own type, so index 130 is valid for the 135 NAD 27 zones but
// gives an empty text for the 126 NAD 83 zones.
template <std::size_t N>
std::string entryOf(const std::array<const char*, N>& table, int index) {
  if (index < 0 || index >= static_cast<int>(N)) return std::string();
  return table[static_cast<std::size_t>(index)];
}

}  // namespace

std::string csUnitLabel(int quantity) {
  if (quantity < 0 || quantity >= static_cast<int>(kUnitLabels.size())) return std::string();
  const bool metric = csProjectCoordSys.isGeographic() || csProjectCoordSys.horizUnits == CS_METERS;
  const UnitLabelPair& pair = kUnitLabels[static_cast<std::size_t>(quantity)];
  return metric ? pair.metric : pair.feet;
}

std::string csNad27ZoneName(int index) { return entryOf(csNad27ZoneNames, index); }

std::string csNad83ZoneName(int index) { return entryOf(csNad83ZoneNames, index); }

std::string csHpgnAreaName(int index) { return entryOf(csHpgnAreaNames, index); }

std::string csEllipsoidLocation(int index) {
  if (index < 0 || index >= CS_ELLIPSOID_COUNT) return std::string();
  return csEllipsoidTable[static_cast<std::size_t>(index)].location;
}

bool csSplitZoneName(int kind, int index, std::string& name, int& code) {
  const std::string entry = kind == CS_STATE_PLANE_NAD27 ? csNad27ZoneName(index) : csNad83ZoneName(index);
  if (entry.empty()) return false;
  const std::size_t dash = entry.find('-');
  // Steps back over the blank before the dash. In "Michigan South - 2113" the dash is at position
  // 15, so the name takes 14 characters and the rest, without blanks and dashes, is "2113".
  const std::size_t nameEnd = dash == std::string::npos || dash == 0 ? 0 : dash - 1;
  name = entry.substr(0, nameEnd);
  std::string digits;
  for (std::size_t i = nameEnd; i < entry.size(); ++i) {
    if (entry[i] != ' ' && entry[i] != '-') digits += entry[i];
  }
  // Leading zeros are lost: "0101" gives 101.
  code = std::atoi(digits.c_str());
  return true;
}
