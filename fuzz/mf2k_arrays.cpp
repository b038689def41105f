// The MODFLOW-2000 readers of outside files (array records, comment block, name file, output
// control, GMG and LMG): any input may fail a read, none may crash it, hang it or make it take a
// size from the file.
#include <cstdio>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "models/modflow/mf2kfiles/ArrayReader.h"
#include "models/modflow/mf2kfiles/DataLines.h"
#include "models/modflow/mf2kfiles/MapIdBlock.h"
#include "models/modflow/mf2kfiles/NameFileEntries.h"
#include "models/modflow/mf2kfiles/OutputControlFile.h"
#include "models/modflow/mf2kfiles/SolverFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzInputFile(data, size);
  mfarraysource source;
  source.ownUnit = 11;
  source.maxRepeat = 7;
  source.unitPath = [&path](int unit) { return unit == 11 || unit == 12 ? path : std::string(); };
  if (std::FILE* file = std::fopen(path.c_str(), "r")) {
    mfRealLayer real;
    mfIntLayer ints;
    std::vector<double> values;
    double mult = 0;
    int intMult = 0;
    bool binary = false;
    mf2kRead2DRealArray(file, real, 5, 7, mult, source, &binary);
    mf2kRead2DIntArray(file, ints, 3, 4, intMult, source, &binary);
    mf2kRead1DArray(file, values, 9, mult, source);
    std::rewind(file);
    std::vector<std::string> ids;
    mfReadMapIdComments(file, ids);
    std::rewind(file);
    mfoutputchoices choices;
    mfReadOutputControlFile(file, choices, {1, 3, 2}, false);
    std::rewind(file);
    mfgmgsettings gmg;
    ReadGMGFile(file, path, gmg);
    std::rewind(file);
    mflmgsettings lmg;
    ReadLMGFile(file, path, lmg);
    std::fclose(file);
  }
  mfnamefile table;
  mfReadNameFile(path, table);
  return 0;
}
