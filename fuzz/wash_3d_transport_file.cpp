// The WASH123D 3D transport file reader on mutated ".3tp" files.
// Any file may be refused; none may crash the reader or make it hang.
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "models/wash123d/Wash3DFileReaders.h"
#include "models/wash123d/WashSimulation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EWsSimulation sim;
  wsiRead3DTransportFile(sim, fuzzInputFile(data, size));
  return 0;
}
