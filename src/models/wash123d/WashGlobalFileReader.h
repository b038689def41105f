#pragma once
// The global file ".glb" read back: the modelled domains, the non-linear iteration controls, the time
// periods, the output control of the three domains, the time weighting and the fluid properties.
// The cross sections, the density and coupling switches and the unit codes stay as they are.
#include <string>

class EWsSimulation;

// The lower-case card's code: "op1" 0, "op2" 1, "tg1" to "tg4" 2 to 5, "oc1" to "oc9" 6 to 14,
// "gc1" 15, "gc2" 16, "gc4" 17, "gc5" 18, "gc6" 19, "wt1" 20, "un1" to "un4" 21 to 24, "end" 25;
// 26 for anything else.
int wsiGlobalCardCode(const std::string& token);
// False after the open error, or when a line could not be read (each one warned about with its
// number); the time periods are always replaced by those the file holds.
bool wsiReadGlobalFile(EWsSimulation& sim, const std::string& path);
