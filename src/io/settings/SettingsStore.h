#pragma once
// The settings store: named sections of name=value text pairs. Values are written to one sink at a
// time (a text export file, the "Ini" group of an HDF5 file, or the application profile for values
// flagged for it) and read from the section table loaded from a text file or an "Ini" group.
#include <string>

struct SettingsEntry {
  std::string name;
  std::string value;
};

// Text export.
bool stOpenTextExport(const std::string& path);
bool stBeginTextExport(const std::string& path);
bool stOpenTextUpdate(const std::string& path);
// Closes the open sink; returns the number of sections written to a text export.
int stCloseSettings();

// Loading the section table.
bool stReadSettingsFile(const std::string& path);
bool stHasSettings();
void stClearSettings();

// Sections and values.
int stBeginSection(const std::string& section);
bool stWriteValue(const std::string& section, const std::string& name, const std::string& value,
                  unsigned char useProfile);
bool stReadValue(const std::string& section, const std::string& name, std::string& value,
                 unsigned char useProfile);
// Index of the section in the sorted table, or -1.
int stFindSection(const std::string& section);
const SettingsEntry* stFindValue(const std::string& section, const std::string& name);

// The default settings file (the template project in the program's folder) and its folder.
void stSetStartPath(const std::string& path);
std::string stGetStartPath();
std::string stGetStartDirectory();
