/*
 * The type of the values vector picks the scalar or the vector call, for reading as for writing,
 * so a template can copy steps without asking for the kind. A header has no values to choose by,
 * so its kind comes as a flag.
 */
#include "data/DataSetSteps.h"

#include "data/BinaryDatasetWriter.h"
#include "data/DataSet.h"

bool fniReadStep(functionrec& dataset, int step, std::vector<float>& values, std::vector<unsigned char>& flags) {
  return dataset.GetScalarValues(step, values, flags);
}

bool fniReadStep(functionrec& dataset, int step, std::vector<EVector3f>& values, std::vector<unsigned char>& flags) {
  return dataset.GetVectorValues(step, values, flags);
}

std::int64_t fniWriteStep(int nd, int nc, const std::vector<unsigned char>& flags, const std::vector<float>& values,
                          double time, std::FILE* file) {
  return fnWriteBinaryScalarTimestep(nd, nc, flags, values, time, file);
}

std::int64_t fniWriteStep(int nd, int nc, const std::vector<unsigned char>& flags,
                          const std::vector<EVector3f>& values, double time, std::FILE* file) {
  return fnWriteBinaryVectorTimestep(nd, nc, flags, values, time, file);
}

// The field that the chosen kind does not use is ignored and may keep its default. A 0 from the
// header writer means failure and becomes false.
bool fniWriteDataSetHeader(bool vector, const DataSetHeaderFields& fields, std::FILE* file) {
  if (vector) {
    return fnWriteBinaryVectorHeader(fields.nd, fields.nc, 0, fields.headerTag, fields.name, fields.refTime, file,
                                     fields.ownerGuid) != 0;
  }
  return fnWriteBinaryScalarHeader(fields.nd, fields.nc, 0, fields.name, fields.refTime, fields.datasetGuid, file,
                                   fields.ownerGuid) != 0;
}
