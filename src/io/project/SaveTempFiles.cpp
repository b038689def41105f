/*
 * Marks the temporary files and folders of a running save with an flock held through an open
 * descriptor, so that the sweep for leftovers can tell them from those of a killed save, whose
 * locks the system dropped with its process.
 */
#include "io/project/SaveTempFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "base/text/GuidText.h"

namespace {

// Removed under its lock, so that a running save, which holds the lock, keeps its file or folder.
void removeUnlessHeld(const std::filesystem::path& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return;
  std::error_code ignored;
  // LOCK_NB turns a held lock into an immediate refusal instead of a wait for the other save to
  // end.
  if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) std::filesystem::remove_all(path, ignored);
  ::close(descriptor);
}

}  // namespace

int daClaimSaveFile(const std::string& path) {
  // O_EXCL refuses a path that already exists, so a save cannot take over a file made by another.
  const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (descriptor >= 0) ::flock(descriptor, LOCK_EX);
  return descriptor;
}

int daClaimSaveFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) != 0) return -1;
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor >= 0) ::flock(descriptor, LOCK_EX);
  return descriptor;
}

void daReleaseSaveFile(int descriptor) {
  if (descriptor >= 0) ::close(descriptor);
}

bool daIsSaveFileName(const std::string& name) {
  const std::filesystem::path path(name);
  return path.extension() == ".tmp" && utParseGuid(path.stem().string()) != Guid{};
}

void daRemoveStaleSaveFiles(const std::string& folder) {
  std::error_code error;
  std::vector<std::filesystem::path> stale;
  for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, error)) {
    const bool fileOrFolder = entry.is_regular_file(error) || entry.is_directory(error);
    if (fileOrFolder && daIsSaveFileName(entry.path().filename().string())) stale.push_back(entry.path());
  }
  // Removal waits until the listing is done, because deleting entries during a directory iteration
  // may disturb it.
  for (const std::filesystem::path& path : stale) removeUnlessHeld(path);
}
