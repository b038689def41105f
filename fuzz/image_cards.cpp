// Image registration cards: any input may be refused, none may crash the reader or make it hang.
#include "FuzzInput.h"
#include "gis/images/RegistrationCards.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EImageRegistration registration;
  std::string path = fuzzInputFile(data, size);
  imReadImageFile(registration, path, 480);
  return 0;
}
