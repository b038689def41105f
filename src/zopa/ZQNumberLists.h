#pragma once
// Standard containers of numbers in and out of one- and two-dimensional datasets: whole lists read
// back, bytes stored as ints, rows of doubles, points, and time rows that grow a row at a time.
// Failures throw ZQFileError unless noted.
#include <hdf5.h>

#include <vector>

#include "base/geom/Point3d.h"

// The whole one-dimensional dataset into the list (resized to it). 1.
int zqReadIntVector(hid_t loc, const char* name, std::vector<int>* values);
int zqReadFloatVector(hid_t loc, const char* name, std::vector<float>* values);
int zqReadDoubleVector(hid_t loc, const char* name, std::vector<double>* values);

// Bytes widened to an int dataset (array chunk rule), and read back as the low 8 bits of each int.
int zqWriteByteArrayAsInt(hid_t loc, const char* name, int n, const unsigned char* values, int deflate);
int zqReadByteArrayFromInt(hid_t loc, const char* name, int n, unsigned char* values);
// The whole int dataset as bytes. 1.
int zqReadByteVector(hid_t loc, const char* name, std::vector<unsigned char>* values);

// Whole datasets chunked as one chunk and deflated at the level, or contiguous at level -1. 1.
// An [n] byte dataset:
int zqWriteByteVector(hid_t loc, const char* name, const std::vector<unsigned char>& values, int deflate);
// An [n, 3] double dataset of x, y, z:
int zqWritePointList(hid_t loc, const char* name, const std::vector<Point3d>& points, int deflate);
// An [r, w] double dataset, w the length of the first row; rows of another length are refused.
int zqWriteDoubleRows(hid_t loc, const char* name, const std::vector<std::vector<double>>& rows, int deflate);

// Rows of doubles as a dataset whose first dimension grows (chunk [max(r, 50), w]); the second may
// grow too (fill 0.0). Szip when szipChoice is 2, shuffle when shuffle is 1. The status of creating
// and writing the first row; -4302 without rows. Never throws. The rows are stored all or none: a
// row that can't be appended (another width) removes the dataset again and its failure is returned.
int zqWriteTimeRows(hid_t loc, const std::vector<std::vector<double>>& rows, const char* name, int szipChoice,
                    int deflate, bool widthExtendable, int shuffle);
