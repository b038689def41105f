#pragma once
// Asking the user for file names with the file types of a dialog kind (FileFilters.h). The dialogs
// run on the UI thread whichever thread calls; headless, every dialog counts as cancelled.
#include <string>
#include <vector>

// A single-choice open dialog. folder: in the starting folder, out the chosen one (with its
// separator); fileName: in the starting name (or empty), out the chosen name; filterIndex (0-based,
// may be null) in the starting type, out the confirmed one. True when the user pressed Open; on
// Cancel the arguments keep their values.
bool fiGetOpenFileName(const std::string& title, std::string& folder, std::string& fileName, int dialogKind,
                       int* filterIndex);
// As fiGetOpenFileName for a save dialog that asks before an existing file is replaced.
bool fiGetSaveFileName(const std::string& title, std::string& folder, std::string& fileName, int dialogKind,
                       int* filterIndex);
// A multiple-choice open dialog titled title ("Open" when null): the chosen names (without folder)
// are appended to names and folder becomes their folder. True when the user pressed Open.
bool fiGetOpenFileNames(std::string& folder, std::vector<std::string>& names, int dialogKind,
                        const char* title = nullptr);
