/*
 * Runs a scatter interpolation onto a grid's cells or nodes only to have its weights recorded. The
 * set and the grid are checked first, then recording is opened, the targets are collected and the
 * engine is run. The scalar results are freed at the end, whether or not the run succeeded.
 */
#include "geom/grid/GridPointWeights.h"

#include <vector>

#include "base/Messages.h"
#include "geom/grid/GridInterpolationTargets.h"
#include "geom/grid/GridRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpDriver.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/scatter/interp/WeightRecording.h"

bool geInterpolatePointWeightsToGrid(EInterpOptions& options, int gridKind) {
  const bool is2D = gridKind == kGridModule2D;
  gridrec& grid = geGrid(is2D);
  scatterrec* set = options.FindScatterSet();
  if (!set) return false;
  options.SetScatterSetName(set->name);
  if (!grid.exists()) {
    utMessage(MSG_WARNING, "No grid defined can not continue.");
    return false;
  }
  functionrec* dataSet = nullptr;
  int step = 0;
  if (!scCheckSetForInterpolation(set, options, dataSet, step)) return false;

  // Recording is opened before the run, sized as scatter points by targets: cells on a
  // cell-centred grid, nodes otherwise.
  inBeginWeightRecording(set->points.count, grid.gridType == kCellCentred ? grid.NumCells() : grid.NumNodes());
  std::vector<double> targets;
  std::vector<unsigned char> hidden;
  if (!geCollectInterpolationTargets(grid, is2D, targets, options.defaultToHidden ? &hidden : nullptr)) return false;
  sciInterpRequest request;
  request.targets = &targets;
  request.targetKind = gridKind;
  // The hidden flags are handed over only when they were collected; otherwise the request carries
  // null.
  request.excluded = options.defaultToHidden ? &hidden : nullptr;
  sciInterpResults results;
  bool abort = false;
  const bool ran = sciInterpolateToPoints(request, options, results, abort) && !abort;
  sciFreeInterpScalarArrays(results);
  return ran;
}
