#pragma once
// The transport model's check: the basic transport, advection, dispersion, GCG solver and
// cometabolism checks, and the run that calls them with the other package checks for the packages
// that are on. The cell checks count the active cells (ICBUND not 0) of each layer: when all of
// them fail, one layer record stands for the layer, otherwise each failing cell has its record.
#include "models/modflow/checker/CheckRecords.h"

// The number of records collected; 0 without a transport simulation (no basic record).
int mtRunMt3dCheck(mcErrorList& records, mcCheckOptions options);

void mtCheckBasicTransport(mcErrorList& list, mcCheckOptions options);
void mtCheckAdvection(mcErrorList& list, mcCheckOptions options);
void mtCheckDispersion(mcErrorList& list, mcCheckOptions options);
void mtCheckGcg(mcErrorList& list);
void mtCheckCometabolism(mcErrorList& list);
