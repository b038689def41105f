#pragma once
// The solid's node in the project explorer. The node and its solidrec point at each other; before
// either goes away it clears the other's pointer, and a node without solid answers every query with
// its neutral value (empty name, not visible, zero GUID).
#include "data/tree/TreeItem.h"

struct solidrec;

class ETreeItemSolid : public ETreeItemKVX {
 public:
  explicit ETreeItemSolid(solidrec* solid);

  void SetSolid(solidrec* solid) { m_solid = solid; }
  solidrec* GetSolid() const { return m_solid; }

  void GetIcons(int& normal, int& active) const override;
  std::string GetName() const override;
  void SetName(const std::string& name) override;
  std::string GetTypeTag() const override { return "TISOLID"; }
  bool ShowProperties() override;
  int GetContextMenuId() const override { return 556; }
  int GetMultiSelectMenuId() const override { return 557; }
  static constexpr int kDefaultSlot = 3;
  int GetDefaultParentSlot() const override { return kDefaultSlot; }
  int IsVisible() const override;
  void SetVisible(int checkState, bool redraw) override;
  int GetCheckState() const override { return IsVisible(); }
  bool IsRoot() const override { return true; }
  bool CanAccept(const ETreeItem* dragged) const override;
  bool CanRename() const override { return true; }
  bool CanDelete() const override { return true; }
  // Takes the solid out of the selection and deletes it; the explorer deletes the node right after.
  void DeleteObject() override;
  // Solids are not duplicated from the explorer.
  ETreeItem* Duplicate(ETreeItem*) override { return nullptr; }
  Guid GetGuid() const override;
  void SetGuid(const Guid& guid) override;
  void Export() override;
  void* GetObject() const override { return m_solid; }

 private:
  solidrec* m_solid;
};

// The solid of an explorer node, or null.
solidrec* soGetItemSolid(const ETreeItem* item);
// The solids of the explorer's selected solid nodes, in selection order.
std::vector<solidrec*> soGetSelectedItemSolids();
// Makes the solid records create and detach their explorer nodes through ETreeItemSolid.
void soInstallSolidTreeItems();
// The Solids root of the explorer, made when the project has none yet.
ETreeItem* soGetOrCreateSolidsRoot();
