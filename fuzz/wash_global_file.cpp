// The WASH123D global file reader on mutated ".glb" files.
// Any file may be refused; none may crash the reader or make it hang.
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "models/wash123d/WashGlobalFileReader.h"
#include "models/wash123d/WashSimulation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EWsSimulation sim;
  wsiReadGlobalFile(sim, fuzzInputFile(data, size));
  return 0;
}
