#pragma once
// Reading dataset groups. Each reader requires a "DATASET SCALAR" or "DATASET VECTOR" group (the
// scalar-only and vector-only ones their own type), else -4304. Step readers and the vector and
// activity series count from 0; the scalar series readers count value index and first step from 1.
#include <hdf5.h>

#include <string>

int xfGetDatasetNumTimes(hid_t group, int* numTimes);
int xfGetDatasetNumValues(hid_t group, int* numValues);
// 0 with result 1 when there is no "Active".
int xfGetDatasetNumActive(hid_t group, int* numActive);
int xfGetDatasetVecComponents(hid_t group, int* components);
// At most 25 and 100 characters, else -4304.
int xfGetDatasetTimeUnits(hid_t group, std::string* units);
int xfGetDatasetUnits(hid_t group, std::string* units);
int xfGetDatasetTimes(hid_t group, int numTimes, double* times);
int xfGetDatasetMins(hid_t group, int numTimes, float* mins);
int xfGetDatasetMaxs(hid_t group, int numTimes, float* maxs);

int xfReadActivityTimestep(hid_t group, int step, int n, unsigned char* flags);
int xfReadActiveValsAtIndex(hid_t group, int index, int firstStep, int numSteps, unsigned char* flags);
int xfReadScalarValuesTimestep(hid_t group, int step, int n, float* values);
int xfReadScalarValuesTimestepDouble(hid_t group, int step, int n, double* values);
// Requires integer "Values".
int xfReadScalarValuesTimestepInt(hid_t group, int step, int n, int* values);
int xfReadScalarValuesAtIndex(hid_t group, int index, int firstStep, int numSteps, float* values);
int xfReadScalarValuesAtIndexDouble(hid_t group, int index, int firstStep, int numSteps, double* values);
// For each step, the listed indices in increasing order (a union of boxes).
int xfReadScalarValuesAtIndices(hid_t group, int k, const int* indices, int firstStep, int numSteps, float* values);
int xfReadVectorValuesTimestep(hid_t group, int step, int n, int c, float* values);
int xfReadVectorValuesAtIndex(hid_t group, int index, int firstStep, int numSteps, int c, float* values);
