#pragma once
// The interpolation weights every scatter point receives at every target of a grid, for callers
// below the scatter commands (pilot points of the MODFLOW parameters). The weights stay with the
// interpolation engine until inFreePointWeights (geom/scatter/interp/WeightRecording.h).

class EInterpOptions;

// Interpolates the set the options name (else the active one) to the grid (gridKind 4: 2D, 7: 3D)
// with those options, no dialog and no dataset made, recording the weights. False when nothing was
// recorded: no set, "No grid defined can not continue." without cells, the set's check failed, or
// the run stopped.
bool geInterpolatePointWeightsToGrid(EInterpOptions& options, int gridKind);
