#pragma once
// Choosing a folder. The question itself runs through an installable asker (the GUI installs the
// kit's folder dialog at start-up; until then, and headless, every question counts as cancelled).
#include <string>

class FolderAsker {
 public:
  virtual ~FolderAsker() = default;
  // True when the user chose a folder (then in folder); folder comes in as the one to start in.
  virtual bool askFolder(const std::string& title, std::string& folder) = 0;
};

// Installs the asker (not owned); nullptr restores the cancelling default.
void setFolderAsker(FolderAsker* asker);

// Asks for a folder, starting in path. On a choice path becomes the folder with a trailing
// separator, the folder becomes the current directory, and the answer is 1; on cancel path is
// left alone and the answer is 0.
int ouChooseFolder(const std::string& title, std::string& path);
// The same for callers that keep the path in a string object.
inline int ouChooseFolderCString(const std::string& title, std::string& path) { return ouChooseFolder(title, path); }
