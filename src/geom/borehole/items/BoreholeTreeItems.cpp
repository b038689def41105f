/*
 * Ties boreholes to their explorer nodes in both directions. The installed callbacks let the
 * borehole module create, rename and detach nodes, while the nodes pass names, visibility,
 * deletion, duplication and export on to the borehole. A node can outlive its borehole: once its
 * pointer is null, the methods that need the borehole do nothing or answer with an empty value.
 * Editing goes through a runner that must be set first; until then no editor opens.
 */
#include "geom/borehole/items/BoreholeTreeItems.h"

#include <algorithm>

#include "core/project/ProjectState.h"
#include "data/tree/ObjectExport.h"
#include "data/tree/TreeFile.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/borehole/AttachedXSects.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeLinks.h"
#include "geom/borehole/SampleData.h"
#include "geom/borehole/items/BoreholeObjectCommands.h"
#include "geom/borehole/items/BoreholeStatistics.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kBoreholeRootSlot = 2;

std::function<int(boreholerec*)> editorRunner;

bool ownedByThis(const ETreeItem* folder, const ETreeItem* dragged) {
  return dragged && ptGetOwnerItem(dragged) == folder;
}

ETreeItem* boreholeFolderBelow(ETreeItem* root) {
  if (!root) return nullptr;
  if (ETreeItem* folder = ptFindDescendantOfKind(root, TI_BRHOLEFOLDER, false)) return folder;
  return ptInsertItem(root, std::make_unique<ETreeItemBrHoleFolder>(), true, nullptr);
}

}  // namespace

// ============================================================================ One borehole

ETreeItemBrHole::ETreeItemBrHole(boreholerec* borehole) : ETreeItemKVX(TI_BRHOLE), m_borehole(borehole) {}

ETreeItemBrHole::~ETreeItemBrHole() {
  // The borehole may point at another node by now, so only a pointer to this one is cleared.
  if (m_borehole && m_borehole->treeItem == this) m_borehole->treeItem = nullptr;
}

std::string ETreeItemBrHole::GetName() const { return m_borehole ? m_borehole->name : std::string(); }

void ETreeItemBrHole::SetName(const std::string& name) {
  // The explorer hands back the name it made unique; the borehole takes it as it stands.
  if (m_borehole) m_borehole->name = name;
}

int ETreeItemBrHole::IsVisible() const { return m_borehole && m_borehole->visible ? 1 : 0; }

void ETreeItemBrHole::SetVisible(int checkState, bool redraw) {
  if (!m_borehole) return;
  // Only state 1 shows the borehole; 0 and any other state hide it.
  const bool visible = checkState == 1;
  // Without a real change the project stays unmodified and nothing is redrawn.
  if (visible == m_borehole->visible) return;
  m_borehole->SetVisible(visible, redraw);
  setProjectModifiedFlags(PM_ALL, 1);
  drRequestRedraw(0);
}

// A node of the same kind is accepted wherever it comes from, one of kind 0 only when it has the
// same owner as this node, and all other kinds are refused.
bool ETreeItemBrHole::CanAccept(const ETreeItem* dragged) const {
  if (!dragged) return false;
  if (dragged->GetKind() == GetKind()) return true;
  if (dragged->GetKind() != 0) return false;
  return ptGetOwnerItem(dragged) == ptGetOwnerItem(this);
}

void ETreeItemBrHole::DeleteObject() {
  if (!m_borehole) return;
  boreholerec* borehole = m_borehole;
  // Cleared before the borehole goes, because the destructor of this node would otherwise read the
  // deleted record. It also makes a second call do nothing.
  m_borehole = nullptr;
  // Has to come before the deletion, since it needs the record.
  bhDeleteAttachedXSects(*borehole, "", true);
  // The explorer deletes this node itself.
  borehole->treeItem = nullptr;
  bhDeleteBorehole(borehole, bhGetBoreholeList(), &bhGetSampleDataSets());
  setProjectModifiedFlags(PM_ALL, 1);
  drRequestRedraw(0);
}

ETreeItem* ETreeItemBrHole::Duplicate(ETreeItem* parent) {
  if (!m_borehole) return nullptr;
  boreholerec* copy = bhDuplicateBorehole(m_borehole, parent);
  return copy ? copy->treeItem : nullptr;
}

Guid ETreeItemBrHole::GetGuid() const { return m_borehole ? m_borehole->guid : Guid{}; }

void ETreeItemBrHole::SetGuid(const Guid& guid) {
  if (m_borehole) m_borehole->SetGuid(guid);
}

void ETreeItemBrHole::Export() {
  if (m_borehole) bhExportBoreholes(m_borehole->name, {m_borehole});
}

