#pragma once
// Whole two- and three-dimensional arrays moved in and out of datasets of the same shape. The arrays
// are dense and row-major (last index fastest): writers take a pointer to d1 × d2 (× d3) values and
// the sizes, readers fill a std::vector and hand the sizes back, so no dense-array class of a higher
// layer is needed here.
#include <hdf5.h>

#include <array>
#include <vector>

#include "base/geom/Point3d.h"

// [d1, d2] datasets, chunked [d1, d2] and deflated at the level, or contiguous at level -1.
// 1; throws ZQFileError.
int zqWriteIntArray2D(hid_t loc, const char* name, const int* values, int d1, int d2, int deflate);
int zqWriteDoubleArray2D(hid_t loc, const char* name, const double* values, int d1, int d2, int deflate);
// The read's status. Throws ZQOtherError "Invalid dataset." when the dataset is not two-dimensional,
// "Error reading dataset." when the read fails (the array already sized, filled with -1).
int zqReadDoubleArray2D(hid_t loc, const char* name, std::vector<double>* values, std::array<int, 2>* dims);
int zqReadIntArray2D(hid_t loc, const char* name, std::vector<int>* values, std::array<int, 2>* dims);
// An [n, 3] dataset as n points; the same errors.
int zqReadPointList(hid_t loc, const char* name, std::vector<Point3d>* points);

// A contiguous [d1, d2, d3] double dataset. The write's status; throws ZQFileError.
int zqWriteArray3D(hid_t loc, const char* name, const double* values, int d1, int d2, int d3);
// 1; 0 when the dataset isn't there (no throw); throws ZQFileError for another rank or a failed
// read. The array is sized to the dataset, zero-filled, before the read.
int zqReadArray3D(hid_t loc, const char* name, std::vector<double>* values, std::array<int, 3>* dims);
int zqReadFloatArray3D(hid_t loc, const char* name, std::vector<float>* values, std::array<int, 3>* dims);
