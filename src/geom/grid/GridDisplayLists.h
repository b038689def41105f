#pragma once
// The fixed-name display lists of the grids: each list's rebuild bit in the grid's displayDirty,
// the option that shows it, and its body.
#include <vector>

#include "display/DisplayListBuild.h"

// Rebuild bits of the grid lists.
enum : unsigned {
  kGridListShell = 0x1, kGridListFilledContours = 0x2, kGridListLinearContours = 0x4,
  kGridListLayerFilledContours = 0x8, kGridListLayerLinearContours = 0x10, kGridListCells = 0x20,
  kGridListLayerBoundaries = 0x40, kGridListVectors = 0x80, kGridListNodes = 0x100, kGridListCellNumbers = 0x200,
  kGridListNodeNumbers = 0x400, kGridListIjkIndices = 0x800, kGridListScalarValues = 0x2000,
  kGridListFaces = 0x8000,
};

// The decisions of every 3D (2D) grid list for one pass, in drawing order. The 3D grid's colour
// fills are among its lists while a slice is shown, else among its translucent lists.
std::vector<dpListBuild> gd3DGridListBuilds();
std::vector<dpListBuild> gd3DGridTranslucentListBuilds();
std::vector<dpListBuild> gd2DGridListBuilds();
// Builds and shows or hides the lists; throws DispException "Escape" when stopped.
void dpDisplay3DGridLists(unsigned char force);
void dpDisplay2DGridLists(unsigned char force);
// The translucent pass of the 2D grid: its colour-filled contours.
void dpDisplay2DGridTranslucentLists(unsigned char force);
// The translucent pass of the 3D grid: its layer fill, its draped image and its face fill.
void dpDisplay3DGridTranslucentLists(unsigned char force);
