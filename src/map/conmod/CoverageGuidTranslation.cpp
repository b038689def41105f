#include "map/conmod/CoverageGuidTranslation.h"

#include <map>

namespace {

std::map<std::string, std::string>& translations() {
  static std::map<std::string, std::string> table;
  return table;
}

}  // namespace

void fcAddGuidTranslation(const std::string& oldGuid, const std::string& newGuid) {
  translations().insert_or_assign(oldGuid, newGuid);
}

void fcClearGuidTranslations() { translations().clear(); }

std::string fcTranslateCoverageGuid(const std::string& guid) {
  const auto found = translations().find(guid);
  return found == translations().end() ? guid : found->second;
}
