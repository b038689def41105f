#pragma once
// What the File menu's project commands run: the handlers only call these, so that start-up, the
// recent-file list and dropped files open and save exactly as the menu does.
#include <optional>
#include <string>

// Opens the file (the Open dialog asks for one when there is none), then lists what the read had to
// leave out. True when a file was read.
bool OpenAnyFile(const std::optional<std::string>& fileName);
// Brings the objects' elevation datasets up to date, so that the file holds what the user sees, and
// saves: under the project's name, or through Save As when saveAs is set or the project has none.
bool SaveProjectCommand(bool saveAs);
// Opens the file (asked for when empty) in the user's text editor.
bool ptEditTextFile(const std::string& fileName);
