#pragma once
// TSIM's realizations as HUF data: each realization's categories, stacked in hufLayers layers of
// hufDz below zTop over the 3D grid's columns, become units over each column's active cells, and a
// HUF set "<name> <realization>" under a HUF simulation item <name>. A run that stops puts the HUF
// data back as they were and leaves no simulation item.
#include <vector>

// The HUF data recreated from one realization (layer from the top, row from the high-y side, column
// along x): in every column with active cells, each run of one material between the top and the
// bottom of those cells is a unit, a material met again lower down a unit of its own.
void tpiBuildHufUnits(const std::vector<int>& result, double zTop);

// Installs the HUF side of the TSIM reading and tells the TSIM options whether HUF output is possible.
void tpInstallTsimHufOutput();
