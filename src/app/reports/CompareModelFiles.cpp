/*
 * Asks for two files in turn and hands their paths to the folder comparison.
 */
#include "app/reports/CompareModelFiles.h"

#include "base/io/ModelFileComparison.h"
#include "core/files/FileDialogs.h"
#include "core/files/FileFilters.h"

namespace {

bool askForFile(std::string& path) {
  std::string folder, name;
  if (!fiGetOpenFileName("Open", folder, name, FI_ALL_FILES, nullptr) || name.empty()) return false;
  // The parts are joined without a separator, so the folder has to end in one.
  path = folder + name;
  return true;
}

}  // namespace

void gnCompareModelFiles(std::string& text) {
  std::string first, second;
  // The || stops at the first cancelled dialog: the second question is then not asked and text
  // stays as it was.
  if (!askForFile(first) || !askForFile(second)) return;
  gnCompareModelFolders(first, second, text);
}
