// DTED files: the header and the data records.
#include "DemFuzz.h"
#include "FuzzInput.h"
#include "io/datafiles/dem/import/DemImportState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzDemImport(DEM_DTED, fuzzInputFile(data, size));
  return 0;
}
