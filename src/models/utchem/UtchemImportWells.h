#pragma once
// The well-data section of a UTCHEM input file, read card by card by its markers: boundaries,
// wells and, period after period, rates, concentrations, pressures and time steps. Period values go
// into the schedule series at the point of the period being read.
#include <cstdio>

#include "models/utchem/UtchemRecord.h"

// False when the section title is missing or a marker is not a card of the section; the end of the
// file ends the section with success. Everything read stays.
bool chiReadWellData(std::FILE* file, chsimrec& sim);
