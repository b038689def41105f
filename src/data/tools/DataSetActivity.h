#pragma once
// Rebuilding a scalar dataset's activity flags from the program's inactive-value list: an entry
// whose value matches a listed value becomes inactive, every other entry active.

class functionrec;

// Whether the activity can be rebuilt: a scalar dataset with a node whose flags lie one per value.
bool fnActivityEditable(const functionrec& dataset, int numValues, int numCells);

// Recomputes the current step, or with allSteps every step, one flag per value; the object's own
// active bits follow (TIN vertices, scatter points) and the object hears that its activity changed.
// Steps left alone keep their values and flags, their range taken over their active entries. The
// new dataset keeps the old one's roles in its list. Null, with the old dataset untouched, for a
// dataset without a node of a module with datasets, when the flags do not lie one per value
// (numCells differs from numValues), or on a file or step failure.
functionrec* fnRebuildDatasetActivity(int numValues, int numCells, bool allSteps, functionrec* old);
