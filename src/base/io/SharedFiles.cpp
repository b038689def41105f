/*
 * Tells hard-linked files by their link count and detaches one name from the others. Renaming the
 * finished copy over the path changes that name alone, so the other names keep the old contents
 * and a failed copy leaves the path untouched.
 */
#include "base/io/SharedFiles.h"

#include <sys/stat.h>

#include <filesystem>

bool ioIsSharedFile(const std::string& path) {
  struct stat status;
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink > 1;
}

bool ioMakeFilePrivate(const std::string& path, bool keepContents) {
  if (!ioIsSharedFile(path)) return true;
  std::error_code error;
  if (!keepContents) return std::filesystem::remove(path, error) && !error;
  const std::string copy = path + ".private";
  const bool copied = std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, error);
  if (copied && !error) std::filesystem::rename(copy, path, error);
  if (!copied || error) {
    std::filesystem::remove(copy, error);
    return false;
  }
  return true;
}
