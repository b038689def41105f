#pragma once
// The "Contour Options" command: the contour options sheet of a module kind, from the Data menus,
// the tool-bar button and the display options' "Options..." buttons.

// Runs the sheet for a module kind (0 TIN, 3 2D mesh, 4 2D grid, 6 3D mesh, 7 3D grid, 9 map,
// 11 1D mesh); onFlag is the calling dialog's contour check box, -1 from the Data menu. On OK every
// contoured object is marked for rebuilding, the project marked modified and a redraw requested.
// True on OK. Runs the sheet on the UI thread.
bool cnContourOptions(int onFlag, int module);
// Binds the TIN Data menu's "Contour Options..." and the "Contour Options" tool-bar button (for
// the current module, enabled in the TIN, mesh, grid and map modules).
void cnInstallContourOptionsCommand();
