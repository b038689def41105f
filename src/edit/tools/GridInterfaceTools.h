#pragma once
// The mouse tools that add an interface through a clicked grid cell ("Add i Boundary", "Add j
// Boundary", "Add k Boundary"), the "Merge Cells" commands of both grids, and the write-back that
// turns a dragged grid node into moved interfaces.

// Ctrl puts the interface through the picked cell's centre; otherwise it passes through the click.
void geInsert3DGridRowInterface(int x, int y, bool ctrl);
void geInsert3DGridColumnInterface(int x, int y, bool ctrl);
// Always the middle of the picked cell's layer.
void geInsert3DGridLayerInterface(int x, int y);
void geInsert2DGridRowInterface(int x, int y, bool ctrl);
void geInsert2DGridColumnInterface(int x, int y, bool ctrl);

// The slice-selection tool in force decides the direction; the selection is checked before any
// data is deleted.
void geMerge3DGridCells();
void geMerge2DGridCells();
// The Merge Cells commands of the 3D Grid and 2D Grid menus.
inline constexpr auto& geMergeCells3D = geMerge3DGridCells;
inline constexpr auto& geMergeCells = geMerge2DGridCells;

// Claims the five interface tools in the tool dispatch and installs the node-drag write-back.
void edInstallGridInterfaceTools();
