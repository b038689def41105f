/*
 * Finds the fixed places and special nodes of the project tree and offers small bulk operations
 * over it, all built on the pt calls of TreeServices. Lookups start from a module root or a given
 * parent and go down by kind or by name. Some only look and answer null, while others insert the
 * folder when the search fails, so calling one of those can change the tree. Activation goes
 * through the tree's active entry first and then through the parent's remembered child. The
 * warning routines only show text and change no name.
 */
#include "data/tree/TreeLookups.h"

#include <memory>

#include "base/Messages.h"
#include "data/DataSetList.h"
#include "data/tree/FolderItems.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"

namespace {
// Looks at the root's direct children only and never creates the root, so a folder nested deeper
// is not found and a missing root gives null.
ETreeItem* firstChildOfKindBelowRoot(int moduleKind, int kind) {
  ETreeItem* root = ptGetModuleRoot(moduleKind);
  return root ? ptFindDescendantOfKind(root, kind, true) : nullptr;
}

// Accepts a null folder, so the result of a folder lookup can be passed in unchecked. The name
// must be exactly "default", in lower case.
ETreeItem* childNamedDefault(ETreeItem* folder, int kind) {
  return folder ? ptFindDescendantOfKindNamed(folder, kind, "default", true) : nullptr;
}

// Shows the same nine characters that isInvalidNameChar in TreeNames.cpp rejects; the two lists
// must change together.
std::string invalidCharacterLine(int indent) {
  return std::string(indent, ' ') + "/  \\  !  *  ?  \"  <  >  |";
}

// The three indents count the blanks put before the first text, the character list and the last
// text, and must not be negative because they become string lengths.
void warnInvalid(int firstIndent, const char* first, int charIndent, int lastIndent, const char* last) {
  utMessage(MSG_WARNING, std::string(firstIndent, ' ') + first + "\n\n" + invalidCharacterLine(charIndent) +
                             "\n\n" + std::string(lastIndent, ' ') + last);
}
}  // namespace

ETreeItem* ptGetMapRoot() { return ptGetOrCreateRootItem(SLOT_MAP); }
ETreeItem* ptGetImageRoot() { return ptGetOrCreateRootItem(SLOT_IMAGES); }

void ptDeleteAllRoots() {
  for (int slot = 0; slot < TREE_ROOT_SLOTS; ++slot)
    if (ETreeItem* root = ptGetRootItem(slot)) ptDeleteItemAndObject(root, true);
}

ETreeItem* ptFindRootByName(const std::string& name) {
  for (int slot = 0; slot < TREE_ROOT_SLOTS; ++slot) {
    ETreeItem* root = ptGetRootItem(slot);
    if (root && root->GetName() == name) return root;
  }
  return nullptr;
}

ETreeItem* ptGet3DGridMatFolder() { return firstChildOfKindBelowRoot(MK_GRID3D, TI_3DGRIDMATFOLDER); }
ETreeItem* ptGetHufDataFolder() { return firstChildOfKindBelowRoot(MK_GRID3D, TI_HUFDATAFOLDER); }
ETreeItem* ptGetParticleSetFolder() { return firstChildOfKindBelowRoot(MK_GRID3D, TI_PARTFOLDER); }
ETreeItem* ptGetGridFrameItem() { return firstChildOfKindBelowRoot(MK_MAP, TI_GRIDFRAME); }

// Searches all levels below the root, unlike the grid folder lookups, and inserts a folder only
// when none is found. The root itself is never created here.
ETreeItem* ptGetBoreholeDataFolder() {
  ETreeItem* root = ptGetModuleRoot(MK_BOREHOLE);
  if (!root) return nullptr;
  if (ETreeItem* folder = ptFindDescendantOfKind(root, TI_BRHOLEDATAFOLDER, false)) return folder;
  return ptInsertItem(root, std::make_unique<ETreeItemBhDataFolder>(), true, nullptr);
}

// A folder anywhere below the parent counts as found, even one that belongs to a deeper node. A
// new one is inserted last without asking for expansion, though ptInsertItem still expands a
// parent that had neither parent nor children.
ETreeItem* ptGetXSectFolder(ETreeItem* parent) {
  if (!parent) return nullptr;
  if (ETreeItem* folder = ptFindDescendantOfKind(parent, TI_REGXSECTFOLDER, false)) return folder;
  return ptInsertItem(parent, std::make_unique<ETreeItemXSectFolder>(), false, nullptr);
}

// Inserts a folder on every call without looking for an existing one. The new folder goes last, so
// with two of them ptGetHufDataFolder keeps answering the earlier one.
ETreeItem* ptNewHufDataFolder() {
  ETreeItem* root = ptGetOrCreateRootItem(SLOT_GRID3D);
  return ptInsertItem(root, std::make_unique<ETreeItemHufFolder>(std::make_unique<functionlisttype>()), true,
                      nullptr);
}

ETreeItem* ptGetDefaultMaterialSet() { return childNamedDefault(ptGet3DGridMatFolder(), TI_3DGRIDMATSET); }
ETreeItem* ptGetDefaultHufData() { return childNamedDefault(ptGetHufDataFolder(), TI_HUFDATA); }

