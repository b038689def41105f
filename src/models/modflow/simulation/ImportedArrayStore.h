#pragma once
// Arrays read from imported package files stored into the model by array kind: the cells' values,
// the layers' multipliers, or the areal recharge and ET data.
#include <vector>

#include "models/modflow/simulation/CellArrays.h"

// Dimensions come from the array; rowsFirst: its second index is the row, else the column. The areal
// kinds go whole to the model data when their package is on; kind 23 only into layers whose LPF layer
// type is set. The transport kinds 30 to 48 take the species (or reaction parameter) of the index, and
// 51 the cells' porosity; each layer's multiplier goes to the kind's layer record.
void mfStoreImportedRealArray(int kind, const mfrealarray3d& array, const std::vector<double>& multipliers, int index,
                              bool rowsFirst);
// Kind 50 sets IBOUND to the value over cells whose IBOUND is >= 0 and to minus the value elsewhere;
// 10, 24, 25, 30 and 52 go to their cell fields.
void mfStoreImportedIntArray(int kind, const mfintarray3d& array, bool rowsFirst);
