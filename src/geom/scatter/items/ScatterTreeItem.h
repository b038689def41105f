#pragma once
// A scatter set's node in the project explorer: ETreeItemScat2D under the 2D scatter root,
// ETreeItemScat3D under the 3D root. The node and its scatterrec point at each other; before either
// goes away it clears the other's pointer, and a node without a set answers every query with its
// neutral value.
#include "data/tree/TreeItem.h"

struct scatterrec;

class ETreeItemScat : public ETreeItemKVX {
 public:
  ETreeItemScat(int kind, scatterrec* set);

  void SetSet(scatterrec* set) { m_set = set; }
  scatterrec* GetSet() const { return m_set; }

  std::string GetName() const override;
  void SetName(const std::string& name) override;
  bool ShowProperties() override;
  // A double click on the set's node opens its Properties, as the menu's Properties... does.
  void Open() override { ShowProperties(); }
  int IsVisible() const override;
  void SetVisible(int checkState, bool redraw) override;
  int GetCheckState() const override { return IsVisible(); }
  void MakeActive() override;
  bool IsRoot() const override { return true; }
  bool CanHaveChildren() const override { return true; }
  void GetCounts(int& first, int& second) const override;
  bool CanAccept(const ETreeItem* dragged) const override;
  bool CanRename() const override { return true; }
  bool CanDelete() const override { return true; }
  void DeleteObject() override;
  ETreeItem* Duplicate(ETreeItem* parent) override;
  bool DeleteParentWhenEmpty() const override { return false; }
  Guid GetGuid() const override;
  void SetGuid(const Guid& guid) override;
  void Export() override;
  void ImportDataset() override;
  void* GetObject() const override;
  void* GetObjectData() const override;

 protected:
  scatterrec* m_set;
};

class ETreeItemScat2D : public ETreeItemScat {
 public:
  explicit ETreeItemScat2D(scatterrec* set);
  ETreeItem* GetActiveHandle(int moduleKind) const override;
  void SetActiveHandle(int moduleKind, ETreeItem* entry) override;
  void GetIcons(int& normal, int& active) const override { normal = 4, active = 15; }
  std::string GetTypeTag() const override { return "TISCAT2D"; }
  int GetContextMenuId() const override { return 564; }
  int GetMultiSelectMenuId() const override { return 565; }
  int GetDefaultParentSlot() const override { return 6; }
  int GetModuleKind() const override { return 5; }
};

class ETreeItemScat3D : public ETreeItemScat {
 public:
  explicit ETreeItemScat3D(scatterrec* set);
  ETreeItem* GetActiveHandle(int moduleKind) const override;
  void SetActiveHandle(int moduleKind, ETreeItem* entry) override;
  void GetIcons(int& normal, int& active) const override { normal = 5, active = 16; }
  std::string GetTypeTag() const override { return "TISCAT3D"; }
  int GetContextMenuId() const override { return 577; }
  int GetMultiSelectMenuId() const override { return 578; }
  int GetDefaultParentSlot() const override { return 9; }
  int GetModuleKind() const override { return 8; }
};

// The set of a node of the explorer, or null.
scatterrec* scGetItemScatterSet(const ETreeItem* item);
// Makes the scatter records create and detach their explorer nodes through these classes.
void scInstallScatterTreeItems();
