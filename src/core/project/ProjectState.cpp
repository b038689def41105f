/*
 * Holds the project's folder, file name, loaded flag and modified flags for the whole program. The
 * two name strings share a mutex, while the flags are atomics that need none. Changing the name or
 * the modified flags asks the user interface to refresh the window title, whose text daWindowTitle
 * puts together from this state.
 */
#include "core/project/ProjectState.h"

#include <atomic>
#include <mutex>

#include "base/io/FileNames.h"
#include "base/io/ProgramFolders.h"
#include "base/text/PathParts.h"
#include "platform/BusyState.h"
#include "platform/UserInterface.h"

namespace {

constexpr const char* kUntitled = "untitled.kvj";

// The name is read by the UI thread for the title and changed by the application thread.
std::mutex nameMutex;
std::string projectFolder;
std::string projectFileName;
std::atomic<bool> projectLoaded{false};
std::atomic<unsigned> modifiedFlags{0};

}  // namespace

std::string daGetProjectFolder() {
  std::lock_guard lock(nameMutex);
  // The current directory is stored on first request, so a later change of directory does not move
  // an unnamed project.
  if (projectFolder.empty()) ouGetCurrentDirectoryCString(projectFolder);
  return projectFolder;
}

std::string daGetProjectFileName() {
  std::lock_guard lock(nameMutex);
  if (projectFileName.empty()) projectFileName = kUntitled;
  return projectFileName;
}

std::string daGetProjectPath() { return daGetProjectFolder() + daGetProjectFileName(); }

void daSetProjectName(const std::string& folder, const std::string& name) {
  {
    std::lock_guard lock(nameMutex);
    projectFolder = folder;
    projectFileName = name;
    // The extension is replaced whatever it was: "site.txt" becomes "site.kvj".
    ioRemoveExtension(projectFileName);
    projectFileName += ".kvj";
  }
  // Called after the lock is released: nameMutex is not recursive, and daWindowTitle takes it
  // again when the title is built.
  daUpdateWindowTitle();
  // Naming a project marks it as not loaded, so daSetProjectLoaded(true) has to come after the
  // name is set.
  projectLoaded.store(false);
}

void daSetProjectPath(const std::string& path) { daSetProjectName(ouGetFilePath(path), ouGetFileName(path)); }

bool daIsProjectLoaded() { return projectLoaded.load(); }

void daSetProjectLoaded(bool loaded) { projectLoaded.store(loaded); }

unsigned projectModifiedFlags() { return modifiedFlags.load() & PM_ALL; }

// Returns 0 when no flag of the mask is set, 1 for some and 2 for all. With mask 6, flags 2 give 1
// and flags 7 give 2.
int testProjectModifiedFlags(unsigned mask) {
  const unsigned set = modifiedFlags.load() & mask;
  if (set == 0) return 0;
  return set == mask ? 2 : 1;
}

void setProjectModifiedFlags(unsigned mask, int set) {
  if (set)
    modifiedFlags.fetch_or(mask);
  else
    modifiedFlags.fetch_and(~mask);
  daUpdateWindowTitle();
}

std::string daWindowTitle() {
  std::string title;
  {
    std::lock_guard lock(nameMutex);
    title = projectFileName;
  }
  if (testProjectModifiedFlags(PM_ALL)) title += " *";
  if (ouIsBusy()) title += " ";
  return title;
}

void daUpdateWindowTitle() { userInterface().updateMainWindowTitle(); }

// Returns to the starting state, so the next request for folder or name falls back to the
// defaults. The window title is not refreshed here.
void daResetProjectState() {
  {
    std::lock_guard lock(nameMutex);
    projectFolder.clear();
    projectFileName.clear();
  }
  projectLoaded.store(false);
  modifiedFlags.store(0);
}
