/*
 * Gives each grid three actions that build on one another: freeing the lists also frees the
 * labels, and freeing the labels also marks the lists for rebuilding.
 */
#include "geom/grid/GridContourOwners.h"

#include "display/ContourLabels.h"
#include "display/contour/ContourList.h"
#include "display/contour/ContourListOwners.h"
#include "geom/grid/GridDisplayLists.h"
#include "geom/grid/GridRecord.h"

namespace {

constexpr unsigned kGridContourOwnerLists = kGridListFilledContours | kGridListLinearContours |
                                            kGridListLayerFilledContours | kGridListLayerLinearContours;

// Or-ing the bits in keeps whatever other display lists were already marked dirty.
void gridOwnerMarkForRebuild(gridrec& grid) { grid.displayDirty |= kGridContourOwnerLists; }

void gridOwnerFreeLabels(gridrec& grid) {
  cnFreeLinkedList(grid.contourLabels);
  gridOwnerMarkForRebuild(grid);
}

void gridOwnerFreeLists(gridrec& grid) {
  cnFreeContourListRecord(grid.contourList);
  gridOwnerFreeLabels(grid);
}

// The actions capture just the flag and look the grid up when they run, so no reference to a
// record is held between calls.
void gridOwnerRegister(ContourListOwner owner, bool is2D) {
  cnSetContourOwnerAction(owner, ContourOwnerAction::FreeLists, [is2D] { gridOwnerFreeLists(geGrid(is2D)); });
  cnSetContourOwnerAction(owner, ContourOwnerAction::FreeLabels, [is2D] { gridOwnerFreeLabels(geGrid(is2D)); });
  cnSetContourOwnerAction(owner, ContourOwnerAction::MarkForRebuild,
                          [is2D] { gridOwnerMarkForRebuild(geGrid(is2D)); });
}

}  // namespace

void gdInstallGridContourOwners() {
  gridOwnerRegister(ContourListOwner::Grid2D, true);
  gridOwnerRegister(ContourListOwner::Grid3D, false);
}
