#pragma once
// The realizations TSIM leaves in the run folder ("tsim.bgr", or "tsim.bgr1" ... for several), put on
// the 3D grid as the material sets of one simulation folder, or handed to MODFLOW's HUF data. A
// realization is held layer by layer from the top, row by row from the high-y side, column by column
// along x; its values are material ids.
#include <functional>
#include <vector>

// The HUF side of TSIM's output, which the MODFLOW model installs. Each realization (from 1) comes
// with its result over hufLayers layers of hufDz on the 3D grid's columns and the top those layers
// hang from; false stops the reading. finish tells whether every realization was read.
struct TsimHufOutput {
  std::function<bool(int realization, const std::vector<int>& result, double zTop)> realization;
  std::function<void(bool complete)> finish;
};
void tpSetTsimHufOutput(TsimHufOutput output);
// Whether HUF arrays can be made now (a simulation that uses HUF); the MODFLOW model installs it.
void tpSetHufOutputAvailable(std::function<bool()> available);
bool tpHufOutputAvailable();

// The background-grid cell (column, row from the high-y side, layer from the top) of a point measured
// from the 3D grid's origin in x and y and from the background grid's bottom in z; -1 for each index
// that falls outside.
void tpiTsimCellOfPoint(double x, double y, double z, int* i, int* j, int* k);
// A realization on the background grid to one material id per 3D grid cell (cell id order): the
// value at each cell's centroid, the background material where it falls outside.
std::vector<int> tpiMapTsimGridToMaterialSet(const std::vector<int>& result);
// A realization on the background grid to the hufLayers layers hanging from zTop over the 3D grid's
// columns: the value at each layer's mid-height above each column's centre, the background material
// outside.
std::vector<int> tpiMapTsimGridToHufLayers(const std::vector<int>& result, double zTop, double zBottom);
// Reads every realization and makes the simulation folder `name` of material sets "name 1", ... under
// the 3D grid (or, with HUF output, hands each to the HUF side), switching the grid to ortho mode on
// layers. Nothing is made when a file does not open ("Can not open file ..., aborting operation") or
// does not fit the grid ("Current grid and TSIM output have different dimensions"). zTop and zBottom
// are those tsim.par was written with. True when everything was made.
bool tpReadTsimResults(double zTop, double zBottom);
