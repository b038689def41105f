/*
 * Holds the rules of the theme properties dialog without touching a widget. The functions work on
 * copies owned by the caller and keep no state. The caller takes the module presence once and
 * passes it on, so that clearing flags and switching them all on agree about which modules exist.
 */
#include "display/themes/DisplayThemeProperties.h"

#include "data/tree/TreeNames.h"
#include "data/tree/TreeServices.h"

namespace {
constexpr int kOneDMeshModule = 11;
}

ThemeModulesPresent dpGetThemeModulesPresent() {
  ThemeModulesPresent present{};
  // The test for the 1D mesh kind comes first, so the explorer is not asked about a root for it.
  for (int module = 0; module < kThemeModuleFlagCount; ++module)
    present[module] = module == kOneDMeshModule || ptModuleRootExists(module);
  return present;
}

void dpClearMissingThemeModules(EDisplayThemeData& data, const ThemeModulesPresent& present) {
  for (int module = 0; module < kThemeModuleFlagCount; ++module)
    if (!present[module]) data.moduleFlags[module] = 0;
}

void dpSetAllThemeFlags(EDisplayThemeData& data, bool on, const ThemeModulesPresent& present) {
  data.generalFlags.fill(on ? 1 : 0);
  data.datasetFlags.fill(on ? 1 : 0);
  for (int module = 0; module < kThemeModuleFlagCount; ++module) data.moduleFlags[module] = on && present[module];
}

// Callers must test for -1 before they index the dataset flags; module 1, for example, has no
// contour flag.
int dpThemeContourFlagOfModule(int module) {
  switch (module) {
    case 0: return kThemeTinContours;
    case 3: return kTheme2dMeshContours;
    case 4: return kTheme2dGridContours;
    case 6: return kTheme3dMeshContours;
    case 7: return kTheme3dGridContours;
    case 9: return kThemeMapContours;
    default: return -1;
  }
}

bool dpEditThemeObjectName(std::vector<std::string>& names, int row, const std::string& text) {
  // With three names, rows 0 to 2 are names and row 3 is the empty row, so only rows from 4 on are
  // out of range.
  if (row < 0 || row > static_cast<int>(names.size()) || text.empty()) return false;
  if (row == static_cast<int>(names.size())) {
    names.push_back(text);
    return true;
  }
  names[row] = text;
  // The result means "a row was added", not "something changed", so a successful rename also gives
  // false.
  return false;
}

bool dpDeleteThemeObjectNames(std::vector<std::string>& names, int first, int last) {
  if (first < 0 || first > last || last >= static_cast<int>(names.size())) return false;
  // The end of an erase is exclusive, hence the + 1: rows 1 to 2 of four names leave names 0 and
  // 3.
  names.erase(names.begin() + first, names.begin() + last + 1);
  return true;
}

bool dpCleanThemeName(std::string& name) { return ptRemoveInvalidNameChars(name) > 0; }

std::string dpCheckThemeName(const std::string& name) {
  return name.empty() ? "You must give the Display Theme a name" : std::string();
}
