#pragma once
// The barrier commands of the MODFLOW menu: the table of every barrier, and the barrier between the
// first two selected 3D grid cells.

// Nothing without barrier data.
void mfEditHFBPackage();
// Switches the barrier package on first when the user agrees.
void mfToggleBarrier();
// Nothing unless the first two selected cells are neighbours in one layer.
void mfEditCellPairBarrier();
// The two selected cells are such neighbours: the enable rule of "Toggle Barrier".
bool mfCanToggleBarrier();

void mfInstallBarrierCommands();
