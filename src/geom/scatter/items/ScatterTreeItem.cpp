/*
 * Represents scatter sets as project tree nodes and forwards the tree's requests to the set behind
 * each node. Node and set point at each other, and the node's pointer becomes null when the set is
 * detached or deleted; from then on the methods that need a set do nothing or return empty values.
 * The 2D and 3D subclasses differ in tree kind and in the store that holds their active entries.
 * scInstallScatterTreeItems registers the callbacks through which the set code creates and
 * detaches nodes.
 */
#include "geom/scatter/items/ScatterTreeItem.h"

#include <memory>
#include <vector>

#include "core/project/ProjectState.h"
#include "data/DataSetNode.h"
#include "data/tools/DataSetFileCommands.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/ObjectExport.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/TinSelections.h"
#include "geom/scatter/ScatterCopy.h"
#include "geom/scatter/ScatterLinks.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/items/ScatterExport.h"
#include "geom/scatter/items/ScatterProperties.h"
#include "wingui/redraw/RedrawRequests.h"

ETreeItemScat::ETreeItemScat(int kind, scatterrec* set) : ETreeItemKVX(kind), m_set(set) {}

std::string ETreeItemScat::GetName() const { return m_set ? m_set->name : std::string(); }

void ETreeItemScat::SetName(const std::string& name) {
  // The set renames its node in turn; the second call finds the name already set.
  if (!m_set || name == m_set->name) return;
  scSetScatterSetName(m_set, name);
}

bool ETreeItemScat::ShowProperties() { return scShowScatterSetProperties(m_set); }

int ETreeItemScat::IsVisible() const { return m_set && m_set->visible ? 1 : 0; }

void ETreeItemScat::SetVisible(int checkState, bool redraw) {
  if (!m_set) return;
  // Only state 1 means shown; every other check state hides the set.
  const bool visible = checkState == 1;
  // An unchanged state returns early, so the project is not marked modified and no redraw is
  // requested.
  if (visible == (m_set->visible != 0)) return;
  scSetScatterSetVisible(m_set, visible, redraw);
  setProjectModifiedFlags(PM_ALL, 1);
  drRequestRedraw(0);
}

void ETreeItemScat::MakeActive() {
  if (!m_set) return;
  scatterlisttype& list = scGetScatterList(m_set->kind);
  // Returning here keeps the current selection when the set is already active; a real switch
  // clears it first.
  if (scGetActiveScatterSet(list) == m_set) return;
  seUnselectAll();
  scSetActiveScatterSet(list, m_set);
}

void ETreeItemScat::GetCounts(int& first, int& second) const { first = second = m_set ? m_set->points.count : 0; }

// A node of the same kind is accepted before the TI_VFUNC limit is looked at. Other nodes up to
// that limit are accepted when their owner is this node or the owner of this node.
bool ETreeItemScat::CanAccept(const ETreeItem* dragged) const {
  if (!dragged) return false;
  if (dragged->GetKind() == GetKind()) return true;
  if (dragged->GetKind() > TI_VFUNC) return false;
  const ETreeItem* owner = ptGetOwnerItem(dragged);
  return owner == this || owner == ptGetOwnerItem(this);
}

void ETreeItemScat::DeleteObject() {
  if (!m_set) return;
  scatterrec* set = m_set;
  // Both links are cut before the set is deleted, so the deletion cannot reach this node through
  // the set, and later calls on the node find no set.
  m_set = nullptr;
  set->treeItem = nullptr;
  scatterlisttype& list = scGetScatterList(set->kind);
  // The selection is cleared while the set still exists, and only if the set is the active one;
  // deleting another set leaves the selection alone.
  if (scGetActiveScatterSet(list) == set) seClearSelectedVertices(true);
  scDeleteScatterSet(list, set);
  setProjectModifiedFlags(PM_ALL, 1);
  drRequestRedraw(0);
}

