#pragma once
// The two property sections of a UTCHEM input file, read after their section titles into the
// current simulation: every value into the field that carries its card variable's name. The cards
// and their order are the writer's; the simulator's other array options and block modifications
// are accepted, and the cards of options the system does not model are passed over.
#include <cstdio>

#include "models/utchem/UtchemRecord.h"

// False on a missing card or line; what was read before stays.
bool chiReadReservoirProperties(std::FILE* file, chsimrec& sim);
bool chiReadPhysicalProperties(std::FILE* file, chsimrec& sim);
