/*
 * Keeps a program-wide map from the identity of a written file to the step ranges noted for it. A
 * note is found again through the file's present identity and not its path, so a file changed or
 * replaced since then no longer matches.
 */
#include "data/WrittenSolutionFiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

namespace {

// A file is the one noted while its device, inode, length and modification time are.
struct WrittenFileIdentity {
  std::uint64_t device = 0, inode = 0;
  std::int64_t size = 0, modifiedSeconds = 0, modifiedNanoseconds = 0;
  // The memberwise order makes the identity usable as a map key.
  auto operator<=>(const WrittenFileIdentity&) const = default;
};

bool identityOf(const std::string& path, WrittenFileIdentity& identity) {
  struct stat status;
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  identity = {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
              static_cast<std::int64_t>(status.st_size), static_cast<std::int64_t>(status.st_mtim.tv_sec),
              static_cast<std::int64_t>(status.st_mtim.tv_nsec)};
  return true;
}

std::map<WrittenFileIdentity, WrittenSolutionFile>& writtenSolutionFiles() {
  static std::map<WrittenFileIdentity, WrittenSolutionFile> files;
  return files;
}

}  // namespace

const WrittenStepRange* WrittenSolutionFile::StepAt(std::int64_t filePosition) const {
  const auto found = std::find_if(steps.begin(), steps.end(),
                                  [filePosition](const WrittenStepRange& s) { return s.filePosition == filePosition; });
  return found == steps.end() ? nullptr : &*found;
}

void fnNoteWrittenSolutionFile(const std::string& path, WrittenSolutionFile file) {
  WrittenFileIdentity identity;
  if (!identityOf(path, identity)) return;
  auto& files = writtenSolutionFiles();
  // A file removed since it was noted may have left its inode to this one.
  std::erase_if(files, [&identity](const auto& entry) {
    return entry.first.device == identity.device && entry.first.inode == identity.inode;
  });
  // The old entry must go first: its length or time may differ, and then this assignment would add
  // a second key for the same inode.
  files[identity] = std::move(file);
}

// The answer points into the map, and stays valid until a later note for the same device and inode
// erases the entry.
const WrittenSolutionFile* fnLinkWrittenSolutionFile(const std::string& path, const std::string& ownPath) {
  WrittenFileIdentity identity;
  if (!identityOf(path, identity)) return nullptr;
  const auto found = writtenSolutionFiles().find(identity);
  if (found == writtenSolutionFiles().end()) return nullptr;
  std::error_code error;
  // This fails when ownPath exists or lies on another file system; the error becomes a null
  // answer.
  std::filesystem::create_hard_link(path, ownPath, error);
  return error ? nullptr : &found->second;
}
