#pragma once
// The status indicator of a pathline recomputation: 1 shows "Recomputing pathlines...", -1 hides it.
void sbShowPathlineProgress(int state);
