#pragma once
// The entry points of the project files that the shell calls: saving the project and opening any
// file by its type. The project-file subsystem installs the routines behind them; until it has, a
// save saves nothing and an open opens nothing, and both say so by returning false.
#include <functional>
#include <string>
#include <vector>

// Saves the project: to its own file, or through the Save As dialog when saveAs is set or the
// project has no file yet; true only when it was written.
bool daSaveProject(bool saveAs);
// The save a question offers before changes are thrown away: true only when the changes of `mask`
// were written with the project. A save cancelled or failed, or a Save As that wrote another kind of
// file (an image, say), leaves them unsaved, and the caller keeps them.
bool daSaveChangesBeforeDiscard(bool saveAs, unsigned mask);
// Opens a file by its type into the project; true when it was read.
bool daOpenFileByType(const std::string& path);
// Opens the paths in order and stops at the first that is not read; the list is emptied either way
// (the "-f" files of the start and files dropped on the main window). True when all were read.
bool daOpenFiles(std::vector<std::string>& paths);

void daSetProjectSaver(std::function<bool(bool saveAs)> saver);
void daSetFileOpener(std::function<bool(const std::string& path)> opener);
