/*
 * Finds the head dataset of a MODFLOW solution and derives dry cells, flooded cells, the water
 * table and single cell heads from it. Values are read for the current time step, or for the
 * animation time while a film runs in the look-ups that follow it. Drawing and legend queries
 * share the same walks, so a legend row and its symbols follow the same rules. Per-thread storage
 * lets a series of mfGetHeadAtCell calls work from one read. The water-table line is drawn by
 * changing the grid's tops for a moment, which makes the order of calls there essential.
 */
#include "models/modflow/display/ModflowHeads.h"

#include <cmath>
#include <string>
#include <utility>

#include "base/Messages.h"
#include "core/drawing/DrawCallbacks.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/DataSetTimeValues.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/SolutionQueries.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/OrthoEdgeList.h"
#include "geom/grid/OrthoView.h"
#include "geom/grid/WaterTableSnap.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/display/ModflowCellSymbols.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

// Absolute tolerance, in the head's own units, for recognising the dry-cell value.
constexpr float kDryTolerance = 0.001f;
// Relative tolerance: the spacing of single-precision numbers just above 1, scaled by the size of
// the elevations where it is used.
constexpr double kFloodTolerance = 1.1920928955078125e-7;  // 2^-23

functionrec* activeDataSet() { return ge3DGrid().scalarData.GetActive(false); }

bool isHeadSolution(const functionrec* d) { return d && fnIsModflowSolutionFunction(d) && d->dataCode == kSolutionHeads; }

// True only with a dataset, a successful read and at least one value. After false the vectors
// should not be used.
bool currentValues(functionrec* dataset, std::vector<float>& values, std::vector<unsigned char>& active) {
  return dataset && dataset->GetScalarValues(dataset->GetCurrentTimestep(), values, active) && !values.empty();
}
bool currentValues(functionrec* dataset, std::vector<float>& values) {
  std::vector<unsigned char> active;
  return currentValues(dataset, values, active);
}

// The values a head look-up reads, with their activity flags: at the animation time while a film
// runs, where the values carry no flags.
bool headValues(functionrec* dataset, std::vector<float>& values, std::vector<unsigned char>& active) {
  // Flags left from an earlier read must not be applied to animation values. An empty vector means
  // that no value is marked inactive.
  active.clear();
  if (anIsAnimationRunning()) return anGetDatasetValuesAtTime(dataset, anGetAnimationTime(), values) && !values.empty();
  return currentValues(dataset, values, active);
}
bool headValues(functionrec* dataset, std::vector<float>& values) {
  std::vector<unsigned char> active;
  return headValues(dataset, values, active);
}

// The dry-cell walks run at every rebuild of their list and of the legend; the user hears of a
// dataset without values once for each dataset and time step.
bool dryCellValues(std::vector<float>& values) {
  // Starts as the pair that a missing dataset gives, so a null dataset does not raise the message
  // at first. Only the latest failure is remembered: failures at steps 3, 4 and 3 again give three
  // messages, while repeated failures at step 3 give one.
  static std::pair<const functionrec*, int> reported{nullptr, -1};
  functionrec* dataset = activeDataSet();
  if (currentValues(dataset, values)) return true;
  const std::pair<const functionrec*, int> now{dataset, dataset ? dataset->GetCurrentTimestep() : -1};
  if (now != reported) utMessage(MSG_ERROR, "Error getting scalar data for observation point");
  reported = now;
  return false;
}

// With a dry head of -999, a value of -999.0005 counts as dry and -998.99 does not. A value that
// is not a number compares false and is not dry.
bool isDry(float value, float dryHead) { return std::fabs(value - dryHead) < kDryTolerance; }

// Calls the routine with each dry cell's id that passes the slice filter until it answers false.
template <typename Routine>
bool forEachDryCell(Routine routine) {
  if (!mfBcfRecord() || !activeDataSet()) return false;
  std::vector<float> values;
  if (!dryCellValues(values)) return false;
  const float dryHead = mfBcfRecord()->dryCellHead;
  bool any = false;
  for (std::size_t index = 0; index < values.size(); ++index) {
    const gridcellrec* cell = mfCellById(static_cast<int>(index) + 1);
    if (!cell || !isDry(values[index], dryHead) || !mfPassesSliceFilter(*cell)) continue;
    any = true;
    if (!routine(static_cast<int>(index) + 1)) break;
  }
  return any;
}

void modflowHeadsDrawSymbolAtCell(int id, const EDispAttSymbol& att) {
  Point3d p;
  geGet3DCellCentroid(&p, id);
  dpDrawAttSymbol(p.x, p.y, p.z, att);
}

bool floodingPossible() { return mfModflowPresent() && gdIsTrueLayerDisplay() && ge3DGrid().kAxis == -3; }

