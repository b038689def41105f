#pragma once
// Interpolate -> 2D Grid and -> 3D Grid of the scatter modules: the active dataset of the chosen set
// is interpolated to the grid's cell centres (cell-centred grids) or nodes and lands as new datasets
// of the grid. A caller with options of its own gets the recorded weights instead.

class EInterpOptions;

// Commands 37172/37174 (kind 5) and 37231/37233 (kind 8); gridKind 4 (2D grid) or 7 (3D grid).
// "No grid defined can not continue." without cells. With callerOptions: geInterpolatePointWeightsToGrid
// (the set those options name, no dialog, the weights recorded, no dataset made).
void scInterpolateFromScatteredDataToGrid(bool noDialog, int gridKind, int scatterKind, bool fromTree,
                                          EInterpOptions* callerOptions);
