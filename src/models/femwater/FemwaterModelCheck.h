#pragma once
// The FEMWATER model check: eight sections in order (run options, mesh quality, initial conditions,
// time control, output control, materials, boundary conditions, source/sinks), each a heading record,
// its warnings (or " No warnings detected.") and its errors (or " No errors detected."). The texts
// and the build into lines are the model checker's FEMWATER message table.
#include "models/modflow/checker/CheckRecords.h"

// Frees the old records and collects new ones; the number of records. A 3D mesh without nodes gives
// none. Only suppressWarnings of the options is read; the boundary-condition section records its
// warnings whatever it says.
int fwRunFemwaterCheck(mcErrorList& records, mcCheckOptions options);

// Makes fwRunFemwaterCheck the run of the checker's model 2 (FEMWATER), beside its build and select.
void fwInstallFemwaterCheck();
