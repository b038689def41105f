#pragma once
// Smoothing of the DEM grid right after it is built: each cell with a value becomes, pass by pass,
// a weighted mean of itself and its neighbours (inverse-square distance weights), its change limited.

struct DemSmoothingOptions {
  int filterSize = 3;  // 3 or 5
  int iterationCount = 1;
  double maxElevationChange = 0.5;
  double filterRatio = 0.25;   // the weight of the cell itself
  bool storeElevations = true;  // limit the change from the elevations before the first pass
};

// The options of the running program.
DemSmoothingOptions& dmSmoothingOptions();
// Smooths the grid of the import state with the current options.
void dmSmoothDEM();
// Frees the stored elevations of the import state.
void dmiFreeStoredElevations();
// Runs the options dialog; true on OK. Installed by the dialog; false without it.
bool dmEditSmoothingOptions();
using DemSmoothingOptionsEditor = bool (*)(DemSmoothingOptions& options);
void dmSetSmoothingOptionsEditor(DemSmoothingOptionsEditor editor);
