/*
 * Writes and reads the values, activity flags, times and ranges of dataset groups, with failures
 * thrown instead of returned. Each routine makes one xf call with its arguments unchanged and
 * keeps no state here, so the identifier passed in is what ties one call to the next. A reader
 * asks for the counts, sizes its arrays from them, and then fetches the arrays that cover all
 * times or the values of a single step. When ZQFileError is thrown, output arguments are as the xf
 * call left them.
 */
#include "zopa/ZQCheckedDatasets.h"

#include "zopa/ZQexception.h"
#include "zopa/ZopaDatasetReaders.h"
#include "zopa/ZopaDatasets.h"
#include "zopa/ZopaGroupSearch.h"
#include "zopa/ZopaTimesteps.h"

hid_t zqCreateMultiDatasetsGroup(hid_t loc, const char* path, const char* guid, hid_t* group) {
  return zqCheckStatus(xfCreateMultiDatasetsGroup(loc, path, guid, group));
}
hid_t zqCreateScalarDataset(hid_t loc, const char* path, const char* units, const char* timeUnits, int compression,
                            hid_t* group) {
  return zqCheckStatus(xfCreateScalarDataset(loc, path, units, timeUnits, compression, group));
}
hid_t zqCreateVectorDataset(hid_t loc, const char* path, const char* units, const char* timeUnits, int compression,
                            hid_t* group) {
  return zqCheckStatus(xfCreateVectorDataset(loc, path, units, timeUnits, compression, group));
}
// min and max are the caller's own figures; they are passed on without being compared with values.
int zqWriteScalarTimestepMinMax(hid_t group, double time, int n, const float* values, float min, float max) {
  return zqCheckStatus(xfWriteScalarTimestepMinMax(group, time, n, values, min, max));
}
int zqWriteVectorTimestepMinMax(hid_t group, double time, int n, int c, const float* values, float min, float max) {
  return zqCheckStatus(xfWriteVectorTimestepMinMax(group, time, n, c, values, min, max));
}
// Takes no range; a caller that already knows the smallest and largest value can supply them
// through zqWriteScalarTimestepMinMax.
int zqWriteScalarTimestep(hid_t group, double time, int n, const float* values) {
  return zqCheckStatus(xfWriteScalarTimestep(group, time, n, values));
}
// n and c together describe one flat float array. The caller has to make values match both, since
// a pointer carries no length.
int zqWriteVectorTimestep(hid_t group, double time, int n, int c, const float* values) {
  return zqCheckStatus(xfWriteVectorTimestep(group, time, n, c, values));
}
// Unlike the value writers it takes no time, and unlike zqReadActivityTimestep no step, so the
// caller can't choose here which step the flags belong to.
int zqWriteActivityTimestep(hid_t group, int n, const unsigned char* flags) {
  return zqCheckStatus(xfWriteActivityTimestep(group, n, flags));
}
int zqWriteReftime(hid_t group, double reftime) { return zqCheckStatus(xfWriteReftime(group, reftime)); }
int zqReftimeExists(hid_t group, bool* exists) { return zqCheckStatus(xfReftimeExists(group, exists)); }
int zqReadReftime(hid_t group, double* reftime) { return zqCheckStatus(xfReadReftime(group, reftime)); }
int zqGetNumScalarDatasetGroups(hid_t loc, int* count, int* longest) {
  return zqCheckStatus(xfGetNumScalarDatasetGroups(loc, count, longest));
}
// Use the same loc as for zqGetNumScalarDatasetGroups, whose count and longest are the sizes that
// go with this list.
int zqGetScalarDatasetGroupPaths(hid_t loc, int numPaths, int slotLength, std::vector<std::string>* paths) {
  return zqCheckStatus(xfGetScalarDatasetGroupPaths(loc, numPaths, slotLength, paths));
}
int zqGetNumVectorDatasetGroups(hid_t loc, int* count, int* longest) {
  return zqCheckStatus(xfGetNumVectorDatasetGroups(loc, count, longest));
}
int zqGetVectorDatasetGroupPaths(hid_t loc, int numPaths, int slotLength, std::vector<std::string>* paths) {
  return zqCheckStatus(xfGetVectorDatasetGroupPaths(loc, numPaths, slotLength, paths));
}
int zqGetDatasetNumTimes(hid_t group, int* numTimes) { return zqCheckStatus(xfGetDatasetNumTimes(group, numTimes)); }
int zqGetDatasetNumValues(hid_t group, int* numValues) {
  return zqCheckStatus(xfGetDatasetNumValues(group, numValues));
}
int zqGetDatasetNumActive(hid_t group, int* numActive) {
  return zqCheckStatus(xfGetDatasetNumActive(group, numActive));
}
int zqGetDatasetVecComponents(hid_t group, int* components) {
  return zqCheckStatus(xfGetDatasetVecComponents(group, components));
}
int zqGetDatasetTimes(hid_t group, int numTimes, double* times) {
  return zqCheckStatus(xfGetDatasetTimes(group, numTimes, times));
}
// Takes the same numTimes as zqGetDatasetTimes but fills floats, so the array of times can't be
// reused for it.
int zqGetDatasetMins(hid_t group, int numTimes, float* mins) {
  return zqCheckStatus(xfGetDatasetMins(group, numTimes, mins));
}
int zqGetDatasetMaxs(hid_t group, int numTimes, float* maxs) {
  return zqCheckStatus(xfGetDatasetMaxs(group, numTimes, maxs));
}
int zqReadActivityTimestep(hid_t group, int step, int n, unsigned char* flags) {
  return zqCheckStatus(xfReadActivityTimestep(group, step, n, flags));
}
// Ask zqGetDatasetNumValues and zqGetDatasetVecComponents beforehand, for n and c.
int zqReadVectorValuesTimestep(hid_t group, int step, int n, int c, float* values) {
  return zqCheckStatus(xfReadVectorValuesTimestep(group, step, n, c, values));
}
