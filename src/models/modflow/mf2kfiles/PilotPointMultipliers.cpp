/*
 * Makes multiplier arrays in two steps that share state outside this code. The first fills the
 * global cell list and runs the interpolation that records the weights; the second copies one
 * point's weights into a layer and hands it to the MULT writer. The interpolation must therefore
 * come first, and releasing the weights is left to the caller.
 */
#include "models/modflow/mf2kfiles/PilotPointMultipliers.h"

#include <algorithm>
#include <vector>

#include "data/PilotPointCells.h"
#include "geom/grid/GridPointWeights.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/scatter/interp/WeightRecording.h"
#include "models/modflow/mf2kfiles/ArrayLayers.h"
#include "models/modflow/mf2kfiles/ParameterArrays.h"
#include "models/modflow/simulation/Mf2kParam.h"

namespace {

// The layer and the cell within the layer of every 3D cell, in cell-id order (the targets' order).
void fillCellList(int rows, int columns, int layers) {
  std::vector<PilotPointCell>& cells = gePilotPointCellList();
  cells.clear();
  const int count = ge3DGrid().NumCells();
  cells.reserve(static_cast<size_t>(count));
  for (int id = 1; id <= count; ++id) {
    int i = 0, j = 0;
    const int k = geGet3DCellIJK(id, &i, &j, nullptr, rows, columns, layers);
    // Cells number from 1 along the rows: row 3, column 4 of a 10-column grid gives (3 - 1) * 10 +
    // 4 = 24.
    cells.push_back({k, (i - 1) * columns + j});
  }
}

}  // namespace

bool mfInterpolatePilotPointWeights(const EMf2kParam& param) {
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  fillCellList(rows, columns, layers);
  return geInterpolatePointWeightsToGrid(const_cast<EMf2kParam&>(param).PilotPoints(), kGridModule3D);
}

bool mfWritePilotPointMultiplierArray(mfparameterarrays& arrays, const std::string& name, int pointId) {
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  mfRealLayer layer(static_cast<size_t>(std::max(rows, 0)), std::vector<double>(static_cast<size_t>(std::max(columns, 0)), 0.0));
  if (!inGetPointWeights(pointId, layer)) return false;
  WriteMultArray(arrays, layer, name, {}, name, nullptr, false);
  return true;
}
