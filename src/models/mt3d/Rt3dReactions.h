#pragma once
// The reactions RT3D offers; a reaction type stored in files is a position in this list.
#include <string>
#include <vector>

// Appends the eleven reaction names, type 0 first.
void mtGetReactionModelNames(std::vector<std::string>& names);
