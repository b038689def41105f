#pragma once
// A text file attached to the project, opened in the user's editor (or HTML viewer) on a double click.
#include "data/tree/TreeItem.h"

class ETreeItemTxtFile : public ETreeItemKVX {
 public:
  explicit ETreeItemTxtFile(const std::string& path) : ETreeItemKVX(13), m_path(path) {}

  const std::string& GetPath() const { return m_path; }
  void GetIcons(int& normal, int& active) const override { normal = active = 26; }
  std::string GetTypeTag() const override { return "TITXTFILE"; }
  int GetContextMenuId() const override { return 726; }
  int GetMultiSelectMenuId() const override { return 665; }
  // Opens the file with the "DefHTML" program when its path holds "htm", else with "DefEd". Without
  // that program the file goes through the editor chooser instead. A failed start is reported.
  void Open() override;

 private:
  std::string m_path;
};
