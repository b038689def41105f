/*
 * Forwards saving and opening to two installed functions, each tested first because calling an
 * empty one would throw.
 */
#include "core/project/ProjectFileEntries.h"

#include "core/project/ProjectState.h"

namespace {

std::function<bool(bool)> projectSaver;
std::function<bool(const std::string&)> fileOpener;

}  // namespace

bool daSaveProject(bool saveAs) { return projectSaver && projectSaver(saveAs); }

bool daSaveChangesBeforeDiscard(bool saveAs, unsigned mask) {
  // The flags are tested after the save, as a saver may return true and still leave some of the
  // mask's changes unsaved.
  return daSaveProject(saveAs) && testProjectModifiedFlags(mask) == 0;
}

bool daOpenFileByType(const std::string& path) { return fileOpener && fileOpener(path); }

// An empty list counts as all read.
bool daOpenFiles(std::vector<std::string>& paths) {
  bool allRead = true;
  for (const std::string& path : paths)
    if (!(allRead = daOpenFileByType(path))) break;
  paths.clear();
  return allRead;
}

void daSetProjectSaver(std::function<bool(bool saveAs)> saver) { projectSaver = std::move(saver); }

void daSetFileOpener(std::function<bool(const std::string& path)> opener) { fileOpener = std::move(opener); }
