#pragma once
// The explorer node of a display theme. It owns its theme: deleting the node's object destroys the
// theme (and the theme's own file); a node without theme answers with neutral values.
#include <memory>

#include "data/tree/TreeItem.h"

class EDisplayTheme;

class ETreeItemDisplayTheme : public ETreeItemKVX {
 public:
  explicit ETreeItemDisplayTheme(std::unique_ptr<EDisplayTheme> theme);
  ~ETreeItemDisplayTheme() override;

  EDisplayTheme* GetTheme() const { return m_theme.get(); }

  ETreeItem* GetActiveHandle(int moduleKind) const override;
  void SetActiveHandle(int moduleKind, ETreeItem* entry) override;
  void GetIcons(int& normal, int& active) const override { normal = active = 69; }
  std::string GetName() const override;
  void SetName(const std::string& name) override;
  std::string GetTypeTag() const override { return "TI_DISPLAY_THEME"; }
  // Double click: the properties.
  void Open() override;
  int GetContextMenuId() const override { return 728; }
  int GetDefaultParentSlot() const override;
  int IsVisible() const override { return 1; }
  void SetVisible(int, bool) override {}
  void MakeActive() override;
  bool CanHaveChildren() const override { return true; }
  bool CanRename() const override { return true; }
  bool CanDelete() const override { return true; }
  void DeleteObject() override;
  ETreeItem* Duplicate(ETreeItem* parent) override;
  Guid GetGuid() const override;
  void SetGuid(const Guid& guid) override;
  void* GetObject() const override { return m_theme.get(); }

 private:
  std::unique_ptr<EDisplayTheme> m_theme;
};

// The theme of a theme node, or null.
EDisplayTheme* dpGetItemDisplayTheme(const ETreeItem* item);
