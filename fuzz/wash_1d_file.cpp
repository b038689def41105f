// The WASH123D 1D channel file reader on mutated ".1bc" files.
// Any file may be refused; none may crash the reader or make it hang.
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "models/wash123d/WashSurfaceFileReaders.h"
#include "models/wash123d/WashSimulation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EWsSimulation sim;
  wsiRead1DFile(sim, fuzzInputFile(data, size));
  return 0;
}
