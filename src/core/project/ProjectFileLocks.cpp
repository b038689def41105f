/*
 * Keeps a map from path to locked descriptor, guarded by one mutex. Locking opens the file and
 * stores the descriptor; unlocking empties the map, and the destructors close the descriptors. The
 * query for foreign locks first rules out files held here, then probes with a lock of its own.
 */
#include "core/project/ProjectFileLocks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <memory>
#include <mutex>

namespace {

// An open descriptor with its lock, closed (and so unlocked) with the object.
class LockedFile {
 public:
  // Takes ownership of the descriptor, which must be open and already locked.
  explicit LockedFile(int descriptor) : descriptor_(descriptor) {}
  ~LockedFile() { ::close(descriptor_); }
  // The file the descriptor holds is the one at path.
  bool Holds(const struct stat& file) const {
    struct stat held{};
    // Device and inode together identify a file, so a link or another spelling of the path still
    // matches.
    return ::fstat(descriptor_, &held) == 0 && held.st_dev == file.st_dev && held.st_ino == file.st_ino;
  }
  // A copy would close the same descriptor twice.
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;

 private:
  int descriptor_;
};

std::mutex locksMutex;
std::map<std::string, std::unique_ptr<LockedFile>> lockedFiles;

}  // namespace

bool daLockProjectFile(const std::string& path) {
  std::lock_guard lock(locksMutex);
  if (lockedFiles.count(path)) return true;
  // O_CLOEXEC keeps the descriptor out of programs started from here, which could otherwise hold
  // the lock on after it is released.
  const int descriptor = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (descriptor < 0) return false;
  // LOCK_NB makes a held lock fail at once instead of waiting for its owner.
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    ::close(descriptor);
    return false;
  }
  lockedFiles.emplace(path, std::make_unique<LockedFile>(descriptor));
  return true;
}

void daUnlockProjectFiles() {
  std::lock_guard lock(locksMutex);
  lockedFiles.clear();
}

std::vector<std::string> daLockedProjectFilePaths() {
  std::lock_guard lock(locksMutex);
  std::vector<std::string> paths;
  // Paths come out in the map's sorted order, spelled as they were given to daLockProjectFile.
  for (const auto& entry : lockedFiles) paths.push_back(entry.first);
  return paths;
}

bool daIsProjectFileLockedElsewhere(const std::string& path) {
  std::lock_guard lock(locksMutex);
  struct stat file{};
  if (::stat(path.c_str(), &file) != 0) return false;
  // A flock lock belongs to the open file description, so a second open of a file held here would
  // clash with our own lock and look like another process.
  for (const auto& [heldPath, held] : lockedFiles)
    if (held->Holds(file)) return false;
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  // EWOULDBLOCK alone means the lock is taken; other failures count as not locked. A lock won by
  // this probe goes when the descriptor is closed.
  const bool elsewhere = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(descriptor);
  return elsewhere;
}
