/*
 * Compares names exactly, case included, from the first unit on.
 */
#include "models/modflow/mf2kfiles/HufLookups.h"

int mfFindHufUnitByName(const std::vector<mfhufunitrec>& units, const std::string& name) {
  for (std::size_t i = 0; i < units.size(); ++i)
    if (units[i].name == name) return static_cast<int>(i);
  return -1;
}
