#pragma once
// The map from parameter key (the integer that stands in an array cell for a parameter) to the
// parameter's per-cell values, one array of n cell values per output time of the simulation.
#include <map>
#include <vector>

class ETreeItemArray;

using KeyValueMap = std::map<int, std::vector<std::vector<float>>>;

// The parameter type of an array id (0 horizontal k ... 11 ET rate); -1 for an array no parameter
// can stand in.
int mfArrayParameterType(int arrayId);
// Empties the map, then fills it for the node's array with the simulation's parameters of the
// array's type. The simulation keeps no parameters yet (the parameter data come with the options
// code), so the map stays empty.
void ptBuildKeyValueMap(const ETreeItemArray& node, KeyValueMap& map);
