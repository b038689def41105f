/*
 * Empties a grid together with what depends on it, and asks the user first when a new grid is to
 * replace it. For the 3D grid, models, selection and material sets go before the grid itself;
 * cross sections, boundary list and slices follow it. Both deletions share emptyGrid.
 */
#include "geom/grid/GridDeletion.h"

#include <utility>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "data/DataSetLifecycle.h"
#include "geom/grid/GridCrossSections.h"
#include "geom/grid/GridDefaults.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridZoneLists.h"
#include "geom/grid/LayerBoundaryEdges.h"
#include "geom/grid/OrthoView.h"
#include "geom/grid/matsets/MaterialSets.h"

namespace {

std::function<void()>& isoSurfaceClearing() {
  static std::function<void()> clearing;
  return clearing;
}

// Frees records, datasets and display data, then resets the record keeping its orientation.
void emptyGrid(bool is2D) {
  gridrec& g = geGrid(is2D);
  // Copied out because the record is reset below; the numbering and k axis are put back for the 3D
  // grid alone.
  const int numbering = g.numbering, iAxis = g.iAxis, jAxis = g.jAxis, kAxis = g.kAxis;
  fnDeleteFunctionList(g.scalarData);
  fnDeleteFunctionList(g.vectorData);
  gdiFreeGridZoneList(g);
  fdiResetGrid(is2D);
  g.iAxis = iAxis, g.jAxis = jAxis;
  if (!is2D) g.numbering = numbering, g.kAxis = kAxis;
  g.displayDirty = ~0u;
}

}  // namespace

void daDelete2DGridData() {
  EWaitCursor busy;
  busy.Begin();
  geClear2DCellSelection();
  emptyGrid(true);
}

void daSet3DGridIsoSurfaceClearing(std::function<void()> clearing) { isoSurfaceClearing() = std::move(clearing); }

void daDelete3DGridData(int keepFlags) {
  EWaitCursor busy;
  busy.Begin();
  // Read before the grid is emptied, as the answer is needed at the end, when the grid is gone.
  const bool existed = ge3DGrid().exists();
  if (!(keepFlags & kKeepModflow)) fdiDeleteGridModel(GridModel::Modflow);
  if (!(keepFlags & kKeepModpath)) fdiDeleteGridModel(GridModel::Modpath);
  if (!(keepFlags & kKeepTransport)) fdiDeleteGridModel(GridModel::Transport);
  // No keep flag covers these two models, so they go on each call.
  fdiDeleteGridModel(GridModel::Utchem);
  fdiDeleteGridModel(GridModel::Art3d);
  geClear3DCellSelection();
  mlDeleteMaterialSets();
  emptyGrid(false);
  fdiDeleteGridCrossSections();
  gdiFreeBoundaryList();
  orSetCurrentSlice(1);
  if (orGetOrthoMode() == 1) {
    orResetRememberedSlices();
    orSetOrthoMode(0);
  }
  // Runs just when there was a grid and an action is installed; calling an empty std::function
  // would throw.
  if (existed && isoSurfaceClearing()) isoSurfaceClearing()();
}

bool daMayReplaceGrid(bool is2D) {
  if (!geGrid(is2D).exists()) return true;
  bool ok = false;
  utMessageOkCancel(MSG_WARNING,
                    is2D ? "Only one 2D grid can be displayed; delete existing grid?"
                         : "Only one 3D grid can be displayed; delete existing grid?",
                    &ok);
  if (!ok) return false;
  if (is2D)
    daDelete2DGridData();
  else
    daDelete3DGridData(0);
  return true;
}
