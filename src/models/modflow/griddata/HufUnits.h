#pragma once
// The hydrogeologic units of the HUF data as the HUF dialog and the grid conversions add and name them.
#include <string>

#include "models/modflow/griddata/ModflowGridData.h"

// No HUF set of the project tree is active but the default one: the units may be changed.
bool mfDefaultHufSetActive();
// A unit of the material appended: numbered after the last unit (1 when there is none), named
// "unit_<number>", vertical anisotropy given, its two surfaces one layer of zeros over the 3D grid.
mfhufunitrec& mfAppendHufUnit(mfhufrec& huf, int materialId);
// The n-th unit (from 0) of the material; when there is none, a new one appended for it.
mfhufunitrec& hufFindOrAddUnitForMaterial(mfhufrec& huf, int materialId, int n);
// The warning a new name of a unit gets, empty when the name may be taken: a name some unit has
// already (the renamed one included), one with a blank, one longer than 10 characters.
std::string mfHufUnitNameWarning(const mfhufrec& huf, const std::string& name);
