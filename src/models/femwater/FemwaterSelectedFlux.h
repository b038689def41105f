#pragma once
// The flux figures of the selected nodes of the 3D mesh, read from FEMWATER's boundary-flux solution.
#include "edit/selection/SelectionInfo.h"

// Zeroes the figures; false unless the 3D mesh's active dataset is a FEMWATER flux solution. With
// "Select Boundary Nodes" the flux, total, positive and negative sums run over the selected nodes;
// with "Select Nodes" the flux over the selected nodes and the other three over every node; with any
// other tool they stay 0.
bool fwComputeSelectedNodeFlux(FluxTotals& fluxTotals);
