// The conceptual-model file reader: any input may be warned about and skipped, none may crash it,
// make it hang or cost more memory than the input holds.
#include <cstdio>

#include "FuzzInput.h"
#include "base/io/LineReader.h"
#include "data/tree/ProjectTree.h"
#include "map/conmod/ConceptModelFile.h"
#include "map/conmod/CovAttsRegistry.h"
#include "plots/series/XYSeries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzInputFile(data, size);
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    ioSetLineNumber(file, 0);
    fcReadConceptModelFile(file, path);
    std::fclose(file);
  }
  ptResetTree();
  fcDeleteAllCoverageAtts();
  xyDeleteAllSeries();
  return 0;
}
