/*
 * Lists the codes of the predefined arrays that apply to the chosen group of models, and turns a
 * code into its display name. The codes depend on which simulations exist and on their flow
 * package or transport kind. A code is also the index into the name table, so the ranges and the
 * table must change together.
 */
#include "geom/grid/ReservedTables.h"

#include <new>

#include "base/Messages.h"
#include "geom/grid/GridModels.h"

namespace {

constexpr int kNumCodes = 38;

// The position is the code, so entries cannot be reordered. Code 9 has no name, and "Porosity"
// appears twice, as 19 for MODPATH and 23 for transport.
const char* const kNames[kNumCodes] = {
    "IBOUND", "Wet/Dry Flag", "Top Elevation", "Bottom Elevation", "Starting Head", "ET Elevation", "ET Max",
    "ET Extinction Depth", "Recharge", nullptr, "Horiz. Hydraulic Conductivity", "Vert. Hydraulic Conductivity",
    "Specific Storage", "Specific Yield", "Hydraulic Conductivity", "Leakance", "Transmissivity",
    "Primary Storage Coeff.", "Secondary Storage Coeff.", "Porosity", "Zone Codes", "HTOP", "ICBUND", "Porosity",
    "Starting Concentration", "Longitudinal Dispersivity", "Bulk Density", "Immobile Porosity", "IC Sorbed Phase",
    "IC Immobile Phase", "1st Sorption Constant", "2nd Sorption Constant", "Rate Const. Dissolved",
    "Rate Const. Sorbed", "Recharge Concentration", "ET Concentration", "Reaction Parameter",
    "Max spec. rate of subst. util."};

void appendRange(std::vector<int>& ids, int first, int last) {
  for (int code = first; code <= last; ++code) ids.push_back(code);
}

// Codes 0 to 8 are common to the flow packages; HUF adds none.
void modflowCodes(std::vector<int>& ids) {
  appendRange(ids, 0, 8);
  switch (fdiModflowFlowPackage()) {
    case ModflowFlowPackage::Lpf: ids.insert(ids.end(), {12, 13, 10, 11}); break;
    case ModflowFlowPackage::Huf: break;
    case ModflowFlowPackage::Bcf: appendRange(ids, 14, 18); break;
  }
}

void transportCodes(std::vector<int>& ids) {
  switch (fdiTransportKind()) {
    case TransportKind::Mt3dms: appendRange(ids, 21, 35); break;
    case TransportKind::Rt3d: ids.insert(ids.end(), {21, 22, 23, 24, 25, 26, 30, 31, 34, 35, 36}); break;
    case TransportKind::Seam3d:
      appendRange(ids, 21, 35);
      ids.push_back(37);
      break;
  }
}

}  // namespace

bool gdiGetAvailableReservedTables(int kind, std::vector<int>& ids) {
  ids.clear();
  try {
    // Room for the whole table is taken at once, so the appends that follow do not reallocate.
    ids.reserve(kNumCodes);
    if (kind == kArraysModflow && mfSimulationExists()) modflowCodes(ids);
    else if (kind == kArraysModpath && fdiGridModelExists(GridModel::Modpath)) ids = {19, 20};
    else if (kind == kArraysTransport && mtSimulationExists()) transportCodes(ids);
  } catch (const std::bad_alloc&) {
    ids.clear();
    utOutOfMemory("gdiGetAvailableReservedTables");
    return false;
  }
  // An unknown kind or an absent simulation also ends here, with an empty list; false is kept for
  // running out of memory.
  return true;
}

// The range is checked before the table is read. The result points to constant text that the
// caller must not free.
const char* gdiGetReservedTableName(int code) {
  if (code < 0 || code >= kNumCodes || !kNames[code]) return "Unknown table";
  return kNames[code];
}
