#include "models/modflow/mf2kfiles/HufLookups.h"

int mfFindHufUnitByName(const std::vector<mfhufunitrec>& units, const std::string& name) {
  for (std::size_t i = 0; i < units.size(); ++i)
    if (units[i].name == name) return static_cast<int>(i);
  return -1;
}

arrayrec* mfGetHufLayerArray(int layer) {
  mfhufrec* huf = mfGetHUFData();
  if (!huf || layer < 0 || static_cast<std::size_t>(layer) >= huf->wetDryArrays.size()) return nullptr;
  return &huf->wetDryArrays[static_cast<std::size_t>(layer)];
}
