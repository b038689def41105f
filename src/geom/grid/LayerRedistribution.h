#pragma once
// New thicknesses for the 3D grid's layers: each layer takes a fraction of the total thickness,
// the first fraction the topmost layer, between a top and a bottom that are given or the grid's.
#include <vector>

// Keeps the fractions summing to one after row `row` (0-based) was edited: a fraction of zero or
// less becomes 0.01, the unticked rows share what the ticked ones leave; when the ticked ones
// take it all, the unticked get 0.01 each and the edited row the rest.
void geBalanceLayerFractions(std::vector<double>& fractions, const std::vector<bool>& ticked, int row);
// The default top and bottom: the highest top and lowest bottom of the active cells' MODFLOW
// elevations while MODFLOW data exist, else the grid's box.
void geDefaultRedistributionRange(double* top, double* bottom);
// "Top elevation can't be smaller than the bottom elevation" unless top > bottom.
bool geCheckRedistributionRange(double top, double bottom);

struct layerredistribution {
  std::vector<double> fractions;  // layer 1 first
  bool useTop = false, useBottom = false;
  double top = 0.0, bottom = 0.0;
};
// Rewrites the z edges (a mesh-centred grid's node z column by column, the MODFLOW tops and
// bottoms when they exist) and marks the grid changed. Refused with a message when the fractions
// do not match the layers along z.
bool geApplyLayerRedistribution(const layerredistribution& r);
