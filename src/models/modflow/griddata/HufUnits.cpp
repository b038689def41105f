/*
 * Adds, finds and names hydrogeologic units. A search by material falls back on appending, so it
 * hands out a unit in either case, and the name check reports the first rule a name breaks.
 */
#include "models/modflow/griddata/HufUnits.h"

#include "data/tree/TreeLookups.h"
#include "geom/grid/GridQueries.h"

bool mfDefaultHufSetActive() {
  const ETreeItem* active = ptGetActiveHufData(nullptr);
  return !active || active == ptGetDefaultHufData();
}

mfhufunitrec& mfAppendHufUnit(mfhufrec& huf, int materialId) {
  mfhufunitrec unit;
  // Counts on from the last unit, not from the number of units: after units 1 and 4 comes 5.
  unit.number = huf.units.empty() ? 1 : huf.units.back().number + 1;
  unit.name = "unit_" + std::to_string(unit.number);
  unit.materialId = materialId;
  unit.verticalChoice = 1;
  // One layer of zeros over the grid, so that a unit whose surfaces were never edited still has them.
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  for (mfcolumnarray& surface : unit.arrays)
    surface = {nj, ni, std::vector<double>(static_cast<std::size_t>(ni) * nj, 0.0)};
  huf.units.push_back(std::move(unit));
  return huf.units.back();
}

mfhufunitrec& hufFindOrAddUnitForMaterial(mfhufrec& huf, int materialId, int n) {
  // With n = 1 and units of materials 4, 7, 4, a search for 4 returns the third unit. However
  // large n is, one unit is appended at most.
  int seen = 0;
  for (mfhufunitrec& unit : huf.units)
    if (unit.materialId == materialId && seen++ == n) return unit;
  return mfAppendHufUnit(huf, materialId);
}

std::string mfHufUnitNameWarning(const mfhufrec& huf, const std::string& name) {
  for (const mfhufunitrec& unit : huf.units)
    if (unit.name == name) return "HUF unit name allready exists";
  if (name.find(' ') != std::string::npos) return "Hydrogeologic Unit names cant have spaces.";
  if (name.size() > 10) return "Hydrogeologic Unit names must have less than 10 characters.";
  return {};
}
