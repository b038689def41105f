#pragma once
// The folder of temporary files. The base folder is chosen once per run: the "-tempdir" folder when
// it is writable, else a folder of this user's own under TEMP (or TMPDIR, or /tmp), so that two
// users never share or clear each other's files. Each process works in "KVX_<pid>/" below the base.
#include <string>

// The value of the temporary-folder setting while "-tempdir" gave none.
extern const char* const gTempFolderNotDefined;

// Stores the "-tempdir" folder (gTempFolderNotDefined for none); a trailing separator is added.
void wnSetTempDirectory(const std::string& folder);
std::string wnGetTempDirectorySetting();

// The base folder, ending in a separator. Warns when the "-tempdir" folder or a base chosen before
// cannot be written, then falls back to the user's folder under the system's temporary folder; when
// that cannot be written either, asks for a folder ("Please enter temp directory") until one can,
// and ends the program after fifteen more folders that cannot.
std::string ouGetTempBase();
// This process's folder below the base, ending in a separator; created when it cannot be written.
std::string ouGetTempDirectory();
// Deletes, with their contents, this user's per-process folders of processes that no longer run.
void ouRemoveStaleTempDirectories();
// Forgets the chosen base and the setting; for tests.
void ouResetTempFolder();
