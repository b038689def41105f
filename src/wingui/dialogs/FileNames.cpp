#include "wingui/dialogs/FileNames.h"

namespace {

class CancellingFileNameAsker final : public FileNameAsker {
 public:
  bool askFileNames(const FileNameRequest&, std::string&, std::vector<std::string>&) override { return false; }
};

CancellingFileNameAsker g_cancelling;
FileNameAsker* g_asker = &g_cancelling;

int askFileNames(bool open, const std::string& title, std::string& path, std::string& fileList,
                 const std::string& filter, int filterIndex, const std::string& defaultExtension, bool multiple,
                 bool overwritePrompt) {
  const FileNameRequest request{open,        title,     path,     fileList, filter, filterIndex, defaultExtension,
                                multiple, overwritePrompt};
  std::string folder;
  std::vector<std::string> names;
  if (!g_asker->askFileNames(request, folder, names)) return 0;
  path = folder;
  fileList = joinChosenNames(names, open && multiple);
  return 1;
}

}  // namespace

void setFileNameAsker(FileNameAsker* asker) { g_asker = asker ? asker : &g_cancelling; }

bool ouAskFileNames(const FileNameRequest& request, std::string& folder, std::vector<std::string>& names) {
  return g_asker->askFileNames(request, folder, names);
}

std::string joinChosenNames(const std::vector<std::string>& names, bool quoted) {
  std::string list;
  for (const std::string& name : names) {
    if (quoted) {
      if (!list.empty()) list += ' ';
      list += '"' + name + '"';
    } else {
      list += name;
    }
  }
  return list;
}

int ouGetOpenFileName(const std::string& title, std::string& path, std::string& fileList, const std::string& filter,
                      int filterIndex, const std::string& defaultExtension, bool multiple, bool overwritePrompt) {
  return askFileNames(true, title, path, fileList, filter, filterIndex, defaultExtension, multiple, overwritePrompt);
}

int ouGetSaveFileName(const std::string& title, std::string& path, std::string& fileList, const std::string& filter,
                      int filterIndex, const std::string& defaultExtension, bool multiple, bool overwritePrompt) {
  return askFileNames(false, title, path, fileList, filter, filterIndex, defaultExtension, multiple, overwritePrompt);
}
