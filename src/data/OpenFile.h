/*
 * Opens files with fopen into a unique_ptr; a failed open gives a null pointer, for which fclose
 * is not called.
 */
#pragma once
// A C stream that closes itself.
#include <cstdio>
#include <memory>
#include <string>

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, CloseFile>;

inline FilePtr openFile(const std::string& path, const char* mode) { return FilePtr(std::fopen(path.c_str(), mode)); }
