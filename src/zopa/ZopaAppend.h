#pragma once
// Growing extendable datasets: each append checks the dataset's rank, fixed sizes, maximum and class
// first (-4304 on any mismatch, nothing written), then extends it and writes the new block at the old
// end of the growing dimension. Writing at an offset grows the dataset within its maximum.
#include <hdf5.h>

int xfiAppendDoubles1D(hid_t loc, const char* name, int n, const double* values);
int xfiAppendFloats1D(hid_t loc, const char* name, int n, const float* values);
int xfiAppendInts1D(hid_t loc, const char* name, int n, const int* values);
// r rows of width w onto an [m, w] dataset.
int xfiAppendFloatRows(hid_t loc, const char* name, int r, int w, const float* values);
int xfiAppendDoubleRows(hid_t loc, const char* name, int r, int w, const double* values);
int xfiAppendIntRows(hid_t loc, const char* name, int r, int w, const int* values);
int xfiAppendByteRows(hid_t loc, const char* name, int r, int w, const unsigned char* values);
// n columns of height h onto an [h, m] dataset.
int xfiAppendDoubleColumns(hid_t loc, const char* name, int h, int n, const double* values);
// n slabs of a × b onto an [m, a, b] dataset.
int xfiAppendDoubleBlock3D(hid_t loc, const char* name, int n, int a, int b, const double* values);
int xfiAppendFloatBlock3D(hid_t loc, const char* name, int n, int a, int b, const float* values);

// Float values into an existing floating-point dataset at an offset; -4304 beyond the maximum.
int xfiWriteFloatsAt1D(hid_t loc, const char* name, hsize_t start, hsize_t n, const float* values);
int xfiWriteFloatsAt2D(hid_t loc, const char* name, hsize_t start1, hsize_t count1, hsize_t start2, hsize_t count2,
                       const float* values);

// The common append: a block of the given sizes along dimension `grow`, checked as described above.
int xfiAppendBlock(hid_t loc, const char* name, int grow, const hsize_t* block, int rank, H5T_class_t wanted,
                   hid_t memType, const void* values);
