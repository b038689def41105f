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
#include "wingui/dialogs/Questions.h"
#include "wingui/startup/LayerShutdown.h"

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

// The "-tempdir" folder or the base chosen before while it can be written; empty when a new base
// has to be found.
std::string knownBaseLocked(std::vector<std::string>& warnings) {
  if (tempSetting != gTempFolderNotDefined) {
    if (canWriteIn(tempSetting, "vudevi.viz")) return chosenBase = tempSetting;
    warnings.push_back(format("No write permissions in specified directory %s for temp files.", tempSetting));
    tempSetting = gTempFolderNotDefined;
  } else if (!chosenBase.empty()) {
    if (canWriteIn(chosenBase, "vudevi.viz")) return chosenBase;
    warnings.push_back(format("Permission to write to %s for temp files was lost.", chosenBase));
  }
  return "";
}

// The user's base, or the folders the user names in its place until one can be written. A
// cancelled question counts as a try, so that a run without anyone to answer comes to its end.
std::string writableBase() {
  constexpr int kLastTry = 14;
  std::string candidate = userTempBase();
  for (int failures = 0;; ++failures) {
    candidate = withSeparator(candidate);
    if (canWriteIn(candidate, "vudevi.viz")) return candidate;
    if (failures > kLastTry) {
      utMessage(MSG_INFO, "Put down the mouse, and slowly back away from the computer...");
      wnTerminate(0);
    }
    if (failures == 0) utMessage(MSG_INFO, format("You do not have write permissions in %s.", candidate));
    if (failures == 1) utMessage(MSG_INFO, format("You do not have write permissions in %s either.", candidate));
    if (failures == 5) utMessage(MSG_INFO, "Please give me a valid directory.");
    ouAskString("Please enter temp directory", "Directory:", candidate, nullptr);
  }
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
  // Messages and questions come after the lock is released: they wait for the UI thread.
  std::vector<std::string> warnings;
  std::string base;
  {
    std::lock_guard lock(tempMutex);
    base = knownBaseLocked(warnings);
  }
  for (const std::string& warning : warnings) utMessage(MSG_INFO, warning);
  if (!base.empty()) return base;
  base = writableBase();
  std::lock_guard lock(tempMutex);
  return chosenBase = base;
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
