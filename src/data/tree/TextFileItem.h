#pragma once
// A text file attached to the project, opened in the user's editor (or HTML viewer) on a double click.
#include <string>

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
  // The explorer's View File: the file goes to the "DefEd" editor whatever its kind, or through the
  // editor chooser when none is stored.
  void ViewFile() const;

 private:
  std::string m_path;
};

// A text-file item named by the file's name (without its folder) under the parent, when the file
// opens for reading; null otherwise or when the tree refuses it. Solution readers hang their
// listings and echo files into their folders with it.
ETreeItem* ptInsertTextFileItem(ETreeItem* parent, const std::string& path);
