#pragma once
// The map from parameter key (the integer that stands in an array cell for a parameter) to the
// parameter's per-cell values, one array of n cell values per output time of the simulation.
#include <map>
#include <vector>

class EModflowArrayNode;

using KeyValueMap = std::map<int, std::vector<std::vector<float>>>;

// The parameter type of an array id (0 horizontal k ... 11 ET rate); -1 for an array no parameter
// can stand in.
int mfArrayParameterType(int arrayId);
// Empties the map, then fills it for the node's array with the simulation's parameters of the
// array's type, in the simulation's order: each one's current value, or its pilot points
// interpolated to the cell centroids, times its factor array when it multiplies a single array.
// A failed interpolation leaves the map as far as it was filled.
void ptBuildKeyValueMap(const EModflowArrayNode& node, KeyValueMap& map);
