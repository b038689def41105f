/*
 * Connects solid records to their nodes in the project tree. A node holds a plain pointer to its
 * solid and forwards name, visibility, identity, properties and export to it. In the other
 * direction, soInstallSolidTreeItems registers callbacks with which the solid records create and
 * detach nodes, and an exporter for several nodes at once. A node may outlive its link to the
 * solid, so the methods check for null before using it.
 */
#include "geom/solid/items/SolidTreeItem.h"

#include <memory>

#include "core/project/ProjectState.h"
#include "data/tree/ObjectExport.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "geom/solid/items/SolidExport.h"
#include "geom/solid/items/SolidProperties.h"
#include "geom/solid/records/Solid.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kIcon = 14;

}  // namespace

ETreeItemSolid::ETreeItemSolid(solidrec* solid) : ETreeItemKVX(TI_SOLID), m_solid(solid) {}

void ETreeItemSolid::GetIcons(int& normal, int& active) const { normal = active = kIcon; }

std::string ETreeItemSolid::GetName() const { return m_solid ? m_solid->name : std::string(); }

void ETreeItemSolid::SetName(const std::string& name) {
  // The solid renames its node in turn; the second call finds the name already set.
  if (!m_solid || name == m_solid->name) return;
  soSetSolidName(m_solid, name);
}

// True even when the sheet is cancelled; false only for a node without a solid.
bool ETreeItemSolid::ShowProperties() { return m_solid && soEditSolidProperties(m_solid); }

int ETreeItemSolid::IsVisible() const { return m_solid && m_solid->visible ? 1 : 0; }

void ETreeItemSolid::SetVisible(int checkState, bool redraw) {
  if (!m_solid) return;
  // Only check state 1 means visible; every other state hides the solid.
  const bool visible = checkState == 1;
  // Stops here when nothing changes, so the project is not marked modified for it.
  if (visible == (m_solid->visible != 0)) return;
  soSetSolidVisible(m_solid, visible, redraw);
  setProjectModifiedFlags(PM_ALL, 1);
  drRequestRedraw(0);
}

bool ETreeItemSolid::CanAccept(const ETreeItem* dragged) const {
  if (!dragged) return false;
  // Another solid is accepted wherever it comes from, but a folder only when it has the same owner
  // item as this node.
  if (dragged->GetKind() == GetKind()) return true;
  return dragged->GetKind() == TI_FOLDER && ptGetOwnerItem(dragged) == ptGetOwnerItem(this);
}

void ETreeItemSolid::DeleteObject() {
  if (!m_solid) return;
  // The explorer deletes this node itself right after.
  m_solid->treeItem = nullptr;
  soDeleteSolid(m_solid);
  setProjectModifiedFlags(PM_ALL, 1);
  drRequestRedraw(0);
}

Guid ETreeItemSolid::GetGuid() const { return m_solid ? m_solid->guid : Guid{}; }

void ETreeItemSolid::SetGuid(const Guid& guid) {
  if (m_solid) m_solid->guid = guid;
}

void ETreeItemSolid::Export() {
  if (m_solid) soExportSolids(m_solid->name, {m_solid});
}

solidrec* soGetItemSolid(const ETreeItem* item) {
  // Gives null for a null item, a node of another type and a detached node alike, so callers need
  // one check.
  const auto* node = dynamic_cast<const ETreeItemSolid*>(item);
  return node ? node->GetSolid() : nullptr;
}

std::vector<solidrec*> soGetSelectedItemSolids() {
  std::vector<ETreeItem*> selected;
  ptGetSelectedItemsOfKind(selected, TI_SOLID);
  std::vector<solidrec*> solids;
  for (ETreeItem* item : selected)
    if (solidrec* solid = soGetItemSolid(item)) solids.push_back(solid);
  return solids;
}

void soInstallSolidTreeItems() {
  ptSetObjectExporter(TI_SOLID, [](const std::string& name, const std::vector<ETreeItem*>& nodes) {
    std::vector<solidrec*> solids;
    for (ETreeItem* node : nodes)
      if (solidrec* s = soGetItemSolid(node)) solids.push_back(s);
    soExportSolids(name, solids);
  });
  SolidTreeItemLink link;
  link.create = [](solidrec& solid, ETreeItem* parent) -> ETreeItem* {
    auto item = std::make_unique<ETreeItemSolid>(&solid);
    // The tree takes over ownership of the node; without a parent it goes to the default place.
    return parent ? ptInsertItem(parent, std::move(item), false, nullptr) : ptInsertInDefaultParent(std::move(item));
  };
  link.detach = [](ETreeItem* item) {
    // With the pointer cleared, the node falls back to an empty name and no visibility, and its
    // edits do nothing.
    if (auto* node = dynamic_cast<ETreeItemSolid*>(item)) node->SetSolid(nullptr);
  };
  soSetTreeItemLink(std::move(link));
}

ETreeItem* soGetOrCreateSolidsRoot() { return ptGetOrCreateRootItem(ETreeItemSolid::kDefaultSlot); }
