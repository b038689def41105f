/*
 * Adding, clearing and translating share one function-local static map. A lookup is a single step:
 * with A to B and B to C stored, A gives B, not C.
 */
#include "map/conmod/CoverageGuidTranslation.h"

#include <map>

namespace {

// The GUID remap of the map-file reads.
std::map<std::string, std::string>& fcGuidRemap() {
  static std::map<std::string, std::string> table;
  return table;
}

}  // namespace

void fcAddGuidTranslation(const std::string& oldGuid, const std::string& newGuid) {
  fcGuidRemap().insert_or_assign(oldGuid, newGuid);
}

void fcClearGuidTranslations() { fcGuidRemap().clear(); }

std::string fcTranslateCoverageGuid(const std::string& guid) {
  const auto found = fcGuidRemap().find(guid);
  return found == fcGuidRemap().end() ? guid : found->second;
}
