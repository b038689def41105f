#pragma once
// The File menu's recent-file list as the layer reaches it: the main frame keeps the list and
// installs the two routines behind these calls. Without a frame they do nothing.
#include <functional>
#include <string>
#include <vector>

// Any thread: adds the path to the recent-file list (the frame writes the list and rebuilds the menu).
void ouAddRecentFile(const std::string& path);
// Any thread: replaces the list's contents by the non-empty recent files, most recent first; returns 0.
int ouGetRecentFiles(std::vector<std::string>& list);

// Any thread: how many files the list keeps from the next addition on (1 to 16). 0 when the frame
// took the value, 1 when it refused it or there is no frame.
int ouSetRecentFileValue(int value);

struct ouRecentFileRoutines {
  std::function<void(const std::string&)> add;
  std::function<std::vector<std::string>()> list;
  std::function<bool(int)> setValue;  // false when the value is refused
};
// The frame's routines, run on the UI thread; empty routines uninstall them.
void ouSetRecentFileRoutines(ouRecentFileRoutines routines);
