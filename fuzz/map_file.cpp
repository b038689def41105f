// The map file reader of both generations: any input may be warned about and skipped, none may crash
// it, make it hang or cost more memory than the input holds.
#include <cstdio>

#include "FuzzInput.h"
#include "base/io/LineReader.h"
#include "data/tree/ProjectTree.h"
#include "edit/drawing/DrawingObjects.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/conmod/CoverageGuidTranslation.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/features/CoverageList.h"
#include "io/datafiles/map/MapFileReader.h"
#include "plots/series/XYSeries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzInputFile(data, size);
  if (std::FILE* file = std::fopen(path.c_str(), "r")) {
    ioSetLineNumber(file, 0);
    feReadMapFile(file, path);
    std::fclose(file);
  }
  feDeleteAllCoverages(nullptr);
  feResetCoverageList(nullptr, false);
  mwFreeAllDrawingObjects();
  ptResetTree();
  fcDeleteAllCoverageAtts();
  fcClearGuidTranslations();
  xyDeleteAllSeries();
  return 0;
}
