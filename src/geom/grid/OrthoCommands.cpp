#include "geom/grid/OrthoCommands.h"

#include <algorithm>

#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/LayerBoundaryEdges.h"
#include "geom/grid/LayerContourArrays.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/OrthoView.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// What the slice shows changed: the grid's lists, its contours and the model symbols are rebuilt at
// the next drawing, also when the slice number stays the same.
void sliceContentChanged() {
  gridrec& g = ge3DGrid();
  if (mfSimulationExists()) g.geometryChanged = 1;
  gdClearGridDisplayData(kClearGridContourLists | kClearLayerContoursBuilt | kResetLayerContourArrays);
  g.boundaryListsCurrent = 0;
  g.displayDirty = ~0u;
  gdMarkModelDisplaysDirty();
}

}  // namespace

void orCmdOrthoMode() {
  if (orGetOrthoMode() == 1) return;
  int direction = 0;
  if (orDirectionFromView(&direction)) orSetViewDirection(direction);
  orSetOrthoMode(1);
  const bool changed = orAlignViewToSlice();
  orSetCurrentSlice(orChooseSlice());
  sliceContentChanged();
  drRequestRedraw(0);
  if (changed) FrameAllData(0, 0);
  setProjectModifiedFlags(PM_DATA, 1);
}

void orCmdGeneralMode() {
  if (orGetOrthoMode() == 0) return;
  orSetOrthoMode(0);
  gdiFreeBoundaryList();
  sliceContentChanged();
  drRequestRedraw(0);
  setProjectModifiedFlags(PM_DATA, 1);
}

void orCmdToggleOrthoMode() {
  if (orGetOrthoMode() == 1)
    orCmdGeneralMode();
  else
    orCmdOrthoMode();
}

bool orSetOrthoPlane(int viewMode) {
  const int direction = orDirectionForViewMode(viewMode);
  const bool changed = direction != orGetViewDirection();
  int slice = orGetCurrentSlice();
  if (changed) {
    oriRememberSlice();
    orSetViewDirection(direction);
    orAlignViewToSlice();
    slice = std::min(orChooseSlice(), orGetNumSlices());
    if (ge3DGrid().exists()) {
      ge3DGrid().displayDirty = ~0u;
      gdMarkModelDisplaysDirty();
    }
    // The slice left is remembered already; the same number in the new direction still counts as
    // a change of what is shown.
    ge3DGrid().boundaryListsCurrent = 0;
  }
  orSetCurrentSlice(std::max(slice, 1));
  orUpdateMiniGrid();
  return changed;
}
