/*
 * Takes a snapshot of the 3D grid's dimensions and IBOUND values and runs the shared per-layer
 * test over it. mfiReadCheckGrid fills the snapshot and its complete flag; Cell and
 * EffectiveBottom depend on that flag because they go on to the live grid's records. The public
 * mfiCheckByLayer overloads all end in one worker, which gathers a layer's findings first and only
 * then chooses between one layer record and the list of cells.
 */
#include "models/modflow/checker/CheckGrid.h"

#include <cmath>

#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

// Layer k counts from 1 and sits at index k - 1. Without a flow package record, or with k out of
// range, the answer is null and the callers fall back to their own defaults.
const mfbcflayerrec* layerRecord(int k) {
  const mfbcfrec* bcf = mfBcfRecord().get();
  return bcf && k >= 1 && k <= static_cast<int>(bcf->layers.size()) ? &bcf->layers[static_cast<size_t>(k - 1)]
                                                                    : nullptr;
}

}  // namespace

int mfCheckGrid::CellId(int i, int j, int k) const {
  return geGet3DCellId(i, j, k, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder);
}

// Nothing is tested here: the id must lie in 1 to the number of cells and complete must be true,
// since the cell's record is dereferenced at once.
const mfcellrec& mfCheckGrid::Cell(int id) const {
  return *mfCellRecord(ge3DGrid().cells[static_cast<size_t>(id - 1)]);
}

int mfCheckGrid::LayerType(int k) const {
  const mfbcflayerrec* layer = layerRecord(k);
  return layer ? layer->layerType : 0;
}

double mfCheckGrid::BottomMultiplier(int k) const {
  const mfbcflayerrec* layer = layerRecord(k);
  // A constant record's value is the constant itself, which the cells already hold.
  if (!layer || layer->arrays[kBcfBottom].kind == kArrayConstant) return 1.0;
  return layer->arrays[kBcfBottom].value;
}

// A stored bottom of 50 with an array multiplier of 2 gives 100; under a constant record the
// multiplier is 1 and the result stays 50.
double mfCheckGrid::EffectiveBottom(int id) const {
  int i = 0, j = 0, k = 0;
  geGet3DCellIJK(id, &i, &j, &k, -1, 0, 0);
  return Cell(id).bottom * BottomMultiplier(k);
}

mfCheckGrid mfiReadCheckGrid() {
  mfCheckGrid g;
  geGet3DGridDimensions(&g.ni, &g.nj, &g.nk);
  mfGetCellIboundVector(g.ibound);
  const GridCellArray& cells = ge3DGrid().cells;
  // The product is formed in long, not int. A grid of 10 x 20 x 3 must have 600 cells and 600
  // IBOUND values to count as complete.
  g.complete = g.ibound.size() == cells.size() && static_cast<long>(cells.size()) == long{g.ni} * g.nj * g.nk;
  for (const gridcellrec* cell : cells)
    if (!cell || !mfCellRecord(cell)) g.complete = false;
  return g;
}

mfCellIndex mfiCellIndex(int cellId) {
  mfCellIndex c;
  if (cellId >= 1 && cellId <= geNum3DGridCells()) geGet3DCellIJK(cellId, &c.i, &c.j, &c.k, -1, 0, 0);
  return c;
}

// A negative value passes neither test, however small, so parameter keys below zero are not taken
// for zero. Exactly 1e-15 passes only this one.
bool mfiIsZero(double v) { return v >= 0.0 && v <= kMfZeroLimit; }
bool mfiIsBelowZeroLimit(double v) { return v >= 0.0 && v < kMfZeroLimit; }

namespace {

// The per-layer test; finding answers none for a cell that passes.
bool checkByLayer(mcErrorList& list, const mfCheckGrid& grid, const std::function<bool(int k)>& layers,
                  const mfCellFinding& finding, int none, const mfLayerCode& layerCode,
                  const std::function<bool(int cellId)>& counted, std::vector<mcErrorRecord>& scratch) {
  bool appended = false;
  for (int k = 1; k <= grid.nk; ++k) {
    if (layers && !layers(k)) continue;
    // Clearing keeps the vector's memory, so room reserved once by the caller serves every layer.
    scratch.clear();
    int taking = 0;
    for (int j = 1; j <= grid.nj; ++j)
      for (int i = 1; i <= grid.ni; ++i) {
        const int id = grid.CellId(i, j, k);
        if (id < 1 || !(counted ? counted(id) : grid.Active(id))) continue;
        ++taking;
        if (const int code = finding(id); code != none) scratch.push_back({code, id, -1});
      }
    // Without this a layer in which no cell takes part would compare 0 with 0 below and get a
    // layer record.
    if (scratch.empty()) continue;
    appended = true;
    // With 4 cells taking part, 4 findings become one record carrying k, while 3 findings are
    // appended as three cell records.
    if (static_cast<int>(scratch.size()) == taking)
      mcAddError(list, layerCode(scratch), k);
    else
      mcManageErrorDataList(list, static_cast<int>(scratch.size()), scratch.data());
  }
  return appended;
}

}  // namespace

bool mfiCheckByLayer(mcErrorList& list, const mfCheckGrid& grid, const std::function<bool(int k)>& layers,
                     const mfCellFinding& finding, const mfLayerCode& layerCode,
                     const std::function<bool(int cellId)>& counted, int noneCode) {
  std::vector<mcErrorRecord> scratch;
  return checkByLayer(list, grid, layers, finding, noneCode, layerCode, counted, scratch);
}

bool mfiCheckByLayer(mcErrorList& list, const mfCheckGrid& grid, int cellCode, int layerCode,
                     const std::function<bool(int cellId)>& fails, std::vector<mcErrorRecord>& scratch) {
  return checkByLayer(
      list, grid, nullptr, [&](int id) { return fails(id) ? cellCode : -1; }, -1,
      [layerCode](const std::vector<mcErrorRecord>&) { return layerCode; }, nullptr, scratch);
}

// Here 0 means no finding, so cellCode must not be 0. The test reads cell records, so the grid
// must be complete.
bool mfiCheckByLayer(mcErrorList& list, const mfCheckGrid& grid, const std::function<bool(int k)>& layers, int cellCode,
                     int layerCode, const std::function<bool(const mfcellrec& cell)>& fails) {
  return mfiCheckByLayer(
      list, grid, layers, [&](int id) { return fails(grid.Cell(id)) ? cellCode : 0; },
      [layerCode](const std::vector<mcErrorRecord>&) { return layerCode; });
}

bool mfiIsParameterKey(double value, int type) {
  const EMfSimulation* sim = mfSimulation().get();
  if (!sim) return false;
  // A value of -12.7 is looked up as key -12.
  const double key = std::trunc(value);
  for (const EMf2kParam& p : sim->parameters)
    if (p.type == type && p.key == key) return true;
  return false;
}
