#pragma once
// Finding data files the program needs but does not create (state-plane parameter files, datum-shift
// grids, vertical-shift grids): the remembered data folder first, then fixed folders, then the user
// is asked to point at the folder. A folder in which the files were found becomes the remembered one.
#include <string>
#include <vector>

#include "data/OpenFile.h"

struct csDataFileSearch {
  std::vector<std::string> fileNames;     // all of them must open (binary reading)
  std::vector<std::string> fixedFolders;  // tried in order after the remembered folder
  std::string question;                   // warning with OK and Cancel when none of the folders holds them
  std::string browseTitle;                // status bar text and title of the folder dialog
  std::string openError;                  // error when the chosen folder does not hold them
};

// Opens the files into files (one per name, in order). Fails at once when the conversion was already
// aborted; on any failure sets the conversion-aborted flag and leaves files empty.
bool csOpenDataFiles(const csDataFileSearch& search, std::vector<FilePtr>& files);
// The same for a search of one file.
bool csOpenDataFile(const csDataFileSearch& search, FilePtr& file);

// folder + name, with a separator between when the folder lacks one; an empty folder gives the name.
std::string csJoinFolder(const std::string& folder, const std::string& name);
