#pragma once
// Duplicates and merges of scatter sets. Both make a new set of the list, with its explorer node,
// named by the caller's rule, and one dataset that holds the values the points carried.
struct scatterrec;

// A duplicate of the source in the list of the kind (5 or 8; any other kind gives null): same
// points (x, y, z, value, id; labels, flags and materials as new points have them) in the same
// order, the visibility, and one dataset "data" of the source points' z. The source's points are
// renumbered 1..n. Named "set (1)" made unique. Null when a point cannot be allocated (the new set
// is deleted again).
scatterrec* scCopyScatterSet(scatterrec* source, int kind);

// One new set of the union of the points of every selected set of the kind's list, duplicates
// within the hash tolerance (largest extent x 1e-4 / 1023) left out, with one dataset "merged data
// sets". Asks for the name first (Cancel: false). With fromTree the selected explorer nodes of the
// kind select their sets first. Reports "%d duplicate points encountered and removed."; unselects
// the list's sets afterwards. False on cancel or out of memory.
bool scMergeSelectedScatterPointSets(int kind, bool fromTree);
