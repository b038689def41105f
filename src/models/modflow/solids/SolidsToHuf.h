#pragma once
// Solids -> HUF: the solids turned into the hydrogeologic units of the HUF package on the 3D grid.
// Each column's vertical line is intersected with the solids; from the top down every run of one
// material becomes a unit, a material met again lower down a unit of its own. Columns the line finds
// no solid under copy the nearest column that has data.
class ETreeItem;

// The menu command: the dialog on a copy of the settings, then (with convert) the conversion of the
// folder chosen there, or of all solids, and (with adjust and the settings' adjust flag) the grid
// adjusted to the units.
void goDoSolidsToHUF(int convert, int adjust);
// The conversion of the solids below the folder (null: all solids); true when it ran to the end.
// A failure leaves the HUF data empty.
bool goSolidsToHUF(ETreeItem* folder);
