// The WASH123D super-file reader on mutated ".wss" files: the first byte says whether the meshes it
// names are skipped, the rest is the file. The card files it names are looked for beside it.
// Any file may be refused; none may crash the reader or make it hang.
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/WashSuperFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  EWsSimulation sim;
  const std::string path = fuzzInputFile(data + 1, size - 1);
  wsReadFile(sim, path, (data[0] & 1) != 0);
  return 0;
}
