#pragma once
// A save writes the project into "<guid>.tmp" beside it, and each simulation's files into a folder
// "<guid>.tmp" inside their own folder, and moves them into place once all are complete. A save that
// is killed leaves them behind; the next open of a project in that folder (or listing those model
// files) removes them. A running save holds a lock on each, so that another instance opening a
// project in the same folder leaves them alone.
#include <string>

// Makes the empty file at path and locks it for the save; the descriptor, or -1 when it could not
// be made (the save then meets and reports the same failure when it writes).
int daClaimSaveFile(const std::string& path);
// Makes the folder at path and locks it for the save; the descriptor, or -1 (errno set) when it could
// not be made.
int daClaimSaveFolder(const std::string& path);
// Gives up the lock of a claimed file or folder (which itself stays).
void daReleaseSaveFile(int descriptor);
// Whether the name is one a save gives its file or folder.
bool daIsSaveFileName(const std::string& name);
// Removes every save file and save folder in the folder that no running save holds.
void daRemoveStaleSaveFiles(const std::string& folder);
