#pragma once
// The explorer nodes of the borehole module: one ETreeItemBrHole per borehole inside the
// "Boreholes" folder (ETreeItemBrHoleFolder) under the module's root. A node and its borehole point
// at each other; before either goes away it clears the other's pointer.
#include <functional>

#include "data/tree/TreeItem.h"

struct boreholerec;

class ETreeItemBrHole : public ETreeItemKVX {
 public:
  explicit ETreeItemBrHole(boreholerec* borehole);
  // The borehole stays; it forgets its node.
  ~ETreeItemBrHole() override;

  void SetBorehole(boreholerec* borehole) { m_borehole = borehole; }
  boreholerec* GetBorehole() const { return m_borehole; }
  void SetInsertionFlag(bool flag) { m_insertion = flag; }
  // While the borehole renames its node without asking for a unique name, duplicates are allowed.
  void SetKeepNameAsGiven(bool keep) { m_keepNameAsGiven = keep; }

  void GetIcons(int& normal, int& active) const override { normal = active = 13; }
  std::string GetName() const override;
  void SetName(const std::string& name) override;
  std::string GetTypeTag() const override { return "TIBRHOLE"; }
  int GetContextMenuId() const override { return 549; }
  int GetMultiSelectMenuId() const override { return 550; }
  int GetDefaultParentSlot() const override { return 2; }
  bool AllowsDuplicateNames() const override { return m_keepNameAsGiven; }
  int IsVisible() const override;
  void SetVisible(int checkState, bool redraw) override;
  int GetCheckState() const override { return IsVisible(); }
  bool CanAccept(const ETreeItem* dragged) const override;
  bool CanHaveChildren() const override { return true; }
  bool CanRename() const override { return true; }
  bool CanDelete() const override { return true; }
  void DeleteObject() override;
  ETreeItem* Duplicate(ETreeItem* parent) override;
  Guid GetGuid() const override;
  void SetGuid(const Guid& guid) override;
  void Export() override;
  void* GetObject() const override { return m_borehole; }
  // Both run the borehole editor on this borehole.
  void Open() override;
  bool ShowProperties() override;
  bool IsInserting() const { return m_insertion; }

 private:
  boreholerec* m_borehole;
  bool m_insertion = false;
  bool m_keepNameAsGiven = false;
};

class ETreeItemBrHoleFolder : public ETreeItemKVX {
 public:
  ETreeItemBrHoleFolder();

  void GetIcons(int& normal, int& active) const override { normal = active = 61; }
  std::string GetTypeTag() const override { return "TIBRHOLEFOLDER"; }
  void Open() override;
  // The borehole editor with no borehole chosen.
  bool ShowProperties() override;
  int GetContextMenuId() const override { return 686; }
  int GetDefaultParentSlot() const override { return 2; }
  // The folder's box follows its boreholes' and shows or hides them all.
  int GetCheckState() const override { return 0; }
  bool IsRoot() const override { return true; }
  bool CanHaveChildren() const override { return true; }
  bool CanAccept(const ETreeItem* dragged) const override;
  bool CanRename() const override { return true; }
  bool CanDelete() const override { return true; }
  bool DeleteParentWhenEmpty() const override { return true; }
  void Export() override;
};

// The borehole of a node of the explorer, or null.
boreholerec* bhGetItemBorehole(const ETreeItem* item);
// The "Boreholes" folder anywhere below the borehole root, made under the root when missing; null,
// with nothing made, when there is no borehole root.
ETreeItem* bhGetBoreholeFolder();
// The same, making the borehole root first when missing: the place of a borehole about to be made.
ETreeItem* bhGetOrCreateBoreholeFolder();
// The borehole editor as the nodes run it (the dialog's result, 1 for OK); installed with the dialog.
void bhSetBoreholeEditorRunner(std::function<int(boreholerec* borehole)> runner);
// Makes the borehole records create, rename and detach their nodes through these classes.
void bhInstallBoreholeTreeItems();
