/*
 * Answers questions about an array kind from one constant table, which holds its long and short
 * name, its unit code and the activity array that goes with it. The name, units and activity
 * getters and the kind test find the row through the same lookup, and each has its own answer for
 * a number without a row. The areal index, display code, parameter type and integer tests do not
 * read the table, so a new kind may have to be entered in them as well as in the table.
 */
#include "models/modflow/simulation/ArrayKinds.h"

#include <array>
#include <iterator>

#include "base/units/Units.h"

namespace {

// 0 marks a kind without units, for which mfGetArrayUnitsLabel makes no lookup; any other number
// in the units column is handed to gnGetUnitsLabel as it stands.
constexpr int kNoUnits = 0, kLength = 20000;

struct KindRow {
  int kind;
  const char* longName;
  const char* shortName;  // null: as the long one
  int units;
  ArrayActivity activity;
};

constexpr ArrayActivity kNone = ArrayActivity::None, kIbound = ArrayActivity::Ibound,
                        kIcbund = ArrayActivity::Icbund;

// The number is the only key. Names repeat (38 and 46 share one, 44 and 48 another), and 39 and 47
// have the same name but different units, so a name cannot be turned back into a kind. The lookup
// stops at the first match, so a second row with the same number would never be reached.
constexpr std::array kKinds = {
    KindRow{10, "Ibound Array", "Ibound", kNoUnits, kNone},
    KindRow{11, "Starting Heads", nullptr, kLength, kIbound},
    KindRow{12, "Primary Storage Coefficient", nullptr, kNoUnits, kIbound},
    KindRow{13, "Transmissivity", nullptr, 20150, kIbound},
    KindRow{14, "Hydraulic Conductivity", "HK", 20100, kIbound},
    KindRow{15, "Bottom Elevation", "Bottom", kLength, kIbound},
    KindRow{16, "Leakance", nullptr, 20250, kIbound},
    KindRow{17, "Secondary Storage Coefficient", nullptr, kNoUnits, kIbound},
    KindRow{18, "Top Elevation", "Top", kLength, kIbound},
    KindRow{19, "Wetting Flag and Threshold", "WET/DRY", kNoUnits, kIbound},
    KindRow{20, "Horizontal Hydraulic Conductivity", "HK", 20100, kIbound},
    KindRow{21, "Vertical Hydraulic Conductivity", "VK/VANI", 20100, kIbound},
    KindRow{22, "Specific Storage", "SS", 20300, kIbound},
    KindRow{23, "Specific Yield", "SY", kNoUnits, kIbound},
    KindRow{24, "Lake ID", nullptr, kNoUnits, kNone},
    KindRow{25, "Material IDs", nullptr, kNoUnits, kIbound},
    KindRow{26, "Horizontal Anisotropy", "HANI", kNoUnits, kIbound},
    KindRow{27, "Vertical Anisotropy (Kh/Kv)", "VK/VANI", kNoUnits, kIbound},
    KindRow{30, "ICBUND Array", "ICBUND", kNoUnits, kNone},
    KindRow{31, "Starting Concentrations", nullptr, 20450, kIcbund},
    KindRow{32, "HTOP Array", nullptr, kLength, kIcbund},
    KindRow{33, "Thickness Array", nullptr, kLength, kIcbund},
    KindRow{34, "Porosity", nullptr, kNoUnits, kIcbund},
    KindRow{35, "Longitudinal Dispersivity", nullptr, kLength, kIcbund},
    KindRow{36, "Reaction Parameters Array", nullptr, kNoUnits, kIcbund},
    KindRow{37, "Bulk Density Array", nullptr, 20350, kIcbund},
    KindRow{38, "First Sorption Constant Array", nullptr, 20750, kIcbund},
    KindRow{39, "Second Sorption Constant Array", nullptr, 20250, kIcbund},
    KindRow{40, "Rate Dissolved Constant Array", nullptr, 20250, kIcbund},
    KindRow{41, "Rate Sorbed Constant Array", nullptr, 20250, kIcbund},
    KindRow{42, "IC of Phase Array", nullptr, 20450, kIcbund},
    KindRow{43, "Maximum Rate of Substrate Utilization Array", nullptr, 20250, kIcbund},
    KindRow{44, "Starting Concentration Array", nullptr, 20450, kIcbund},
    KindRow{45, "Immobile Porosity Array", nullptr, kNoUnits, kIcbund},
    KindRow{46, "First Sorption Constant Array", nullptr, 20750, kIcbund},
    KindRow{47, "Second Sorption Constant Array", nullptr, kNoUnits, kIcbund},
    KindRow{48, "Starting Concentration Array", nullptr, 20450, kIcbund},
    KindRow{50, "Zone Type Array", nullptr, kNoUnits, kIbound},
    KindRow{51, "Aquifer Layer Porosity", nullptr, kNoUnits, kIbound},
    KindRow{52, "Zone Budget IDs Array", "Zone Budget IDs", kNoUnits, kIbound},
    KindRow{-6, "Extinct. Depth", nullptr, kNoUnits, kIbound},
    KindRow{-8, "ET Surface", nullptr, kNoUnits, kIbound},
    KindRow{-10, "Recharge Rate", "RCH Rate", kNoUnits, kIbound},
    KindRow{-11, "ET Rate", nullptr, kNoUnits, kIbound},
};

// Null for the gaps in the numbering, such as 0, 28, 29 and 49. The row belongs to the constant
// table, so the pointer stays valid and callers must not free it.
const KindRow* find(int kind) {
  for (const KindRow& row : kKinds)
    if (row.kind == kind) return &row;
  return nullptr;
}

}  // namespace

