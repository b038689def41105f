#pragma once
// Reading binary dataset files: the file header of every version (1000 scalar, 2000 vector, 3000
// cards) and single time steps. Files of either byte order are read, and files written as
// unformatted sequential records, whose records are framed by 4-byte length markers.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "data/VectorValue.h"

struct BinaryDatasetHeader {
  int version = 0;
  int objectType = 0;     // version 3000 only
  int numNodes = 0;       // versions 1000 and 2000 only: values per step
  bool activeFlag = false;  // versions 1000 and 2000: every step carries an activity array
  int sizefloat = 4;      // bytes per real: 4 or 8
  int sizeflag = 1;       // bytes per activity entry and per step status: 1, 2 or 4
  bool swapped = false;   // the file has the other byte order
  bool markers = false;   // records are framed by length markers
};

// Rewinds the file and reads its header; reports and returns false when it is not a dataset file.
bool daReadBinaryHeader(std::FILE* file, BinaryDatasetHeader& header);

// Read one step at the current position (behind its card code): status (version 3000), time,
// activity flags (empty when the step has none) and nd values. Return the position of the step's
// first byte, or 0 after reporting a failure (also for a file cut short inside the step, and for
// counts that the rest of the file cannot hold, which are refused before anything is allocated).
// The outputs are resized, so reused arrays cost no allocation.
std::int64_t daReadBinaryScalarTimestepAsFloat(std::FILE* file, const BinaryDatasetHeader& header, int nd, int nc,
                                               double& time, std::vector<float>& values,
                                               std::vector<unsigned char>& flags);
std::int64_t daReadBinaryScalarTimestep(std::FILE* file, const BinaryDatasetHeader& header, int nd, int nc,
                                        double& time, std::vector<double>& values, std::vector<unsigned char>& flags);
// A scalar step passed over: status, time and flags read as above, its values skipped (a file cut short
// inside them is refused the same way).
std::int64_t daSkipBinaryScalarTimestep(std::FILE* file, const BinaryDatasetHeader& header, int nd, int nc,
                                        double& time, std::vector<unsigned char>& flags);
std::int64_t daReadBinaryVectorTimestep(std::FILE* file, const BinaryDatasetHeader& header, int nd, int nc,
                                        double& time, std::vector<EVector3f>& values,
                                        std::vector<unsigned char>& flags);

// Low-level pieces shared with the positioned readers and the card loops.
// An integer of size bytes (1, 2, 4 or 8) in the file's byte order; false on a short read.
bool daReadWord(std::FILE* file, int size, bool swapped, std::uint64_t& word);
bool daReadInt32(std::FILE* file, bool swapped, std::int32_t& value);
// A real of size bytes (4 or 8) widened to double.
bool daReadReal(std::FILE* file, int size, bool swapped, double& value);
// Skips a record-length marker, reporting a missing one: endOfFileText when the file has ended.
bool daSkipMarker(std::FILE* file);
bool daSkipMarker(std::FILE* file, const std::string& endOfFileText);
