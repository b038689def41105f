/*
 * Splits paths into folder, name and extension and tests whether a file opens. Both extension
 * functions use one search for the dot, so they agree on where an extension starts.
 */
#include "base/io/FileNames.h"

#include <cstdio>

#include "base/text/PathParts.h"

namespace {

// The last dot after the last separator, npos when the file name has none.
std::size_t extensionDot(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t separator = lastPathSeparator(path);
  // In "a.b/c" the dot belongs to the folder. The npos test on the separator matters: npos exceeds
  // every position, so without it "a.txt" would count as having no extension.
  if (dot == std::string::npos || (separator != std::string::npos && dot < separator)) return std::string::npos;
  return dot;
}

}  // namespace

int ioStripFilePath(std::string& path) { return ouStripFilePath(path); }

void ioExtractFilePath(const std::string& path, std::string& folder) { ouExtractFilePath(path, folder); }

void ioRemoveExtension(std::string& path) {
  const std::size_t dot = extensionDot(path);
  // A leading dot counts too: ".profile" becomes empty.
  if (dot != std::string::npos) path.erase(dot);
}

void ioGetExtension(std::string& path) {
  const std::size_t dot = extensionDot(path);
  path = dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

bool ioFileOpensForReading(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  std::fclose(file);
  return true;
}
