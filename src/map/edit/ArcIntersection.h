#pragma once
// Making arcs meet only at nodes: the scans that split every arc, or every selected arc, where it
// crosses itself or a later arc, deleting degenerate arcs and duplicate straight arcs on the way.
// A progress display is shown only for more than 20 arcs, and only while the switch is on.
#include <vector>

class coveragerec;
struct farcrec;

// The number of splits (self-crossings and pairs). A null coverage is the active one.
int feIntersectAllArcs(coveragerec* coverage, double tolerance);
// 0 when the active coverage has no selected arc; else the self-crossing splits plus the pairs tested.
int feIntersectSelectedArcs(coveragerec* coverage, double tolerance);
// Keeps the arc while it is in the coverage, else takes the next one of the snapshot that is; null
// when none is.
void feNextExistingArc(farcrec*& arc, const std::vector<farcrec*>& snapshot, const coveragerec* coverage);
// On exactly for 1; returns the new state.
bool feSetSplitProgress(int on);
bool feGetSplitProgress();
