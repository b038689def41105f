#include "io/project/SaveTempFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "base/text/GuidText.h"

namespace {

bool isSaveFileName(const std::filesystem::path& path) {
  return path.extension() == ".tmp" && utParseGuid(path.stem().string()) != Guid{};
}

// Removed under its lock, so that a running save, which holds the lock, keeps its file.
void removeUnlessHeld(const std::filesystem::path& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return;
  std::error_code ignored;
  if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) std::filesystem::remove(path, ignored);
  ::close(descriptor);
}

}  // namespace

int daClaimSaveFile(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (descriptor >= 0) ::flock(descriptor, LOCK_EX);
  return descriptor;
}

void daReleaseSaveFile(int descriptor) {
  if (descriptor >= 0) ::close(descriptor);
}

void daRemoveStaleSaveFiles(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, error)) {
    if (!entry.is_regular_file(error) || !isSaveFileName(entry.path())) continue;
    removeUnlessHeld(entry.path());
  }
}
