/*
 * Answers come from the /proc/self/exe link, the process's current directory and a static argument
 * list. Until ouSetArguments fills that list, every index gives an empty text. File system
 * failures are taken as error codes and not as exceptions, so an unreadable link gives an empty
 * program path.
 */
#include "base/io/ProgramFolders.h"

#include <filesystem>
#include <system_error>

#include "base/text/PathParts.h"

namespace {

std::vector<std::string>& arguments() {
  static std::vector<std::string> list;
  return list;
}

std::string withTrailingSeparator(std::string folder) {
  if (folder.empty() || !isPathSeparator(folder.back())) folder.push_back(PATH_SEPARATOR);
  return folder;
}

}  // namespace

std::string ouGetProgramPath() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : program.string();
}

std::string ouGetProgramDirectory() { return ouGetFilePath(ouGetProgramPath()); }

std::string ouGetCurrentDirectory() {
  std::error_code error;
  return withTrailingSeparator(std::filesystem::current_path(error).string());
}

int ouGetCurrentDirectoryCString(std::string& text) {
  text = ouGetCurrentDirectory();
  return 0;
}

int ouSetCurrentDirectory(const std::string& path) {
  std::error_code error;
  // This changes the whole process: relative paths opened later resolve against the new folder.
  std::filesystem::current_path(path, error);
  return error ? 1 : 0;
}

void ouSetArguments(std::vector<std::string> list) { arguments() = std::move(list); }

std::string ouGetArgument(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= arguments().size()) return {};
  return arguments()[static_cast<std::size_t>(index)];
}
