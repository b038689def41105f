#pragma once
// Finding the groups of one type below a location. The walk passes through untyped and "Generic"
// groups and stops at every other typed group (unless told to descend), so a mesh inside a "Generic"
// group is found, a dataset inside a mesh is not.
#include <hdf5.h>

#include <string>
#include <vector>

// Both walk past members that cannot be looked at; a member whose object header claims more bytes
// than the file holds is not looked at (xfiMemberHeaderFits), and makes the result -4304 once the
// walk is done.
// 1 with the count and the longest path length including its terminator.
int xfiCountGroupsOfType(hid_t loc, const char* type, int* count, int* longest, bool descend);
// 1; fills at most numPaths paths that fit slotLength (terminator included). Paths are relative to a
// group location, full (without the leading "/") from a file or the root.
int xfiGetGroupPathsOfType(hid_t loc, const char* type, int numPaths, int slotLength,
                           std::vector<std::string>* paths, bool descend);

int xfGetNumMeshGroups(hid_t loc, int* count, int* longest);
int xfGetMeshGroupPaths(hid_t loc, int numPaths, int slotLength, std::vector<std::string>* paths);
int xfGetNumGridGroups(hid_t loc, int* count, int* longest);
int xfGetGridGroupPaths(hid_t loc, int numPaths, int slotLength, std::vector<std::string>* paths);
int xfGetNumXsecGroups(hid_t loc, int* count, int* longest);
int xfGetXsecGroupPaths(hid_t loc, int numPaths, int slotLength, std::vector<std::string>* paths);
int xfGetNumGeomPathGroups(hid_t loc, int* count, int* longest);
int xfGetGeomPathGroupPaths(hid_t loc, int numPaths, int slotLength, std::vector<std::string>* paths);
int xfGetNumMultiDatasetGroups(hid_t loc, int* count, int* longest);
int xfGetMultiDatasetGroupPaths(hid_t loc, int numPaths, int slotLength, std::vector<std::string>* paths);
int xfGetNumScalarDatasetGroups(hid_t loc, int* count, int* longest);
int xfGetScalarDatasetGroupPaths(hid_t loc, int numPaths, int slotLength, std::vector<std::string>* paths);
int xfGetNumVectorDatasetGroups(hid_t loc, int* count, int* longest);
int xfGetVectorDatasetGroupPaths(hid_t loc, int numPaths, int slotLength, std::vector<std::string>* paths);
