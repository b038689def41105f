#include "data/tree/TextFileItem.h"

#include "data/tree/TextEditor.h"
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
