#include "data/tree/TextFileItem.h"

#include <cstdio>
#include <memory>

#include "base/text/PathParts.h"
#include "data/tree/TextEditor.h"
#include "data/tree/TreeServices.h"
#include "platform/Profile.h"

void ETreeItemTxtFile::Open() {
  if (m_path.empty()) return;
  const char* key = m_path.find("htm") != std::string::npos ? "DefHTML" : "DefEd";
  const std::string program = ouGetProfileString("Generals", key, "");
  // The chooser opens the file itself; starting the program again would open it twice.
  if (program.empty()) {
    utViewFileInEditor(m_path);
    return;
  }
  utStartEditor(program, m_path);
}

ETreeItem* ptInsertTextFileItem(ETreeItem* parent, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return nullptr;
  std::fclose(file);
  auto item = std::make_unique<ETreeItemTxtFile>(path);
  item->SetItemName(ouGetFileName(path));
  return ptInsertItem(parent, std::move(item), false, nullptr);
}
