/*
 * Keeps the explorer's nodes in owning child vectors and holds their check boxes, selection, root
 * slots and active entries in step with them. Insert and GetOrCreateRoot both end in InsertAt,
 * which links the node, reads its check state, tells the observer and then lets the parents sum up
 * again. SetCheck sends a change down through PassCheckDown and then up through RecomputeCheckOf;
 * both store states through ShowCheck. Remove clears the node's root slot, selection and active
 * entry before it hands the node back.
 */
#include "data/tree/ProjectTree.h"

#include <algorithm>

#include "data/tree/ObjectGuidRegister.h"
#include "data/tree/RootItems.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"

namespace {
int clampSlot(int slot) { return slot < 0 || slot >= TREE_ROOT_SLOTS ? 0 : slot; }
int storeIndex(int moduleKind) { return moduleKind < 0 || moduleKind > MK_MESH1D ? 0 : moduleKind; }

// Pre-order position of every node, for reporting a selection in display order.
void collectPreOrder(const std::vector<std::unique_ptr<ETreeItem>>& nodes, std::vector<const ETreeItem*>& out,
                     const std::vector<std::unique_ptr<ETreeItem>>& (*children)(const ETreeItem*)) {
  for (const auto& n : nodes) {
    out.push_back(n.get());
    collectPreOrder(children(n.get()), out, children);
  }
}
}  // namespace

ProjectTree::ProjectTree() = default;
ProjectTree::~ProjectTree() = default;

std::vector<std::unique_ptr<ETreeItem>>& ProjectTree::SiblingsOf(const ETreeItem* item) {
  return item->m_parent ? item->m_parent->m_children : m_top;
}
const std::vector<std::unique_ptr<ETreeItem>>& ProjectTree::SiblingsOf(const ETreeItem* item) const {
  return item->m_parent ? item->m_parent->m_children : m_top;
}

ETreeItem* ProjectTree::Parent(const ETreeItem* item) const { return item && item->m_inTree ? item->m_parent : nullptr; }

ETreeItem* ProjectTree::FirstChild(const ETreeItem* item) const {
  if (!item || !item->m_inTree || item->m_children.empty()) return nullptr;
  return item->m_children.front().get();
}

int ProjectTree::SiblingIndex(const ETreeItem* item) const {
  if (!item || !item->m_inTree) return -1;
  const auto& siblings = SiblingsOf(item);
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == item) return static_cast<int>(i);
  return -1;
}

ETreeItem* ProjectTree::NextSibling(const ETreeItem* item) const {
  const int index = SiblingIndex(item);
  // Without this test an index of -1 would become 0 below and return the first top-level node or
  // first child as the next sibling.
  if (index < 0) return nullptr;
  const auto& siblings = SiblingsOf(item);
  return index + 1 < static_cast<int>(siblings.size()) ? siblings[index + 1].get() : nullptr;
}

ETreeItem* ProjectTree::PrevSibling(const ETreeItem* item) const {
  const int index = SiblingIndex(item);
  return index > 0 ? SiblingsOf(item)[index - 1].get() : nullptr;
}

ETreeItem* ProjectTree::Insert(std::unique_ptr<ETreeItem> item, ETreeItem* parent, ETreeItem* after) {
  // The node was taken by value, so a refused one is destroyed on return and the caller's pointer
  // to it is dead.
  if (!item || item->m_inTree || (parent && !parent->m_inTree)) return nullptr;
  // A sibling under another parent says nothing about a place here, so it is dropped and the node
  // goes last.
  if (after && (!after->m_inTree || after->m_parent != parent)) after = nullptr;
  const auto& siblings = parent ? parent->m_children : m_top;
  return InsertAt(std::move(item), parent, after ? SiblingIndex(after) + 1 : siblings.size());
}

