#pragma once
// The list of model solutions that a project file keeps: solutions are not stored as data, the
// project names each solution folder's kind and files, and a read loads them again from there.
#include <hdf5.h>

#include <string>
#include <vector>

struct SolutionListEntry {
  std::string kind;  // the model's type tag ("MODFSOL", ...)
  std::string file;  // relative to the project folder, without extension, then ".mfr" or ".*"
};

// The solution folders with a record below the sixteen roots, in root and tree order.
std::vector<SolutionListEntry> ptGetSolutionList(const std::string& projectFolder);
// Writes the group "Solutions" ("Solution Type", "Solution File") into the project file's root when
// the project has a solution; library failures throw ZQFileError.
void ptWriteSolutionsHdf5(hid_t file, const std::string& projectFolder);
