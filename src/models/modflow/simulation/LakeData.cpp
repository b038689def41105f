/*
 * Replaces, clears and refreshes the single lake record; creation runs the deletion first, which
 * also resets the cells' lake numbers.
 */
#include "models/modflow/simulation/LakeData.h"

#include <memory>
#include <new>

#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/LakeRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/ModflowCellStore.h"

bool mfNewLakeData() {
  mfDeleteLakeData();
  const EMfModelData* data = mfModelData().get();
  try {
    // Without model data the record covers no stress periods. If the allocation fails, the former
    // lake data is already gone.
    mfLakeRecord() = std::make_unique<mflakrec>(data ? data->GetNumStressPeriods() : 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void mfDeleteLakeData() {
  for (gridcellrec* cell : ge3DGrid().cells)
    if (mfCellRecord(cell)) mfCellRecord(cell)->lakeNumber = 0;
  mfLakeRecord().reset();
}

void mfRecomputeLakeUsePrevious() {
  if (mflakrec* lakes = mfGetLakeData()) lakes->RecomputeUsePrevious();
}
