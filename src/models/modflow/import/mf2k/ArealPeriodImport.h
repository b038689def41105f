#pragma once
// What the MODFLOW-2000 recharge and ET importers do alike in a stress period: mark a kind as
// reusing the period before, and read and store one of its arrays.
class mf2kpackagefile;

// The reuse flag of an areal value kind in the period (from 0); nothing without model data.
void mf2kSetArealReuse(int period, int kind, bool reuse);
// Reads the next array of the grid's rows and columns and stores it with its multiplier as the
// period's values of the kind, its reuse flag cleared; false when the array cannot be read.
bool mf2kReadArealArray(const mf2kpackagefile& in, int period, int kind);
