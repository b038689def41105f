#pragma once
// "MODFLOW Layers -> 2D Scatter Points": the layer structure of the MODFLOW model on the 3D grid as
// a new 2D scatter set. One point per column with an active cell in some layer, at the centre of
// its top cell, and datasets of the starting heads, the top of layer 1 and the bottom of each
// layer, each layer optionally cut into evenly spaced surfaces.
#include <functional>
#include <string>
#include <vector>

// Shows the set's name and the subdivisions per layer; true on OK with both replaced. The window
// layer installs it.
using ModflowLayersToScatterDialog = std::function<bool(std::string& name, int& subdivisions)>;
void scSetModflowLayersToScatterDialog(ModflowLayersToScatterDialog dialog);

// True when some layer of column (i, j) has a cell whose IBOUND (listed by cell id - 1) is non-zero;
// a cell the list does not reach ends the search with false.
bool scColumnHasActiveCell(int i, int j, const std::vector<int>& ibound);

// The command: asks the name ("Layers" each time) and the subdivision count (1 at start, then the
// last one accepted) and makes the set. Cancel makes nothing.
void scConvertLayersToData();

// Binds 37212, enabled while the 3D grid and a MODFLOW simulation exist.
void scInstallModflowLayersToScatterCommand();
