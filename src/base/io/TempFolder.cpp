/*
 * Answers from a replaceable source function, called afresh on each request, or from the system's
 * folder while none is set. The trailing separator is added just to the system's folder; a source
 * must supply its own.
 */
#include "base/io/TempFolder.h"

#include <filesystem>
#include <system_error>

#include "base/text/PathParts.h"

namespace {

std::string systemTempFolder() {
  std::error_code error;
  std::string folder = std::filesystem::temp_directory_path(error).string();
  if (error) folder = "/tmp";
  if (!isPathSeparator(folder.back())) folder.push_back(PATH_SEPARATOR);
  return folder;
}

std::function<std::string()>& folderSource() {
  static std::function<std::string()> source;
  return source;
}

}  // namespace

void ioSetTempFolderSource(std::function<std::string()> source) { folderSource() = std::move(source); }

std::string ioGetTempFolder() { return folderSource() ? folderSource()() : systemTempFolder(); }
