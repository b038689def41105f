#pragma once
// The last section of the UTCHEM input file: boundary conditions, wells and the recurrent data of
// the injection periods.
#include <cstdio>

#include "models/utchem/UtchemRecord.h"

// For now the section of a simulation without wells and with its first injection period only: the
// banner, the boundary cards, the well count and the first period's end and time-step cards.
void chiWriteWellData(std::FILE* file, chsimrec& sim);
