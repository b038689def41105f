#pragma once
// MODAEM's input files are made whole or the write stops (ioError): an earlier run's files must not
// pass for new ones.
#include <cstdio>
#include <memory>
#include <string>

using AemFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The file opened for writing in the mode; throws ioError when it cannot be made.
AemFile aemCreateInputFile(const std::string& path, const char* mode = "w");
// Flushes and closes the file; throws ioError when a write to it or the close failed.
void aemFinishInputFile(AemFile& file, const std::string& path);
