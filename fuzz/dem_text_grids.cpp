// Arc and GRASS ASCII grids and GRIDFLOAT headers, told by the first byte, and the type detection.
#include "DemFuzz.h"
#include "FuzzInput.h"
#include "io/datafiles/dem/import/DemImportState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  constexpr int kTypes[] = {DEM_ARC, DEM_GRASS, DEM_GRIDFLOAT};
  const std::string path = fuzzInputFile(data + 1, size - 1);
  dmDetectDEMType(path);
  fuzzDemImport(kTypes[data[0] % 3], path);
  return 0;
}
