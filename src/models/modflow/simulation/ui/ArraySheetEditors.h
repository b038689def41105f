#pragma once
// Installs the array sheet and the material ID editor as the editors of the cell arrays.
void mfInstallArraySheets();
