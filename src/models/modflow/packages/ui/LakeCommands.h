#pragma once
// The "Lake Package..." command of the MODFLOW menu.

// Nothing without a lake record; after OK the record holds the dialog's lakes and the grid's
// MODFLOW drawing is rebuilt.
void mfEditLakePackage();

void mfInstallLakeCommands();
