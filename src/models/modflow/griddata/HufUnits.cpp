#include "models/modflow/griddata/HufUnits.h"

#include "data/tree/TreeLookups.h"

bool mfDefaultHufSetActive() {
  const ETreeItem* active = ptGetActiveHufData(nullptr);
  return !active || active == ptGetDefaultHufData();
}

mfhufunitrec& mfAppendHufUnit(mfhufrec& huf, int materialId) {
  mfhufunitrec unit;
  unit.number = huf.units.empty() ? 1 : huf.units.back().number + 1;
  unit.name = "unit_" + std::to_string(unit.number);
  unit.materialId = materialId;
  unit.verticalChoice = 1;
  if (!huf.units.empty())
    for (int s : {kHufTop, kHufThickness}) {
      const mfcolumnarray& shape = huf.units.front().arrays[s];
      unit.arrays[s] = {shape.rows, shape.cols, std::vector<double>(shape.values.size(), 0.0)};
    }
  huf.units.push_back(std::move(unit));
  return huf.units.back();
}

mfhufunitrec& hufFindOrAddUnitForMaterial(mfhufrec& huf, int materialId, int n) {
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
