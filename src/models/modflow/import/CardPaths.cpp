/*
 * Turns a card's file name into a path by trying candidates in order: the name as written or
 * joined to the folder, then, for drive-letter paths, the bare file name in the folder.
 */
#include "models/modflow/import/CardPaths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "base/io/ResolvePath.h"
#include "base/text/PathParts.h"

namespace {

// The file the path names on disk, matched without regard to case; empty when there is none.
std::string existingFile(const std::string& path) {
  const std::string found = ioResolveExistingPath(path);
  // The error_code overload makes a path that cannot be queried count as no file instead of
  // throwing.
  std::error_code error;
  return std::filesystem::is_regular_file(found, error) ? found : std::string();
}

}  // namespace

std::string mfiResolveCardPath(const std::string& name, const std::string& folder) {
  std::string path = name;
  std::replace(path.begin(), path.end(), '\\', '/');
  const bool driveLetter = path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
  if (!driveLetter && (path.empty() || path[0] != '/')) path = folder + path;
  if (std::string found = existingFile(path); !found.empty()) return found;
  // With folder "/data/", "C:\run\a.wel" is tried last as "/data/a.wel".
  if (driveLetter)
    if (std::string found = existingFile(folder + ouGetFileName(path)); !found.empty()) return found;
  return path;
}
