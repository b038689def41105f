#pragma once
// The settings store's process-wide state, shared by its text and "Ini" group halves.
#include <hdf5.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/settings/SettingsStore.h"

struct SettingsSection {
  std::string name;
  std::vector<SettingsEntry> entries;
};

struct SettingsStoreState {
  std::vector<SettingsSection> sections;
  // Reading: the section of the last lookup. Text export: the number of sections written.
  int currentSection = 0;
  // Writing: the section begun last, under which every written value goes.
  std::string writingSection;
  std::FILE* exportFile = nullptr;
  hid_t hdfFile = -1;
  hid_t iniGroup = -1;
  bool fileOpenedByStore = false;
  std::vector<std::string> names;
  std::vector<std::string> values;
  std::string startPath;
  std::string startDirectory;
};

SettingsStoreState& settingsState();

// Empties the section table and reserves room for a load.
void stiBeginTable();
// Fits the arrays to their contents and sorts sections and entries by name, so lookups can halve.
void stiFinishTable();
// Closes the "Ini" group sink: writes the pending lists, closes the group and an owned file; then
// throws ZQFileError when a list was not written.
void stiCloseIniGroup();