ETreeItem* ProjectTree::InsertAt(std::unique_ptr<ETreeItem> item, ETreeItem* parent, size_t index) {
  ETreeItem* node = item.get();
  node->m_parent = parent;
  auto& siblings = parent ? parent->m_children : m_top;
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
  // Parent and m_inTree are set before GetCheckState runs, because the tree's queries answer -1 or
  // null for a node that is not marked as inside.
  node->m_inTree = true;
  node->m_check = node->GetCheckState();
  // The observer learns of the node before the parents sum up, so the itemChanged calls for the
  // parents come after the node's own itemInserted.
  if (m_observer) m_observer->itemInserted(node);
  if (node->m_check != -1) RecomputeParentCheck(node);
  return node;
}

std::unique_ptr<ETreeItem> ProjectTree::Remove(ETreeItem* item) {
  if (!item || !item->m_inTree) return nullptr;
  while (!item->m_children.empty()) Remove(item->m_children.back().get()).reset();
  // From here to itemRemoving the node is still linked, so its active entry can be cleared with a
  // notice through Changed, and the observer can still ask for its parent and siblings.
  const int moduleKind = item->GetModuleKind();
  if (item->GetActiveHandle(moduleKind) == item) SetActiveEntry(moduleKind, item, nullptr);
  for (ETreeItem*& slot : m_rootSlots)
    if (slot == item) slot = nullptr;
  ForgetSelected(item);
  if (m_observer) m_observer->itemRemoving(item);
  ETreeItem* parent = item->m_parent;
  auto& siblings = SiblingsOf(item);
  auto it = std::find_if(siblings.begin(), siblings.end(), [item](const auto& p) { return p.get() == item; });
  // Ownership is moved out first; erasing the element while it still held the node would delete
  // it.
  std::unique_ptr<ETreeItem> owned = std::move(*it);
  siblings.erase(it);
  if (parent && parent->m_activeChild == item) parent->m_activeChild = nullptr;
  item->m_parent = nullptr;
  item->m_inTree = false;
  // The last child to go leaves the parent's box as it was, since there is nothing left to sum up.
  if (parent && item->m_check != -1 && !item->KeepsParentCheck() && !parent->m_children.empty())
    RecomputeCheckOf(parent);
  return owned;
}

bool ProjectTree::Move(ETreeItem* item, ETreeItem* newParent, ETreeItem* after) {
  if (!item || !newParent || !item->m_inTree || !newParent->m_inTree) return false;
  // Walking up from the new parent finds the node itself when the target lies in its own subtree;
  // such a move would cut the branch off into a cycle.
  for (const ETreeItem* p = newParent; p; p = p->m_parent)
    if (p == item) return false;
  if (after && (after == item || after->m_parent != newParent)) after = nullptr;
  ETreeItem* oldParent = item->m_parent;
  auto& from = SiblingsOf(item);
  auto it = std::find_if(from.begin(), from.end(), [item](const auto& p) { return p.get() == item; });
  std::unique_ptr<ETreeItem> owned = std::move(*it);
  from.erase(it);
  if (oldParent && oldParent->m_activeChild == item) oldParent->m_activeChild = nullptr;
  for (ETreeItem*& slot : m_rootSlots)
    if (slot == item) slot = nullptr;
  item->m_parent = newParent;
  // The index is taken after the node has left its old place. Moving A behind C in A, B, C leaves
  // B, C, so C is at 1 and A goes in at 2; the index from before, 2, would point past the end.
  // With no sibling, -1 + 1 puts the node first.
  const int afterIndex = after ? SiblingIndex(after) : -1;
  newParent->m_children.insert(newParent->m_children.begin() + (afterIndex + 1), std::move(owned));
  if (m_observer) m_observer->itemMoved(item);
  if (item->m_check != -1) RecomputeParentCheck(item);
  if (oldParent && !oldParent->m_children.empty()) RecomputeCheckOf(oldParent);
  return true;
}

void ProjectTree::Changed(ETreeItem* item) {
  if (item && item->m_inTree && m_observer) m_observer->itemChanged(item);
}

int ProjectTree::GetCheck(const ETreeItem* item) const { return item && item->m_inTree ? item->m_check : -1; }

