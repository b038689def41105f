/*
 * Hands the caller's routine a stream on path plus ".partial", closes it whatever the result, and
 * renames only when both steps succeeded.
 */
#include "base/io/ReplacedFile.h"

#include <cerrno>
#include <filesystem>

#include "base/io/FinishWriting.h"

ioReplaceResult ioWriteReplacingFile(const std::string& path, const std::function<bool(std::FILE*)>& write) {
  const std::string partial = path + ".partial";
  std::FILE* file = std::fopen(partial.c_str(), "w");
  if (!file) return ioReplaceResult::NotOpened;
  const bool wrote = write(file);
  const bool closed = ioCloseWrittenFile(file);
  std::error_code renamed;
  if (wrote && closed) std::filesystem::rename(partial, path, renamed);
  if (wrote && closed && !renamed) return ioReplaceResult::Written;
  // Saved first because remove may change errno; a failed rename reports through its own error
  // code instead.
  const int error = errno;
  std::remove(partial.c_str());
  errno = renamed ? renamed.value() : error;
  return ioReplaceResult::NotWritten;
}
