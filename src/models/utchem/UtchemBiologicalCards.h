#pragma once
// The biodegradation section of the UTCHEM input file, written only when the simulation has a
// biological species. Its cards name species by their component number in the list of all eight
// standard components and the further species, found by full name; a species no longer there is 0.
#include <cstdio>

#include "models/utchem/UtchemRecord.h"

void chiWriteBiologicalData(std::FILE* file, chsimrec& sim);
