// The TIN card reader: any input may fail the read, none may crash it or make it hang.
#include <cstdio>

#include "FuzzInput.h"
#include "geom/tin/Tin.h"
#include "io/datafiles/tin/TinCardFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzInputFile(data, size);
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    daiReadTINData(file, path);
    std::fclose(file);
  }
  tnResetTinModule();
  return 0;
}
