/*
 * Looks both cells up in the 3D grid by row, column and layer, then leaves the appending to
 * mfAppendBarrier and returns its result.
 */
#include "models/modflow/simulation/BarrierCells.h"

#include "geom/grid/GridQueries.h"
#include "models/modflow/griddata/BarrierData.h"

int mfAddBarrier(mfhfblayerrec& entry, int layer, int row1, int column1, int row2, int column2,
                 const double* hydraulicCharacteristic) {
  return mfAppendBarrier(entry, geGet3DCell(row1, column1, layer), geGet3DCell(row2, column2, layer),
                         hydraulicCharacteristic, "mfAddBarrier");
}
