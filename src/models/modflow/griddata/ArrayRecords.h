#pragma once
// The array record's routines, some with MODFLOW's defaults; the record itself sits with the grid.
#include "geom/grid/LayerArrayRecord.h"

// Kind 0, value 0.0, print code -1, no values.
void mfInitArrayRec(arrayrec& rec);
// Kind 1, constant 1.0, the default print code of the data type, no values.
void mfInitConstantArrayRec(arrayrec& rec, int dataType);
// n records as by mfInitConstantArrayRec; false after an out-of-memory report, records unchanged.
bool mfInitializeArrayControl(std::vector<arrayrec>& records, int n, int dataType);
void mfFreeArrayRecValues(arrayrec& rec);
// Kind, constant, print code and any values; the number of columns copied (0 when the source has
// none, or after an out-of-memory report).
int mfCopyArrayRec(arrayrec& target, const arrayrec& source);
// As mfCopyArrayRec; a source without values leaves the target without them.
void mfAssignArrayRec(arrayrec& target, const arrayrec& source);
