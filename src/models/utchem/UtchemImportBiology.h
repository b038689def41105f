#pragma once
// The biodegradation section of a UTCHEM input file. Component numbers are positions in the list
// with all eight standard components first, the numbering the writer gives them; combinations are
// told apart by the full names of their substrate, electron acceptor and biological species.
#include <cstdio>

#include "models/utchem/UtchemRecord.h"

// False on a missing line and on an association naming no combination (after its error); the
// combinations made until then stay. Lines beyond a list's announced length are dropped with a
// warning.
bool chiReadBiologicalData(std::FILE* file, chsimrec& sim);