void ProjectTree::ShowCheck(ETreeItem* item, int state) {
  if (item->GetCheckState() == -1) state = -1;  // the node has no box: it loses it
  // An unchanged state ends here, so neither the observer nor SetVisible is called for a box that
  // already shows it.
  if (item->m_check == state) return;
  item->m_check = state;
  Changed(item);
  if (state != -1 && !m_shuttingDown) item->SetVisible(state, false);
}

void ProjectTree::SetCheck(ETreeItem* item, int state) {
  if (!item || !item->m_inTree) return;
  const int before = item->m_check;
  ShowCheck(item, state);
  // Nothing is passed on when the state was already set or the node has no box.
  if (item->m_check == before || item->m_check == -1) return;
  // Down comes before up: the parents fold their children's stored states, and a child without a
  // box is folded through to the nodes below it.
  PassCheckDown(item, item->m_check);
  RecomputeParentCheck(item);
}

// A child without a box (the boreholes folder) passes the state on to its own children.
void ProjectTree::PassCheckDown(ETreeItem* item, int state) {
  if (item->KeepsChildChecks()) return;
  for (auto& child : item->m_children) {
    if (child->m_check != -1) ShowCheck(child.get(), state);
    PassCheckDown(child.get(), state);
  }
}

void ProjectTree::FoldChildChecks(const ETreeItem* parent, int& combined) {
  if (parent->KeepsChildChecks()) return;
  for (const auto& child : parent->m_children) {
    const int c = child->m_check;
    if (c == -1)
      FoldChildChecks(child.get(), combined);
    else
      combined = (combined == -1 || combined == c) && c != 2 ? c : 2;
  }
}

void ProjectTree::RecomputeParentCheck(ETreeItem* item) {
  if (item->m_parent && !item->KeepsParentCheck()) RecomputeCheckOf(item->m_parent);
}

void ProjectTree::RecomputeCheckOf(ETreeItem* parent) {
  // A parent that keeps its children's checks apart keeps its own apart from theirs too.
  for (ETreeItem* node = parent; node && !node->KeepsChildChecks(); node = node->m_parent) {
    int combined = -1;
    FoldChildChecks(node, combined);
    // No box was found below, so this node and those above keep their states.
    if (combined == -1) return;
    // A node without a box stays at -1 here, yet the loop goes on, so a change below such a folder
    // still reaches the box above it.
    ShowCheck(node, combined);
    if (node->KeepsParentCheck()) return;
  }
}

std::vector<ETreeItem*> ProjectTree::Selection() const {
  std::vector<const ETreeItem*> order;
  collectPreOrder(m_top, order, [](const ETreeItem* n) -> const std::vector<std::unique_ptr<ETreeItem>>& {
    return n->m_children;
  });
  std::vector<ETreeItem*> selected;
  // Walking the whole tree gives display order; m_selected only holds the order in which the nodes
  // were passed in.
  for (const ETreeItem* n : order)
    if (IsSelected(n)) selected.push_back(const_cast<ETreeItem*>(n));
  return selected;
}

void ProjectTree::SetSelection(const std::vector<ETreeItem*>& items) {
  m_selected.clear();
  for (ETreeItem* i : items)
    if (i && i->m_inTree && !IsSelected(i)) m_selected.push_back(i);
  // The notice goes out even when the new selection equals the old one.
  if (m_observer) m_observer->selectionChanged();
}

bool ProjectTree::IsSelected(const ETreeItem* item) const {
  return std::find(m_selected.begin(), m_selected.end(), item) != m_selected.end();
}

// Sends no selectionChanged; Remove follows it with itemRemoving for the same node.
void ProjectTree::ForgetSelected(const ETreeItem* item) { std::erase(m_selected, item); }

void ProjectTree::Expand(ETreeItem* item) {
  if (item && item->m_inTree && m_observer) m_observer->expandItem(item);
}
void ProjectTree::EnsureVisible(ETreeItem* item) {
  if (item && item->m_inTree && m_observer) m_observer->ensureVisible(item);
}
void ProjectTree::CollapseAll() {
  if (m_observer) m_observer->collapseAll();
}
void ProjectTree::EditLabel(ETreeItem* item) {
  if (item && item->m_inTree && m_observer) m_observer->editLabel(item);
}

