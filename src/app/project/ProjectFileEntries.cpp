/*
 * Holds two replaceable callbacks, one that saves the project and one that opens a file, behind
 * plain functions that other code can call.
 */
#include "app/project/ProjectFileEntries.h"

namespace {

std::function<bool(int)> projectSaver;
std::function<bool(const std::string&)> fileOpener;

}  // namespace

// An empty std::function would throw when called, so the test comes first and a missing saver
// counts as a failed save.
bool daSaveProject(int mode) { return projectSaver && projectSaver(mode); }

bool daOpenFileByType(const std::string& path) { return fileOpener && fileOpener(path); }

void daSetProjectSaver(std::function<bool(int mode)> saver) { projectSaver = std::move(saver); }

void daSetFileOpener(std::function<bool(const std::string& path)> opener) { fileOpener = std::move(opener); }
