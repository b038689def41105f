/*
 * Opens MODAEM's input files and closes them with a check, turning a failure of either into an
 * ioError that names the path.
 */
#include "models/modaem/AemInputFile.h"

#include <cerrno>
#include <cstring>

#include "base/io/FinishWriting.h"
#include "base/io/IoExceptions.h"

AemFile aemCreateInputFile(const std::string& path, const char* mode) {
  AemFile file(std::fopen(path.c_str(), mode), &std::fclose);
  if (!file) throw ioError("Could not open " + path + " for writing. Aborting.");
  return file;
}

void aemFinishInputFile(AemFile& file, const std::string& path) {
  // Ownership is given up before the close, so the deleter cannot close the file twice.
  if (!ioCloseWrittenFile(file.release()))
    throw ioError("Could not write " + path + " (" + std::strerror(errno) + "). Aborting.");
}
