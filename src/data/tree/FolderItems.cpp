/*
 * Gives the explorer's folders their menus, their drop rules and their check state, and creates
 * new user folders. A folder offers its own entries plus those of other modules that are
 * registered and suit its contents; a chosen text comes back through DoContextAction, which runs
 * the shared folder actions first and reports an error for a text nobody serves. Drops are limited
 * by comparing owner items.
 */
#include "data/tree/FolderItems.h"

#include "base/Messages.h"
#include "data/DataSetList.h"
#include "data/tree/ExplorerActions.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeNames.h"
#include "data/tree/TreeServices.h"

namespace {
// Entries whose work another module does are offered only when it is registered.
void addIfServed(std::vector<std::string>& texts, const char* text, bool wanted) {
  if (wanted && ptHasExplorerAction(text)) texts.push_back(text);
}

bool sameOwner(const ETreeItem* a, const ETreeItem* b) { return ptGetOwnerItem(a) == ptGetOwnerItem(b); }

bool hasChildOfKind(const ETreeItem* node, int kind) { return ptCountChildrenOfKind(node, kind) > 0; }

// The actions both folder classes share; false for an entry they do not know.
bool doFolderAction(ETreeItem* folder, const std::string& text) {
  // "Delete" is not handled here: ptDoContextAction takes it before the text reaches the node.
  // Other texts run only if a module has registered them.
  if (text == "Rename") {
    ptTree().EditLabel(folder);
  } else if (text == "New Folder") {
    ptNewFolder(folder, true);
  } else if (!ptRunExplorerAction(text, {folder})) {
    return false;
  }
  return true;
}

void reportUnknownAction() {
  utMessage(MSG_ERROR, "Programming error: right mouse action not defined.  Contact technical support.");
}
}  // namespace

ETreeItemFolder::ETreeItemFolder(int checkValue) : ETreeItemKVX(TI_FOLDER), m_checkValue(checkValue) {}

int ETreeItemFolder::GetCheckState() const {
  const ETreeItem* parent = ptGetParentItem(this);
  // The null test has to come first, as the other two use the parent. Under a parent that shows a
  // box and is no root, a folder from ptNewFolder reports its stored 0.
  if (!parent || ptGetItemCheck(parent) == -1 || parent->IsRoot()) return -1;
  return m_checkValue;
}

// A folder takes only nodes that have the same owner as itself, so a drag cannot move data from
// one object to another.
bool ETreeItemFolder::CanAccept(const ETreeItem* dragged) const { return sameOwner(dragged, this); }

void ETreeItemFolder::BuildContextMenu(std::vector<std::string>& texts) {
  texts.insert(texts.end(), {"New Folder", "Delete", "Rename"});
  addIfServed(texts, "Export...", ptScanObjectKinds(this).single());
  const int module = GetModuleKind();
  const bool riskModule = module != MK_TIN && module != MK_BOREHOLE && module != MK_SOLID && module != MK_SCAT2D &&
                          module != MK_SCAT3D;
  // Needs both a module kind outside the five excluded above and a TI_FUNC node at some depth
  // below the folder.
  addIfServed(texts, "Risk Analysis...", riskModule && HasDescendantOfKind(TI_FUNC));
  addIfServed(texts, "Statistical Analysis", HasDescendantOfKind(TI_SOLUTION));
}

void ETreeItemFolder::DoContextAction(const std::string& text) {
  if (!doFolderAction(this, text)) reportUnknownAction();
}

bool ETreeItemSTOFolder::CanAccept(const ETreeItem* dragged) const { return sameOwner(dragged, this); }

void ETreeItemSTOFolder::BuildContextMenu(std::vector<std::string>& texts) {
  texts.insert(texts.end(), {"New Folder", "Delete", "Rename"});
  // Only direct children count here, while ETreeItemFolder looks at descendants of any depth.
  addIfServed(texts, "Statistical Analysis", hasChildOfKind(this, TI_SOLUTION));
}

void ETreeItemSTOFolder::DoContextAction(const std::string& text) {
  // This folder's menu never offers these two entries, so they are refused even when a module has
  // registered them; the shared action would otherwise run them.
  if (text == "Risk Analysis..." || text == "Export..." || !doFolderAction(this, text)) reportUnknownAction();
}

ETreeItemBhDataFolder::ETreeItemBhDataFolder() : ETreeItemKVX(TI_BRHOLEDATAFOLDER) { SetItemName("Data Sets"); }

// Here the folder must itself be the owner of the dragged node; having the same owner is not
// enough.
bool ETreeItemBhDataFolder::CanAccept(const ETreeItem* dragged) const { return ptGetOwnerItem(dragged) == this; }

ETreeItemXSectFolder::ETreeItemXSectFolder() : ETreeItemKVX(TI_REGXSECTFOLDER) { SetItemName("Cross Sections"); }

bool ETreeItemXSectFolder::CanAccept(const ETreeItem* dragged) const { return ptGetOwnerItem(dragged) == this; }

ETreeItemHufFolder::ETreeItemHufFolder(std::unique_ptr<functionlisttype> datasets)
    : ETreeItemKVX(TI_HUFDATAFOLDER), m_datasets(std::move(datasets)) {
  SetItemName("HUF Data");
}

// Defined here because the header only declares functionlisttype, and unique_ptr needs the full
// type to delete it.
ETreeItemHufFolder::~ETreeItemHufFolder() = default;

ETreeItem* ptNewFolder(ETreeItem* parent, bool edit) {
  auto folder = std::make_unique<ETreeItemFolder>(0);
  folder->SetName("New Folder");
  ETreeItem* node = ptInsertItem(parent, std::move(folder), false, nullptr);
  if (!node) return nullptr;
  std::string message;
  // The folder is already in the tree, so it is passed along with its name to be checked against
  // the others. If "New Folder" and "New Folder (2)" exist, the first pass renames it to "(2)",
  // which still conflicts, and the second to "(3)", which ends the loop.
  for (int n = 2; ptFindNameConflict(parent, node, node->GetName(), message); ++n)
    ptRenameItem(node, "New Folder (" + std::to_string(n) + ")");
  // Comes after the numbering, so the label opens with the final name.
  if (edit) ptShowNewEntry(node, true);
  return node;
}
