#include "wingui/os/TempFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

#include "base/Messages.h"

namespace fs = std::filesystem;

const char* const gTempFolderNotDefined = "__NOT_DEFINED__";

namespace {

constexpr const char* kProcessFolderPrefix = "KVX_";

std::mutex tempMutex;
std::string tempSetting = gTempFolderNotDefined;
std::string chosenBase;  // empty until chosen

std::string withSeparator(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// True when a file can be created (and is removed again) in the folder.
bool canWriteIn(const std::string& folder, const char* probeName) {
  const std::string probe = folder + probeName;
  {
    std::ofstream file(probe);
    if (!file) return false;
  }
  std::error_code ignored;
  fs::remove(probe, ignored);
  return true;
}

std::string systemTempFolder() {
  for (const char* name : {"TEMP", "TMPDIR"})
    if (const char* value = std::getenv(name); value && *value) return withSeparator(value);
  return "/tmp/";
}

// This user's own base below the system's temporary folder, readable by nobody else.
std::string userTempBase() {
  const std::string base = systemTempFolder() + "ZELT-" + std::to_string(getuid()) + "/";
  ::mkdir(base.c_str(), 0700);
  return base;
}

std::string format(const char* pattern, const std::string& value) {
  std::string text = pattern;
  text.replace(text.find("%s"), 2, value);
  return text;
}

bool processRuns(long pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

bool ownedByThisUser(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && info.st_uid == getuid();
}

// The process id after the folder name's last '_', or -1.
long processIdOf(const std::string& name) {
  const std::string digits = name.substr(name.rfind('_') + 1);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::strtol(digits.c_str(), nullptr, 10);
}

std::string chooseBaseLocked(std::vector<std::string>& warnings) {
  if (tempSetting != gTempFolderNotDefined) {
    if (canWriteIn(tempSetting, "vudevi.viz")) return chosenBase = tempSetting;
    warnings.push_back(format("No write permissions in specified directory %s for temp files.", tempSetting));
    tempSetting = gTempFolderNotDefined;
  } else if (!chosenBase.empty()) {
    if (canWriteIn(chosenBase, "vudevi.viz")) return chosenBase;
    warnings.push_back(format("Permission to write to %s for temp files was lost.", chosenBase));
  }
  const std::string candidate = userTempBase();
  if (!canWriteIn(candidate, "vudevi.viz"))
    warnings.push_back(format("You do not have write permissions in %s.", candidate));
  return chosenBase = candidate;
}

}  // namespace

void wnSetTempDirectory(const std::string& folder) {
  std::lock_guard lock(tempMutex);
  tempSetting = folder == gTempFolderNotDefined ? folder : withSeparator(folder);
}

std::string wnGetTempDirectorySetting() {
  std::lock_guard lock(tempMutex);
  return tempSetting;
}

std::string ouGetTempBase() {
  // The warnings are shown after the lock is released: a message box waits for the UI thread.
  std::vector<std::string> warnings;
  std::string base;
  {
    std::lock_guard lock(tempMutex);
    base = chooseBaseLocked(warnings);
  }
  for (const std::string& warning : warnings) utMessage(MSG_INFO, warning);
  return base;
}

std::string ouGetTempDirectory() {
  const std::string folder = ouGetTempBase() + kProcessFolderPrefix + std::to_string(getpid()) + "/";
  if (!canWriteIn(folder, "zqj.zqj")) ::mkdir(folder.c_str(), 0700);
  return folder;
}

void ouRemoveStaleTempDirectories() {
  const std::string base = ouGetTempBase();
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(base, error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(kProcessFolderPrefix, 0) != 0) continue;
    if (processRuns(processIdOf(name)) || !ownedByThisUser(entry.path())) continue;
    std::error_code ignored;
    fs::remove_all(entry.path(), ignored);
  }
}

void ouResetTempFolder() {
  std::lock_guard lock(tempMutex);
  tempSetting = gTempFolderNotDefined;
  chosenBase.clear();
}
