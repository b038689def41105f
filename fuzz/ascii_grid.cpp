// The ARC/INFO and GRASS ASCII grid readers: any file may be refused, none may crash them, make them
// allocate beyond what the file can hold or read outside it. The first byte picks the format.
#include <cstdio>
#include <vector>

#include "FuzzInput.h"
#include "gis/export/AsciiGridFiles.h"
#include "platform/RecordingUserInterface.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  RecordingUserInterface ui;
  const bool arc = (data[0] & 1) != 0;
  std::FILE* file = std::fopen(fuzzInputFile(data + 1, size - 1).c_str(), "rb");
  if (!file) return 0;
  asciigridheader header;
  if (arc ? giiReadArcHeader(file, header) : giiReadGRASSHeader(file, header)) {
    std::vector<float> values;
    std::vector<unsigned char> activity;
    giiReadArray(file, header.nrows, header.ncols, header.nodata, values, activity);
  }
  std::fclose(file);
  return 0;
}
