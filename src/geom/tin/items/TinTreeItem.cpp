/*
 * Ties a TIN to its node in the explorer. The node holds only a pointer to the TIN and forwards
 * naming, visibility, activation, deletion and export to the TIN routines. Because that pointer
 * can be cleared while the node lives on, methods that use the TIN test it first.
 * tnInstallTinTreeItems registers the callbacks that create and detach these nodes, and the
 * exporter for a group of them.
 */
#include "geom/tin/items/TinTreeItem.h"

#include <algorithm>

#include "core/project/ProjectState.h"
#include "data/tools/DataSetFileCommands.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/ObjectExport.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/TinSelections.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinLinks.h"
#include "geom/tin/items/TinObjectCommands.h"
#include "geom/tin/items/TinProperties.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kIconNormal = 1, kIconActive = 12;

}  // namespace

ETreeItemTin::ETreeItemTin(tinrec* tin) : ETreeItemKVX(TI_TIN), m_tin(tin) {}

// The active entry is kept per module kind in the tree's TIN store, not in the node, so all TIN
// nodes share it.
ETreeItem* ETreeItemTin::GetActiveHandle(int moduleKind) const { return ptTree().GetActiveStore(STORE_TIN, moduleKind); }

void ETreeItemTin::SetActiveHandle(int moduleKind, ETreeItem* entry) {
  ptTree().SetActiveStore(STORE_TIN, moduleKind, entry);
}

void ETreeItemTin::GetIcons(int& normal, int& active) const {
  normal = kIconNormal;
  active = kIconActive;
}

std::string ETreeItemTin::GetName() const { return m_tin ? m_tin->name : std::string(); }

void ETreeItemTin::SetName(const std::string& name) {
  // The TIN renames its node in turn; the second call finds the name already set.
  if (!m_tin || name == m_tin->name) return;
  tnSetTinName(m_tin, name.c_str());
}

bool ETreeItemTin::ShowProperties() { return m_tin && tnEditTinProperties(m_tin); }

int ETreeItemTin::IsVisible() const { return m_tin && (m_tin->flags & TIN_VISIBLE) ? 1 : 0; }

void ETreeItemTin::SetVisible(int checkState, bool redraw) {
  if (!m_tin) return;
  // Only check state 1 shows the TIN; any other value hides it.
  const bool visible = checkState == 1;
  // An unchanged state stops here, which spares the rebuild, the loss of the contours and the
  // modified mark.
  if (visible == static_cast<bool>(m_tin->flags & TIN_VISIBLE)) return;
  tnSetTinVisible(m_tin, visible, redraw);
  m_tin->rebuildFlags = TIN_REBUILD_ALL;
  m_tin->contours.reset();
  m_tin->contourLabels.reset();
  setProjectModifiedFlags(PM_ALL, 1);
  drRequestRedraw(0);
}

void ETreeItemTin::MakeActive() {
  if (!m_tin) return;
  // Returning before seUnselectAll keeps the selection when the TIN is already active.
  if (tnGetActiveTin() == m_tin) return;
  seUnselectAll();
  tnSetActiveTin(m_tin);
}

void ETreeItemTin::GetCounts(int& first, int& second) const {
  first = second = m_tin ? m_tin->vertices.count : 0;
}

bool ETreeItemTin::CanAccept(const ETreeItem* dragged) const {
  if (!dragged) return false;
  // Another TIN node is accepted whatever its owner. For other items the kind must not lie above
  // TI_VFUNC, so the order of the kind constants matters, and the owner must be this node or this
  // node's own owner.
  if (dragged->GetKind() == GetKind()) return true;
  if (dragged->GetKind() > TI_VFUNC) return false;
  const ETreeItem* owner = ptGetOwnerItem(dragged);
  return owner == this || owner == ptGetOwnerItem(this);
}

void ETreeItemTin::DeleteObject() {
  if (!m_tin) return;
  // Both pointers are cut before tnDeleteTin, so the deletion finds no node on the TIN and this
  // node never points at a freed one.
  tinrec* tin = m_tin;
  m_tin = nullptr;
  tin->treeItem = nullptr;
  tnDeleteTin(tin);
  setProjectModifiedFlags(PM_ALL, 1);
  drRequestRedraw(0);
}

ETreeItem* ETreeItemTin::Duplicate(ETreeItem* parent) { return m_tin ? tnDuplicateTin(m_tin, parent) : nullptr; }

Guid ETreeItemTin::GetGuid() const { return m_tin ? m_tin->guid : Guid{}; }

void ETreeItemTin::SetGuid(const Guid& guid) {
  if (m_tin) m_tin->guid = guid;
}

// A multiple selection of TIN nodes is exported into one file: the first selected TIN node exports
// them all, the others leave it to it.
void ETreeItemTin::Export() {
  if (!m_tin) return;
  std::vector<ETreeItem*> selected;
  ptGetSelectedItemsOfKind(selected, TI_TIN);
  // A node outside the selection exports itself alone, even while other TIN nodes are selected.
  if (std::find(selected.begin(), selected.end(), this) == selected.end()) {
    tnExportTins(m_tin->name, {m_tin});
    return;
  }
  if (selected.front() != this) return;
  std::vector<tinrec*> tins;
  for (ETreeItem* item : selected)
    if (tinrec* tin = tnGetItemTin(item)) tins.push_back(tin);
  tnExportTins(m_tin->name, tins);
}

void ETreeItemTin::ImportDataset() {
  if (!m_tin) return;
  // The dataset code reads into the active TIN.
  MakeActive();
  fnImportDataset(this);
}

tinrec* tnGetItemTin(const ETreeItem* item) {
  // The cast yields null for a null item or another kind of node, and a detached node returns its
  // null TIN, so callers need one test for all three.
  const auto* node = dynamic_cast<const ETreeItemTin*>(item);
  return node ? node->GetTin() : nullptr;
}

void tnInstallTinTreeItems() {
  ptSetObjectExporter(TI_TIN, [](const std::string& name, const std::vector<ETreeItem*>& nodes) {
    std::vector<tinrec*> tins;
    for (ETreeItem* node : nodes)
      if (tinrec* tin = tnGetItemTin(node)) tins.push_back(tin);
    tnExportTins(name, tins);
  });
  TinTreeItemLink link;
  link.create = [](tinrec& tin, ETreeItem* parent) -> ETreeItem* {
    auto item = std::make_unique<ETreeItemTin>(&tin);
    // The tree takes over the item; the TIN is only referenced by it.
    return parent ? ptInsertItem(parent, std::move(item), false, nullptr) : ptInsertInDefaultParent(std::move(item));
  };
  link.detach = [](ETreeItem* item) {
    // Clears the node's pointer only; the item is not removed from the tree here.
    if (auto* node = dynamic_cast<ETreeItemTin*>(item)) node->SetTin(nullptr);
  };
  tnSetTreeItemLink(std::move(link));
}
