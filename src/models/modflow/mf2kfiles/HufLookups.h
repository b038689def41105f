#pragma once
// The lookup of a hydrogeologic unit by name that the HUF file reader uses.
#include <string>
#include <vector>

#include "models/modflow/griddata/ModflowGridData.h"

// The index of the first unit of exactly that name; -1 when none.
int mfFindHufUnitByName(const std::vector<mfhufunitrec>& units, const std::string& name);
