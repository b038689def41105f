/*
 * Checks that a referenced file exists and otherwise lets the user browse for it; each way of
 * giving up notes the original path as unread.
 */
#include "io/project/ExternalFiles.h"

#include <filesystem>

#include "core/files/FileDialogs.h"
#include "core/files/FileFilters.h"
#include "io/project/UnreadFiles.h"
#include "platform/MessageBoxes.h"

bool daFindExternalFile(bool& askAgain, std::string& path) {
  std::error_code ignored;
  // With the error code, a failed lookup counts as missing instead of throwing. A folder does too.
  if (std::filesystem::is_regular_file(path, ignored)) return true;
  if (!askAgain) {
    daNoteUnreadFile(path);
    return false;
  }
  const std::string question = "Can not find the external file referenced in the project: \"" + path +
                               "\".\n\nWould you like to browse for the file?";
  const int answer = ouMessageYesNoCancel(2, question, "Yes", "No", "No to all");
  // "No to all" is negative, so it also passes the next test and this file is noted as well.
  if (answer < 0) askAgain = false;
  if (answer != 1) {
    daNoteUnreadFile(path);
    return false;
  }
  const std::filesystem::path missing(path);
  std::string folder = missing.parent_path().string();
  std::string name = missing.filename().string();
  if (!fiGetOpenFileName("Open", folder, name, FI_ALL_FILES, nullptr)) {
    daNoteUnreadFile(path);
    return false;
  }
  path = (std::filesystem::path(folder) / name).string();
  return true;
}
