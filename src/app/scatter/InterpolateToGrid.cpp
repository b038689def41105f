#include "app/scatter/InterpolateToGrid.h"

#include <new>
#include <string>
#include <vector>

#include "app/scatter/InterpolateToObject.h"
#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpDriver.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/scatter/interp/WeightRecording.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kMainGraphicsWindow = 0;
constexpr const char* kRoutine = "scInterpolateFromScatteredDataToGrid";

bool cellVisible(const gridrec& grid, int id) { return grid.cells[id - 1]->gridFlags & GRID_CELL_VISIBLE; }

// A node is hidden when none of the cells around it, inactive ones included, is visible.
bool nodeHidden(const gridrec& grid, bool is2D, int nodeId) {
  int ids[8];
  const int count = is2D ? geGet2DNodeCellIds(nodeId, ids, 0) : geGet3DNodeCellIds(nodeId, ids);
  for (int c = 0; c < count; ++c)
    if (ids[c] > 0 && cellVisible(grid, ids[c])) return false;
  return true;
}

// The targets: cell centres by cell id of a cell-centred grid, else the nodes by node id; with
// hidden given, one byte per target, 1 where the cell or node is hidden.
bool collectTargets(const gridrec& grid, bool is2D, std::vector<double>& targets, std::vector<unsigned char>* hidden) {
  const bool cells = grid.gridType == kCellCentred;
  const int count = cells ? grid.NumCells() : grid.NumNodes();
  try {
    targets.reserve(3 * static_cast<size_t>(count));
    if (hidden) hidden->reserve(count);
  } catch (const std::bad_alloc&) {
    utOutOfMemory(kRoutine);
    return false;
  }
  for (int id = 1; id <= count; ++id) {
    Point3d p;
    if (cells) is2D ? geGet2DCellCentroid(&p, id) : geGet3DCellCentroid(&p, id);
    else is2D ? geGet2DNodeLocation(&p, id) : geGet3DNodeLocation(&p, id);
    targets.insert(targets.end(), {p.x, p.y, p.z});
    if (hidden) hidden->push_back(cells ? !cellVisible(grid, id) : nodeHidden(grid, is2D, id));
  }
  return true;
}

}  // namespace

void scInterpolateFromScatteredDataToGrid(bool noDialog, int gridKind, int scatterKind, bool fromTree,
                                          EInterpOptions* callerOptions) {
  const bool is2D = gridKind == kGridModule2D;
  gridrec& grid = geGrid(is2D);
  EInterpOptions& options = callerOptions ? *callerOptions : sciModuleInterpOptions(scatterKind);
  scatterrec* set = callerOptions ? options.FindScatterSet()
                                  : sciGetInterpolationScatterSet(fromTree, scatterKind == SCATTER_KIND_2D);
  if (!set) return;
  options.SetScatterSetName(set->name);
  if (!grid.exists()) {
    utMessage(MSG_WARNING, "No grid defined can not continue.");
    return;
  }
  functionrec* dataSet = nullptr;
  std::string name;
  const char* caption = is2D ? "Interpolate to 2D Grid" : "Interpolate to 3D Grid";
  if (!sciConfirmInterpolation(noDialog || callerOptions, caption, options, set, scatterKind, name, dataSet)) return;

  if (callerOptions)
    inBeginWeightRecording(set->points.count, grid.gridType == kCellCentred ? grid.NumCells() : grid.NumNodes());
  std::vector<double> targets;
  std::vector<unsigned char> hidden;
  if (!collectTargets(grid, is2D, targets, options.defaultToHidden ? &hidden : nullptr)) return;

  sciInterpRequest request;
  request.targets = &targets;
  request.targetKind = gridKind;
  request.excluded = options.defaultToHidden ? &hidden : nullptr;
  sciInterpResults results;
  bool abort = false;
  if (!sciInterpolateToPoints(request, options, results, abort) || abort) return;
  if (callerOptions) {
    sciFreeInterpScalarArrays(results);
    return;
  }

  sciAddInterpolatedDataSets({gridKind, &grid.scalarData, grid.treeItem}, name, options, *dataSet, results);
  sciFreeInterpScalarArrays(results);
  if (is2D) gd2DGridDisp.displayContours.SetOn(1);
  grid.displayDirty = ~0u;
  setProjectModifiedFlags(0x1, 1);
  drRequestRedraw(kMainGraphicsWindow);
}
