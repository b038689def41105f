#pragma once
// Whole one-dimensional numeric arrays and datasets created in one call from a create-properties
// record. Arrays are created, never replaced: writing a name that exists fails with HDF5's value.
#include "zopa/CreateProps.h"

#include <hdf5.h>

// Plain arrays follow the array chunk rule: below 50 values never compressed; chunked and deflated
// at level c exactly when c > 0; size and maximum both n (not extendable).
int xfWriteIntArray(hid_t loc, const char* name, int n, const int* values, int compression);
int xfWriteUIntArray(hid_t loc, const char* name, int n, const unsigned* values, int compression);
int xfWriteFloatArray(hid_t loc, const char* name, int n, const float* values, int compression);
int xfWriteDoubleArray(hid_t loc, const char* name, int n, const double* values, int compression);
// One byte, shape [1]; chunk 1 and deflated when the level is not -1.
int xfWriteByteValue(hid_t loc, const char* name, const unsigned char* value, int deflate);

// Whole-array readers: the stored class first (-4201), then a simple one-dimensional dataspace of
// exactly n elements (-4304). Float and double data convert into each other.
int xfReadIntArray(hid_t loc, const char* name, int n, int* values);
int xfReadUIntArray(hid_t loc, const char* name, int n, unsigned* values);
int xfReadFloatArray(hid_t loc, const char* name, int n, float* values);
int xfReadDoubleArray(hid_t loc, const char* name, int n, double* values);

// Creates the dataset from the record and writes it whole from the given memory type.
int xfiCreateDataset(hid_t loc, const char* name, hid_t fileType, hid_t memType, const XfCreateProps& props,
                     const void* values);
int xfiCreateIntDataset(hid_t loc, const char* name, hid_t fileType, const XfCreateProps& props, const int* values);
int xfiCreateUIntDataset(hid_t loc, const char* name, hid_t fileType, const XfCreateProps& props,
                         const unsigned* values);
int xfiCreateByteDataset(hid_t loc, const char* name, hid_t fileType, const XfCreateProps& props,
                         const unsigned char* values);
int xfiCreateFloatDataset(hid_t loc, const char* name, const XfCreateProps& props, const float* values);
int xfiCreateDoubleDataset(hid_t loc, const char* name, const XfCreateProps& props, const double* values);