// The first active cell of the column (i, j), from layer 1 down; null when none is.
const gridcellrec* topActiveCell(int i, int j) {
  const gridrec& g = ge3DGrid();
  int nk = 0;
  g.GetDimensions(nullptr, nullptr, &nk);
  for (int k = 1; k <= nk; ++k) {
    // The id is computed through the grid's axis settings, so the walk does not assume how ids are
    // ordered in the cell array.
    const gridcellrec* cell = mfCellById(geGet3DCellId(i, j, k, g.iAxis, g.jAxis, g.kAxis));
    if (cell && elIsGridCellActive(cell)) return cell;
  }
  return nullptr;
}

bool waterTableHeads(std::vector<float>& heads, std::vector<unsigned char>& activity) {
  functionrec* dataset = mfFindHeadDataSet();
  if (!dataset) return false;
  if (anIsAnimationRunning()) return anGetDatasetValuesAtTime(dataset, anGetAnimationTime(), heads);
  return dataset->GetScalarValues(dataset->GetCurrentTimestep(), heads, activity);
}

}  // namespace

bool mfIsModflowPresent() { return mfModflowPresent() && gdIsTrueLayerDisplay(); }

int mfGetLayerType(int k) {
  const EMfSimulation* s = mfSimulation().get();
  if (!s || k < 1) return 0;
  // HUF keeps its layer types in its own record, so it has to be asked before the BCF/LPF record.
  // Layers count from 1 and the vectors from 0, and a layer beyond the record gives 0.
  if (s->UsesHUF()) {
    const mfhufrec* huf = mfGetHUFData();
    if (!huf || static_cast<std::size_t>(k) > huf->layerTypes.size()) return 0;
    return huf->layerTypes[k - 1] != 0 ? 3 : 0;
  }
  const mfbcfrec* bcf = mfBcfRecord().get();
  if (!bcf || static_cast<std::size_t>(k) > bcf->layers.size()) return 0;
  // LPF keeps only whether the layer converts (its LAYTYP); BCF its own code, less the averaging tens.
  if (s->UsesLPF()) return bcf->layers[k - 1].laytyp != 0 ? 3 : 0;
  // The ones digit is the layer type and the tens digit the averaging method: 23 gives 3, and 10
  // gives 0.
  return bcf->layers[k - 1].layerType % 10;
}

functionrec* mfFindHeadDataSet() {
  functionrec* active = activeDataSet();
  // The folder of the active dataset has priority, so selecting another dataset of the same
  // solution, such as drawdown, still finds that solution's heads. If the folder holds no heads,
  // the search goes on through the whole grid.
  if (active && fnGetSolutionModel(active) == SOLUTION_MODFLOW) {
    const ETreeItem* node = dynamic_cast<const ETreeItem*>(active->GetTreeItem());
    for (ETreeItem* c = ptGetFirstChildItem(ptGetParentItem(node)); c; c = ptGetNextSiblingItem(c)) {
      auto* item = dynamic_cast<ETreeItemFunc*>(c);
      functionrec* d = item ? item->GetDataSet() : nullptr;
      if (d && d->dataCode == kSolutionHeads) return d;
    }
  }
  functionrec* last = nullptr;
  for (functionrec* d = ge3DGrid().scalarData.head(); d; d = d->next.get())
    if (isHeadSolution(d)) last = d;
  return last;
}

namespace {

// The values the innermost live MfHeadsHeld of the thread holds; read at the first look-up.
struct HeldHeads {
  // Number of live MfHeadsHeld objects on this thread. Nested ones share a single read, and the
  // values are dropped when the outermost ends.
  int depth = 0;
  bool read = false;
  std::vector<float> values;  // empty: no head dataset, or one without values
  std::vector<unsigned char> active;  // empty: every value is a head
};
// One copy per thread, so look-ups on different threads neither share held values nor need a lock
// for them.
thread_local HeldHeads held;

// The head values with the solution's activity flags: the head reader marks the dry and no-flow
// cells inactive.
bool readHeads(std::vector<float>& values, std::vector<unsigned char>& active) {
  functionrec* dataset = mfFindHeadDataSet();
  return dataset && headValues(dataset, values, active);
}

}  // namespace

MfHeadsHeld::MfHeadsHeld() { ++held.depth; }

MfHeadsHeld::~MfHeadsHeld() {
  // Only the outermost object gets past this line. Resetting the read flag makes the next holder
  // read anew, so a dataset changed in between is picked up.
  if (--held.depth > 0) return;
  held.read = false;
  held.values = {};
  held.active = {};
}

double mfGetHeadAtCell(int cellId) {
  std::vector<float> own;
  std::vector<unsigned char> ownActive;
  const std::vector<float>* values = &own;
  const std::vector<unsigned char>* active = &ownActive;
  if (held.depth > 0) {
    // The read flag is set whether or not the read succeeds. After a failure the vectors are
    // empty, so each further look-up under the holder gives kNoHead without trying again.
    if (!held.read && !readHeads(held.values, held.active)) held.values.clear(), held.active.clear();
    held.read = true;
    values = &held.values;
    active = &held.active;
  } else if (!readHeads(own, ownActive)) {
    return kNoHead;
  }
  const auto index = static_cast<std::size_t>(cellId) - 1;
  // Id 0 wraps to a huge index in the line above, but the test on the id comes first and rejects
  // it. The size test also covers the empty vector of a failed held read.
  if (cellId < 1 || index >= values->size()) return kNoHead;
  // A dry or no-flow cell holds the flag value, not a head.
  if (index < active->size() && !(*active)[index]) return kNoHead;
  return (*values)[index];
}

