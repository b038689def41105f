#pragma once
// The DEM readers' files: opened for binary reading and closed when their holder goes, and the
// path forms the formats need.
#include <cstdio>
#include <memory>
#include <string>

#include "base/io/FileNames.h"
#include "base/text/LowerCase.h"

struct DemFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using DemFile = std::unique_ptr<std::FILE, DemFileCloser>;

inline DemFile dmiOpenFile(const std::string& path) { return DemFile(std::fopen(path.c_str(), "rb")); }

inline std::string dmiWithoutExtension(std::string path) {
  ioRemoveExtension(path);
  return path;
}

// The extension without its dot, lower-cased.
inline std::string dmiExtension(std::string path) {
  ioGetExtension(path);
  return utLowerCase(path);
}

inline std::string dmiFileName(std::string path) {
  ioStripFilePath(path);
  return path;
}
