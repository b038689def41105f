#include "models/modflow/mf2kfiles/ZoneMultFiles.h"

#include <cstdio>

#include "base/io/FinishWriting.h"
#include "base/io/RewrittenFile.h"
#include "models/modflow/mf2kfiles/ParameterArrays.h"

namespace {

// Nine characters hold any array count an int can carry up to 999999999; a count line is rewritten in
// place, so it never grows past them.
constexpr const char* kBlankCount = "         ";

// False when a write to the file was lost. The arrays' writes are asked after before the rewind, which
// clears the stream's error flag.
bool closeWithCount(std::FILE*& file, int& count) {
  if (!file) return true;
  const bool arraysWritten = ioFinishWriting(file);
  std::rewind(file);
  std::fprintf(file, "%-9d", count);
  const bool closed = ioCloseWrittenFile(file);
  file = nullptr;
  count = 0;
  return arraysWritten && closed;
}

}  // namespace

bool mfOpenZoneAndMultiplierFiles(mfparameterarrays& arrays, const std::string& basePath) {
  arrays.zoneFile = ioOpenRewrittenFile(basePath + ".zon", "w");
  arrays.multFile = ioOpenRewrittenFile(basePath + ".mlt", "w");
  arrays.zoneCount = arrays.multCount = 0;
  if (!arrays.zoneFile || !arrays.multFile) {
    if (arrays.zoneFile) std::fclose(arrays.zoneFile);
    if (arrays.multFile) std::fclose(arrays.multFile);
    arrays.zoneFile = arrays.multFile = nullptr;
    return false;
  }
  std::fprintf(arrays.zoneFile, "%s\n", kBlankCount);
  std::fprintf(arrays.multFile, "%s\n", kBlankCount);
  return true;
}

bool CloseArrayFiles(mfparameterarrays& arrays) {
  const bool zones = closeWithCount(arrays.zoneFile, arrays.zoneCount);
  const bool multipliers = closeWithCount(arrays.multFile, arrays.multCount);
  return zones && multipliers;
}
