/*
 * Splits a path purely as text at its last separator, so folder part and file name joined give the
 * original path again.
 */
#include "base/text/PathParts.h"

bool isPathSeparator(char c) { return c == '\\' || c == '/'; }

std::size_t lastPathSeparator(std::string_view path) { return path.find_last_of("\\/"); }

std::string ouGetFilePath(std::string_view path) {
  const std::size_t separator = lastPathSeparator(path);
  return separator == std::string_view::npos ? std::string() : std::string(path.substr(0, separator + 1));
}

void ouExtractFilePath(std::string_view path, std::string& folder) { folder = ouGetFilePath(path); }

std::string ouGetFileName(std::string_view path) {
  const std::size_t separator = lastPathSeparator(path);
  // A path that ends in a separator gives an empty name.
  return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

int ouStripFilePath(std::string& path) {
  // The name is built as a string of its own before path is overwritten, so the view into path is
  // no longer read by then.
  path = ouGetFileName(path);
  return static_cast<int>(path.size());
}