ETreeItem* ProjectTree::RootInSlot(int slot) const { return m_rootSlots[clampSlot(slot)]; }

ETreeItem* ProjectTree::GetOrCreateRoot(int slot) {
  slot = clampSlot(slot);
  if (m_rootSlots[slot]) return m_rootSlots[slot];
  std::unique_ptr<ETreeItem> root = ptNewRootItem(slot);
  if (!root) return nullptr;
  // Roots stand in slot order whatever order they were made in.
  ETreeItem* after = nullptr;
  // Searches downwards for the nearest filled slot. With roots in 1 and 10, a request for 4 tries
  // 3, 2 and 1 and places the new root behind root 1; with none below, it goes first.
  for (int s = slot - 1; s >= 0 && !after; --s) after = m_rootSlots[s];
  ETreeItem* node = InsertAt(std::move(root), nullptr, after ? SiblingIndex(after) + 1 : 0);
  // The slot is filled only after InsertAt, so RootInSlot still gives null while itemInserted
  // runs.
  m_rootSlots[slot] = node;
  return node;
}

ETreeItem* ProjectTree::GetActiveStore(int store, int moduleKind) const {
  if (store < 0 || store >= ACTIVE_STORE_COUNT) return nullptr;
  // Only the scalar and vector stores have one entry per module kind; the others use element 0
  // whatever kind is passed.
  return m_activeStores[store][store <= STORE_VECTOR ? storeIndex(moduleKind) : 0];
}

void ProjectTree::SetActiveStore(int store, int moduleKind, ETreeItem* entry) {
  if (store < 0 || store >= ACTIVE_STORE_COUNT) return;
  m_activeStores[store][store <= STORE_VECTOR ? storeIndex(moduleKind) : 0] = entry;
}

void ProjectTree::SetActiveEntry(int moduleKind, ETreeItem* item, ETreeItem* entry) {
  if (!item) return;
  // The item only picks the store, through its own handle methods, and need not be the old or new
  // entry. The old one is read before it is overwritten so that both nodes can be redrawn.
  ETreeItem* previous = item->GetActiveHandle(moduleKind);
  item->SetActiveHandle(moduleKind, entry);
  if (previous && previous != entry) Changed(previous);
  if (entry) Changed(entry);
}

bool ProjectTree::IsActiveEntry(const ETreeItem* item) const {
  return item && item->m_inTree && item->GetActiveHandle(item->GetModuleKind()) == item;
}

void ProjectTree::NotifyActiveChanged(ETreeItem* item) {
  if (m_shuttingDown || m_holdCount > 0 || !m_timeSteps) return;
  // A node that is not the active one of its class is not reported; null skips the test and stands
  // for the selection.
  if (item && !IsActiveEntry(item)) return;
  m_timeSteps->NotifyActiveChanged(item);
}

void ProjectTree::HoldUpdates(bool hold) {
  if (hold) {
    ++m_holdCount;
    return;
  }
  // Holds nest: after two holds the first release leaves 1 and stays quiet, the second reaches 0
  // and sends one notice. The count drops before the call, which would otherwise be stopped by its
  // own hold test. A release at zero is ignored.
  if (m_holdCount > 0 && --m_holdCount == 0) NotifyActiveChanged(nullptr);
}

ProjectTree& ptTree() {
  static ProjectTree tree;
  return tree;
}

void ptResetTree() {
  ProjectTree& tree = ptTree();
  while (!tree.TopLevel().empty()) tree.Remove(tree.TopLevel().back().get()).reset();
  for (int store = 0; store < ACTIVE_STORE_COUNT; ++store)
    for (int mk = 0; mk <= MK_MESH1D; ++mk) tree.SetActiveStore(store, mk, nullptr);
  // The flag is cleared before the holds are released, so the last release can reach the time-step
  // window, which then finds an empty tree.
  tree.SetShuttingDown(false);
  while (tree.UpdateHoldCount() > 0) tree.HoldUpdates(false);
  ptSetDuplicateNameOverride(-1);
  ptClearObjectGuids();
}
