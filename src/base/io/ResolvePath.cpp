/*
 * Repairs a path one component at a time against the folders on disk. The path built so far in
 * ioResolveExistingPath is the folder that findEntry searches next, so each accepted component
 * already has the spelling used on disk. The first component with no match ends the walk, and the
 * caller gets its own text back rather than a half-corrected path.
 */
#include "base/io/ResolvePath.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "base/text/PathParts.h"

namespace fs = std::filesystem;

namespace {

bool equalIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts matter because tolower is undefined for a negative char, which bytes above
           // 127 can be.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool pathExists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

// The entry of folder named like component: the exact name when it exists, else the first entry
// equal to it ignoring case (in directory order), else none.
bool findEntry(const fs::path& folder, const std::string& component, fs::path& found) {
  const fs::path exact = folder / component;
  if (pathExists(exact)) {
    found = exact;
    return true;
  }
  std::error_code error;
  // An empty folder is the start of a relative path, so the current directory is listed. A folder
  // that cannot be read gives an empty range, not an exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.empty() ? "." : folder, error)) {
    const std::string name = entry.path().filename().string();
    if (equalIgnoringCase(name, component)) {
      // The caller passes one object as both folder and found, so folder must not be read after
      // this assignment.
      found = folder / name;
      return true;
    }
  }
  return false;
}

}  // namespace

std::string ioResolveExistingPath(const std::string& path) {
  if (path.empty() || pathExists(path)) return path;
  std::string slashed = path;
  std::replace(slashed.begin(), slashed.end(), '\\', PATH_SEPARATOR);
  const bool absolute = slashed.front() == PATH_SEPARATOR;
  fs::path resolved = absolute ? fs::path("/") : fs::path();
  std::size_t start = 0;
  while (start <= slashed.size()) {
    std::size_t end = slashed.find(PATH_SEPARATOR, start);
    if (end == std::string::npos) end = slashed.size();
    const std::string component = slashed.substr(start, end - start);
    // For the last component end is the size, so start becomes size + 1 and the loop ends.
    start = end + 1;
    if (component.empty() || component == ".") continue;
    if (component == "..") {
      resolved /= component;
      continue;
    }
    if (!findEntry(resolved, component, resolved)) return path;
  }
  return resolved.string();
}
