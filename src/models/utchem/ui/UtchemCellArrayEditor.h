#pragma once
// The one way every UTCHEM dialog edits a cell array: in the layer spreadsheet, on a working copy
// that replaces the array only on OK. Nothing is marked modified; the calling dialog's own OK or
// Cancel decides whether its copy reaches the simulation.
#include "models/utchem/UtchemRecord.h"

// Fits the array to the 3D grid with the fill value (an array of another shape is rebuilt), then
// edits it from layer 1. A units text holding "REMOVE" hides the units label. May be called from
// any thread: the spreadsheet runs on the UI thread. Returns 1 on OK, else 0.
int chEditCellArray(const char* units, double fill, chcellarray& array, const char* title);
