/*
 * Passes the folder question to the installed asker and, on a choice, normalises the path and
 * changes the process-wide current directory.
 */
#include "uikit/FolderChooser.h"

#include <filesystem>

#include "base/text/PathParts.h"

namespace {

class CancellingFolderAsker final : public FolderAsker {
 public:
  bool askFolder(const std::string&, std::string&) override { return false; }
};

CancellingFolderAsker g_cancelling;
// Never null, so ouChooseFolder calls through it unchecked.
FolderAsker* g_asker = &g_cancelling;

}  // namespace

void setFolderAsker(FolderAsker* asker) { g_asker = asker ? asker : &g_cancelling; }

int ouChooseFolder(const std::string& title, std::string& path) {
  // A copy, so an asker that alters its argument and then cancels cannot touch path.
  std::string folder = path;
  if (!g_asker->askFolder(title, folder) || folder.empty()) return 0;
  if (!isPathSeparator(folder.back())) folder += PATH_SEPARATOR;
  std::error_code ignored;  // a folder that vanished meanwhile leaves the current directory
  std::filesystem::current_path(folder, ignored);
  path = folder;
  return 1;
}
