#include "wingui/os/FileUtilities.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/MessageBoxes.h"

namespace fs = std::filesystem;

namespace {

bool exists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

// "a", "a and b", "a, b and c".
std::string joinNames(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

int ouCopyFile(const std::string& from, const std::string& to, bool failIfPresent) {
  std::error_code error;
  const auto options = failIfPresent ? fs::copy_options::none : fs::copy_options::overwrite_existing;
  return fs::copy_file(from, to, options, error) && !error ? 1 : 0;
}

int ouMoveFile(const std::string& from, const std::string& to, bool keep) {
  if (keep && exists(to)) return 0;
  // rename replaces the target in one step, so the target survives a move that fails.
  if (std::rename(from.c_str(), to.c_str()) == 0) return 1;
  if (errno != EXDEV) return 0;
  // Across file systems: copy over the target, then remove the source.
  if (!ouCopyFile(from, to, false)) return 0;
  std::error_code ignored;
  fs::remove(from, ignored);
  return 1;
}

int ouMakeDirectory(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) == 0) return 0;
  switch (errno) {
    case EEXIST: return 1;
    case EACCES:
    case EPERM: return 2;
    case ENOSPC: return 3;
    default: return errno;
  }
}

int ouCheckFile(const std::string& folder, const std::vector<std::string>& names) {
  std::vector<std::string> present;
  for (const std::string& name : names)
    if (exists(folder + "/" + name)) present.push_back(name);
  if (present.empty()) return 1;
  std::string text;
  if (names.size() == 1)
    text = "The file " + present.front() + " already exists. Replace?";
  else
    text = "The following files already exist: " + joinNames(present) + ". Replace?";
  MessageBoxRequest request;
  request.text = text;
  request.icon = MessageIcon::Question;
  request.buttons = MessageButtons::YesNo;
  return ouMessageBox(request) == IDYES ? 1 : 0;
}
