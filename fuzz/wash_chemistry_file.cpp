// The WASH123D chemistry file reader on mutated ".che" files.
// Any file may be refused; none may crash the reader or make it hang.
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "models/wash123d/WashSuperFileReader.h"
#include "models/wash123d/WashSimulation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EWsSimulation sim;
  wsiReadCheFile(sim, fuzzInputFile(data, size));
  return 0;
}
