// Writing edited values back to where a dataset keeps them.
#include <algorithm>
#include <cmath>

#include "data/BinaryStepAccess.h"
#include "data/DataSet.h"
#include "data/ZopaIntegerDataSets.h"

// index counts from 1: with 10 values, index 8 and count 3 end at 10 and pass, while count 4 is
// refused.
bool functionrec::SetScalarDatum(int step, int index, const float* values, int count, const unsigned char* active) {
  if (!values || count < 1 || index < 1 || index + count - 1 > numValues_) return false;
  switch (loadMode) {
    case LOAD_SOLUTION_BACKED:
      return false;
    case LOAD_ZOPA_BACKED: {
      if (floatValues) {
        // Float values cannot take the integer path: the dataset turns file-backed, and the break
        // leads to the binary-file write below.
        if (!ConvertToFileBacked()) return false;
        break;
      }
      EnsureTimesteps();
      const timesteprec* record = GetTimestep(std::max(step, 0));
      if (!record) return false;
      std::vector<int> integers(count);
      // lround rounds halves away from zero, so 2.5 is stored as 3, where a plain cast would give
      // 2.
      std::transform(values, values + count, integers.begin(), [](float v) { return static_cast<int>(std::lround(v)); });
      return fniWriteZopaIntegerValues(integers, index, static_cast<int>(record->filePosition), filePath_, groupPath);
    }
    default:
      break;
  }
  const timesteprec* record = GetTimestep(std::max(step, 0));
  return record && fniSetScalarDatumInBinaryFile(values, active, filePath_, record->filePosition, index, numActive_,
                                                 count);
}
