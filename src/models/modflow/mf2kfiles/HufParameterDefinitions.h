#pragma once
// The HUF definitions of a simulation's flow-property parameters: a parameter's clusters are the
// hydrogeologic units whose material carries its key, each the whole unit without multiplier.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/Mf2kParam.h"

// "HK_7" (type word, "_", material id) to the names of the units of that material, which the HUF
// writer builds and writes what remains of as catch-all parameters.
using mfhufmaterialmap = std::map<std::string, std::vector<std::string>>;

struct mfparameterarrays;

// Per HK, HANI, VK, VANI, SS or SY parameter, the first material (ascending id among the units')
// whose property of the type equals the key within 2^-23: when the map has its entry, the
// definition with one "NONE    ALL" line per unit, and the entry is removed. A parameter with pilot
// points is written as one parameter per point, each unit's cluster taking the point's weights as
// multiplier array ("top sc3v1 ALL"), the arrays going into the MULT file of zoneMult (none without
// it). Returns the number of definitions written; -1 when a pilot-point parameter fails (see
// mfWritePilotPointDefinitions): the later parameters are not written.
int mfWriteHufParameterDefinitions(const mfparameterlist& parameters, std::FILE* file,
                                   const std::vector<mfhufunitrec>& units, mfhufmaterialmap& materials,
                                   mfparameterarrays* zoneMult);
