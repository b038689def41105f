// The variogram section readers, ASCII and binary, on the same input: either may discard the record, none
// may crash or allocate more than the file holds.
#include <cstdio>

#include "FuzzInput.h"
#include "geom/scatter/kriging/KrigingData.h"
#include "io/datafiles/variogram/VariogramFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzInputFile(data, size);
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    int line = 1;
    daiReadVariogramFile(file, "v.dat", line, nullptr);
    for (bool swapped : {false, true}) {
      std::rewind(file);
      bool failed = false;
      daiReadBinaryVariogramFile(file, swapped, failed, nullptr);
    }
    std::fclose(file);
  }
  return 0;
}
