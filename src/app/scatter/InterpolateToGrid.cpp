/*
 * Interpolates a scatter set's dataset to the cells or nodes of the 2D or 3D grid and adds the
 * results to the grid's datasets. Options supplied by the caller divert the whole call to the
 * recording of point weights. Otherwise the set is chosen, the run confirmed, the targets
 * collected and the driver run, and the grid is changed only after the driver has succeeded.
 */
#include "app/scatter/InterpolateToGrid.h"

#include <string>
#include <vector>

#include "app/scatter/InterpolateToObject.h"
#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridInterpolationTargets.h"
#include "geom/grid/GridPointWeights.h"
#include "geom/grid/GridRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpDriver.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kMainGraphicsWindow = 0;

}  // namespace

void scInterpolateFromScatteredDataToGrid(bool noDialog, int gridKind, int scatterKind, bool fromTree,
                                          EInterpOptions* callerOptions) {
  if (callerOptions) {
    geInterpolatePointWeightsToGrid(*callerOptions, gridKind);
    return;
  }
  const bool is2D = gridKind == kGridModule2D;
  gridrec& grid = geGrid(is2D);
  EInterpOptions& options = sciModuleInterpOptions(scatterKind);
  scatterrec* set = sciGetInterpolationScatterSet(fromTree, scatterKind == SCATTER_KIND_2D);
  if (!set) return;
  // options is a reference to the module's own options, so the set name stored here outlasts this
  // call.
  options.SetScatterSetName(set->name);
  if (!grid.exists()) {
    utMessage(MSG_WARNING, "No grid defined can not continue.");
    return;
  }
  functionrec* dataSet = nullptr;
  std::string name;
  const char* caption = is2D ? "Interpolate to 2D Grid" : "Interpolate to 3D Grid";
  if (!sciConfirmInterpolation(noDialog, caption, options, set, scatterKind, name, dataSet)) return;

  std::vector<double> targets;
  std::vector<unsigned char> hidden;
  // The hidden flags are requested under the same condition that later passes them to the driver.
  // Both vectors must outlive the request, which holds pointers to them.
  if (!geCollectInterpolationTargets(grid, is2D, targets, options.defaultToHidden ? &hidden : nullptr)) return;

  sciInterpRequest request;
  request.targets = &targets;
  request.targetKind = gridKind;
  request.excluded = options.defaultToHidden ? &hidden : nullptr;
  sciInterpResults results;
  bool abort = false;
  // A failure and a user's stop both end here, before a dataset is added or a display flag
  // changed.
  if (!sciInterpolateToPoints(request, options, results, abort) || abort) return;

  sciAddInterpolatedDataSets({gridKind, &grid.scalarData, grid.treeItem}, name, options, *dataSet, results);
  sciFreeInterpScalarArrays(results);
  if (is2D) gd2DGridDisp.displayContours.SetOn(1);
  grid.displayDirty = ~0u;
  setProjectModifiedFlags(0x1, 1);
  drRequestRedraw(kMainGraphicsWindow);
}
