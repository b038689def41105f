#include "base/io/RewrittenFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A new empty file in place of the one at path, with its permissions; -1 when none could be made.
int replacedDescriptor(const std::string& path, mode_t permissions) {
  const std::string fresh = path + ".rewrite";
  const int descriptor = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
  if (descriptor < 0) return -1;
  // The creation mask would narrow the permissions.
  if (::fchmod(descriptor, permissions) == 0 && ::rename(fresh.c_str(), path.c_str()) == 0) return descriptor;
  ::close(descriptor);
  ::unlink(fresh.c_str());
  return -1;
}

}  // namespace

std::FILE* ioOpenRewrittenFile(const std::string& path, const char* mode) {
  struct stat status;
  const bool replaceable = ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 &&
                           status.st_uid == ::geteuid() && ::access(path.c_str(), W_OK) == 0;
  if (replaceable) {
    const int descriptor = replacedDescriptor(path, status.st_mode & 07777);
    if (descriptor >= 0) {
      if (std::FILE* file = ::fdopen(descriptor, mode)) return file;
      ::close(descriptor);
    }
  }
  return std::fopen(path.c_str(), mode);
}
