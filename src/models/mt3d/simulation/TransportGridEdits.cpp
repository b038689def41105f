#include "models/mt3d/simulation/TransportGridEdits.h"

#include <functional>
#include <utility>

#include "geom/grid/GridEditObservers.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/mt3d/Mt3dGridData.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/simulation/TransportLifecycle.h"

namespace {

constexpr int kRow = 0, kLayer = 2;

// The concentration arrays of the first `species` species of every stress period, those of each
// package in use; none unless the MODFLOW grid data and the transport model's source/sink package
// exist.
void forEachConcentrationArray(int species, const std::function<void(EArrayControl&)>& f) {
  const mfgriddata* mf = mfGetGridData();
  EMfModelData* data = mfModelData().get();
  if (!mf || !mtHasSourceSinkRecord() || !data) return;
  for (int p = 0; p < data->GetNumStressPeriods(); ++p) {
    mfperiodrec& period = *data->Period(p);
    for (int s = 0; s < species; ++s) {
      if (mf->rechargeInUse && s < static_cast<int>(period.rechargeConcentration.size()))
        f(period.rechargeConcentration[s]);
      if (mf->evtInUse && s < static_cast<int>(period.etConcentration.size())) f(period.etConcentration[s]);
    }
  }
}

const gridcellrec* cellOf(int id) {
  const GridCellArray& cells = ge3DGrid().cells;
  return id >= 1 && static_cast<size_t>(id) <= cells.size() ? cells[static_cast<size_t>(id) - 1] : nullptr;
}

// The records follow their cells; a new cell copies its source's while the simulation exists.
void cellsRenumbered(const std::vector<int>& oldIds, const std::vector<GridCellCopy>& copies) {
  mtRenumberCellRecords(oldIds);
  if (!mtSimulation().exists) return;
  for (const auto& [cell, source] : copies) {
    const gridcellrec* target = cellOf(cell);
    const gridcellrec* from = cellOf(source);
    if (target && from) mtCopyTransportCell(*target, *from);
  }
}

void sliceInserted(int direction, int slice) {
  if (direction == kLayer) {
    mtInsertGridLayer(slice + 1);  // the twin
    return;
  }
  forEachConcentrationArray(mtGetNumSpecies(), [&](EArrayControl& a) {
    if (direction == kRow)
      a.insertGridRow(slice);
    else
      a.insertGridColumn(slice);
  });
}

void slicesMerging(int direction, int first, int last, const std::vector<int>&) {
  if (direction == kLayer) {
    mtRemoveGridLayers(first - 1, last - 1);
    return;
  }
  // Every species' arrays narrow, as they widen: the source/sink file holds one for each species,
  // immobile ones too, and an array left at the old size would be written off the grid.
  forEachConcentrationArray(mtGetNumSpecies(), [&](EArrayControl& a) {
    if (direction == kRow)
      a.deleteGridRows(first, last - 1);
    else
      a.deleteGridColumns(first, last - 1);
  });
}

}  // namespace

void mtInstallGridEditObserver() {
  GridEditObserver observer;
  observer.cellsRenumbered = cellsRenumbered;
  observer.gridDeleted = mtClearCellRecords;
  observer.sliceInserted = sliceInserted;
  observer.slicesMerging = slicesMerging;
  fdiSetGridEditObserver(GridModel::Transport, std::move(observer));
}
