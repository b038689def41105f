// World files and the search for an image's companions: the input is tried as each companion kind
// beside an image; none may crash the readers or make them hang.
#include <cstdio>
#include <string>

#include "FuzzInput.h"
#include "gis/images/CompanionFiles.h"
#include "gis/images/WorldFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = fuzzInputFile(data, size);
  EImageRegistration registration;
  imReadWorldFile(input, registration, 640, 480);
  std::string found;
  imFindWorldFile(input, found);
  const std::string beside = input + ".wld";
  std::rename(input.c_str(), beside.c_str());
  imFindWorldFile(input + ".tif", found);
  std::remove(beside.c_str());
  return 0;
}
