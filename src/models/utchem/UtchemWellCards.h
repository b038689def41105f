#pragma once
// The last section of the UTCHEM input file: boundary conditions, wells and the recurrent data of
// the injection periods.
#include <cstdio>

#include "models/utchem/UtchemRecord.h"

// The boundary cards, the well definitions, then for every injection period the rates, injected
// concentrations, pressures, end time and time-step cards; period p reads point p - 1 of each
// schedule series. The schedules are put on the period times first. The simulation must hold at
// least one injection period (chWriteInputFiles refuses one without).
void chiWriteWellData(std::FILE* file, chsimrec& sim);
