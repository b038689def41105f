#pragma once
// "Interpolate -> MODFLOW Layers": datasets of a 2D scatter set interpolated to the columns of the 3D
// grid and written into the MODFLOW layer arrays they are paired with (top of layer 1, bottoms,
// starting heads). Every pair is interpolated before anything is written, so a run that stops
// part-way changes nothing.
#include <functional>
#include <vector>

#include "app/scatter/ModflowLayerPairs.h"

struct scatterrec;

// The pairing dialog on the model; true on OK. The window layer installs it.
using ModflowLayersDialog = std::function<bool(ModflowLayerPairs& pairs)>;
void scSetModflowLayersDialog(ModflowLayersDialog dialog);

// The command: from the tree with that set, else the active 2D set. False when cancelled or when
// there is no set or grid to work on.
bool scInterpolateToModflowLayers(bool fromTree, scatterrec* set);
// The run over the pairs (dataset positions in the set's list and their arrays, in array order).
// False when an interpolation failed or was stopped; nothing is then written.
bool sciInterpolateToModflowLayers(const std::vector<int>& positions, const std::vector<layermaprec>& arrays,
                                   int applyToAllCells, scatterrec* set);
// Binds 37176, enabled while the MODFLOW model and a 2D scatter set exist.
void scInstallModflowLayersCommand();
