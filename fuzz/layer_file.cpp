// The program's own layer files of the GIS map, as text.
#include <string>

#include "gis/map/LayerFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  aoLayerFileRecord record;
  if (aoParseLayerFile(std::string(reinterpret_cast<const char*>(data), size), record))
    aoParseLayerFile(aoFormatLayerFile(record), record);
  return 0;
}
