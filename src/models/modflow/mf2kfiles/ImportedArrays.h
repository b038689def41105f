#pragma once
// The real layer arrays of the simulation as the package writers take them: one array per layer
// over the grid's MODFLOW rows and columns ([row][column]) with the layer's multiplier.
#include <cstddef>
#include <vector>

#include "models/modflow/mf2kfiles/ArrayLayers.h"

// Kinds 11 starting heads, 15 bottom, 18 top, 19 wet/dry, 20 to 23 and 26. A layer record holding
// values (not yet moved into the cells) gives them with its multiplier; else the cells' values are
// taken, with the record's multiplier unless it is a constant; a kind the cells do not hold (26)
// gives the record's constant. Empty without a 3D grid.
void mfGetImportedArrays(int kind, std::vector<mfRealLayer>& arrays, std::vector<double>& multipliers);

// Several kinds at once, the cells visited once for all of them; with ibound, the cells' IBOUND
// ([layer][row][column], 1 for a cell without a MODFLOW record) is taken in the same pass.
struct mfImportedArrays {
  int kind = 0;
  std::vector<mfRealLayer>* arrays = nullptr;
  std::vector<double>* multipliers = nullptr;
};
void mfGetImportedArrays(mfImportedArrays* wanted, std::size_t count, std::vector<mfIntLayer>* ibound = nullptr);
