/*
 * Finds the open file for a unit number in a table shared by the whole program.
 * mfiFindExternalFile first rejects package units, then fills an empty table from the list file,
 * searches it, and asks the user as a last resort. Listed files are opened on first use and stay
 * open until one of the close functions runs.
 */
#include "models/modflow/import/ExternalArrays.h"

#include <utility>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/LowerCase.h"
#include "base/text/PathParts.h"
#include "core/files/FileDialogs.h"
#include "core/files/FileFilters.h"
#include "models/modflow/import/CardPaths.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "platform/MessageBoxes.h"

namespace {

// Without a basic package there is no IUNIT array to compare with, so no unit counts as taken.
bool isPackageUnit(int unit) {
  const auto& basic = mfPackages().basic;
  if (!basic) return false;
  for (int entry : basic->iunit)
    if (entry == unit) return true;
  return false;
}

// The units and files "ExternalArrays.txt" in the folder lists; files that do not open are left out.
// The list's name is matched as its files' names are: a folder from Windows may spell it in any case.
std::vector<mfexternalarrayfile> listedFiles(const std::string& folder) {
  std::vector<mfexternalarrayfile> listed;
  std::FILE* list = std::fopen(mfiResolveCardPath("ExternalArrays.txt", folder).c_str(), "r");
  if (!list) return listed;
  std::string line, first, second;
  // A first line other than these two words, in any letter case, makes the whole list count as
  // empty.
  if (ioReadLine(line, list) && ioReadToken(line, first) && ioReadToken(line, second) &&
      utLowerCase(first) == "unit" && utLowerCase(second) == "file") {
    int unit = 0;
    std::string name;
    // Lines without both a number and a name are skipped and reading goes on.
    while (ioReadLine(line, list))
      if (ioReadInt(line, unit) && ioReadToken(line, name)) {
        const std::string path = mfiResolveCardPath(name, folder);
        // Opened only as a test; the entry starts with no handle, so a long list does not hold
        // many files open.
        if (std::FILE* file = std::fopen(path.c_str(), "r")) {
          std::fclose(file);
          listed.push_back({path, nullptr, unit});
        }
      }
  }
  std::fclose(list);
  return listed;
}

}  // namespace

std::vector<mfexternalarrayfile>& mfGetExternalArrayFiles() {
  static std::vector<mfexternalarrayfile> table;
  return table;
}

void mfCloseExternalArrayFiles() { mfCloseExternalArrayFiles(mfGetExternalArrayFiles()); }

void mfCloseExternalArrayFiles(std::vector<mfexternalarrayfile>& table) {
  for (mfexternalarrayfile& entry : table)
    if (entry.file) {
      std::fclose(entry.file);
      entry.file = nullptr;
    }
}

bool mfiOpenExternalArrayFile(mfexternalarrayfile& entry) {
  // An open file is not rewound: the next array is read from where the last one ended.
  if (!entry.file) entry.file = std::fopen(entry.fileName.c_str(), "r");
  if (entry.file) return true;
  utMessage(MSG_ERROR, "Error opening file: " + entry.fileName);
  return false;
}

void mfFreeExternalArrayFiles() {
  // Entries do not close their own handles, so closing must come before clear, which would lose
  // them.
  mfCloseExternalArrayFiles();
  mfGetExternalArrayFiles().clear();
}

int mfiFindExternalFile(int unit, const std::string& readFileName) {
  if (isPackageUnit(unit)) {
    utMessage(MSG_ERROR, "Error: LOCAT value inconsistent with IUNIT array.");
    return -1;
  }
  std::vector<mfexternalarrayfile>& table = mfGetExternalArrayFiles();
  // The list is read only while the table is empty; entries already there, from the user or
  // another folder, are kept and searched instead.
  if (table.empty()) table = listedFiles(ouGetFilePath(readFileName));
  // When a unit is listed twice, the first entry wins.
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].unit == unit) return mfiOpenExternalArrayFile(table[i]) ? static_cast<int>(i) : -1;
  ouBeep();
  std::string folder = ouGetFilePath(readFileName), name;
  if (!fiGetOpenFileName("Select the external file for unit number " + std::to_string(unit) + ".", folder, name,
                         FI_ALL_FILES, nullptr))
    return -1;
  table.push_back({folder + name, nullptr, unit});
  // An index, unlike a pointer to the entry, still holds after a later push_back moves the table's
  // storage.
  return mfiOpenExternalArrayFile(table.back()) ? static_cast<int>(table.size()) - 1 : -1;
}
