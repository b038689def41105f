// The GUID text parser, as identifiers in dataset and tree files reach it.
#include <string_view>

#include "base/text/GuidText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Guid guid = utParseGuid(std::string_view(reinterpret_cast<const char*>(data), size));
  if (guid != Guid{} && utParseGuid(utGuidToText(guid)) != guid) __builtin_trap();
  return 0;
}
