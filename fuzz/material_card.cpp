// The material card reader: any input may be skipped, none may crash it or make it hang.
#include <cstdio>

#include "FuzzInput.h"
#include "base/io/LineReader.h"
#include "data/materials/MaterialList.h"
#include "io/datafiles/material/MaterialCardFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzInputFile(data, size);
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    ioSetLineNumber(file, 0);
    daiReadMaterialData(file);
    std::fclose(file);
  }
  mlDeleteAllMaterials();
  return 0;
}
