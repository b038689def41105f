#pragma once
// Questions about stored datasets (exists, size, type, dimensions) and the exact-shape readers that
// the other routines of the library build on.
#include <hdf5.h>

#include <vector>

// Type codes of xfGetDatasetType.
enum XfDatasetType : int {
  XF_TYPE_INT = 1,
  XF_TYPE_FLOAT = 2,
  XF_TYPE_DOUBLE = 3,
  XF_TYPE_STRING = 4,
  XF_TYPE_UINT = 5,
  XF_TYPE_OTHER = 11,
};

// Always 1; the flag tells whether the dataset opens (probe).
int xfDatasetExists(hid_t loc, const char* name, bool* exists);
// 1 with the extent of the first dimension; -4101 when the dataspace is not simple or unreadable.
int xfGetDatasetSize(hid_t loc, const char* name, int* n);
int xfGetDatasetType(hid_t loc, const char* name, int* code);
// -1 when the dataset or its dataspace doesn't open.
int xfiGetDatasetDims(hid_t loc, const char* name, int* rank, std::vector<hsize_t>* dims,
                      std::vector<hsize_t>* maxDims);

// Whole one-dimensional read: class (-4201), then simple, 1-D, exactly n elements (-4304).
int xfiReadWhole1D(hid_t loc, const char* name, H5T_class_t wanted, hid_t memType, int n, void* values);
// The dataset must open and be simple, 1-D and of exactly n elements (-4304); no class check.
int xfiReadDouble1D(hid_t loc, const char* name, int n, double* values);
int xfiReadFloat1D(hid_t loc, const char* name, int n, float* values);
// Class, rank and every size must match (-4304).
int xfiReadDoubleND(hid_t loc, const char* name, int rank, const hsize_t* dims, double* values);
int xfiReadIntND(hid_t loc, const char* name, int rank, const hsize_t* dims, int* values);

// The class of a dataset's stored type, or H5T_NO_CLASS when it can't be had.
H5T_class_t xfiDatasetClass(hid_t dataset);
// Current and maximum sizes of a simple dataspace; false when not simple or unreadable.
bool xfiSimpleExtent(hid_t space, std::vector<hsize_t>* dims, std::vector<hsize_t>* maxDims);
// The current sizes of a dataset, checked against what its file really stores before any caller
// allocates for them: false when a size exceeds an int, or the sizes times the element size exceed
// the bytes the dataset occupies (times the best deflate ratio when it is compressed), or when the
// bytes it claims to occupy exceed its file.
bool xfiStoredExtent(hid_t dataset, std::vector<hsize_t>* dims);
// Whether bytes can be held by the file of the object loc: a size read from a header (a string
// type, say) is checked against it before anything is allocated.
bool xfiFileCanHold(hid_t loc, hsize_t bytes);
