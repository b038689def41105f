// USGS DEM files: record A and the profiles.
#include "DemFuzz.h"
#include "FuzzInput.h"
#include "io/datafiles/dem/import/DemImportState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzDemImport(DEM_USGS_OR_SDTS, fuzzInputFile(data, size));
  return 0;
}
