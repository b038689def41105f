#pragma once
// One step of a dataset read and written alike for scalar (float) and vector (EVector3f) values,
// so that the routines copying datasets into binary files are written once for both.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "data/VectorValue.h"
#include "platform/Guid.h"

class functionrec;

bool fniReadStep(functionrec& dataset, int step, std::vector<float>& values, std::vector<unsigned char>& flags);
bool fniReadStep(functionrec& dataset, int step, std::vector<EVector3f>& values, std::vector<unsigned char>& flags);

// The step block (values with flags, or without when flags is empty); its offset, 0 after a report.
std::int64_t fniWriteStep(int nd, int nc, const std::vector<unsigned char>& flags, const std::vector<float>& values,
                          double time, std::FILE* file);
std::int64_t fniWriteStep(int nd, int nc, const std::vector<unsigned char>& flags,
                          const std::vector<EVector3f>& values, double time, std::FILE* file);

// What a dataset header of a binary file names: the dataset GUID goes into scalar headers, the
// header tag into vector ones.
struct DataSetHeaderFields {
  int nd = 0;
  int nc = 0;
  std::string name;
  double refTime = 0.0;
  Guid datasetGuid;
  int headerTag = 0;
  Guid ownerGuid;
};
// Writes the scalar or vector header with object id 0; false after a report.
bool fniWriteDataSetHeader(bool vector, const DataSetHeaderFields& fields, std::FILE* file);

// Values of the kind.
template <typename Value>
constexpr bool isVectorValue = false;
template <>
inline constexpr bool isVectorValue<EVector3f> = true;
