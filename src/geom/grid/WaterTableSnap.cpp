/*
 * Lends the water table to the cell tops for a section drawing and takes it back afterwards. A
 * snap saves all tops and the activity bits, switches to the head solution's activity, writes
 * heads into the chosen tops and repositions the nodes; a restore undoes this from the same
 * file-level state. The two must alternate.
 */
#include "geom/grid/WaterTableSnap.h"

#include <new>
#include <utility>

#include "base/Messages.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "geom/grid/TrueLayers.h"

namespace {

WaterTableSource source;
std::vector<double> savedTops;  // by cell id - 1; empty when nothing is saved
// Indexed like savedTops and sized with it, so restore can use one index for both.
std::vector<bool> snappedCells;
// The grid's activity bits as they were before the snap (empty: not built yet).
std::vector<bool> savedActivity;
bool snapped = false;

mfcellrec* waterTableSnapBlock(gridcellrec* c) { return fdiModflowCellRecord(c); }

bool snap() {
  // A second snap would save the snapped tops over the model's own.
  if (snapped || !source.heads) return false;
  std::vector<float> heads;
  std::vector<unsigned char> headActivity;
  if (!source.heads(heads, headActivity)) return false;
  gridrec& g = ge3DGrid();
  int ni = 0, nj = 0, nk = 0;
  const int cells = geGet3DGridDimensions(&ni, &nj, &nk);
  try {
    savedTops.assign(cells, 0.0);
    snappedCells.assign(cells, false);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("gdSnapTopLayerToWaterTable");
    savedTops = {};
    return false;
  }
  // Copied before BuildActiveCells below replaces the bits.
  savedActivity = g.activeCells;
  for (int id = 1; id <= cells; ++id)
    if (const mfcellrec* b = waterTableSnapBlock(g.cells[id - 1])) savedTops[id - 1] = b->top;
  // This has to precede the search for top cells: where the solution has layer 1 inactive, the
  // head goes to the first active cell further down.
  if (!headActivity.empty()) g.BuildActiveCells(&headActivity);
  for (int i = 1; i <= ni && !heads.empty(); ++i)
    for (int j = 1; j <= nj; ++j) {
      gridcellrec* top = geGetFirstActiveCellInColumn(i, j, nk);
      mfcellrec* b = waterTableSnapBlock(top);
      if (!b || static_cast<int>(top->id()) > static_cast<int>(heads.size())) continue;
      // Without a layerType callback the type is 0 and no top changes; only types 1 and 3 take the
      // head.
      const int type = source.layerType ? source.layerType(top->k()) : 0;
      if (type != 1 && type != 3) continue;
      snappedCells[top->id() - 1] = true;
      b->top = heads[top->id() - 1];
    }
  snapped = true;
  tlPositionGridNodes();
  return true;
}

void restore() {
  gridrec& g = ge3DGrid();
  // Without a snap savedActivity may be empty, and moving it in would wipe the grid's activity.
  if (snapped) g.activeCells = std::exchange(savedActivity, {});
  for (size_t index = 0; index < savedTops.size() && index < g.cells.size(); ++index)
    if (snappedCells[index])
      if (mfcellrec* b = waterTableSnapBlock(g.cells[index])) b->top = savedTops[index];
  savedTops = {};
  snapped = false;
  tlPositionGridNodes();
}

}  // namespace

void gdSetWaterTableSource(WaterTableSource s) { source = std::move(s); }

functionrec* gdGetHeadDataSet() { return source.headDataSet ? source.headDataSet() : nullptr; }

// A restore passes the same tests as a snap, so it has to come while the section view and
// true-layer display are still on.
bool gdSnapTopLayerToWaterTable(int snapMode) {
  if (!fdiGridModelExists(GridModel::Modflow) || !gd3DGridDisp.trueLayerDisplay) return false;
  if (!orGetOrthoMode() || orGetViewDirection() == kOrthoLayer) return false;
  if (snapMode == 1) return snap();
  restore();
  return true;
}
