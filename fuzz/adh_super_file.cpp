// The ADH super-file reader on mutated ".ads" files, without the 3D mesh (the mesh file's own reader
// has its target). Any card may be refused; none may crash the reader, and a refused file leaves the
// simulation there was.
#include <string>

#include "FuzzInput.h"
#include "models/adh/AdhSimulation.h"
#include "models/adh/AdhSuperFile.h"
#include "plots/series/XYSeries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  adSimulation() = adhsimrec{};
  adReadSuperFile(fuzzInputFile(data, size), true);
  adSimulation() = adhsimrec{};
  xyDeleteAllSeries();
  return 0;
}
