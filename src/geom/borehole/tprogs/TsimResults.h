#pragma once
// The realizations TSIM leaves in the run folder ("tsim.bgr", or "tsim.bgr1" ... for several), put on
// the 3D grid as the material sets of one simulation folder. A realization is held layer by layer from
// the top, row by row from the high-y side, column by column along x; its values are material ids.
#include <vector>

// The background-grid cell (column, row from the high-y side, layer from the top) of a point measured
// from the 3D grid's origin in x and y and from the background grid's bottom in z; -1 for each index
// that falls outside.
void tpiTsimCellOfPoint(double x, double y, double z, int* i, int* j, int* k);
// A realization on the background grid to one material id per 3D grid cell (cell id order): the
// value at each cell's centroid, the background material where it falls outside.
std::vector<int> tpiMapTsimGridToMaterialSet(const std::vector<int>& result);
// Reads every realization and makes the simulation folder `name` of material sets "name 1", ... under
// the 3D grid, switching the grid to ortho mode on layers. Nothing is made when a file does not open
// ("Can not open file ..., aborting operation") or does not fit the grid ("Current grid and TSIM
// output have different dimensions"). zTop and zBottom are those tsim.par was written with. True
// when the sets were made.
bool tpReadTsimResults(double zTop, double zBottom);
