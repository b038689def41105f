#pragma once
// The fields of a cell's MODFLOW record by array kind: 10 IBOUND (50 its absolute value), 11
// starting head, 12 to 23 the flow properties, 51 porosity.
#include "models/modflow/simulation/ModflowCellStore.h"

// The real value of a kind, for loops over millions of cells; empty for IBOUND (10, 50) and kinds
// the record does not hold.
mfcellfield mfCellArrayField(int code);
// 0 for a kind the record does not hold (the transport arrays live with the transport model).
double mfCellArrayValue(const mfcellrec& cell, int code);
// False for a kind the record does not hold, or one that cannot be set (50).
bool mfSetCellArrayValue(mfcellrec& cell, int code, double value);
