#include "models/modflow/mf2kfiles/ImportedArrays.h"

#include "geom/grid/GridQueries.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"

namespace {

bool cellsHoldKind(int kind) { return kind != kArrayHorizontalAnisotropy; }

bool recordCovers(const arrayrec& rec, int rows, int columns) {
  if (static_cast<int>(rec.values.size()) < columns) return false;
  for (int j = 0; j < columns; ++j)
    if (static_cast<int>(rec.values[j].size()) < rows) return false;
  return true;
}

}  // namespace

void mfGetImportedArrays(int kind, std::vector<mfRealLayer>& arrays, std::vector<double>& multipliers) {
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  arrays.assign(layers, mfRealLayer(rows, std::vector<double>(columns, 0.0)));
  multipliers.assign(layers, 1.0);
  if (rows <= 0 || columns <= 0) return;
  mfrealarray3d cells;
  if (cellsHoldKind(kind)) {
    cells = mfNewRealArray3D(0.0);
    mfReadArrayValues(kind, 0, cells);
  }
  for (int k = 0; k < layers; ++k) {
    const arrayrec* rec = mfGetLayerArrayRec(kind, 0, k);
    mfRealLayer& layer = arrays[k];
    const bool ownValues = rec && recordCovers(*rec, rows, columns);
    for (int i = 0; i < rows; ++i)
      for (int j = 0; j < columns; ++j)
        layer[i][j] = ownValues ? rec->values[j][i] : cellsHoldKind(kind) ? cells[k][j][i] : rec ? rec->value : 1.0;
    if (rec && (ownValues || (cellsHoldKind(kind) && rec->kind != kArrayConstant))) multipliers[k] = rec->value;
  }
}
