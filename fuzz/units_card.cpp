// The UNITS card of project and object files, one line at a time.
#include <string>

#include "base/units/Units.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gnReadUnitsCard(std::string(reinterpret_cast<const char*>(data), size));
  gnResetUnits();
  return 0;
}
