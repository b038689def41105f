#pragma once
// The RCH definitions of a simulation's recharge parameters and their per-period name lines. A
// parameter has one cluster, the zones of the first period in which its key occurs ("RCHLAY2" for
// period 2 as multiplier and zone array, the key as zone value), standing for every period.
#include <cstdio>
#include <vector>

#include "models/modflow/mf2kfiles/ArrayLayers.h"
#include "models/modflow/simulation/Mf2kParam.h"

struct mfparameterarrays;

// keys: the recharge array of each period, [period][row][column]. catchAll and counts hold one entry
// per period (sized by the caller): a period's catch-all flag is set by the cells scanned before a
// parameter's first match, and by the cell just after it; the period of the match counts the
// parameter. A parameter whose key occurs in no period is not written. A parameter with pilot points
// is written as one parameter per point, the point's weights as multiplier array of the cluster
// ("sc3v1 RCHLAY2 -4"), the arrays going into the MULT file of zoneMult (none without it), and the
// period counts them all. Returns the number of definitions written; -1 when a pilot-point parameter
// fails (see mfWritePilotPointDefinitions): the later parameters are not written.
int mfWriteRchParameterDefinitions(const mfparameterlist& parameters, std::FILE* file, std::vector<int>& catchAll,
                                   std::vector<int>& counts, const std::vector<mfRealLayer>& keys, int rows,
                                   int columns, int periods, mfparameterarrays* zoneMult);
// The "%s 0" line of every recharge parameter whose key occurs in the model's recharge of the period
// (from 0); a parameter with pilot points gives the line of each point of its set.
void mfWriteRchPeriodParameterNames(const mfparameterlist& parameters, std::FILE* file, int period);
