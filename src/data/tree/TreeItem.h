#pragma once
// The node of the project explorer. Every entry of the explorer is one node; the node knows its
// tree kind, name and active child and answers the explorer's questions through virtual operations
// (how it shows itself, what its menus hold, what it accepts when something is dropped on it, what
// activation, renaming, checking, moving and deletion do). The structure (parent, children, check
// box) is held here but changed only by the project tree (ProjectTree.h) through the pt routines.
//
// ETreeItemKVX is the base of every node class of the program: it adds the deleting mark and the
// program-wide override of the duplicate-name rule.
#include <memory>
#include <string>
#include <vector>

#include "platform/Guid.h"

class ETreeItem {
 public:
  explicit ETreeItem(int kind) : m_kind(kind) {}
  virtual ~ETreeItem();
  ETreeItem(const ETreeItem&) = delete;
  ETreeItem& operator=(const ETreeItem&) = delete;

  int GetKind() const { return m_kind; }
  ETreeItem* GetActiveChild() const { return m_activeChild; }
  void SetActiveChild(ETreeItem* child) { m_activeChild = child; }
  // True between the node's insertion into the tree and its deletion.
  bool IsInTree() const { return m_inTree; }

  // Re-picks the active child when the removed child was it: the nearest earlier sibling of the same
  // kind, else the nearest later one, else none.
  virtual void OnChildRemoved(ETreeItem* child);
  // The entry of this class's active node for a module kind; classes with an active node keep it in
  // one of the project tree's active stores.
  virtual ETreeItem* GetActiveHandle(int moduleKind) const { return nullptr; }
  virtual void SetActiveHandle(int moduleKind, ETreeItem* entry) {}
  // Indices into the explorer's icons: shown normally and while active; 0 or less: no icon change.
  virtual void GetIcons(int& normal, int& active) const = 0;
  virtual std::string GetName() const { return m_name; }
  virtual void SetName(const std::string& name) { m_name = name; }
  virtual std::string GetTypeTag() const = 0;
  bool HasAncestorOfKind(int kind) const;
  bool HasDescendantOfKind(int kind) const;
  // Double click with at most one node selected.
  virtual void Open() {}
  // A node that shows its own menu on a right click answers true (and may ask to be deleted).
  virtual bool HandleRightClick(int screenX, int screenY, bool& deleteRequested) { return false; }
  virtual void BuildContextMenu(std::vector<std::string>& texts) {}
  // A menu resource of the main frame, or -1 for a text menu.
  virtual int GetContextMenuId() const { return -1; }
  // Commands removed from the node's menu resource.
  virtual void GetMainMenuCommands(std::vector<int>& commands, int selectedCount) const {}
  // Commands of the node's menu resource shown greyed out.
  virtual void GetDisabledCommands(std::vector<int>& commands) const {}
  virtual int GetMultiSelectMenuId() const { return -1; }
  // An entry of the node's text menu was chosen. Classes that offer entries override it.
  virtual void DoContextAction(const std::string& text);
  void SetAllowDuplicateNames(bool allow) { m_allowDuplicateNames = allow; }
  virtual bool AllowsDuplicateNames() const { return m_allowDuplicateNames; }
  // The root slot under whose root the class keeps new nodes (ptInsertInDefaultParent); -1: none.
  virtual int GetDefaultParentSlot() const { return -1; }
  // The display flag of the node's object: 0 or 1, -1 when it has none.
  virtual int IsVisible() const = 0;
  // The user changed the check box.
  virtual void SetVisible(int checkState, bool redraw) = 0;
  // The check box shown on insertion: -1 none, else 0 or 1.
  virtual int GetCheckState() const { return -1; }
  virtual void MakeActive() {}
  virtual int SwitchToModule() { return -1; }
  // True for nodes that own datasets and other sub-nodes (module roots of meshes and grids, TINs...).
  virtual bool IsRoot() const { return false; }
  // The nearest ancestor whose IsRoot is true, or the top of the branch; never the node itself.
  ETreeItem* GetRoot();
  virtual bool IsCurrentObject() { return false; }
  virtual bool CanHaveChildren() const { return false; }
  // The parent's module kind; -1 at the top.
  virtual int GetModuleKind() const;
  virtual int GetRootSlot() const = 0;
  virtual void GetCounts(int& first, int& second) const {}
  virtual bool KeepsParentCheck() const { return false; }
  virtual bool KeepsChildChecks() const { return false; }
  // Before a drop: true when the answer holds for every node of this kind in the drop; cancel
  // refuses the drop.
  virtual bool ConfirmMove(ETreeItem* newParent, ETreeItem* oldParent, bool& cancel);
  virtual void OnMoved(ETreeItem* newParent, ETreeItem* oldParent) {}
  virtual void OnOrderChanged() {}
  virtual bool CanAccept(const ETreeItem* dragged) const { return false; }
  virtual bool IsPlain() const { return false; }
  virtual bool IsPartOfParent() const { return !IsRoot(); }
  virtual bool CanRename() const { return false; }
  virtual bool CanDelete() const { return false; }
  // Asked before the node and its object are deleted: false keeps both (the user cancelled).
  virtual bool ConfirmDelete() { return true; }
  // Deletes the object the node stands for (not the node).
  virtual void DeleteObject() = 0;
  // A copy of the node (with its object) under the parent, or null.
  virtual ETreeItem* Duplicate(ETreeItem* parent) = 0;
  virtual void MarkDeleting() {}
  virtual void OnChildDeleted() {}
  virtual bool DeleteParentWhenEmpty() const { return false; }
  virtual int GetObjectId() const { return -1; }
  virtual Guid GetGuid() const { return Guid{}; }
  virtual void Edit() {}
  virtual bool ShowProperties() { return false; }
  virtual void Export() {}
  virtual void ImportDataset() {}

