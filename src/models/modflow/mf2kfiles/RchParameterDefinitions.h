#pragma once
// The RCH definitions of a simulation's recharge parameters and their per-period name lines. A
// parameter has one cluster, the zones of the first period in which its key occurs ("RCHLAY2" for
// period 2 as multiplier and zone array, the key as zone value), standing for every period.
#include <cstdio>
#include <vector>

#include "models/modflow/mf2kfiles/ArrayLayers.h"
#include "models/modflow/simulation/Mf2kParam.h"

// keys: the recharge array of each period, [period][row][column]. catchAll and counts hold one entry
// per period (sized by the caller): a period's catch-all flag is set by the cells scanned before a
// parameter's first match, and by the cell just after it; the period of the match counts the
// parameter. Returns the number of definitions written; -1 after "Error in pilot point options.
// Aborting." for a parameter with pilot points whose scatter set cannot be found.
int mfWriteRchParameterDefinitions(const mfparameterlist& parameters, std::FILE* file, std::vector<int>& catchAll,
                                   std::vector<int>& counts, const std::vector<mfRealLayer>& keys, int rows,
                                   int columns, int periods);
// The "%s 0" line of every recharge parameter whose key occurs in the model's recharge of the period
// (from 0).
void mfWriteRchPeriodParameterNames(const mfparameterlist& parameters, std::FILE* file, int period);
