#pragma once
// The "Contour Label Options" command of the TIN, mesh, grid and map Data menus.

// Runs the dialog on a copy of the label options; on OK the options take the edits, the project is
// marked modified and the main window redrawn. True on OK. Runs the dialog on the UI thread.
bool cnContourLabelOptions();
// Binds the command to every Data menu's "Contour Label Options..." item.
void cnInstallContourLabelOptionsCommand();
