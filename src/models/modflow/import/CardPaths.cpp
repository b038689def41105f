#include "models/modflow/import/CardPaths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "base/text/PathParts.h"

namespace {

namespace fs = std::filesystem;

bool sameWithoutCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool exists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// The path itself when it names a file, else the entry of its folder with the same name in another
// case; empty when neither exists.
std::string findIgnoringCase(const std::string& path) {
  if (exists(path)) return path;
  const std::string folder = ouGetFilePath(path), name = ouGetFileName(path);
  std::error_code error;
  for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end;
       entry.increment(error))
    if (sameWithoutCase(entry->path().filename().string(), name) && entry->is_regular_file(error))
      return folder + entry->path().filename().string();
  return {};
}

}  // namespace

std::string mfiResolveCardPath(const std::string& name, const std::string& folder) {
  std::string path = name;
  std::replace(path.begin(), path.end(), '\\', '/');
  const bool driveLetter = path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
  if (!driveLetter && (path.empty() || path[0] != '/')) path = folder + path;
  if (std::string found = findIgnoringCase(path); !found.empty()) return found;
  if (driveLetter)
    if (std::string found = findIgnoringCase(folder + ouGetFileName(path)); !found.empty()) return found;
  return path;
}
