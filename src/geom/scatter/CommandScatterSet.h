#pragma once
// The scatter set a command acts on.
struct scatterrec;

// From the explorer: the selected set of that dimension; else the first 2D (last 3D) set marked
// selected. Without one, the active set of that dimension (the first becoming active when none is).
scatterrec* scGetCommandScatterSet(bool fromExplorer, bool is2D);
