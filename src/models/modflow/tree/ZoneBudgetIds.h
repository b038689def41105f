#pragma once
// The simulation's zone-budget ids: one integer dataset "Zone Budget IDs" in the simulation's
// dataset list, one id per 3D grid cell, shown under the 3D grid's MODFLOW node by a node that makes
// a copy of them in the grid's own list when it is clicked.
class ECcfRecord;

// Makes the dataset, every id 1, when it is missing, and its node under the MODFLOW node when that
// node is there and holds none. Needs a simulation; returns 1.
int mfEnsureZoneBudgetIds();
// Installs the zone-budget access through which the grid edits carry the ids.
void mfInstallZoneBudgetIds();
// The 3D grid's current cell-by-cell flow record; null before a flow file was read.
ECcfRecord* mfGetCurrentCCFFunction();
