#include "base/io/FinishWriting.h"

bool ioFinishWriting(std::FILE* file) {
  const bool flushed = std::fflush(file) == 0;
  return flushed && std::ferror(file) == 0;
}

bool ioCloseWritten(std::FILE* file) {
  const bool written = ioFinishWriting(file);
  return std::fclose(file) == 0 && written;
}
