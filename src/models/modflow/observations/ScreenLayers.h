#pragma once
// The well-screen rule: the layers of a grid column that a screen's top and bottom elevations reach,
// and each layer's share of the flow, its transmissivity within the screen over the sum. Elevations
// compare within |a + b| x 2^-23; a screen top on a layer boundary is in the layer below.
#include <vector>

// What the last computation met; the caller clears them after reading.
struct mfscreenreports {
  bool outsideGrid = false;          // the whole screen above the grid top or below its bottom
  bool aboveTop = false;             // the top lowered to the grid top
  bool belowBottom = false;          // the bottom raised to the grid bottom
  bool allConductivitiesZero = false;
};
mfscreenreports& mfScreenReports();

// Layers counted from 1 at the top of column (row, column). A screen wholly outside the grid gives
// the layers 100 and 99 and no weights. With computeWeights, weights holds one share per layer from
// topLayer to bottomLayer (all 0 when every conductivity is 0).
void mfiGetScreenLayers(double screenTop, double screenBottom, int row, int column, int layers,
                                 int& topLayer, int& bottomLayer, bool computeWeights, std::vector<double>& weights);

// The layer of the column (row, column) whose cell holds z, walked from the bottom up: a face
// between two layers is in the lower one. 0 when none.
int mfScreenLayerAt(double z, int row, int column, int layers);
