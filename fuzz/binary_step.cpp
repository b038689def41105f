// The positioned readers of binary dataset files: a whole step and single values at every offset a
// step could start at (behind a card 200 word), as dataset records keep them.
#include <vector>

#include "FuzzInput.h"
#include "data/BinaryStepAccess.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzInputFile(data, size);
  for (std::size_t at = 0; at + 4 <= size; ++at) {
    if (data[at] != 200 || data[at + 1] != 0 || data[at + 2] != 0 || data[at + 3] != 0) continue;
    const std::int64_t offset = static_cast<std::int64_t>(at) + 4;
    std::vector<float> values;
    std::vector<unsigned char> flags;
    fniGetScalarDataFromBinaryFile(path, offset, 2, 3, values, flags);
    std::vector<EVector3f> vectors;
    fniGetVectorDataFromBinaryFile(path, offset, 2, 3, vectors, flags);
    for (int index : {-1, 0, 1, 3, 4}) {
      unsigned char flag = 0;
      double value = 0;
      fniGetScalarDatumFromBinaryFile(path, offset, index, &flag, 2, value);
    }
  }
  return 0;
}
