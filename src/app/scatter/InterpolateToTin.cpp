/*
 * Interpolates scatter data to the vertices of a TIN. The command entry first points the module's
 * options at the chosen set and its active dataset, then calls the general entry, which takes any
 * TIN and options record. That one confirms the settings, flattens the vertices into a coordinate
 * array, runs the driver and stores the results on the vertex list. The TIN, its display options
 * and the project flags are touched only after the driver has succeeded.
 */
#include "app/scatter/InterpolateToTin.h"

#include <new>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpDriver.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayOptions.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kTinModuleKind = 0;
constexpr int kInterpolateToTinMainGraphicsWindow = 0;

}  // namespace

void scInterpolateToActiveTin(bool noDialog, int scatterKind, bool fromTree) {
  EInterpOptions& options = sciModuleInterpOptions(scatterKind);
  scatterrec* set = sciGetInterpolationScatterSet(fromTree, scatterKind == SCATTER_KIND_2D);
  if (!set) return;
  options.SetScatterSetName(set->name);
  // The dialog and the default name start from the set's active dataset at its current time step.
  // When there is none, the options keep the dataset name and time they already held.
  if (functionrec* active = set->points.scalars.GetActive(true)) {
    options.SetDataSetName(active->GetName());
    options.SetTime(active->GetTime(active->GetCurrentTimestep()));
  }
  scInterpolateFromScatterToActiveTin(noDialog, tnGetActiveTin(), options, set, scatterKind);
}

void scInterpolateFromScatterToActiveTin(bool noDialog, tinrec* tin, EInterpOptions& options, scatterrec* set,
                                         int scatterKind) {
  if (!tin || !set) return;
  options.SetScatterSetName(set->name);
  functionrec* dataSet = nullptr;
  std::string name;
  if (!sciConfirmInterpolation(noDialog, "Interpolate to TIN", options, set, scatterKind, name, dataSet)) return;

  std::vector<double> targets;
  try {
    // Reserving three doubles per vertex up front puts the large allocation inside the try, so
    // running out of memory is reported and ends the run before anything has changed.
    targets.reserve(3 * static_cast<size_t>(tin->vertices.count));
  } catch (const std::bad_alloc&) {
    utOutOfMemory("scInterpolateFromScatterToActiveTin");
    return;
  }
  // Targets follow the vertex list's order as x, y, z triples, so 4 vertices give 12 doubles and
  // the third vertex starts at index 6. The new datasets belong to that same list, so the order
  // must not change.
  for (const vertexrec* v = tin->vertices.head; v; v = v->next) targets.insert(targets.end(), {v->x, v->y, v->z});

  sciInterpRequest request;
  request.targets = &targets;
  request.targetKind = kTinModuleKind;
  sciInterpResults results;
  bool abort = false;
  // A failed run and a stopped one end alike, with no dataset added.
  if (!sciInterpolateToPoints(request, options, results, abort) || abort) return;

  sciAddInterpolatedDataSets({kTinModuleKind, &tin->vertices.scalars, tin->treeItem}, name, options, *dataSet, results);
  // The results are released only here, after their values have been passed on to the new
  // datasets.
  sciFreeInterpScalarArrays(results);

  tnGetDisplayOptions().contours.SetOn(1);
  tin->rebuildFlags = TIN_REBUILD_ALL;
  setProjectModifiedFlags(0x1, 1);
  drRequestRedraw(kInterpolateToTinMainGraphicsWindow);
}
