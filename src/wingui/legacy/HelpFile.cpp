/*
 * Keeps one path string behind a mutex; reading it returns a copy made under the lock.
 */
#include "wingui/legacy/HelpFile.h"

#include <mutex>

namespace {

std::mutex helpFileMutex;
std::string helpFile;

}  // namespace

void ouSetHelpFile(const std::string& path) {
  std::lock_guard lock(helpFileMutex);
  helpFile = path;
}

std::string ouGetHelpFile() {
  std::lock_guard lock(helpFileMutex);
  return helpFile;
}
