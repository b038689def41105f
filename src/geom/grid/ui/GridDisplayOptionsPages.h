#pragma once
// The Display Options entries of the grids: "2D Grid Data" with its page, and "3D Grid Data" with the
// 3D grid page and the pages of the model data drawn on it (MODFLOW, MT3D, UTCHEM, particles); and the
// "Grid Layers" page of the 3D grid's contour options.
void gdRegisterDisplayOptionsPages();
