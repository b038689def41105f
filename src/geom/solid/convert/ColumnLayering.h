#pragma once
// One column of the 3D grid and the crossings of the solids under it: the elevation, activity,
// material and flow properties of each cell of the column. A column is named by the index of its cell
// in layer 1 in the grid's cell array; the cell of layer k lies k - 1 layers of cells further on.
// ibound is the working activity array of the conversion, one entry per cell.
#include <vector>

struct solidintersectlist;

// Stores the four flow properties into the cell (index into the grid's cell array).
void goiSetCellProperties(int cell, double horizK, double vertK, double specificStorage, double specificYield);

// Numbers each record with the layer whose top lies at it, honouring the solids' layer ranges. The
// record count goes to count; false for an empty list.
bool goiAssignIntersectionLayers(solidintersectlist& list, int& count);
// Merges the first interval thinner per layer than its solid allows, then drops records between two
// intervals of one solid. The count left goes to count; false (list emptied) when fewer than two remain.
bool goiMergeThinIntervals(solidintersectlist& list, int& count);

// Boundary matching: layer boundaries on the solid boundaries, each solid in its own layer range.
bool goiMatchLayersToSolids(solidintersectlist& list, int column, std::vector<int>& ibound);
// Grid overlay: the column between the solids' top and bottom divided evenly into layers at least
// minThickness thick; the layers left over become inactive. Leaves the records for the overlay.
bool goiSubdivideColumn(solidintersectlist& list, int column, std::vector<int>& ibound, double minThickness);
// Each cell takes the solid around its centre.
bool goiOverlayMaterials(solidintersectlist& list, int column);
// Each cell takes the thickness-weighted properties of the solids it spans.
bool goiOverlayEquivalentK(solidintersectlist& list, int column);
