#include "models/modflow/simulation/ModflowGridEdits.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "geom/grid/GridCellMaps.h"
#include "geom/grid/GridEditObservers.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridSlices.h"
#include "geom/grid/TrueLayers.h"
#include "geom/mesh/ElementRecords.h"
#include "models/LayerTables.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/griddata/HufArrayEdits.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/ModflowCellStore.h"

namespace {

constexpr int kRow = 0, kColumn = 1, kLayer = 2;

void completeArrays(std::vector<arrayrec>& table, int layers, int kind) {
  while (static_cast<int>(table.size()) < layers) {
    arrayrec rec;
    mfInitConstantArrayRec(rec, kind);
    table.push_back(rec);
  }
}

void completeLayers(std::vector<mfbcflayerrec>& table, int layers) {
  while (static_cast<int>(table.size()) < layers) {
    table.push_back(mfNewBCFLayer());
    if (table.size() == 1) table.front().layerType = 1;
  }
}

// After a layer insertion (k the picked layer from 1, its twin k + 1): every per-layer table gives
// the twin a copy of layer k's entry; a table that does not reach layer k is first completed with
// constant arrays.
void insertLayerRecords(int k) {
  mfgriddata* mf = mfGetGridData();
  if (!mf) return;
  completeArrays(mf->flowRealArrays, k, 2);
  completeArrays(mf->flowIntegerArrays, k, 1);
  mdInsertLayerCopy(mf->flowRealArrays, k);
  mdInsertLayerCopy(mf->flowIntegerArrays, k);
  if (mfbcfrec* bcf = mfBcfRecord().get()) {
    completeLayers(bcf->layers, k);
    mdInsertLayerCopy(bcf->layers, k);
    // A layer type of 1 marks the top layer: the records that moved down lose it.
    for (size_t i = static_cast<size_t>(k); i < bcf->layers.size(); ++i)
      if (bcf->layers[i].layerType == 1) bcf->layers[i].layerType = 0;
  }
  if (mf->huf) {
    completeArrays(mf->huf->wetDryArrays, k, 1);
    mdInsertLayerCopy(mf->huf->wetDryArrays, k);
    mdInsertLayerCopy(mf->huf->layerTypes, k);
  }
}

// After merging layers a..b (0-based): the entries of layers a..b - 1 go, so that the merged layer
// keeps layer b's entry.
void removeLayerRecords(int a, int b) {
  if (mfgriddata* mf = mfGetGridData()) {
    mdRemoveLayersBefore(mf->flowRealArrays, a, b);
    mdRemoveLayersBefore(mf->flowIntegerArrays, a, b);
  }
  if (mfbcfrec* bcf = mfBcfRecord().get()) mdRemoveLayersBefore(bcf->layers, a, b);
}

// The zone-budget ids of the changed grid's cells, each the old id's at map[cell]; nothing without
// a zone-budget dataset.
void carryZoneBudgetIds(const std::vector<int>& map) {
  std::vector<int> old;
  if (!mfGetZoneBudgetIds(old)) return;
  const int numCells = ge3DGrid().NumCells();
  std::vector<int> carried(static_cast<size_t>(numCells), 0);
  for (int c = 0; c < numCells && c < static_cast<int>(map.size()); ++c)
    if (map[c] >= 0 && map[c] < static_cast<int>(old.size())) carried[c] = old[map[c]];
  mfRenewZoneBudgetIds();
  mfSetZoneBudgetIds(carried);
}

// The barriers of layers k1..k2 that touch a cell that goes, and in a layer merge those layers'
// barrier lists.
void removeBarriers(const std::vector<int>& ids, int k1, int k2, bool wholeLayers) {
  if (!mfBarrierData()) return;
  std::vector<int> sorted = ids;
  std::sort(sorted.begin(), sorted.end());
  const auto goes = [&](const gridcellrec* c) {
    return c && std::binary_search(sorted.begin(), sorted.end(), static_cast<int>(c->id()));
  };
  for (int k = k1; k <= k2; ++k) {
    const mfhfblayerrec* entry = mfHFBLayerEntry(k);
    if (!entry) break;
    int index = 0;
    for (const mfbarrierrec* b = entry->first.get(); b; ++index) {
      const bool drop = goes(b->cell1) || goes(b->cell2);
      b = b->next.get();
      if (drop) mfDeleteHFBBarrier(k, index--);
    }
  }
  if (wholeLayers)
    for (int k = k2; k >= k1; --k) mfDeleteHFBLayer(k);
}

gridcellrec* cellOf(int id) {
  GridCellArray& cells = ge3DGrid().cells;
  return id >= 1 && static_cast<size_t>(id) <= cells.size() ? cells[static_cast<size_t>(id) - 1] : nullptr;
}

int stepsApart(const gridcellrec* a, const gridcellrec* b) {
  return std::abs(a->i() - b->i()) + std::abs(a->j() - b->j()) + std::abs(a->k() - b->k());
}

// A split slice keeps its old cells and puts their copies beyond them, so a barrier on the far face
// of a split cell ends up two steps from its other cell: it moves to the copy, which now shares that
// face. copies: (copy id, source id), sorted by source.
void keepBarrierOnItsFace(mfbarrierrec& b, const std::vector<GridCellCopy>& copies) {
  if (!b.cell1 || !b.cell2 || stepsApart(b.cell1, b.cell2) != 2) return;
  for (gridcellrec** held : {&b.cell1, &b.cell2}) {
    const gridcellrec* other = held == &b.cell1 ? b.cell2 : b.cell1;
    const int id = static_cast<int>((*held)->id());
    const auto found = std::lower_bound(copies.begin(), copies.end(), id,
                                        [](const GridCellCopy& c, int source) { return c.second < source; });
    if (found == copies.end() || found->second != id) continue;
    gridcellrec* copy = cellOf(found->first);
    if (copy && stepsApart(copy, other) == 1) {
      *held = copy;
      return;
    }
  }
}

// The barriers and the transport point sources hold cell records: they follow them to the new ones.
// Without any, the map of the new ids (an int a cell) is not made.
void followHeldCells(const std::vector<int>& oldIds, const std::vector<GridCellCopy>& copies) {
  std::vector<mfbarrierrec*> barriers;
  if (const mfhfbrec* data = mfBarrierData().get())
    for (const mfhfblayerrec* layer = data->layers.get(); layer; layer = layer->next.get())
      for (mfbarrierrec* b = layer->first.get(); b; b = b->next.get()) barriers.push_back(b);
  std::vector<mfpointsourcerec*> sources;
  if (EMfModelData* data = mfModelData().get())
    for (int p = 0; p < data->GetNumStressPeriods(); ++p)
      for (mfpointsourcerec& source : data->Period(p)->pointSources) sources.push_back(&source);
  if (barriers.empty() && sources.empty()) return;
  const RenumberedCells renumbered(oldIds);
  std::vector<GridCellCopy> bySource = copies;
  std::sort(bySource.begin(), bySource.end(), [](const GridCellCopy& a, const GridCellCopy& b) {
    return a.second < b.second;
  });
  for (mfbarrierrec* b : barriers) {
    b->cell1 = renumbered.now(b->cell1);
    b->cell2 = renumbered.now(b->cell2);
    keepBarrierOnItsFace(*b, bySource);
  }
  for (mfpointsourcerec* source : sources) source->cell = renumbered.now(source->cell);
}

// The records follow their cells; a new cell copies its source's while the simulation exists.
void cellsRenumbered(const std::vector<int>& oldIds, const std::vector<GridCellCopy>& copies) {
  followHeldCells(oldIds, copies);
  mfRenumberCellRecords(oldIds);
  if (!mfSimulationExists()) return;
  for (const auto& [cell, source] : copies) mfCopyCellRecord(cellOf(source), cellOf(cell));
}

void sliceInserted(int direction, int slice) {
  mfgriddata* mf = mfGetGridData();
  if (direction == kLayer) {
    // The barrier lists go by the layer index, whichever axis the layers run along.
    mfInsertHFBLayer(slice);
    insertLayerRecords(slice);
    int ni = 0, nj = 0, nk = 0;
    geGet3DGridDimensions(&ni, &nj, &nk);
    mfRebuildHufData(ni, nj);
  } else if (mf && mf->huf) {
    for (mfhufunitrec& unit : mf->huf->units)
      for (mfcolumnarray& array : unit.arrays) {
        if (direction == kRow)
          mfInsertHufArrayColumn(array, slice);
        else
          mfInsertHufArrayRow(array, slice);
      }
  }
  if (!mf) return;
  std::vector<int> map;
  geiBuildInsertCellMap(direction + 1, slice, map, 1);
  carryZoneBudgetIds(map);
}

void slicesMerging(int direction, int first, int last, const std::vector<int>& goingCellIds) {
  GridSlices grid(ge3DGrid(), false);
  const bool layers = direction == kLayer;
  removeBarriers(goingCellIds, layers ? first : 1, layers ? last - 1 : grid.count(kLayer), layers);
  if (!layers) return;
  // The merged layer keeps its place from the top down: layer 1's top elevation stays on top.
  if (mfSimulationExists() && first == 1)
    for (int i = 1; i <= grid.count(kRow); ++i)
      for (int j = 1; j <= grid.count(kColumn); ++j) {
        const gridcellrec* top = grid.cell(i, j, 1);
        gridcellrec* kept = grid.cell(i, j, last);
        if (top && kept && mfCellRecord(top) && mfCellRecord(kept))
          mfCellRecord(kept)->top = mfCellRecord(top)->top;
      }
  removeLayerRecords(first - 1, last - 1);
}

void slicesMerged(int direction, int first, int last) {
  // The merged layer keeps the last merged layer's bottom; its top and those below come down from
  // the bottoms above, so no gap opens where the merged layers were.
  if (mfSimulationExists()) {
    int ni = 0, nj = 0, nk = 0;
    geGet3DGridDimensions(&ni, &nj, &nk);
    tlSetTopsFromBottomsAbove(2, nk, ni, nj, nk);
  }
  if (!mfGetGridData()) return;
  std::vector<int> map;
  geiBuildMergeCellMap(direction + 1, first, map, last - first);
  carryZoneBudgetIds(map);
}

}  // namespace

void mfInstallGridEditObserver() {
  mfInstallCellRecordAccess();
  GridEditObserver observer;
  observer.cellsRenumbered = cellsRenumbered;
  observer.gridDeleted = mfClearCellRecords;
  observer.layoutDropping = [](bool layerInsertion) {
    if (!layerInsertion) mfDeleteHufSets();
  };
  observer.sliceInserted = sliceInserted;
  observer.slicesMerging = slicesMerging;
  observer.slicesMerged = slicesMerged;
  fdiSetGridEditObserver(GridModel::Modflow, std::move(observer));
}
