#pragma once
// Lookups in the HUF data that the HUF file reader and the imported arrays share.
#include <string>
#include <vector>

#include "models/modflow/griddata/ModflowGridData.h"

// The index of the first unit of exactly that name; -1 when none.
int mfFindHufUnitByName(const std::vector<mfhufunitrec>& units, const std::string& name);
// The wet/dry array record of the grid layer (0-based) in the current HUF data; null without HUF
// data or for a layer it does not have.
arrayrec* mfGetHufLayerArray(int layer);
