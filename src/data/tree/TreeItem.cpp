/*
 * Implements the shared node behaviour: walks up and down the tree, choice of a new active child,
 * and deletion of a child by its parent. Deletion marks the child first, lets the parent pick a
 * replacement while the siblings can still be reached, then removes the descendants and the node.
 * ETreeItemKVX refines that choice by skipping branches marked as being deleted. The
 * duplicate-name override, the module switch routine and the current-object tests are program-wide
 * state set through the pt functions.
 */
#include "data/tree/TreeItem.h"

#include <map>

#include "base/Messages.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"

namespace {
int g_duplicateNameOverride = -1;
ModuleSwitchRoutine g_switchModule = nullptr;
// Built on first use, so a test can be registered even during static initialisation.
std::map<int, CurrentObjectTest>& currentObjectTests() {
  static std::map<int, CurrentObjectTest> tests;
  return tests;
}

// The nearest sibling of the given kind before the node, else after it.
ETreeItem* nearestSiblingOfKind(const ETreeItem* node, int kind) {
  for (ETreeItem* s = ptGetPrevSiblingItem(node); s; s = ptGetPrevSiblingItem(s))
    if (s->GetKind() == kind) return s;
  for (ETreeItem* s = ptGetNextSiblingItem(node); s; s = ptGetNextSiblingItem(s))
    if (s->GetKind() == kind) return s;
  return nullptr;
}
}  // namespace

void ptSetDuplicateNameOverride(int value) { g_duplicateNameOverride = value; }
int ptGetDuplicateNameOverride() { return g_duplicateNameOverride; }
void ptSetModuleSwitchRoutine(ModuleSwitchRoutine routine) { g_switchModule = routine; }
void ptSetCurrentObjectTest(int kind, CurrentObjectTest test) { currentObjectTests()[kind] = test; }

bool ptIsBeingDeleted(const ETreeItem* node, const ETreeItem* stop) {
  for (const ETreeItem* n = node; n; n = ptGetParentItem(n)) {
    auto* kvx = dynamic_cast<const ETreeItemKVX*>(n);
    if (kvx && kvx->IsDeleting()) return true;
    // The stop node is tested before the walk ends. Passing the same node twice therefore tests
    // that node alone.
    if (n == stop) break;
  }
  return false;
}

ETreeItem::~ETreeItem() = default;

void ETreeItem::OnChildRemoved(ETreeItem* child) {
  if (!child || child != m_activeChild) return;
  if (ETreeItem* other = nearestSiblingOfKind(child, child->GetKind())) {
    other->MakeActive();
    // Classes that keep no active child themselves still leave one picked.
    if (m_activeChild == child) m_activeChild = other;
  } else {
    m_activeChild = nullptr;
  }
}

void ETreeItem::DoContextAction(const std::string&) {
  utMessage(MSG_ERROR, "Not able to process action.  Please report bug to software vendor.");
}

bool ETreeItem::HasAncestorOfKind(int kind) const {
  const ETreeItem* parent = ptGetParentItem(this);
  if (!parent) return false;
  return parent->GetKind() == kind || parent->HasAncestorOfKind(kind);
}

bool ETreeItem::HasDescendantOfKind(int kind) const {
  for (ETreeItem* c = ptGetFirstChildItem(this); c; c = ptGetNextSiblingItem(c))
    if (c->GetKind() == kind || c->HasDescendantOfKind(kind)) return true;
  return false;
}

ETreeItem* ETreeItem::GetRoot() {
  ETreeItem* parent = ptGetParentItem(this);
  // A node without a parent is its own root.
  if (!parent) return this;
  return parent->IsRoot() ? parent : parent->GetRoot();
}

int ETreeItem::GetModuleKind() const {
  const ETreeItem* parent = ptGetParentItem(this);
  // The question climbs until a class overrides it; if none does, the answer is MK_NONE.
  return parent ? parent->GetModuleKind() : MK_NONE;
}

bool ETreeItem::ConfirmMove(ETreeItem* newParent, ETreeItem* oldParent, bool& cancel) {
  cancel = !newParent || !oldParent;
  return false;
}

bool ETreeItem::DeleteChildItem(ETreeItem*& child) {
  if (!child) return false;
  if (ptGetParentItem(child) != this) {
    utMessage(MSG_WARNING, "Tree is messed up. Need to debug.");
    return false;
  }
  // The mark comes first so that the search for a new active node can pass over this branch.
  // OnChildRemoved needs the child still linked, since it looks through its siblings.
  child->MarkDeleting();
  OnChildRemoved(child);
  if (m_activeChild == child) m_activeChild = nullptr;
  ptDeleteChildItems(child);
  // Remove hands over ownership, so OnChildDeleted runs when the child has left the tree but its
  // object still exists.
  std::unique_ptr<ETreeItem> owned = ptTree().Remove(child);
  OnChildDeleted();
  owned.reset();
  child = nullptr;
  return true;
}

void ETreeItemKVX::OnChildRemoved(ETreeItem* child) {
  if (!child || child != GetActiveChild()) return;
  ETreeItem* owner = ptGetOwnerItem(child);
  // While this node's own branch stays, the sibling rule is enough. Otherwise its children are
  // going too, and a replacement is sought anywhere below the owner.
  if (!ptIsBeingDeleted(ptGetParentItem(child), owner)) {
    ETreeItem::OnChildRemoved(child);
    return;
  }
  if (!owner || ptIsBeingDeleted(owner, owner)) {
    SetActiveChild(nullptr);
    return;
  }
  std::vector<ETreeItem*> candidates;
  ptFindItemsOfKind(owner, child->GetKind(), candidates);
  for (ETreeItem* candidate : candidates) {
    if (candidate == child || ptIsBeingDeleted(candidate, owner)) continue;
    candidate->MakeActive();
    if (GetActiveChild() == child) SetActiveChild(ptGetParentItem(candidate) == this ? candidate : nullptr);
    return;
  }
  SetActiveChild(nullptr);
}

bool ETreeItemKVX::AllowsDuplicateNames() const {
  if (g_duplicateNameOverride == -1) return ETreeItem::AllowsDuplicateNames();
  return g_duplicateNameOverride == 1;
}

int ETreeItemKVX::SwitchToModule() {
  const int module = GetModuleKind();
  if (module == MK_NONE || !g_switchModule) return -1;
  return g_switchModule(module);
}

bool ETreeItemKVX::IsCurrentObject() {
  ETreeItem* owner = GetRoot();
  // TIN and scatter owners need a registered test, and without one the answer is false. Owners of
  // the kinds outside this switch count as current only at the top of their branch.
  switch (owner->GetKind()) {
    case TI_TIN:
    case TI_SCAT2D:
    case TI_SCAT3D: {
      auto test = currentObjectTests().find(owner->GetKind());
      return test != currentObjectTests().end() && test->second(owner);
    }
    case TI_BRHOLEDATAFOLDER:
    case TI_MESH2D:
    case TI_GRID2D:
    case TI_MESH3D:
    case TI_GRID3D:
      return true;
    default:
      return ptGetParentItem(owner) == nullptr;
  }
}

// A node without a module has MK_NONE, which maps to slot 0.
int ETreeItemKVX::GetRootSlot() const { return ptGetRootIndex(GetModuleKind()); }