  // The parent side of a deletion: the child is marked, its descendants and its entry removed, then
  // it is destroyed and the reference nulled. False for a null child; a child of another parent is
  // reported and left alone.
  bool DeleteChildItem(ETreeItem*& child);

 protected:
  void SetKind(int kind) { m_kind = kind; }

 private:
  friend class ProjectTree;

  int m_kind;
  std::string m_name;
  ETreeItem* m_activeChild = nullptr;
  bool m_allowDuplicateNames = true;

  // Structure, kept by ProjectTree.
  ETreeItem* m_parent = nullptr;
  std::vector<std::unique_ptr<ETreeItem>> m_children;
  int m_check = -1;
  bool m_inTree = false;
};

class ETreeItemKVX : public ETreeItem {
 public:
  explicit ETreeItemKVX(int kind) : ETreeItem(kind) { SetAllowDuplicateNames(false); }

  void OnChildRemoved(ETreeItem* child) override;
  void GetIcons(int& normal, int& active) const override { normal = active = 0; }
  std::string GetTypeTag() const override { return "need to override"; }
  bool AllowsDuplicateNames() const override;
  int IsVisible() const override { return -1; }
  void SetVisible(int checkState, bool redraw) override {}
  int SwitchToModule() override;
  bool IsCurrentObject() override;
  int GetRootSlot() const override;
  void DeleteObject() override {}
  ETreeItem* Duplicate(ETreeItem* parent) override { return nullptr; }
  void MarkDeleting() override { SetDeleting(true); }

  void SetDeleting(bool deleting) { m_deleting = deleting; }
  bool IsDeleting() const { return m_deleting; }
  void SetItemName(const std::string& name) { ETreeItem::SetName(name); }
  std::string GetItemName() const { return ETreeItem::GetName(); }
  virtual void SetGuid(const Guid& guid) {}
  // The object the node stands for (a dataset for kinds 1, 2 and 51), or null.
  virtual void* GetObject() const { return nullptr; }
  virtual void* GetObjectData() const { return nullptr; }

 private:
  bool m_deleting = false;
};

// -1: every node follows its own flag; 1: every ETreeItemKVX allows duplicate names; any other
// value: none does. The tree-file reader sets 1 while it rebuilds a tree.
void ptSetDuplicateNameOverride(int value);
int ptGetDuplicateNameOverride();

// True when the node, or an ancestor below the stop node, is being deleted (the stop node counts).
bool ptIsBeingDeleted(const ETreeItem* node, const ETreeItem* stop);

// The routine that switches the application's module (the main frame installs it); it returns -1
// when the module already was the current one. Without one, SwitchToModule answers -1.
using ModuleSwitchRoutine = int (*)(int moduleKind);
void ptSetModuleSwitchRoutine(ModuleSwitchRoutine routine);

// The "current object" test of the owner kinds that belong to other modules (the TIN and scatter
// owners ask whether their object is the active one). Registered by those modules per tree kind.
using CurrentObjectTest = bool (*)(ETreeItem* owner);
void ptSetCurrentObjectTest(int kind, CurrentObjectTest test);
