#pragma once
// Reading one step, or one value, of a binary dataset file at an offset kept in a step record, and
// overwriting values in place. Every call opens the file and closes it again, so nothing is held
// between requests; callers that read many steps reuse their arrays, which are only resized.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "data/VectorValue.h"

// One scalar step: nd values and, when the step carries them, nc flags (else flags is empty).
// False after reporting, with both outputs empty.
bool fniGetScalarDataFromBinaryFile(const std::string& path, std::int64_t offset, int nc, int nd,
                                    std::vector<float>& values, std::vector<unsigned char>& flags);
bool fniGetScalarDataFromBinaryFile(const std::string& path, std::int64_t offset, int nc, int nd,
                                    std::vector<double>& values, std::vector<unsigned char>& flags);
bool fniGetVectorDataFromBinaryFile(const std::string& path, std::int64_t offset, int nc, int nd,
                                    std::vector<EVector3f>& values, std::vector<unsigned char>& flags);

// One value, index from 1, and its activity flag (1 when the step has no flags or none for that
// index, which is beyond nc). The value is 0 after a failure, which is reported once.
bool fniGetScalarDatumFromBinaryFile(const std::string& path, std::int64_t offset, int index, unsigned char* flag,
                                     int nc, float& value);
bool fniGetScalarDatumFromBinaryFile(const std::string& path, std::int64_t offset, int index, unsigned char* flag,
                                     int nc, double& value);

// Where value index (from 1) of the step at offset lies, and its flag.
struct BinaryDatumOffsets {
  int sizefloat = 4;
  int sizeflag = 1;
  bool stepHasFlags = false;
  std::int64_t valueOffset = 0;
  std::int64_t flagOffset = 0;
};
// Reads the header and the step's STAT; refuses byte-swapped files and files with record markers.
// Failures append their text to errors.
bool fniGetBinaryDatumOffsets(std::FILE* file, const std::string& fileName, std::int64_t offset, int index, int nc,
                              BinaryDatumOffsets& offsets, std::string& errors);

// Overwrites count values from index (from 1), and the flags of those below nc when the step carries
// flags and flags are given; the file keeps its length. Values already written stay written on a failure.
bool fniSetScalarDatumInBinaryFile(const float* values, const unsigned char* flags, const std::string& path,
                                   std::int64_t offset, int index, int nc, int count);
