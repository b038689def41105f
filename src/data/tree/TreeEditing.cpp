#include "data/tree/TreeEditing.h"

#include <algorithm>
#include <map>

#include "base/Messages.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/Questions.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeNames.h"
#include "data/tree/TreeServices.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {
bool deleteNode(ETreeItem* node) {
  if (!node || !node->CanDelete()) return false;
  ptDeleteItemAndObject(node, true);
  return true;
}
bool contains(const std::vector<ETreeItem*>& nodes, const ETreeItem* node) {
  return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

bool isInSubtreeOf(const ETreeItem* node, const ETreeItem* top) {
  for (const ETreeItem* n = node; n; n = ptGetParentItem(n))
    if (n == top) return true;
  return false;
}

// Nodes whose ancestor is also dragged move with it.
std::vector<ETreeItem*> topmostOf(const std::vector<ETreeItem*>& selection) {
  std::vector<ETreeItem*> top;
  for (ETreeItem* n : selection) {
    bool below = false;
    for (ETreeItem* p = ptGetParentItem(n); p && !below; p = ptGetParentItem(p)) below = contains(selection, p);
    if (!below) top.push_back(n);
  }
  return top;
}

// A same-named sibling of the same kind under parent, other than node and the nodes kept.
ETreeItem* sameNamedSibling(const ETreeItem* node, const ETreeItem* parent, const std::vector<ETreeItem*>& kept = {}) {
  for (ETreeItem* c = ptGetFirstChildItem(parent); c; c = ptGetNextSiblingItem(c))
    if (c != node && !contains(kept, c) && c->GetKind() == node->GetKind() && c->GetName() == node->GetName())
      return c;
  return nullptr;
}

// The replacement the user agreed to: the old same-named node goes, with its object. Nodes moved
// by the same drop are no old ones: they all arrive.
void removeSameNamedSiblings(ETreeItem* node, const std::vector<ETreeItem*>& moving) {
  if (node->AllowsDuplicateNames()) return;
  while (ETreeItem* old = sameNamedSibling(node, ptGetParentItem(node), moving)) ptDeleteItemAndObject(old, true);
}

void moveOne(ETreeItem* node, ETreeItem* newParent, ETreeItem* after, const std::vector<ETreeItem*>& moving) {
  ETreeItem* oldParent = ptGetParentItem(node);
  // The old parent re-picks its active child while the node still stands among its siblings.
  if (oldParent && oldParent != newParent && oldParent->GetActiveChild() == node) oldParent->OnChildRemoved(node);
  ptMoveItem(node, newParent, after);
  newParent->SetActiveChild(node);
  node->OnMoved(newParent, oldParent);
  removeSameNamedSiblings(node, moving);
  node->OnOrderChanged();
}
}  // namespace

bool ptRenameByUser(ETreeItem* node, std::string text) {
  if (!node) return false;
  if (ptRemoveInvalidNameChars(text) > 0)
    utMessage(MSG_INFO,
              "The names of project explorer items cannot contain \"/, \\, !, *, ?, \", <, >, or |.\" These "
              "characters have been removed from the specified name.");
  if (text.find_first_not_of(' ') == std::string::npos) {
    utMessage(MSG_INFO,
              "Unable to rename item.  Project explorer item names must contain at least one valid character.");
    return false;
  }
  std::string message;
  if (ptFindNameConflict(ptGetParentItem(node), node, text, message)) {
    utMessage(MSG_WARNING, message);
    return false;
  }
  node->SetName(text);
  ptTree().Changed(node);
  return true;
}

// Not every object redraws as it goes (a dataset does not), so the picture is brought up to date once.
bool ptDeleteByKey(ETreeItem* node) {
  if (!deleteNode(node)) return false;
  drRequestRedraw(0);
  return true;
}

