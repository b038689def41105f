/*
 * Switches the 3D grid between contoured cells in an ortho view and iso-surfaces in a general
 * view. The top and profile views share enterOrthoView and differ in the plane and in the stepping
 * to the middle row. All of them work on the shared display record gd3DGridDisp, whose two sets of
 * switches showContouredCells keeps opposite to each other.
 */
#include "models/art3d/Art3dViews.h"

#include "core/view/DataExtents.h"
#include "data/DataSet.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/SolutionQueries.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoCommands.h"
#include "geom/grid/OrthoView.h"
#include "geom/iso/GridIsoSurfaces.h"
#include "geom/iso/IsoSurfaceRecords.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// View codes of the standard views.
enum { kFrontView = 0, kPlanView = 2, kObliqueView = 3 };

void showContouredCells(bool on) {
  grid3ddisprec& d = gd3DGridDisp;
  d.isosurfaces.SetOn(on ? 0 : 1);
  d.gridShell.SetOn(on ? 0 : 1);
  d.gridContours.SetOn(on ? 1 : 0);
  d.cells.SetOn(on ? 1 : 0);
  d.SetDirty(true);
  // Every list of the grid is drawn again and its contours traced anew for the view's slice.
  fnRefreshActiveFunction(false, kGridModule3D);
}

void enterOrthoView(int view) {
  orCmdOrthoMode();
  // The data is framed only when orSetOrthoPlane reports true.
  if (orSetOrthoPlane(view)) FrameAllData(0, kExtentsAllParts);
  showContouredCells(true);
}

}  // namespace

functionrec* artActiveSolutionDataset() {
  if (!ge3DGrid().exists()) return nullptr;
  functionrec* dataset = ge3DGrid().scalarData.GetActive(true);
  // An active dataset of another model's solution gives null, just as a missing one does.
  return dataset && fnGetSolutionModel(dataset) == SOLUTION_ART3D ? dataset : nullptr;
}

void artViewTop() {
  enterOrthoView(kPlanView);
  drRequestRedraw(0);
}

void artViewProfile() {
  enterOrthoView(kFrontView);
  const int rows = orGetNumSlices();
  // Slices are counted from 1: 9 rows give 5, 10 rows also give 5, and 1 row gives 1. With 0 rows
  // the loop below does not run.
  const int middle = (rows - 1) / 2 + 1;
  for (int step = 0; step < rows && orGetCurrentSlice() != middle; ++step) {
    if (orGetCurrentSlice() < middle)
      orNextSlice();
    else
      orPreviousSlice();
  }
  drRequestRedraw(0);
}

void artViewIsoSurfaces() {
  orCmdGeneralMode();
  SetStandardViewAndFrame(kObliqueView);
  showContouredCells(false);
  functionrec* dataset = artActiveSolutionDataset();
  // By now the mode, the view and the display switches have changed; without an ART3D dataset only
  // the surfaces are left as they were.
  if (!dataset) return;
  // Comes before minimum and maximum are used below, because a solution's datasets load on first
  // use.
  dataset->EnsureTimesteps();
  isClearIsoSurfaces();
  isomodulestate& iso = isIsoState;
  if (!iso.allocated) return;
  constexpr int kSurfaces = 10;
  const auto values = isEvenlySpacedIsoValues(dataset->minimum, dataset->maximum, kSurfaces);
  // The loop covers the whole table, not just the ten in use, so that entries left from an
  // earlier, larger set lose their rebuild mark. A range of 0 to 11 puts 1, 2, ... 10 in the first
  // ten.
  for (int j = 0; j < kMaxIsoSurfaces; ++j) {
    iso.surfaces[j]->value = values[j];
    iso.surfaces[j]->rebuild = j < kSurfaces ? 1 : 0;
  }
  isIsoOptions.numValues = kSurfaces;
  isCreateGridIsoSurfaces();
  drRequestRedraw(0);
}
