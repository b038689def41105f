/*
 * Keeps one process-wide list of file and dataset-name pairs, and matches files by identity on
 * disk, so two spellings of one path count as the same file.
 */
#include "data/LeftOutDataSets.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace {

std::vector<std::pair<std::string, std::string>>& leftOut() {
  static std::vector<std::pair<std::string, std::string>> list;
  return list;
}

bool sameFile(const std::string& a, const std::string& b) {
  // The error_code overload does not throw: if a path cannot be examined, equivalent returns false
  // and only identical text matches.
  std::error_code error;
  return a == b || std::filesystem::equivalent(a, b, error);
}

}  // namespace

void fniNoteDataSetLeftOut(const std::string& file, const std::string& name) { leftOut().emplace_back(file, name); }

std::vector<std::string> fnDataSetsLeftOutOf(const std::string& path) {
  std::vector<std::string> names;
  for (const auto& [file, name] : leftOut())
    if (sameFile(file, path) && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  return names;
}

void fnResetLeftOutDataSets() { leftOut().clear(); }
