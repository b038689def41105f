#pragma once
// The settings store: named sections of name=value text pairs. Values are written to one sink at a
// time (a text export file, the "Ini" group of an HDF5 file, or the application profile for values
// flagged for it) and read from the section table loaded from a text file or an "Ini" group.
#include <hdf5.h>

#include <string>
#include <vector>

struct SettingsEntry {
  std::string name;
  std::string value;
};

// Text export.
bool stOpenTextExport(const std::string& path);
bool stBeginTextExport(const std::string& path);
bool stOpenTextUpdate(const std::string& path);
// Whether values not flagged for the profile have somewhere to go: a text export or an "Ini" group.
bool stHasOpenSink();
// Closes the open sink; returns the number of sections written to a text export. Throws ZQFileError,
// once the sink is closed, when the lists of an "Ini" group were not written.
int stCloseSettings();

// Loading the section table.
bool stReadSettingsFile(const std::string& path);
bool stHasSettings();
void stClearSettings();

// Sections and values.
int stBeginSection(const std::string& section);
// A value of a section other than the one begun last begins its section first, so that it reads back
// under its own; a section begun twice reads back as one.
bool stWriteValue(const std::string& section, const std::string& name, const std::string& value,
                  unsigned char useProfile);
bool stReadValue(const std::string& section, const std::string& name, std::string& value,
                 unsigned char useProfile);
// Index of the section in the sorted table, or -1.
int stFindSection(const std::string& section);
const SettingsEntry* stFindValue(const std::string& section, const std::string& name);
// The number of values the loaded section holds; 0 when it is not loaded.
int stCountValues(const std::string& section);

// The default settings file (the template project in the program's folder) and its folder.
void stSetStartPath(const std::string& path);
std::string stGetStartPath();
std::string stGetStartDirectory();

// The "Ini" group of an HDF5 file: the store writes a section as its name with an empty value, and
// each entry as its name and value, into the datasets "Names" and "Values" when the store is closed.
// fileId 0 opens (or creates) the file at the path, which the store then closes itself.
bool stOpenIniGroupInFile(const std::string& path, hid_t fileId);
// Writes into openGroup when given, else into the group "Ini" below location (opened or created).
bool stOpenIniGroup(hid_t location, const hid_t* openGroup = nullptr);
bool stReadSettingsGroup(hid_t location, const std::string& groupName);
// A negative fileId reads the "Ini" group of the default settings file at the start path.
bool stReadIniGroup(hid_t fileId);
// Hands the pending names and values over when their lengths agree.
bool stTakeIniLists(std::vector<std::string>& names, std::vector<std::string>& values);
