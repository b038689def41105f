#pragma once
// The transport checker's package checks of source/sink mixing, chemical reaction (MT3DMS and
// SEAM3D, and RT3D) and the SEAM3D packages. Each appends its section: the package header, its
// warnings closed by -1 and its errors closed by -2 when it found none, as each check says. The
// transport run calls them for the packages that are on.
#include "models/modflow/checker/CheckRecords.h"

// The SEAM3D checks' and the cell-by-cell reaction tests' negative: below zero by more than
// rounding (-v > |v| * 2^-52), so -0.0 is not negative.
inline bool mtiIsNegative(double v) { return -v > (v < 0.0 ? -v : v) * 2.220446049250313e-16; }

void mtiCheckSourceSink(mcErrorList& list, mcCheckOptions options);
// Nothing without the reaction record.
void mtiCheckReaction(mcErrorList& list, mcCheckOptions options);
void mtiCheckRT3DReaction(mcErrorList& list);
// Nothing without the biodegradation record.
void mtiCheckBiodegradation(mcErrorList& list);
void mtiCheckNAPL(mcErrorList& list);
void mtiCheckReductiveDechlorination(mcErrorList& list);
