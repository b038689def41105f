#pragma once
// A save writes the project into "<guid>.tmp" beside it and renames that over the project once it
// is complete. A save that is killed leaves its file behind; the next open of a project in that
// folder removes such files. A running save holds a lock on its file, so that another instance
// opening a project in the same folder leaves it alone.
#include <string>

// Makes the empty file at path and locks it for the save; the descriptor, or -1 when it could not
// be made (the save then meets and reports the same failure when it writes).
int daClaimSaveFile(const std::string& path);
// Gives up the lock of a claimed file (the file itself stays).
void daReleaseSaveFile(int descriptor);
// Removes every save file in the folder that no running save holds.
void daRemoveStaleSaveFiles(const std::string& folder);
