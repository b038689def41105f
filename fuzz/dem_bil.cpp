// BIL grids: the input holds the header, the world file and the samples, the first two after a
// length byte each.
#include <algorithm>
#include <cstdio>
#include <string>

#include "DemFuzz.h"
#include "FuzzInput.h"
#include "io/datafiles/dem/import/DemImportState.h"

namespace {

void writePart(const std::string& path, const std::uint8_t* data, std::size_t size) {
  if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t header = std::min<std::size_t>(data[0], size - 2);
  const std::size_t world = std::min<std::size_t>(data[1], size - 2 - header);
  const std::string base = fuzzInputFile(data + 2, header);  // the header file, "....bin"
  const std::string stem = base.substr(0, base.size() - 4);
  writePart(stem + ".blw", data + 2 + header, world);
  writePart(stem + ".bil", data + 2 + header + world, size - 2 - header - world);
  fuzzDemImport(DEM_BIL, base);
  return 0;
}
