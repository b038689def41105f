#pragma once
// The grids' part of the data-set time-series plot: for the 2D and 3D grid's selection tools, the
// selected cells (cell-centred grid) or nodes (mesh-centred) with the active dataset's values.
void gdInstallGridTimeSeriesSources();
