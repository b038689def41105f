#pragma once
// Lists of the paths of the groups of one type below a location (the group search of the
// procedural library). 1; throws ZQFileError.
#include <hdf5.h>

#include <string>
#include <utility>
#include <vector>

// Empties the list, then appends the paths; descend also searches inside groups of other types.
int zqListGroupsOfType(hid_t loc, const char* type, std::vector<std::string>* paths, bool descend);
int zqListScalarDatasetGroups(hid_t loc, std::vector<std::string>* paths, bool descend);
int zqListMaterialSimulationGroups(hid_t loc, std::vector<std::string>* paths, bool descend);
// "MULTI DATASETS" groups; the list keeps its contents when there is none.
int zqListMultiDatasetGroups(hid_t loc, std::vector<std::string>* paths);

// The names of the group's direct members, in name order. 1.
int zqListMemberNames(hid_t group, std::vector<std::string>* names);
// The members named prefix followed by i ("%s%d": no sign, no leading zero) with 1 <= i <= number,
// in ascending i, as (i, name). Only the members present are listed, whatever number a file claims.
std::vector<std::pair<int, std::string>> zqListNumberedMembers(hid_t group, const char* prefix, int number);
