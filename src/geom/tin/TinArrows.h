#pragma once
// The vector arrows of a TIN: one arrow per active vertex for the current step of the TIN's active
// vector dataset, kept as the TIN's arrow list until the dataset, the step or the options change.
struct tinrec;

// Rebuilds the TIN's arrow list; the list is left empty without an active vector dataset with a
// time step, or when no active vertex has a vector. Out of memory is reported as
// "arCreateTinArrows" (gathering) or "ariCreateArrowTrilist" and leaves the list empty.
void arCreateTinArrows(tinrec& tin);
