#pragma once
// The contoured object kinds free their objects' contour lists and labels, and mark their contour
// display lists for rebuilding, through these routines, so that the next drawing rebuilds what the
// contour or label options changed. Each kind registers what it does; a kind that has not
// registered has nothing to free or mark.
#include <functional>

// The SEEP2D flow lines are contours of the flow function spaced by the 2D mesh's head contours.
enum class ContourListOwner { Tins, Mesh2D, Grid2D, Mesh3D, Grid3D, CrossSections, FlowLines };
// What a kind does for its objects.
enum class ContourOwnerAction {
  FreeLists,       // drop the contour lists
  FreeLabels,      // drop the placed and automatic labels
  MarkForRebuild,  // set the contour and label bits of the rebuild flags
};

// Registering a kind's action again replaces its routine; nullptr removes it.
void cnSetContourOwnerAction(ContourListOwner owner, ContourOwnerAction action, std::function<void()> routine);
void cnSetContourListFreer(ContourListOwner owner, std::function<void()> freer);
void cnFreeAllContourLists();
// The contour lists of one kind's objects.
void cnFreeContourListsOf(ContourListOwner owner);
void cnFreeAllTinContourLists();
void cnFreeAllXSectContourLists();
// The label lists of every contoured object, or of every cross section.
void cnFreeAllContourLabels();
void cnFreeAllXSectContourLabels();
// The contour and label display lists of every TIN, mesh, grid and cross section.
void cnMarkContoursForRebuild();
void cnResetContourListFreers();
