#include "data/tree/TextFileItem.h"

#include <cstdio>
#include <memory>

#include "base/text/PathParts.h"
#include "data/tree/TextEditor.h"
#include "data/tree/TreeServices.h"
#include "platform/Profile.h"

namespace {

// Starts the program stored under the key with the file.
void openWithStoredProgram(const char* key, const std::string& path) {
  if (path.empty()) return;
  const std::string program = ouGetProfileString("Generals", key, "");
  // The chooser opens the file itself; starting the program again would open it twice.
  if (program.empty()) {
    utViewFileInEditor(path);
    return;
  }
  utStartEditor(program, path);
}

}  // namespace

void ETreeItemTxtFile::Open() {
  openWithStoredProgram(m_path.find("htm") != std::string::npos ? "DefHTML" : "DefEd", m_path);
}

void ETreeItemTxtFile::ViewFile() const { openWithStoredProgram("DefEd", m_path); }

ETreeItem* ptInsertTextFileItem(ETreeItem* parent, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return nullptr;
  std::fclose(file);
  auto item = std::make_unique<ETreeItemTxtFile>(path);
  item->SetItemName(ouGetFileName(path));
  return ptInsertItem(parent, std::move(item), false, nullptr);
}
