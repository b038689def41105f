#pragma once
// Asking for the name of a set of files about to be written: one file per extension, made from the
// name chosen in the save dialog, and a confirmation that lists the files to be made.
#include <string>
#include <vector>

// The target names of a chosen name: the name up to the first of the extensions found in its last
// component (else up to the last '.' of that component, else the whole name), then each extension.
std::vector<std::string> wnFileCreationTargets(const std::string& chosen, const std::vector<std::string>& extensions);

// The confirmation text: the names whose flag is set, one a line, after "Create or overwrite the
// following file(s)?\n\n" when any of them exists, else after "Create the following file(s)?\n\n".
std::string wnFileCreationQuestion(const std::vector<std::string>& targets, const std::vector<int>& listed);

// Shows the save dialog (title, filter, initial folder in path) and asks whether to create the
// listed targets; No shows the dialog again. Returns 1 with targets (one per extension) and the
// chosen folder in path on Yes, 0 when the dialog is cancelled.
int wnConfirmFileCreation(const std::string& title, std::string& path, const std::string& filter,
                          const std::vector<std::string>& extensions, const std::vector<int>& listed,
                          std::vector<std::string>* targets);