ETreeItem* ptGetActiveHufData(ETreeItem* folder) {
  // Only the outermost call can take this default, because the recursion below passes a node that
  // exists.
  if (!folder) folder = ptGetHufDataFolder();
  for (ETreeItem* c = ptGetFirstChildItem(folder); c; c = ptGetNextSiblingItem(c)) {
    if (c->GetKind() == TI_HUFDATA && ptIsActiveItem(c)) return c;
    // Simulations are the only nodes entered. A HUF set below a node of another kind is not found
    // here, whereas ptGetActiveHufSetItem in TreePaths.cpp searches every level.
    if (c->GetKind() == TI_HUFDATASIM)
      if (ETreeItem* found = ptGetActiveHufData(c)) return found;
  }
  return nullptr;
}

void ptActivateMaterialSet(ETreeItem* node) {
  if (node && node->GetKind() == TI_3DGRIDMATSET) node->MakeActive();
}

void ptActivateHufData(ETreeItem* node) {
  if (node && node->GetKind() == TI_HUFDATA) node->MakeActive();
}

void ptActivateItem(ETreeItem* node) {
  // A node that is already active returns here, so its parent's remembered child is not touched
  // either.
  if (!node || ptIsActiveItem(node) || !node->IsCurrentObject()) return;
  ptSetActiveItem(node);
  ptRememberActiveChild(node);
}

void ptRememberActiveChild(ETreeItem* node) {
  // The value -1 stands in for a null node, so that GetKind is not called on it.
  const int kind = node ? node->GetKind() : -1;
  if (kind == TI_FUNC || kind == TI_3DGRIDMATSET || kind == TI_HUFDATA)
    if (ETreeItem* parent = ptGetParentItem(node)) parent->SetActiveChild(node);
}

// Enters nodes of every kind, not just folders, and finishes one child's subtree before the next
// child. With children A and B, a match inside A wins over B itself.
ETreeItem* ptFindFolderByName(const ETreeItem* parent, const std::string& name) {
  for (ETreeItem* c = ptGetFirstChildItem(parent); c; c = ptGetNextSiblingItem(c)) {
    if ((c->GetKind() == TI_FOLDER || c->GetKind() == TI_STOFOLDER) && c->GetName() == name) return c;
    if (ETreeItem* found = ptFindFolderByName(c, name)) return found;
  }
  return nullptr;
}

bool ptIsDuplicateFolderName(const ETreeItem* parent, const ETreeItem* node, const std::string& name,
                             std::string& message) {
  // Storage folders (TI_STOFOLDER) are not checked here, although ptFindFolderByName does find
  // them.
  if (!parent || !node || (node->GetKind() != TI_FOLDER && node->GetKind() != TI_CONMOD)) return false;
  for (ETreeItem* c = ptGetFirstChildItem(parent); c; c = ptGetNextSiblingItem(c)) {
    // Skipping the node itself lets it keep its present name without a clash. Kinds must match
    // too, so a folder and a conceptual model may both be called "Site". The message is written
    // only on a clash.
    if (c == node || c->GetKind() != node->GetKind() || c->GetName() != name) continue;
    message = std::string("This folder already contains a ") +
              (node->GetKind() == TI_FOLDER ? "folder" : "conceptual model") + " named \"" + name + ".\"";
    return true;
  }
  return false;
}

void ptWarnInvalidCharacter() {
  warnInvalid(3, "You have entered one of the following invalid characters:", 27, 18,
              "It will be removed from the name");
}
void ptWarnRemovedNameCharacter() {
  warnInvalid(0, "You have entered one of the following invalid characters:", 21, 13,
              "It will be removed from the name");
}
void ptWarnInvalidCharacters() {
  warnInvalid(0, "You have entered one or more of the following invalid characters:", 30, 21,
              "All invalid characters will be removed");
}
void ptWarnNameAllInvalid() {
  warnInvalid(3, "The entire name is composed of the following invalid characters:", 24, 18,
              "Please provide a different entry");
}

void ptSetCheckRecursive(ETreeItem* node, int state) {
  if (!node) return;
  for (ETreeItem* c = ptGetFirstChildItem(node); c; c = ptGetNextSiblingItem(c)) ptSetCheckRecursive(c, state);
  ptSetItemCheck(node, state);
}

// The node itself is not counted. With two children, the first holding three leaves, the result is
// (1 + 3) + (1 + 0) = 5.
int ptCountDescendants(const ETreeItem* node) {
  int count = 0;
  for (ETreeItem* c = ptGetFirstChildItem(node); c; c = ptGetNextSiblingItem(c)) count += 1 + ptCountDescendants(c);
  return count;
}

// The next sibling is read after the copy has been made, so the target must lie outside the
// source's subtree; otherwise new copies could join the walk.
void ptDuplicateChildren(ETreeItem* source, ETreeItem* target) {
  if (!source || !target) return;
  for (ETreeItem* c = ptGetFirstChildItem(source); c; c = ptGetNextSiblingItem(c)) {
    ETreeItem* copy = c->Duplicate(target);
    // When Duplicate answers null there is nothing to copy into, and that child's whole subtree is
    // left out.
    if (copy && ptGetFirstChildItem(c)) ptDuplicateChildren(c, copy);
  }
}

void ptHideCheckBoxes(const std::vector<ETreeItem*>& nodes) {
  // State -1 means no check box, the same value ptGetItemCheck reports for such a node.
  for (ETreeItem* n : nodes) ptSetItemCheck(n, -1);
}

void ptShowCheckBoxes(const std::vector<ETreeItem*>& nodes) {
  // The box returns in the state given by IsVisible, not the one it had before hiding. Unlike
  // ptHideCheckBoxes, this needs non-null entries, since each node is asked first.
  for (ETreeItem* n : nodes) ptSetItemCheck(n, n->IsVisible());
}
