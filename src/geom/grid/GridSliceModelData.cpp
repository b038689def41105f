/*
 * Carries model data through an edit that adds or removes slices of the 3D grid. Both entry points
 * branch on the direction: rows and columns change the arrays laid out over the plan, layers
 * change the per-layer records. One shared walk hands the recharge and ET concentration arrays in
 * use to a callback, which inserts or deletes in them. Insertion reads dimensions and cell count
 * from a grid that already holds the new slice; removal reads cells that the edit is about to
 * drop.
 */
#include "geom/grid/GridSliceModelData.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "geom/grid/GridCellMaps.h"
#include "geom/grid/GridHufArrays.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridModflowLayers.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridSlices.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/mt3d/Mt3dGridData.h"

namespace {

constexpr int kRow = 0, kColumn = 1, kLayer = 2;

// The concentration arrays of the first `species` species of every stress period, those of each
// package in use; none unless the transport model's source/sink package exists.
void forEachConcentrationArray(const mfgriddata& mf, int species, const std::function<void(EArrayControl&)>& f) {
  EMfModelData* data = mfModelData().get();
  if (!mtHasSourceSinkRecord() || !data) return;
  for (int p = 0; p < data->GetNumStressPeriods(); ++p) {
    mfperiodrec& period = *data->Period(p);
    for (int s = 0; s < species; ++s) {
      // The size test passes over a species for which this period holds no array.
      if (mf.rechargeInUse && s < static_cast<int>(period.rechargeConcentration.size()))
        f(period.rechargeConcentration[s]);
      if (mf.evtInUse && s < static_cast<int>(period.etConcentration.size())) f(period.etConcentration[s]);
    }
  }
}

void insertColumnArrays(mfgriddata& mf, int direction, int slice) {
  if (mf.huf)
    for (mfhufunitrec& unit : mf.huf->units)
      for (mfcolumnarray& array : unit.arrays) {
        if (direction == kRow)
          geiInsertHufArrayColumn(array, slice);
        else
          geiInsertHufArrayRow(array, slice);
      }
  forEachConcentrationArray(mf, mtGetNumSpecies(), [&](EArrayControl& a) {
    if (direction == kRow)
      a.insertGridRow(slice);
    else
      a.insertGridColumn(slice);
  });
}

}  // namespace

void geiInsertSliceModelData(int direction, int slice, const std::vector<int>& cellMap) {
  mfgriddata* mf = mfGetGridData();
  if (direction == kLayer) {
    if (std::abs(ge3DGrid().kAxis) == 3) mfInsertHFBLayer(slice);
    geiInsertModflowLayerRecords(slice);
    int ni = 0, nj = 0, nk = 0;
    geGet3DGridDimensions(&ni, &nj, &nk);
    geiRebuildHufData(ni, nj);
  } else if (mf) {
    insertColumnArrays(*mf, direction, slice);
  }
  // The id carry runs for all three directions, since any inserted slice renumbers cells; it takes
  // the cell count as it is after the insertion.
  if (mf) geiCarryZoneBudgetIds(cellMap, ge3DGrid().NumCells());
}

void geiRemoveSliceModelData(int direction, int first, int last) {
  if (direction != kLayer) {
    if (mfgriddata* mf = mfGetGridData())
      forEachConcentrationArray(*mf, std::max(1, mtGetNumMobileSpecies()), [&](EArrayControl& a) {
        if (direction == kRow)
          a.deleteGridRows(first, last - 1);
        else
          a.deleteGridColumns(first, last - 1);
      });
    return;
  }
  // Only a run that starts at layer 1 holds the top surface: with first 1 and last 3, layer 3
  // stays and takes layer 1's top. This must precede the removal, while layer 1 can still be read.
  if (mfSimulationExists() && first == 1) {
    GridSlices grid(ge3DGrid(), false);
    for (int i = 1; i <= grid.count(kRow); ++i)
      for (int j = 1; j <= grid.count(kColumn); ++j) {
        const gridcellrec* top = grid.cell(i, j, 1);
        gridcellrec* kept = grid.cell(i, j, last);
        if (top && kept && top->data && top->data->modflow && kept->data && kept->data->modflow)
          kept->data->modflow->top = top->data->modflow->top;
      }
  }
  // For first 1 and last 3 this passes 0 and 2, whereas the row and column deletes pass 1 and 2.
  geiRemoveModflowLayerRecords(first - 1, last - 1);
}
