/*
 * Ends a written stream by flushing it, checking its error flag and closing it, each function
 * building on the previous one.
 */
#include "base/io/FinishWriting.h"

#include <cerrno>

#include "base/Messages.h"

bool ioFinishWriting(std::FILE* file) {
  const bool flushed = std::fflush(file) == 0;
  return flushed && std::ferror(file) == 0;
}

bool ioCloseWrittenFile(std::FILE* file) {
  if (!file) return false;
  // Cleared so that a value found later stems from the calls below.
  errno = 0;
  const bool finished = ioFinishWriting(file);
  const int error = errno;
  const bool closed = std::fclose(file) == 0;
  if (closed && finished) return true;
  // An earlier write's error flag leaves no errno of its own.
  errno = !finished && error != 0 ? error : errno != 0 ? errno : EIO;
  return false;
}

bool ioCloseWrittenFileOrReport(std::FILE* file, const std::string& path) {
  if (ioCloseWrittenFile(file)) return true;
  utMessage(MSG_ERROR, "Error: the file " + path + " could not be written.");
  return false;
}
