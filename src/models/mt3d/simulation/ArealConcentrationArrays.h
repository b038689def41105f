#pragma once
// Filling the areal concentration arrays of one species and kind (recharge or evapotranspiration)
// from the time steps of a 2D grid dataset: one step into one array, or every step distributed over
// the stress periods by their start times.
#include <functional>
#include <vector>

class EArrayControl;

// The steps of a dataset of the 2D grid laid onto the 3D grid's layer.
struct mtgridsteps {
  std::vector<double> times;  // per step
  // The step's values by layer position, row by row ((i - 1) * columns + j - 1); false when the
  // step cannot be read.
  std::function<bool(int step, std::vector<double>& layer)> values;
};

// The 2D grid has the 3D grid's rows and columns; otherwise "2D grid does not match 3D grid.
// Operation aborted." is shown and false returned.
bool mtCheckGridsMatch();
// The array holds the layer's values (row by row, as above) with the constant 1.0.
void mtSetArrayFromLayer(EArrayControl& array, const std::vector<double>& layer, int rows, int columns);
// Each period p starting at a step's time (within 0.00001) takes that step, one starting between
// two steps the values interpolated at its start, and has its reuse flag cleared; periods before
// the first or after the last step stay. A warning and nothing changed when every step lies past
// the periods or before them, or the grids differ (checked before any period changes); a period
// that cannot be interpolated warns and ends the distribution there. False after a warning.
bool mtDistributeStepsOverPeriods(const mtgridsteps& steps, const std::vector<double>& periodLengths,
                                  std::vector<EArrayControl>& arrays, std::vector<unsigned char>& reuse);
