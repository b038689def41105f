#pragma once
// The reactions RT3D offers; a reaction type stored in files is a position in this list.
#include <string>
#include <vector>

#include "map/conmod/ConceptModelRecords.h"

// Appends the eleven reaction names, type 0 first.
void mtGetReactionModelNames(std::vector<std::string>& names);
// The list becomes the named parameters of the reaction model (1..9) with their default values;
// every other model has none.
void mtSetRT3DDefaultParameters(std::vector<EMtReactionParameter>& parameters, int reactionModel);
