#pragma once
// Extendable datasets of the checked layer: created small and chunked, then written a block
// (hyperslab) at a time at any offset, growing to fit within their maximum sizes. Sizes are taken as
// 32-bit ints and stored as 64-bit. Blocks are laid out in memory as the box they fill, last
// dimension fastest. These routines report failure by status and never throw, except where noted.
#include <hdf5.h>

#include <vector>

// A chunked dataset of `rank` dimensions, each of current size 1, with the given maximum sizes (null:
// all unlimited) and deflate level (-1 none; 0 still adds the filter). A chunk larger than its maximum
// is lowered to it in the caller's array. The create's result (the dataset is closed again); when the
// dataspace can't be made, the error list is shown as a warning and the failure returned.
int zqCreateExtendableDataset(hid_t loc, const char* name, hid_t fileType, int* chunks, int rank,
                              const hsize_t* maxDims, int deflate);
// Unlimited in every dimension, deflate level 0.
int zqCreateUnlimitedDataset(hid_t loc, const char* name, hid_t fileType, int* chunks, int rank);
// As zqCreateUnlimitedDataset, throwing ZQFileError when the create fails.
void zqCreateChunkedDataset(hid_t loc, const char* name, hid_t fileType, int* chunks, int rank);
// Empty (every dimension 0) and unlimited in every dimension, without a filter: for data that is
// only ever written block by block, where a first element of 1 would read back as a value.
int zqCreateExtendibleDataSet(hid_t loc, const char* name, hid_t fileType, const int* chunks, int rank);
// n bytes as a new extendable dataset of maximum n, chunked by the array chunk rule. The write's
// status; throws ZQFileError when the dataset can't be made or written (n = 0 among them).
int zqWriteExtendableByteArray(hid_t loc, const char* name, int n, const unsigned char* values, int deflate);

// One-dimensional writes of count values at an offset into an existing one-dimensional dataset of
// the matching class (integer; for bytes also one byte wide; float for doubles), extended to
// offset + count within its maximum. The write's status, or -4304 on any failure.
int zqWriteIntHyperslab1D(hid_t loc, const char* name, int offset, int count, const int* values);
int zqWriteCharHyperslab1D(hid_t loc, const char* name, int offset, int count, const signed char* values);
int zqWriteByteHyperslab1D(hid_t loc, const char* name, int offset, int count, const unsigned char* values);
int zqWriteDoubleHyperslab1D(hid_t loc, const char* name, int offset, int count, const double* values);

// Block writes into a two- or three-dimensional dataset (integer class for ints, float for doubles),
// growing every dimension that the block passes within its maximum; an overwrite inside the current
// extent does not extend. The write's status, or the failing HDF5 call's status, or -1.
int zqWriteHyperslab(hid_t loc, const char* name, int offset1, int count1, int offset2, int count2,
                     const int* values);
int zqWriteDoubleHyperslab(hid_t loc, const char* name, int offset1, int count1, int offset2, int count2,
                           const double* values);
int zqWriteDoubleHyperslab3D(hid_t loc, const char* name, const int offset[3], const int count[3],
                             const double* values);

// Block reads, the counterparts of the writes: offset and count per dimension, the block laid out as
// the box it covers. The read's status; negative for a missing dataset, another class or rank, or a
// box beyond the extent.
int zqReadIntHyperslab2D(hid_t loc, const char* name, int offset1, int count1, int offset2, int count2, int* values);
int zqReadDoubleHyperslab2D(hid_t loc, const char* name, int offset1, int count1, int offset2, int count2,
                            double* values);
int zqReadDoubleHyperslab3D(hid_t loc, const char* name, const int offset[3], const int count[3], double* values);
int zqReadCharHyperslab1D(hid_t loc, const char* name, int offset, int count, signed char* values);

// Integer attributes of an open dataset (or group), by its id: the read is negative when the
// attribute is missing or holds another count; the write creates or overwrites it.
int zqReadIntAttribute(hid_t object, const char* name, int count, int* values);
int zqWriteIntAttribute(hid_t object, const char* name, int count, const int* values);

// Grows dimension `dimension` (1 = first) to `size` within its maximum; a smaller size changes
// nothing. 1, or -1.
int zqResizeDimension(hid_t loc, const char* name, int size, int dimension);
// Replaces the list with the current sizes. 1, or -1 with the list untouched.
int zqGetDatasetDims(hid_t loc, const char* name, std::vector<int>* dims);
