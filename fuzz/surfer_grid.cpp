// The Surfer ASCII grid import: any input may be refused, none may crash it, make it hang or build
// a grid whose cells have no size.
#include "FuzzInput.h"
#include "geom/grid/GridDeletion.h"
#include "io/datafiles/grid/SurferGridFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  daiImportSurferAsciiGridFile(fuzzInputFile(data, size));
  daDelete2DGridData();
  return 0;
}
