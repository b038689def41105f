#include "wingui/os/FileUtilities.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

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

bool opensForReading(const std::string& path) {
  std::error_code ignored;
  return !fs::is_directory(path, ignored) && std::ifstream(path).is_open();
}

// The entries of text between separators, empty ones dropped.
void appendSplit(std::vector<std::string>& out, const std::string& text, char separator) {
  std::istringstream in(text);
  for (std::string entry; std::getline(in, entry, separator);)
    if (!entry.empty()) out.push_back(entry);
}

// Deletes the files of an open folder; 0, or the first failure as ouDeleteFolderFiles reports it.
int deleteFiles(DIR* listing, const std::string& folder, bool check) {
  while (dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (check) return 1;
    const std::string path = folder + "/" + name;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return 3;
    if (S_ISDIR(info.st_mode)) return 2;
    // A write-protected file is the user's to keep, as the system this layer stands for refuses it.
    if (!S_ISLNK(info.st_mode) && !(info.st_mode & S_IWUSR)) return 3;
    if (::unlink(path.c_str()) != 0) return errno == EACCES || errno == EPERM ? 3 : errno;
  }
  return 0;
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

int ouDeleteFolderFiles(const std::string& folder, bool check) {
  std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
  if (!listing) return 3;
  const int walk = deleteFiles(listing.get(), folder, check);
  listing.reset();
  // A folder that still holds something cannot be removed: its walk result is the answer.
  if (walk != 0) return walk;
  if (::rmdir(folder.c_str()) != 0) return errno == EACCES || errno == EPERM ? 3 : errno;
  return 0;
}

int ouFindFileOnPath(std::string& name, const std::string& extraFolders) {
  if (opensForReading(name)) return 1;
  std::vector<std::string> folders;
  if (const char* path = std::getenv("PATH")) appendSplit(folders, path, ':');
  folders.push_back(".");
  appendSplit(folders, extraFolders, ';');
  for (const std::string& folder : folders) {
    const std::string candidate = folder + "/" + name;
    if (opensForReading(candidate)) {
      name = candidate;
      return 1;
    }
  }
  return 0;
}
