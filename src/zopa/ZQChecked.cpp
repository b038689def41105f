/*
 * Gives access to groups, names, open objects and arrays with failures thrown, so calls can follow
 * one another without status tests. Apart from zqGetObjectPath, zqGetOpenObjects and
 * zqRemoveDataset, which add steps of their own, each routine makes one call and passes its result
 * through zqCheckStatus. Whatever that call left in the output arguments before a throw stays
 * there. Lists of paths and of open objects are fetched in two steps, a count first and then the
 * entries.
 */
#include "zopa/ZQChecked.h"

#include "zopa/ZQexception.h"
#include "zopa/ZopaArrays.h"
#include "zopa/ZopaFile.h"
#include "zopa/ZopaGroupSearch.h"
#include "zopa/ZopaGroups.h"
#include "zopa/ZopaQueries.h"
#include "zopa/ZopaState.h"
#include "zopa/ZopaStringArrays.h"
#include "zopa/ZopaXsecs.h"

hid_t zqCreateGenericGroup(hid_t loc, const char* path, hid_t* group) {
  return zqCheckStatus(xfCreateGenericGroup(loc, path, group));
}
hid_t zqCreateMaterialSimulationGroup(hid_t loc, const char* path, hid_t* group) {
  return zqCheckStatus(xfCreateMaterialSimulationGroup(loc, path, group));
}
// Calls HDF5 directly. H5Gclose fails on an identifier that is no longer open, so closing a group
// twice throws.
int zqCloseGroup(hid_t group) { return zqCheckStatus(H5Gclose(group)); }
hid_t zqCreatePropertyGroup(hid_t loc, hid_t* group) { return zqCheckStatus(xfCreatePropertyGroup(loc, group)); }
hid_t zqOpenExistingPropertyGroup(hid_t loc, hid_t* group) { return zqCheckStatus(xfOpenPropertyGroup(loc, group)); }
int zqGetPathLength(hid_t object, int* length) { return zqCheckStatus(xfGetPathLength(object, length)); }
int zqGetPath(hid_t object, std::string* path) { return zqCheckStatus(xfGetPath(object, path)); }

// Reads into a local string so that a failed xfGetPath can't leave a half-changed value in path;
// zqGetPath passes path straight on and has no such guard.
void zqGetObjectPath(hid_t object, std::string* path, bool throwOnFailure) {
  std::string found;
  if (xfGetPath(object, &found) < 0) {
    if (throwOnFailure) throw ZQFileError();
    return;
  }
  *path = std::move(found);
}

int zqGetNumMeshGroups(hid_t loc, int* count, int* longest) {
  return zqCheckStatus(xfGetNumMeshGroups(loc, count, longest));
}
// numPaths and slotLength come from the caller and aren't compared here with the count and longest
// length that zqGetNumMeshGroups gives for the same loc.
int zqGetMeshGroupPaths(hid_t loc, int numPaths, int slotLength, std::vector<std::string>* paths) {
  return zqCheckStatus(xfGetMeshGroupPaths(loc, numPaths, slotLength, paths));
}
int zqGetNumGridGroups(hid_t loc, int* count, int* longest) {
  return zqCheckStatus(xfGetNumGridGroups(loc, count, longest));
}
int zqGetGridGroupPaths(hid_t loc, int numPaths, int slotLength, std::vector<std::string>* paths) {
  return zqCheckStatus(xfGetGridGroupPaths(loc, numPaths, slotLength, paths));
}
hid_t zqCreateXsecGroup(hid_t loc, const char* path, hid_t* group) {
  return zqCheckStatus(xfCreateXsecGroup(loc, path, group));
}
int zqGetNumXsecGroups(hid_t loc, int* count, int* longest) {
  return zqCheckStatus(xfGetNumXsecGroups(loc, count, longest));
}
int zqGetXsecGroupPaths(hid_t loc, int numPaths, int slotLength, std::vector<std::string>* paths) {
  return zqCheckStatus(xfGetXsecGroupPaths(loc, numPaths, slotLength, paths));
}
int zqGetNumOpenObjects(hid_t fileId, int* count) { return zqCheckStatus(xfGetNumOpenObjects(fileId, count)); }
int zqGetOpenObjectInfo(hid_t fileId, int count, std::vector<XfOpenObject>* objects) {
  return zqCheckStatus(xfGetOpenObjectInfo(fileId, count, objects));
}
int zqGetOpenObjects(hid_t fileId, std::vector<XfOpenObject>* objects) {
  // Cleared before counting, so the list is empty if the count throws.
  objects->clear();
  int count = 0;
  zqGetNumOpenObjects(fileId, &count);
  zqGetOpenObjectInfo(fileId, count, objects);
  // The number counted before the records were fetched, not the length of the list.
  return count;
}
int zqGetNumErrorMessages(int* count) { return zqCheckStatus(xfGetNumErrorMessages(count)); }

int zqWriteStringArray(hid_t loc, const char* name, int count, int length, const char* data) {
  return zqCheckStatus(xfWriteStringArray(loc, name, count, length, data));
}
int zqWriteUIntArray(hid_t loc, const char* name, int n, const unsigned* values, int compression) {
  return zqCheckStatus(xfWriteUIntArray(loc, name, n, values, compression));
}
int zqWriteIntArray(hid_t loc, const char* name, int n, const int* values, int compression) {
  return zqCheckStatus(xfWriteIntArray(loc, name, n, values, compression));
}
int zqWriteDoubleArray(hid_t loc, const char* name, int n, const double* values, int compression) {
  return zqCheckStatus(xfWriteDoubleArray(loc, name, n, values, compression));
}
int zqDatasetExists(hid_t loc, const char* name, bool* exists) {
  return zqCheckStatus(xfDatasetExists(loc, name, exists));
}
int zqGetDatasetSize(hid_t loc, const char* name, int* n) { return zqCheckStatus(xfGetDatasetSize(loc, name, n)); }
// values must already have room for n ints; zqGetDatasetSize gives the size to allocate
// beforehand.
int zqReadIntArray(hid_t loc, const char* name, int n, int* values) {
  return zqCheckStatus(xfReadIntArray(loc, name, n, values));
}
int zqReadDoubleArray(hid_t loc, const char* name, int n, double* values) {
  return zqCheckStatus(xfReadDoubleArray(loc, name, n, values));
}
int zqGetStringArrayInfo(hid_t loc, const char* name, int* count, int* size) {
  return zqCheckStatus(xfGetStringArrayInfo(loc, name, count, size));
}
// The caller owns buffer and must size it first, from the count and size that zqGetStringArrayInfo
// reports.
int zqReadStringArray(hid_t loc, const char* name, int count, int size, char* buffer) {
  return zqCheckStatus(xfReadStringArray(loc, name, count, size, buffer));
}

int zqRemoveDataset(hid_t loc, const char* name) {
  htri_t exists;
  {
    // Its lifetime ends with this block, so H5Ldelete below runs without it.
    XfErrorsOff probe;
    exists = H5Lexists(loc, name, H5P_DEFAULT);
  }
  // H5Lexists is negative when the lookup itself fails, for example when a group on the way to
  // name is missing; that counts as nothing to remove, not as an error.
  if (exists <= 0) return 0;
  // Takes away the link; HDF5 gives up the object itself once no other hard link or open
  // identifier refers to it.
  zqCheckStatus(H5Ldelete(loc, name, H5P_DEFAULT));
  return 1;
}