// ============================================================================ The folder

ETreeItemBrHoleFolder::ETreeItemBrHoleFolder() : ETreeItemKVX(TI_BRHOLEFOLDER) { SetItemName("Boreholes"); }

void ETreeItemBrHoleFolder::Open() { dpShowBoreholeStatistics(); }

// True only when the editor ended with 1; without a runner the answer is false.
bool ETreeItemBrHoleFolder::ShowProperties() { return editorRunner && editorRunner(nullptr) == 1; }

void ETreeItemBrHole::Open() {
  if (m_borehole && editorRunner) editorRunner(m_borehole);
}

bool ETreeItemBrHole::ShowProperties() { return m_borehole && editorRunner && editorRunner(m_borehole) == 1; }

void bhSetBoreholeEditorRunner(std::function<int(boreholerec*)> runner) { editorRunner = std::move(runner); }

bool ETreeItemBrHoleFolder::CanAccept(const ETreeItem* dragged) const { return ownedByThis(this, dragged); }

void ETreeItemBrHoleFolder::Export() {
  std::vector<ETreeItem*> items;
  ptFindItemsOfKind(this, TI_BRHOLE, items);
  std::vector<boreholerec*> boreholes;
  // Nodes that have lost their borehole are left out, so the export gets no null pointers.
  for (ETreeItem* item : items)
    if (boreholerec* b = bhGetItemBorehole(item)) boreholes.push_back(b);
  bhExportBoreholes(GetName(), boreholes);
}

// ============================================================================ Module routines

boreholerec* bhGetItemBorehole(const ETreeItem* item) {
  // The cast gives null for a null item as well as for a node of another class, so callers need
  // not check first.
  const auto* node = dynamic_cast<const ETreeItemBrHole*>(item);
  return node ? node->GetBorehole() : nullptr;
}

ETreeItem* bhGetBoreholeFolder() { return boreholeFolderBelow(ptGetRootItem(kBoreholeRootSlot)); }

ETreeItem* bhGetOrCreateBoreholeFolder() { return boreholeFolderBelow(ptGetOrCreateRootItem(kBoreholeRootSlot)); }

void bhInstallBoreholeTreeItems() {
  ptSetObjectExporter(TI_BRHOLE, [](const std::string& name, const std::vector<ETreeItem*>& nodes) {
    std::vector<boreholerec*> boreholes;
    for (ETreeItem* node : nodes)
      if (boreholerec* b = bhGetItemBorehole(node)) boreholes.push_back(b);
    bhExportBoreholes(name, boreholes);
  });
  BoreholeTreeItemLink link;
  link.create = [](boreholerec& borehole, ETreeItem* parent, bool insertionFlag) -> ETreeItem* {
    auto item = std::make_unique<ETreeItemBrHole>(&borehole);
    // Kept because the unique_ptr is empty after the move below, while the flags still have to be
    // reset.
    ETreeItemBrHole* node = item.get();
    node->SetInsertionFlag(insertionFlag);
    // The borehole's name is unique already; the explorer keeps it as it stands.
    node->SetKeepNameAsGiven(true);
    ETreeItem* const folder = parent ? parent : bhGetOrCreateBoreholeFolder();
    ETreeItem* inserted = ptInsertItem(folder, std::move(item), false, nullptr);
    // The node's ownership went with the move, so it is touched again only when the insertion
    // succeeded. The flags hold just for the insertion; left set, the node would go on allowing
    // duplicate names.
    if (inserted) node->SetInsertionFlag(false), node->SetKeepNameAsGiven(false);
    return inserted;
  };
  link.rename = [](ETreeItem* item, const std::string& name, bool unique) {
    auto* node = dynamic_cast<ETreeItemBrHole*>(item);
    if (!node) return;
    // With unique false, AllowsDuplicateNames answers true while the rename runs; afterwards the
    // node is back to the normal rule.
    node->SetKeepNameAsGiven(!unique);
    ptRenameItem(node, name);
    node->SetKeepNameAsGiven(false);
  };
  // The node itself stays, but can no longer reach a borehole that is about to go.
  link.detach = [](ETreeItem* item) {
    if (auto* node = dynamic_cast<ETreeItemBrHole*>(item)) node->SetBorehole(nullptr);
  };
  // This one makes no root when it is missing, unlike the folder maker below.
  link.folder = bhGetBoreholeFolder;
  // A read project's saved folder comes back even where no borehole has made the root yet.
  ptSetTreeFolderMaker(TI_BRHOLEFOLDER, bhGetOrCreateBoreholeFolder);
  bhSetTreeItemLink(std::move(link));
}
