#pragma once
// True layers: under true-layer display every cell of the 3D grid has its own MODFLOW top and
// bottom, and the nodes are placed between the tops and bottoms of the cells round them. Only the
// MODFLOW numbering (i along -y, j along +x, k downwards) is supported; any other is reported.
#include <vector>

struct Point3d;
struct gridcellrec;

// Recomputes every node elevation from the active cells round it (a node without any keeps its
// elevation), then keeps each node below the node over it unless the cell above is inverted.
void tlPositionGridNodes();
// Tops of layers max(first, 2)..min(last, nk) from the bottoms above; bottoms of layers first..
// below min(nk, last) from the tops below.
void tlSetTopsFromBottomsAbove(int firstLayer, int lastLayer, int ni, int nj, int nk);
void tlSetBottomsFromTopsBelow(int firstLayer, int lastLayer, int ni, int nj, int nk);
// The cell below (above) each listed cell takes its bottom (top) as its top (bottom).
void tlSetTopsBelowFromBottoms(int count, gridcellrec** cells);
void tlSetBottomsAboveFromTops(int count, gridcellrec** cells);
// x and y of the centroid with z the top (bottom); (-1, -1, -1) without elevations.
void tlGetCellTopCentre(Point3d* out, int cellId);
void tlGetCellBottomCentre(Point3d* out, int cellId);
// Flat layers from edge offsets (offsets[0] the bottom) above base; layer 1 is the top.
void tlSetLayerElevationsFromEdges(const std::vector<double>& offsets, double base);
// True-layer display is on and the grid has the numbering it supports; reports nothing.
bool tlAppliesToGrid();
// The layer of column (ni - yPosition, xPosition + 1) holding the grid-local point: the current
// slice in the ortho layer view; in the row and column views the first layer from the top whose half
// cell on the point's side, as the section draws it, holds the point; else the first layer whose
// range holds z. zIndex becomes countZ - k; false (zIndex 0) when none does.
bool tlFindLayerAtPoint(const Point3d& point, int xPosition, int yPosition, int* zIndex);