bool mfIsArrayKind(int kind) { return find(kind) != nullptr; }

void mfGetArrayName(int kind, std::string& name, bool shortName) {
  // A kind without a name leaves the caller's text as it was.
  const KindRow* row = find(kind);
  // Kind 14 gives "HK" when the short name is asked for; kind 13 has a null short name and gives
  // "Transmissivity" either way.
  if (row) name = shortName && row->shortName ? row->shortName : row->longName;
}

std::string mfGetArrayName(int kind, bool shortName) {
  std::string name;
  mfGetArrayName(kind, name, shortName);
  return name;
}

void mfGetArrayUnitsLabel(int kind, std::string& text) {
  // Set before the lookup, so an unknown kind gives "none" too and the caller's old text is not
  // kept, unlike in mfGetArrayName.
  text = "none";
  const KindRow* row = find(kind);
  if (row && row->units != kNoUnits) gnGetUnitsLabel(row->units, text);
}

ArrayActivity mfGetArrayActivity(int kind) {
  const KindRow* row = find(kind);
  // An unknown number gets the same answer as kinds 10, 24 and 30, whose rows hold None; use
  // mfIsArrayKind to tell them apart.
  return row ? row->activity : ArrayActivity::None;
}

// 0 is a real index here, so callers must test for a negative result. Index 3 is not returned for
// any kind.
int mfArealArrayOfKind(int kind) {
  switch (kind) {
    case kArrayEtSurface: return 0;
    case kArrayExtinctionDepth: return 1;
    case kArrayEtRate: return 2;
    case kArrayRechargeRate: return 4;
    default: return -1;
  }
}

int mfArrayKindOfDisplayCode(int code) {
  // The position is the display code, so the order must be kept: code 5 gives -8, code 8 gives -10
  // and code 14 happens to give 14. Place 9 holds 0, the same answer as a code outside the list.
  static constexpr int kKindOfCode[] = {10, 19, 18, 15, 11, -8, -11, -6, -10, 0, 20, 21, 22, 23, 14, 16, 13, 12, 17};
  return code >= 0 && code < static_cast<int>(std::size(kKindOfCode)) ? kKindOfCode[code] : 0;
}

void mfArrayCodeToParamType(int code, int& type) {
  switch (code) {
    case kArrayHydraulicConductivity: case kArrayHorizontalK: type = 0; return;
    case kArrayHorizontalAnisotropy: type = 1; return;
    case kArrayVerticalK: type = 2; return;
    case kArrayVerticalAnisotropy: type = 3; return;
    case kArraySpecificStorage: type = 4; return;
    case kArraySpecificYield: type = 5; return;
    case kArrayRechargeRate: type = 8; return;
    case kArrayEtRate: type = 11; return;
    default: break;
  }
  // The range from 10 to 19 takes in 14, but that code has already returned with type 0. Kinds 24,
  // 25 and 52 fall in none of these tests, so they leave type alone like an unknown number does; a
  // caller has to give type a value before the call.
  const bool uncovered = code == kArrayEtSurface || code == kArrayExtinctionDepth ||
                         (code >= kArrayIbound && code <= kArrayWetDry) ||
                         (code >= kArrayIcbund && code <= 48) || code == kArrayZoneType || code == kArrayAquiferPorosity;
  if (uncovered) type = -1;
}

bool mfIsIntegerArrayKind(int kind) { return kind == kArrayIbound || kind == kArrayIcbund || kind == kArrayZoneType; }
