#pragma once
// The status of a pathline recomputation in the graphics window's status bar: 1 shows
// "Recomputing pathlines...", 0 "Pathlines updated", -1 clears it. True when the state is known.
bool gnShowPathlineStatus(int state);
