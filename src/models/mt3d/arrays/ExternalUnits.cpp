/*
 * Finds the file behind a unit number met in an array record and keeps the answers in a table. A
 * request is first held against the package units, then looked up in the table, and only then put
 * to the user. Both the package units and the table are static state shared by all callers, so an
 * import has to set or reset the units before it resolves records.
 */
#include "models/mt3d/arrays/ExternalUnits.h"

#include <map>

#include "base/Messages.h"
#include "base/text/PathParts.h"
#include "core/files/FileDialogs.h"

namespace {

// The dialog kind that offers concentration files beside all files.
constexpr int kConcentrationFileDialog = 35;

const std::map<std::string, int> kOwnUnits{{"BTN", 1}, {"ADV", 2}, {"DSP", 3}, {"SSM", 4}, {"RCT", 9}, {"GCG", 9}};

// The working copy, which starts as the program's own units and is overwritten by the setter.
std::map<std::string, int>& packageUnits() {
  static std::map<std::string, int> units = kOwnUnits;
  return units;
}

// The units of the transport packages themselves.
bool isPackageUnit(int unit) {
  for (const auto& [type, own] : packageUnits())
    if (own == unit) return true;
  return false;
}

}  // namespace

int mtPackageUnit(const std::string& type) {
  const auto found = packageUnits().find(type);
  return found == packageUnits().end() ? 0 : found->second;
}

// A type not yet in the map is added, and its unit is then refused as an external one as well.
void mtSetPackageUnit(const std::string& type, int unit) { packageUnits()[type] = unit; }

void mtResetPackageUnits() { packageUnits() = kOwnUnits; }

std::vector<mfexternalarrayfile>& mtExternalUnits() {
  static std::vector<mfexternalarrayfile> table;
  return table;
}

int mtiResolveExternalUnit(int unit, const std::string& readFileName) {
  if (isPackageUnit(unit)) {
    utMessage(MSG_ERROR, "Error: IREAD value inconsistent with unit numbers.");
    return -1;
  }
  std::vector<mfexternalarrayfile>& table = mtExternalUnits();
  // A unit already in the table is opened from its stored path without a question. The result is
  // an index, which stays usable when a later push_back moves the records.
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].unit == unit) return mfiOpenExternalArrayFile(table[i]) ? static_cast<int>(i) : -1;
  std::string folder = ouGetFilePath(readFileName), name;
  if (!fiGetOpenFileName("Enter external filename for unit number " + std::to_string(unit), folder, name,
                         kConcentrationFileDialog, nullptr))
    return -1;
  // The entry goes in before the open is tried, so the path is kept for the next request of this
  // unit.
  table.push_back({folder + name, nullptr, unit});
  return mfiOpenExternalArrayFile(table.back()) ? static_cast<int>(table.size()) - 1 : -1;
}

void mtCloseExternalUnitFiles() { mfCloseExternalArrayFiles(mtExternalUnits()); }

void mtFreeExternalUnits() {
  // The files are closed first because clearing drops the records through which they are reached.
  mtCloseExternalUnitFiles();
  mtExternalUnits().clear();
}
