#pragma once
// Block access to the data sets of a boundary-condition object, by path ("River/07. Property"). A
// read asks for the data set's dimensions first and reports false, reading nothing, when the set is
// missing, has another number of dimensions or the block passes its extent; a write extends the
// set to hold the block. Value blocks are [value row, cell, period], last index fastest.
#include <hdf5.h>

#include <string>
#include <vector>

#include "geom/mesh/ContinuousArrays.h"

// An empty, unlimited, chunked set of the element type (native int, double or signed char).
bool bcCreateSet(hid_t file, const std::string& path, hid_t type, std::vector<int> chunks);

// The current sizes; false when the set is missing or has another number of dimensions.
bool bcDims(hid_t file, const std::string& path, int rank, std::vector<int>* dims);

// A one-dimensional set whole.
bool bcReadInts(hid_t file, const std::string& path, std::vector<int>* out);
bool bcReadDoubles(hid_t file, const std::string& path, std::vector<double>* out);
// The first n entries of a one-dimensional set; false when it holds fewer.
bool bcReadFirstInts(hid_t file, const std::string& path, int n, std::vector<int>* out);
bool bcReadFirstDoubles(hid_t file, const std::string& path, int n, std::vector<double>* out);
bool bcWriteInts(hid_t file, const std::string& path, int offset, const std::vector<int>& values);
bool bcWriteDoubles(hid_t file, const std::string& path, int offset, const std::vector<double>& values);

// Two-dimensional blocks, count1 rows of count2.
bool bcReadIntBlock(hid_t file, const std::string& path, int offset1, int count1, int offset2, int count2,
                    std::vector<int>* out);
bool bcReadDoubleBlock(hid_t file, const std::string& path, int offset1, int count1, int offset2, int count2,
                       std::vector<double>* out);
// A whole two-dimensional set and its sizes; false when it is missing or has an empty dimension.
bool bcReadIntSet2D(hid_t file, const std::string& path, std::vector<int>* out, int* rows, int* columns);
bool bcReadDoubleSet2D(hid_t file, const std::string& path, std::vector<double>* out, int* rows, int* columns);
bool bcWriteIntBlock(hid_t file, const std::string& path, int offset1, int count1, int offset2, int count2,
                     const int* values);
bool bcWriteDoubleBlock(hid_t file, const std::string& path, int offset1, int count1, int offset2, int count2,
                        const double* values);

// Three-dimensional value blocks: the block is sized to the count and filled.
bool bcReadValueBlock(hid_t file, const std::string& path, const int offset[3], const int count[3],
                      EContinuousArray3D* block);
// The same into a plain buffer of count[0] x count[1] x count[2] values.
bool bcReadValues(hid_t file, const std::string& path, const int offset[3], const int count[3], double* values);
// The whole set; false when it is missing or any dimension is empty.
bool bcReadValueSet(hid_t file, const std::string& path, EContinuousArray3D* block);
// Writes the block at the offset; an empty block writes nothing and reports true.
bool bcWriteValueBlock(hid_t file, const std::string& path, const int offset[3], const EContinuousArray3D& block);
// The same from a plain buffer of count[0] x count[1] x count[2] values.
bool bcWriteValues(hid_t file, const std::string& path, const int offset[3], const int count[3], const double* values);

// Whether the library's status of a write (or the making of a set) is a success; a failure is data
// the working file lost, and is counted.
bool bcStored(int status);
// Whether the library's status of a read of a set that exists is a success; a failure is data the
// working file could not give back, and is counted.
bool bcReadBack(int status);
// The failures of each kind counted since the program started, in every working file.
long bcStoreFailures();
long bcReadBackFailures();

// The out-of-range error that the in-memory blocks raise, "Index is out of range.".
[[noreturn]] void bcThrowOutOfRange();
