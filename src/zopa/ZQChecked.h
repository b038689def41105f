#pragma once
// The checked layer over files, groups and arrays: each zq routine calls the procedural routine of
// the same role with the same arguments and returns its result when it is 0 or more; a negative
// result throws ZQFileError.
#include <hdf5.h>

#include "zopa/ZopaFile.h"

#include <string>
#include <vector>

// Groups and names.
hid_t zqCreateGenericGroup(hid_t loc, const char* path, hid_t* group);
hid_t zqCreateMaterialSimulationGroup(hid_t loc, const char* path, hid_t* group);
int zqCloseGroup(hid_t group);
hid_t zqCreatePropertyGroup(hid_t loc, hid_t* group);
hid_t zqOpenExistingPropertyGroup(hid_t loc, hid_t* group);
int zqGetPathLength(hid_t object, int* length);
int zqGetPath(hid_t object, std::string* path);
// Sets path to the object's full name without the leading "/"; on failure keeps its old value and
// throws only when asked to.
void zqGetObjectPath(hid_t object, std::string* path, bool throwOnFailure);
int zqGetNumMeshGroups(hid_t loc, int* count, int* longest);
int zqGetMeshGroupPaths(hid_t loc, int numPaths, int slotLength, std::vector<std::string>* paths);
int zqGetNumGridGroups(hid_t loc, int* count, int* longest);
int zqGetGridGroupPaths(hid_t loc, int numPaths, int slotLength, std::vector<std::string>* paths);
hid_t zqCreateXsecGroup(hid_t loc, const char* path, hid_t* group);
int zqGetNumXsecGroups(hid_t loc, int* count, int* longest);
int zqGetXsecGroupPaths(hid_t loc, int numPaths, int slotLength, std::vector<std::string>* paths);
int zqGetNumOpenObjects(hid_t fileId, int* count);
int zqGetOpenObjectInfo(hid_t fileId, int count, std::vector<XfOpenObject>* objects);
// Replaces the list with a record of every identifier still open in the file; their number.
// Throws ZQFileError when they can't be counted or described.
int zqGetOpenObjects(hid_t fileId, std::vector<XfOpenObject>* objects);
int zqGetNumErrorMessages(int* count);

// Arrays.
int zqWriteStringArray(hid_t loc, const char* name, int count, int length, const char* data);
int zqWriteUIntArray(hid_t loc, const char* name, int n, const unsigned* values, int compression);
int zqWriteIntArray(hid_t loc, const char* name, int n, const int* values, int compression);
int zqWriteDoubleArray(hid_t loc, const char* name, int n, const double* values, int compression);
int zqDatasetExists(hid_t loc, const char* name, bool* exists);
int zqGetDatasetSize(hid_t loc, const char* name, int* n);
int zqReadIntArray(hid_t loc, const char* name, int n, int* values);
int zqReadDoubleArray(hid_t loc, const char* name, int n, double* values);
int zqGetStringArrayInfo(hid_t loc, const char* name, int* count, int* size);
int zqReadStringArray(hid_t loc, const char* name, int count, int size, char* buffer);
// Removes the dataset (or any member) of that name from the group; 1 when it was there, 0 when there
// was nothing to remove. Throws ZQFileError when the unlink fails.
int zqRemoveDataset(hid_t loc, const char* name);
