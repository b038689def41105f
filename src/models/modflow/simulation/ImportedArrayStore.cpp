/*
 * Spreads imported arrays over the model by array kind. Areal kinds go to the model data for all
 * periods at once, transport kinds and porosity to the cells' own fields, and the other accepted
 * real kinds to the MODFLOW cell records, with starting heads gathered in a vector and set in one
 * call. Integer arrays go to the cells, except zone types, which are merged into IBOUND. After a
 * store in the cells the kind's arrays are invalidated, so that step must stay last.
 */
#include "models/modflow/simulation/ImportedArrayStore.h"

#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/TrueLayers.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrayValues.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/ParameterUtilities.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationDataHelpers.h"

namespace {

// Every kind but the recharge rate is looked up under the evt1 slot, so only areal kinds may be
// passed. Without a basic record the package counts as off.
bool importedArrayStoreArealPackageOn(int kind) {
  const mfbasicrec* basic = mfPackages().basic.get();
  if (!basic) return false;
  return basic->iunit[kind == kArrayRechargeRate ? mfIunitSlots().rch1 : mfIunitSlots().evt1] != 0;
}

// The transport kinds (one species or reaction parameter at a time) and the aquifer porosity go to
// the cells' own fields of the kind.
bool storesInKindField(int kind) {
  // The range test relies on the transport kinds being numbered in one unbroken block.
  return (kind >= kArrayIcbund && kind <= kArrayReducerStartConc) || kind == kArrayAquiferPorosity;
}

bool storesInCells(int kind) {
  return (kind >= kArrayStartingHeads && kind <= kArraySpecificYield) || kind == kArrayHorizontalAnisotropy ||
         kind == kArrayVerticalAnisotropy || storesInKindField(kind);
}

// Specific yield belongs to convertible layers only.
bool layerTakes(int kind, int k) {
  // The layer index counts from 0 here. Without a flow record, or beyond its layers, specific
  // yield is not taken.
  if (kind != kArraySpecificYield) return true;
  const mfbcfrec* bcf = mfBcfRecord().get();
  return bcf && k >= 0 && k < static_cast<int>(bcf->layers.size()) && bcf->layers[static_cast<size_t>(k)].laytyp != 0;
}

// The cells hold one vertical value for leakance, Kv and Kh/Kv.
int importedArrayStoreStoredCode(int kind) { return kind == kArrayVerticalAnisotropy ? kArrayVerticalK : kind; }

}  // namespace

void mfStoreImportedRealArray(int kind, const mfrealarray3d& array, const std::vector<double>& multipliers, int index,
                              bool rowsFirst) {
  if (mfArealArrayOfKind(kind) >= 0) {
    if (importedArrayStoreArealPackageOn(kind) && mfModelData())
      mfModelData()->SetArealAllPeriods(mfArealArrayOfKind(kind), array, multipliers);
    return;
  }
  if (!storesInCells(kind) || array.empty() || array[0].empty()) return;
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  std::vector<double> heads;
  // The present heads are fetched first because the whole vector is set again at the end: cells
  // the array does not reach keep theirs.
  if (kind == kArrayStartingHeads) mfGetCellValuesOfKind(kind, heads);
  for (size_t k = 0; k < array.size(); ++k) {
    if (!layerTakes(kind, static_cast<int>(k))) continue;
    arrayrec* rec = mfGetLayerArrayRec(kind, index, static_cast<int>(k));
    // A record that carries a multiplier is no longer a constant: else the multiplier would be read
    // as the constant the cells hold, and lost when the arrays are written again.
    if (rec && k < multipliers.size()) {
      rec->value = multipliers[k];
      rec->kind = kArrayUndefined;
    }
    for (size_t a = 0; a < array[k].size(); ++a)
      for (size_t b = 0; b < array[k][a].size(); ++b) {
        // Grid rows and columns count from 1. With rowsFirst false, a = 0 and b = 4 give row 5,
        // column 1.
        const int row = static_cast<int>(rowsFirst ? a : b) + 1, column = static_cast<int>(rowsFirst ? b : a) + 1;
        gridcellrec* cell = geGet3DCell(row, column, static_cast<int>(k) + 1);
        const double value = array[k][a][b];
        if (cell && storesInKindField(kind)) {
          mfSetCellValueOfKind(cell, kind, index, value);
          continue;
        }
        mfcellrec* mf = mfCellRecord(cell);
        if (!mf) continue;
        if (kind == kArrayStartingHeads) {
          // Cell ids count from 1 and the vector from 0; an id beyond the vector is passed over.
          if (cell->id() >= 1 && cell->id() <= heads.size()) heads[cell->id() - 1] = value;
        } else {
          mfSetCellArrayValue(*mf, importedArrayStoreStoredCode(kind), value);
        }
      }
  }
  if (kind == kArrayStartingHeads) mfSetCellRealValues(kind, heads);
  // Tops and bottoms shape the grid itself, so the adjoining layers' surfaces are brought in line
  // first and the nodes positioned afterwards.
  if (mfPackages().basic && (kind == kArrayTop || kind == kArrayBottom)) {
    if (kind == kArrayTop) tlSetBottomsFromTopsBelow(1, layers, rows, columns, layers);
    if (kind == kArrayBottom) tlSetTopsFromBottomsAbove(2, layers, rows, columns, layers);
    tlPositionGridNodes();
  }
  ptInvalidateModflowArrays(kind);
}

void mfStoreImportedIntArray(int kind, const mfintarray3d& array, bool rowsFirst) {
  if (kind == kArrayZoneType) {
    std::vector<int32_t> ibound;
    mfGetIboundVector(ibound);
    for (size_t k = 0; k < array.size(); ++k)
      for (size_t a = 0; a < array[k].size(); ++a)
        for (size_t b = 0; b < array[k][a].size(); ++b) {
          const int row = static_cast<int>(rowsFirst ? a : b) + 1, column = static_cast<int>(rowsFirst ? b : a) + 1;
          const gridcellrec* cell = geGet3DCell(row, column, static_cast<int>(k) + 1);
          if (!cell || cell->id() < 1 || cell->id() > ibound.size()) continue;
          int32_t& entry = ibound[cell->id() - 1];
          // The sign of the old entry survives and 0 counts as not negative: an imported 3 turns
          // entries 1 and 0 into 3, and -1 into -3.
          entry = entry >= 0 ? array[k][a][b] : -array[k][a][b];
        }
    mfApplyIboundVector(ibound);
  } else {
    mfStoreIntArrayInCells(kind, array, rowsFirst);
  }
  ptInvalidateModflowArrays(kind);
}
