#pragma once
// MODPATH runs in the running program: MODPATH > Recompute Pathlines, the launcher's MODPATH input
// file, and the end of each run brought over to the user-interface thread.
void mpInstallModpathRuns();
