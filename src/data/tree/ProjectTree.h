#pragma once
// The project tree: the one owner of the explorer's structure. Top-level nodes are held here, every
// other node by its parent. It also keeps what the explorer bar keeps about its entries: the check
// boxes and their propagation, the selection, the root slots, the per-class active entries, the hold
// count of the time-step window and the label being edited. Windows watch it through TreeObserver;
// everything else reaches it through the pt routines (TreeServices.h).
//
// It belongs to the UI thread; the pt routines carry calls from other threads over.
#include <array>
#include <memory>
#include <vector>

class ETreeItem;

// The explorer window's view of the tree, told of every change so it can mirror it.
class TreeObserver {
 public:
  virtual ~TreeObserver() = default;
  // The node is in the tree at its place; its descendants are not shown yet.
  virtual void itemInserted(ETreeItem* item) = 0;
  // The node is about to leave the tree; its descendants are already gone.
  virtual void itemRemoving(ETreeItem* item) = 0;
  // The node and its subtree now stand at a new place.
  virtual void itemMoved(ETreeItem* item) = 0;
  // Name, check box, icon or bold state changed.
  virtual void itemChanged(ETreeItem* item) = 0;
  virtual void selectionChanged() = 0;
  virtual void expandItem(ETreeItem* item) = 0;
  virtual void ensureVisible(ETreeItem* item) = 0;
  virtual void collapseAll() = 0;
  virtual void editLabel(ETreeItem* item) = 0;
};

// The time-step window as the tree sees it.
class TimeStepWindow {
 public:
  virtual ~TimeStepWindow() = default;
  // The active node (or, with null, the selection) changed.
  virtual void NotifyActiveChanged(ETreeItem* item) = 0;
  // Raises (true) or releases (false) the hold count; the last release reloads.
  virtual void Hold(bool hold) = 0;
  virtual bool ShowsDates() const = 0;
};

// Active-entry stores: one per node class with an active node (datasets by module kind).
enum ActiveStore {
  STORE_SCALAR = 0, STORE_VECTOR, STORE_CCF, STORE_TIN, STORE_SCAT2D, STORE_SCAT3D, STORE_COVER,
  STORE_CONMOD, STORE_MATSET, STORE_HUFSET, STORE_PARTSET, STORE_DISPLAY_THEME, ACTIVE_STORE_COUNT
};

class ProjectTree {
 public:
  ProjectTree();
  ~ProjectTree();

  void SetObserver(TreeObserver* observer) { m_observer = observer; }
  void SetTimeStepWindow(TimeStepWindow* window) { m_timeSteps = window; }
  TimeStepWindow* GetTimeStepWindow() const { return m_timeSteps; }
  // Once the application thread has ended, activation and time-step notices are skipped.
  void SetShuttingDown(bool down) { m_shuttingDown = down; }
  bool IsShuttingDown() const { return m_shuttingDown; }

  // --- Structure
  const std::vector<std::unique_ptr<ETreeItem>>& TopLevel() const { return m_top; }
  ETreeItem* Parent(const ETreeItem* item) const;
  ETreeItem* FirstChild(const ETreeItem* item) const;
  ETreeItem* NextSibling(const ETreeItem* item) const;
  ETreeItem* PrevSibling(const ETreeItem* item) const;
  int SiblingIndex(const ETreeItem* item) const;
  ETreeItem* FirstTopLevel() const { return m_top.empty() ? nullptr : m_top.front().get(); }
  // Takes the node and inserts it under parent (null: top level) after the sibling (null: last).
  // The check box comes from GetCheckState; the parent's box is recomputed.
  ETreeItem* Insert(std::unique_ptr<ETreeItem> item, ETreeItem* parent, ETreeItem* after);
  // Takes the node with its subtree out of the tree (its descendants must be gone already, as the
  // deletion routines ensure); clears its active entry and its root slot.
  std::unique_ptr<ETreeItem> Remove(ETreeItem* item);
  // Moves the node and its subtree under the new parent after the sibling (null: first child). No
  // node is asked; active entries stay. False when the node or the parent is null or the parent
  // lies in the node's subtree.
  bool Move(ETreeItem* item, ETreeItem* newParent, ETreeItem* after);
  // The node's entry text (its name as last set in the tree).
  void Changed(ETreeItem* item);

  // --- Check boxes: -1 none, 0 unchecked, 1 checked, 2 partly checked
  int GetCheck(const ETreeItem* item) const;
  // Sets a state and passes it down and up as the nodes allow, telling each changed node.
  void SetCheck(ETreeItem* item, int state);

  // --- Selection (display order)
  std::vector<ETreeItem*> Selection() const;
  void SetSelection(const std::vector<ETreeItem*>& items);
  void Select(ETreeItem* item) { SetSelection(item ? std::vector<ETreeItem*>{item} : std::vector<ETreeItem*>{}); }
  bool IsSelected(const ETreeItem* item) const;

  // --- View requests
  void Expand(ETreeItem* item);
  void EnsureVisible(ETreeItem* item);
  void CollapseAll();
  void EditLabel(ETreeItem* item);

  // --- Root slots 0..15
  ETreeItem* RootInSlot(int slot) const;
  // Creates the root of the slot when missing (slot 14 has none); out-of-range slots read as 0.
  ETreeItem* GetOrCreateRoot(int slot);

  // --- Active entries
  ETreeItem* GetActiveStore(int store, int moduleKind) const;
  void SetActiveStore(int store, int moduleKind, ETreeItem* entry);
  // The class's active entry becomes entry (null clears it); views are told.
  void SetActiveEntry(int moduleKind, ETreeItem* item, ETreeItem* entry);
  bool IsActiveEntry(const ETreeItem* item) const;

  // --- Time-step window notices
  void NotifyActiveChanged(ETreeItem* item);
  // The explorer's own hold: while above zero it does not notify the time-step window.
  void HoldUpdates(bool hold);
  int UpdateHoldCount() const { return m_holdCount; }

 private:
  ETreeItem* InsertAt(std::unique_ptr<ETreeItem> item, ETreeItem* parent, size_t index);
  std::vector<std::unique_ptr<ETreeItem>>& SiblingsOf(const ETreeItem* item);
  const std::vector<std::unique_ptr<ETreeItem>>& SiblingsOf(const ETreeItem* item) const;
  void ShowCheck(ETreeItem* item, int state);
  void PassCheckDown(ETreeItem* item, int state);
  void RecomputeParentCheck(ETreeItem* item);
  // The parent's box sums up its children again, and so upward as far as the nodes let it.
  void RecomputeCheckOf(ETreeItem* parent);
  // The state the parent's box sums up (-1 none, 2 mixed): its children's boxes, and through a child
  // without a box, that child's children's.
  static void FoldChildChecks(const ETreeItem* parent, int& combined);
  void ForgetSelected(const ETreeItem* item);

  std::vector<std::unique_ptr<ETreeItem>> m_top;
  std::array<ETreeItem*, 16> m_rootSlots{};
  // Stores 0 and 1 are kept by module kind 0..11 (the 1D mesh datasets use index 11).
  std::array<std::array<ETreeItem*, 12>, ACTIVE_STORE_COUNT> m_activeStores{};
  std::vector<ETreeItem*> m_selected;
  TreeObserver* m_observer = nullptr;
  TimeStepWindow* m_timeSteps = nullptr;
  bool m_shuttingDown = false;
  int m_holdCount = 0;
};

// The program's project tree.
ProjectTree& ptTree();
// Deletes every node (not their objects' data) and puts the tree and the tree module's other state
// (duplicate-name override, object-id register) back as at start; a new project calls it.
void ptResetTree();
