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

// Per HK, HANI, VK, VANI, SS or SY parameter, the first material (ascending id among the units')
// whose property of the type equals the key within 2^-23: when the map has its entry, the
// definition with one "NONE    ALL" line per unit, and the entry is removed. Returns the number of
// definitions written; -1 after "Error in pilot point options. Aborting." for a parameter with
// pilot points whose scatter set cannot be found.
int mfWriteHufParameterDefinitions(const mfparameterlist& parameters, std::FILE* file,
                                   const std::vector<mfhufunitrec>& units, mfhufmaterialmap& materials);
