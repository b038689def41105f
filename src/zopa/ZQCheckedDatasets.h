/*
 * Lets callers create dataset groups, add time steps and read them back without testing statuses.
 * A writer creates a group and passes its identifier to the timestep writers; a reader finds
 * groups by path and asks for the counts before the arrays. Arrays of numbers belong to the caller
 * and travel as bare pointers beside their sizes.
 */
#pragma once
// The checked layer over dataset groups and their time steps: the procedural routine's result when
// it is 0 or more, else ZQFileError.
#include <hdf5.h>

#include <string>
#include <vector>

hid_t zqCreateMultiDatasetsGroup(hid_t loc, const char* path, const char* guid, hid_t* group);
hid_t zqCreateScalarDataset(hid_t loc, const char* path, const char* units, const char* timeUnits, int compression,
                            hid_t* group);
hid_t zqCreateVectorDataset(hid_t loc, const char* path, const char* units, const char* timeUnits, int compression,
                            hid_t* group);
int zqWriteScalarTimestepMinMax(hid_t group, double time, int n, const float* values, float min, float max);
int zqWriteVectorTimestepMinMax(hid_t group, double time, int n, int c, const float* values, float min, float max);
int zqWriteScalarTimestep(hid_t group, double time, int n, const float* values);
int zqWriteVectorTimestep(hid_t group, double time, int n, int c, const float* values);
int zqWriteActivityTimestep(hid_t group, int n, const unsigned char* flags);
int zqWriteReftime(hid_t group, double reftime);
int zqReftimeExists(hid_t group, bool* exists);
// Ask zqReftimeExists first when a group may have none, since this reader reports failure by
// throwing.
int zqReadReftime(hid_t group, double* reftime);
int zqGetNumScalarDatasetGroups(hid_t loc, int* count, int* longest);
int zqGetScalarDatasetGroupPaths(hid_t loc, int numPaths, int slotLength, std::vector<std::string>* paths);
int zqGetNumVectorDatasetGroups(hid_t loc, int* count, int* longest);
int zqGetVectorDatasetGroupPaths(hid_t loc, int numPaths, int slotLength, std::vector<std::string>* paths);
int zqGetDatasetNumTimes(hid_t group, int* numTimes);
int zqGetDatasetNumValues(hid_t group, int* numValues);
int zqGetDatasetNumActive(hid_t group, int* numActive);
int zqGetDatasetVecComponents(hid_t group, int* components);
// Sized by zqGetDatasetNumTimes: with 5 times, the arrays for times, mins and maxs need 5 elements
// each.
int zqGetDatasetTimes(hid_t group, int numTimes, double* times);
int zqGetDatasetMins(hid_t group, int numTimes, float* mins);
int zqGetDatasetMaxs(hid_t group, int numTimes, float* maxs);
// n counts flags, not values; zqGetDatasetNumActive reports it separately from
// zqGetDatasetNumValues.
int zqReadActivityTimestep(hid_t group, int step, int n, unsigned char* flags);
int zqReadVectorValuesTimestep(hid_t group, int step, int n, int c, float* values);
