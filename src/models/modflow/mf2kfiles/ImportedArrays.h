#pragma once
// The real layer arrays of the simulation as the package writers take them: one array per layer
// over the grid's MODFLOW rows and columns ([row][column]) with the layer's multiplier.
#include <cstddef>
#include <memory>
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

// While one lives, the set's writers share one pass over the cells: the kinds given (and IBOUND
// when asked) are taken from the cells when it is made, and mfGetImportedArrays hands each out
// once, the layer records still applied then. Other kinds, a kind asked again and a grid of
// other dimensions take their own pass. Make it only while the cells do not change.
class mfHeldCellArrays {
 public:
  mfHeldCellArrays(const std::vector<int>& kinds, bool ibound);
  ~mfHeldCellArrays();
  mfHeldCellArrays(const mfHeldCellArrays&) = delete;
  mfHeldCellArrays& operator=(const mfHeldCellArrays&) = delete;

  // Moves the kind's layers into arrays; false when they are not held or were handed out.
  bool HandOut(int kind, std::vector<mfRealLayer>& arrays);
  bool HandOutIbound(std::vector<mfIntLayer>& ibound);

 private:
  struct taken;
  std::unique_ptr<taken> taken_;
  mfHeldCellArrays* previous_ = nullptr;
};