ETreeItem* ETreeItemScat::Duplicate(ETreeItem*) {
  if (!m_set) return nullptr;
  scatterrec* copy = scCopyScatterSet(m_set, m_set->kind);
  // The new node is the one the copied set refers to; null comes back when the copy failed or has
  // no node.
  return copy ? copy->treeItem : nullptr;
}

Guid ETreeItemScat::GetGuid() const { return m_set ? m_set->guid : Guid{}; }

void ETreeItemScat::SetGuid(const Guid& guid) {
  if (m_set) m_set->guid = guid;
}

void ETreeItemScat::Export() {
  if (!m_set) return;
  // Starting the list with this node makes its own set part of the export, along with the scalar
  // datasets; scExportScatterSetItems separates them by kind.
  std::vector<ETreeItem*> items{this};
  ptFindItemsOfKind(this, TREE_KIND_SCALAR_DATASET, items);
  scExportScatterSetItems(m_set->name, GetKind(), items);
}

void ETreeItemScat::ImportDataset() {
  if (!m_set) return;
  // The dataset code reads into the active set.
  MakeActive();
  fnImportDataset(this);
}

// Returns the address of the scalars inside the set's point list, not the set itself, so it is
// valid only as long as the set. GetObjectData does the same for the vectors.
void* ETreeItemScat::GetObject() const { return m_set ? &m_set->points.scalars : nullptr; }

void* ETreeItemScat::GetObjectData() const { return m_set ? &m_set->points.vectors : nullptr; }

ETreeItemScat2D::ETreeItemScat2D(scatterrec* set) : ETreeItemScat(TI_SCAT2D, set) {}

ETreeItem* ETreeItemScat2D::GetActiveHandle(int moduleKind) const {
  return ptTree().GetActiveStore(STORE_SCAT2D, moduleKind);
}

void ETreeItemScat2D::SetActiveHandle(int moduleKind, ETreeItem* entry) {
  ptTree().SetActiveStore(STORE_SCAT2D, moduleKind, entry);
}

ETreeItemScat3D::ETreeItemScat3D(scatterrec* set) : ETreeItemScat(TI_SCAT3D, set) {}

ETreeItem* ETreeItemScat3D::GetActiveHandle(int moduleKind) const {
  return ptTree().GetActiveStore(STORE_SCAT3D, moduleKind);
}

void ETreeItemScat3D::SetActiveHandle(int moduleKind, ETreeItem* entry) {
  ptTree().SetActiveStore(STORE_SCAT3D, moduleKind, entry);
}

// Null for a null item, for a node of another class and for a scatter node whose set is gone.
scatterrec* scGetItemScatterSet(const ETreeItem* item) {
  const auto* node = dynamic_cast<const ETreeItemScat*>(item);
  return node ? node->GetSet() : nullptr;
}

void scInstallScatterTreeItems() {
  for (const int kind : {TI_SCAT2D, TI_SCAT3D})
    ptSetObjectExporter(kind, [kind](const std::string& name, const std::vector<ETreeItem*>& nodes) {
      scExportScatterSetItems(name, kind, nodes);
    });
  ScatterTreeItemLink link;
  link.create = [](scatterrec& set) -> ETreeItem* {
    std::unique_ptr<ETreeItem> item;
    if (set.kind == SCATTER_KIND_2D)
      item = std::make_unique<ETreeItemScat2D>(&set);
    else
      item = std::make_unique<ETreeItemScat3D>(&set);
    // The new node itself names the root it belongs under. If there is no root, the unique_ptr
    // destroys the node and null is returned; otherwise ownership moves into the tree.
    ETreeItem* root = ptGetOrCreateRootItem(item->GetDefaultParentSlot());
    return root ? ptInsertItem(root, std::move(item), true, nullptr) : nullptr;
  };
  // Clears only the node's pointer and leaves the node in place, so a node that outlives its set
  // does not reach freed memory.
  link.detach = [](ETreeItem* item) {
    if (auto* node = dynamic_cast<ETreeItemScat*>(item)) node->SetSet(nullptr);
  };
  scSetTreeItemLink(std::move(link));
}