void mfDrawDryCells() {
  forEachDryCell([](int id) {
    modflowHeadsDrawSymbolAtCell(id, gdModflowDisp.dryCells);
    return true;
  });
}

bool mfAnyDryCellShown() {
  // Answering false ends the walk at the first dry cell; the result is still true, because the
  // walk notes the cell before it calls the routine.
  return forEachDryCell([](int) { return false; });
}

bool mfDrawFloodedCells(bool draw) {
  if (!floodingPossible()) return false;
  functionrec* dataset = mfFindHeadDataSet();
  std::vector<float> heads;
  if (!dataset || !headValues(dataset, heads)) return false;
  std::vector<int> ids;
  // The specified-head cells and IBOUND are gathered once for the whole walk and handed to each
  // cell's check. Without model data the set stays empty and excludes no cell.
  if (mfModelData()) mfModelData()->GetBcCellIds(kBcSpecifiedHead, &ids);
  const std::set<int> specifiedHeads(ids.begin(), ids.end());
  std::vector<int32_t> ibound;
  mfGetCellIboundVector(ibound);
  bool any = false;
  for (std::size_t index = 0; index < heads.size(); ++index) {
    const gridcellrec* cell = mfCellById(static_cast<int>(index) + 1);
    if (!cell || !mfPassesSliceFilter(*cell)) continue;
    if (!mfCheckFloodedCell(static_cast<int>(index) + 1, heads[index], draw, specifiedHeads, ibound)) continue;
    any = true;
    // A mere query is settled by the first flooded cell; when drawing, the walk has to go on
    // through the rest.
    if (!draw) return true;
  }
  return any;
}

bool mfCheckFloodedCell(int cellId, std::optional<double> head, bool draw, const std::set<int>& specifiedHeads,
                        const std::vector<int32_t>& ibound) {
  // Repeats the grid and visibility tests because it can be called on its own for one cell. The
  // simple tests come first, and the walk down the column runs only for cells that pass them.
  const gridcellrec* cell = mfCellById(cellId);
  if (!floodingPossible() || !cell || !mfIsCellVisible(*cell) || !elIsGridCellActive(cell)) return false;
  if (static_cast<std::size_t>(cellId) > ibound.size() || ibound[cellId - 1] < 1) return false;
  if (specifiedHeads.count(cellId) || !mfCellRecord(cell)) return false;
  if (topActiveCell(cell->i(), cell->j()) != cell) return false;
  const int layerType = mfGetLayerType(cell->k());
  // Layer types 0 and 2 can never count as flooded.
  if (layerType != 1 && layerType != 3) return false;
  const double h = head ? *head : mfGetHeadAtCell(cellId);
  const double top = mfCellRecord(cell)->top;
  // With a top of 100 the margin is about 200 * 2^-23 = 0.000024: a head of 100.00002 is not
  // flooded, 100.001 is. Written as a negation so that a head that is not a number gives false;
  // kNoHead lies far below ordinary tops and fails as well.
  if (!(h - top > std::fabs((h + top) * kFloodTolerance))) return false;
  if (draw) modflowHeadsDrawSymbolAtCell(cellId, gdModflowDisp.floodedCells);
  return true;
}

void mfDrawWaterTable() {
  if (!mfIsModflowPresent() || orGetOrthoMode() != 1 || !gdModflowDisp.waterTable.IsOn()) return;
  // Only directions 2 and 3, the row and column views, show layer tops as a line.
  if (orGetViewDirection() != 2 && orGetViewDirection() != 3) return;
  const functionrec* active = activeDataSet();
  if (!active || (active->dataCode != kSolutionHeads && active->dataCode != kSolutionTransport)) return;
  if (!gdSnapTopLayerToWaterTable(1)) return;
  // The snapped tops give the slice's top line; the list is rebuilt from the restored grid after.
  orBuildEdgeList();
  orDrawEdgeList(kEdgeListMarkTop | kEdgeListWaterTable);
  // Undoes the snap made above. A return added between the two calls would leave the grid with its
  // tops at the water table, and the second edge list has to be built after this restore.
  gdSnapTopLayerToWaterTable(0);
  orBuildEdgeList();
}

// The grid code calls back through these three functions, so it gets the heads and layer types at
// the time of the snap and not at installation.
void mfInstallWaterTableSource() { gdSetWaterTableSource({waterTableHeads, mfGetLayerType, mfFindHeadDataSet}); }
