#pragma once
// The project the program holds: its folder and file name (from which the main window's title is
// made), whether it came from or went to a project file, and which kinds of data changed since the
// last save. Every subsystem that changes data sets a modified flag; reading, saving, deleting all
// data and File > New clear them.
#include <string>

// Bits of the project-modified flags.
enum ProjectModifiedFlag : unsigned {
  PM_DATA = 0x1,
  PM_MODFLOW = 0x2,
  PM_TRANSPORT = 0x4,
  PM_MODPATH = 0x8,
  PM_SEEP2D = 0x10,
  PM_FEMWATER = 0x20,
  PM_REACTIONS = 0x100,
  PM_UTCHEM = 0x200,
  PM_ADH = 0x400,
  PM_ALL = 0x73F,  // every bit: asks whether anything at all was modified
};

// The folder with its trailing separator; the current directory is stored first when it is empty.
std::string daGetProjectFolder();
// The file name; "untitled.kvj" is stored first when it is empty.
std::string daGetProjectFileName();
std::string daGetProjectPath();
// The name loses its extension and gets ".kvj"; the title is refreshed and the project counts as
// not loaded from a file.
void daSetProjectName(const std::string& folder, const std::string& name);
void daSetProjectPath(const std::string& path);
bool daIsProjectLoaded();
void daSetProjectLoaded(bool loaded);

// 2 when every bit of the mask is set, 1 when some are, 0 when none.
int testProjectModifiedFlags(unsigned mask);
// Sets (set != 0) or clears the mask's bits, then refreshes the title.
void setProjectModifiedFlags(unsigned mask, int set);
// The modified bits now set, for a caller that puts them back after work that clears them.
unsigned projectModifiedFlags();

// The main window's title: the file name as stored, " *" when modified, a blank while busy.
std::string daWindowTitle();
// Asks the main window to show daWindowTitle() again.
void daUpdateWindowTitle();

// Untitled, unmodified, not loaded; for a new session and for tests.
void daResetProjectState();
