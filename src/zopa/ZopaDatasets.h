#pragma once
// Where datasets live in a ZOPA file: "MULTI DATASETS" containers with their "Guid", and the
// "DATASET SCALAR" / "DATASET VECTOR" groups with units, compression level and optional attributes.
#include <hdf5.h>

#include <string>

hid_t xfCreateMultiDatasetsGroup(hid_t loc, const char* path, const char* guid, hid_t* group);
// Reads "Guid" as one string of at most 36 characters.
int xfReadGuid(hid_t group, std::string* guid);
// Opens a mesh's or grid's "Datasets" group, creating it (with the object's GUID) when missing;
// -1 for a group that is neither mesh nor grid.
hid_t xfOpenDatasetsGroup(hid_t meshOrGrid, hid_t* group);
// Mode 1 new file, 2 replace the group's content, other values add to it. 1 with the file and the
// group to write into, or -1 (nothing left open).
inline constexpr int XF_SETUP_NEW_FILE = 1;
inline constexpr int XF_SETUP_REPLACE = 2;
int xfSetupToWriteDatasets(const char* fileName, const char* containerPath, const char* subPath, const char* guid,
                           int mode, hid_t* fileId, hid_t* group);

// A dataset group at the path, replacing one that is there (when the path has a "/").
hid_t xfCreateScalarDataset(hid_t loc, const char* path, const char* units, const char* timeUnits, int compression,
                            hid_t* group);
hid_t xfCreateVectorDataset(hid_t loc, const char* path, const char* units, const char* timeUnits, int compression,
                            hid_t* group);
// A scalar dataset whose values can later widen, new entries taking the fill value. 1, or -1.
int xfCreateScalarDatasetExtendable(hid_t loc, const char* path, const char* units, const char* timeUnits,
                                    float fillValue, int compression, hid_t* group);
int xfExtendScalarDataset(hid_t group, int newNumValues);

int xfWriteReftime(hid_t group, double reftime);
int xfReftimeExists(hid_t group, bool* exists);
int xfReadReftime(hid_t group, double* reftime);
int xfSetDatasetLocation(hid_t group, int location);
int xfSetDatasetLocationIJ(hid_t group, int i, int j);
int xfSetDatasetLocationIJK(hid_t group, int i, int j, int k);
int xfGetDatasetLocation(hid_t group, int* location);
int xfGetDatasetLocationIJ(hid_t group, int* i, int* j);
int xfGetDatasetLocationIJK(hid_t group, int* i, int* j, int* k);
int xfSetLocalCoords(hid_t group);
int xfGetLocalCoords(hid_t group, bool* local);

// Removes every member of a group.
int xfiRemoveAllMembers(hid_t group);
