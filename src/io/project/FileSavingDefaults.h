#pragma once
// "Model subfolders" (section "File Saving Defaults"): whether each simulation of a project is
// saved into a folder of its own beside the project file. On by default.

// Mode 0 read (the default, then the stored value), 1 write, 2 reset to the default.
void daExchangeFileSavingDefaults(int mode);
bool daGetModelSubfolders();
void daSetModelSubfolders(bool on);