void ptDeleteNodes(const std::vector<ETreeItem*>& nodes) {
  // From the last to the first: where an object must keep one item (a TIN its last dataset), the
  // first of the selection is the one that stays.
  const std::vector<ETreeItem*> top = topmostOf(nodes);
  bool deleted = false;
  for (auto node = top.rbegin(); node != top.rend(); ++node)
    if ((*node)->IsInTree()) deleted = deleteNode(*node) || deleted;
  if (deleted) drRequestRedraw(0);
}

bool ptCanDrop(ETreeItem* target, ETreeItem* dragged, const std::vector<ETreeItem*>& selection) {
  if (!target || !dragged || contains(selection, target) || target == dragged) return false;
  for (ETreeItem* node : selection)
    if (isInSubtreeOf(target, node) || !target->CanAccept(node)) return false;
  return true;
}

bool ptConfirmDrop(ETreeItem* target, const std::vector<ETreeItem*>& selection) {
  if (!target) return false;
  std::map<int, bool> decided;
  for (ETreeItem* node : selection) {
    if (decided[node->GetKind()]) continue;
    ETreeItem* oldParent = ptGetParentItem(node);
    if (!oldParent) return false;
    const bool sameKind = node->GetKind() != TI_FOLDER && target->GetKind() == node->GetKind();
    ETreeItem* newParent = target->CanHaveChildren() && !sameKind ? target : ptGetParentItem(target);
    if (!newParent) return false;
    bool cancel = false;
    decided[node->GetKind()] = node->ConfirmMove(newParent, oldParent, cancel);
    if (cancel) return false;
  }
  return true;
}

bool ptDropRule(const ETreeItem* target, const ETreeItem* dragged, bool& into) {
  if (target->GetKind() != TI_CONMOD || dragged->GetKind() != TI_COVER) return false;
  into = true;
  return true;
}

bool ptDropsInto(ETreeItem* target, ETreeItem* dragged, const std::vector<ETreeItem*>& selection) {
  if (!target || !dragged || contains(selection, target) || target == dragged) return false;
  if (!ptGetParentItem(target) || target->GetKind() == TI_FOLDER) return true;
  for (ETreeItem* node : selection) {
    bool into = false;
    if (ptDropRule(target, node, into)) return into;
    if (!target->CanHaveChildren()) continue;
    if (node->GetKind() == target->GetKind()) return false;
    if (ptGetOwnerItem(node) == target) return true;
  }
  return false;
}

bool ptAskReplace(ETreeItem* node, ETreeItem* newParent, const std::vector<ETreeItem*>& moving) {
  if (!node || !newParent || node->AllowsDuplicateNames()) return true;
  // Also within the node's own folder: names can repeat there (a read file keeps its names), and the
  // moved node replaces its namesakes.
  if (!sameNamedSibling(node, newParent, moving)) return true;
  bool yes = false;
  utAskYesNo(MSG_WARNING, ptNameConflictText(node->GetName()) + " Would you like to replace the existing item?",
             &yes, nullptr);
  return yes;
}

bool ptDropSelection(ETreeItem* target, ETreeItem* dragged, const std::vector<ETreeItem*>& selection) {
  if (!ptCanDrop(target, dragged, selection) || !ptConfirmDrop(target, selection)) return false;
  const bool into = ptDropsInto(target, dragged, selection);
  ETreeItem* newParent = into ? target : ptGetParentItem(target);
  if (!newParent) return false;
  const std::vector<ETreeItem*> moving = topmostOf(selection);
  for (ETreeItem* node : moving)
    if (!ptAskReplace(node, newParent, moving)) return false;
  // Held for the whole move, so the time-step list is rebuilt once, for where the nodes end up.
  TimeStepWindow* timeSteps = ptTree().GetTimeStepWindow();
  if (timeSteps) timeSteps->Hold(true);
  ETreeItem* after = into ? nullptr : target;
  for (ETreeItem* node : moving) {
    moveOne(node, newParent, after, moving);
    after = node;
  }
  if (timeSteps) timeSteps->Hold(false);
  return true;
}
