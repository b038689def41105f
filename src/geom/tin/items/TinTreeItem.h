#pragma once
// The TIN's node in the project explorer. The node and its tinrec point at each other; before either
// goes away it clears the other's pointer, and a node without TIN answers every query with its
// neutral value (empty name, not visible, no properties).
#include "data/tree/TreeItem.h"

struct tinrec;

class ETreeItemTin : public ETreeItemKVX {
 public:
  explicit ETreeItemTin(tinrec* tin);

  void SetTin(tinrec* tin) { m_tin = tin; }
  tinrec* GetTin() const { return m_tin; }

  ETreeItem* GetActiveHandle(int moduleKind) const override;
  void SetActiveHandle(int moduleKind, ETreeItem* entry) override;
  void GetIcons(int& normal, int& active) const override;
  std::string GetName() const override;
  void SetName(const std::string& name) override;
  std::string GetTypeTag() const override { return "TITIN"; }
  bool ShowProperties() override;
  int GetContextMenuId() const override { return 537; }
  int GetMultiSelectMenuId() const override { return 546; }
  int GetDefaultParentSlot() const override { return 1; }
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
  // "Import Data Set...": a dataset file read into this TIN, which is made active for it first.
  void ImportDataset() override;
  void* GetObject() const override { return m_tin; }

 private:
  tinrec* m_tin;
};

// The TIN of a node of the explorer, or null.
tinrec* tnGetItemTin(const ETreeItem* item);
// Makes the TIN module create and detach its explorer nodes through ETreeItemTin.
void tnInstallTinTreeItems();
