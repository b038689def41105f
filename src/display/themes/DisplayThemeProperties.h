#pragma once
// What the display-theme properties dialog does with its copy of the name and the choice, apart
// from showing it: the modules that exist, the All On / All Off buttons, the edits of the object
// names and the checks of the name.
#include <array>
#include <string>
#include <vector>

#include "display/DisplayThemeData.h"

using ThemeModulesPresent = std::array<bool, kThemeModuleFlagCount>;

// Whether each module kind 0..10 has its root in the explorer; kind 11 (1D mesh) always counts.
ThemeModulesPresent dpGetThemeModulesPresent();
// Opening the dialog: every flag of a missing module is cleared.
void dpClearMissingThemeModules(EDisplayThemeData& data, const ThemeModulesPresent& present);
// All On: every general and dataset flag, and the flags of the present modules; All Off: every flag.
void dpSetAllThemeFlags(EDisplayThemeData& data, bool on, const ThemeModulesPresent& present);
// The dataset flag of the contour check box that goes with a module's, or -1 when it has none.
int dpThemeContourFlagOfModule(int module);

// The user ended an edit of row (0-based; row == names.size() is the empty row at the end). Text
// in the empty row is appended (true: a new empty row follows); an empty text is ignored there and
// puts the old name back in a name row.
bool dpEditThemeObjectName(std::vector<std::string>& names, int row, const std::string& text);
// Removes the names of rows first..last when the last row is a name row; false otherwise.
bool dpDeleteThemeObjectNames(std::vector<std::string>& names, int first, int last);

// Removes the characters no name may hold; true when there were any (the caller warns).
bool dpCleanThemeName(std::string& name);
// The warning OK gives for the name, or empty when the name will do.
std::string dpCheckThemeName(const std::string& name);
