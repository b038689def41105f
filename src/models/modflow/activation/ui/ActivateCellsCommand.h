#pragma once
// Feature Objects > Activate Cells in Coverage(s) of the Map module.
void mfInstallActivateCellsCommand();
