/*
 * Connects the MODFLOW particle sets to the project explorer: each set gets a node in one folder,
 * and what is done to a node is carried out on the container that mpModflowParticles() returns.
 * Set and node hold plain pointers to each other, so the link has to be cut on both sides before
 * either is deleted. Node methods find their set's index and pass it to the container;
 * RebuildTreeItems goes the other way and makes the nodes anew from the sets. The properties
 * dialog and the export are installed function pointers and do nothing until set.
 */
#include "models/modpath/particles/ParticleSetItems.h"

#include <cstring>
#include <iterator>
#include <memory>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridDisplayOptions.h"
#include "models/modpath/particles/Particles.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr unsigned kDisplayModifiedFlags = 1855;

// A static inside the function exists from the first call on, so an installer may run at any point
// of start-up. It stays null until assigned through the returned reference.
ParticleSetsEditor& editor() {
  static ParticleSetsEditor installed = nullptr;
  return installed;
}

ParticleSetExport& exporter() {
  static ParticleSetExport installed = nullptr;
  return installed;
}

// The node's set among the project's sets, found by the set itself: while a folder goes, the
// nodes' sibling positions no longer match the sets'.
int setIndex(const EParticleSet* set) {
  int index = 0;
  for (const EParticleSet& s : mpModflowParticles().sets) {
    if (&s == set) return index;
    ++index;
  }
  // Not -1, because the container's find(-1) means the active set and a failed search must not act
  // on that one.
  return -2;  // no set: every container operation ignores it
}

void displayChanged() {
  setProjectModifiedFlags(kDisplayModifiedFlags, 1);
  drRequestRedraw(0);
}

// Properties of a set or the folder: the dialog on the MODFLOW container.
bool editModflowSets() {
  EParticles& container = mpModflowParticles();
  // False both without an installed editor and when the dialog is cancelled, so only an accepted
  // dialog marks the display dirty.
  if (!editor() || !editor()(container)) return false;
  container.SetDisplayDirty(true);
  return true;
}

}  // namespace

void mpSetParticleSetsEditor(ParticleSetsEditor installed) { editor() = installed; }
void mpSetParticleSetExport(ParticleSetExport installed) { exporter() = installed; }

ETreeItem* ptCreateParticleSetFolder() {
  if (ETreeItem* folder = ptGetParticleSetFolder()) return folder;
  return ptInsertItem(ptGetOrCreateRootItem(SLOT_GRID3D), std::make_unique<ETreeItemPartSetFolder>(), true, nullptr);
}

void mpiInsertSetItem(EParticleSet& set) {
  ETreeItem* folder = ptCreateParticleSetFolder();
  if (!folder) return;
  auto made = std::make_unique<ETreeItemPartSet>(&set);
  made->SetItemName(set.GetName());
  // The tree owns the node from here on; the set keeps a plain pointer to it.
  set.treeItem = static_cast<ETreeItemPartSet*>(ptInsertItem(folder, std::move(made), false, nullptr));
}

void mpiDropSetItem(EParticleSet& set) {
  ETreeItemPartSet* node = set.treeItem;
  set.treeItem = nullptr;
  // A copy shares its original's node; only the set the node stands for removes it.
  if (!node || node->Set() != &set) return;
  // With its set cleared, the node's DeleteObject returns at once, so deleting the node cannot
  // delete the set a second time.
  node->ClearSet();
  ETreeItem* item = node;
  ptDeleteItem(item, false);
}

// ---------------------------------------------------------------------------------------------
// Set nodes

ETreeItemPartSet::ETreeItemPartSet(EParticleSet* set) : ETreeItemKVX(TI_PARTSET), m_set(set) {}

// The set may have been given another node meanwhile, so its pointer is cleared only while it
// still names this one.
ETreeItemPartSet::~ETreeItemPartSet() {
  if (m_set && m_set->treeItem == this) m_set->treeItem = nullptr;
}

ETreeItem* ETreeItemPartSet::GetActiveHandle(int moduleKind) const {
  return ptTree().GetActiveStore(STORE_PARTSET, moduleKind);
}

void ETreeItemPartSet::SetActiveHandle(int moduleKind, ETreeItem* entry) {
  ptTree().SetActiveStore(STORE_PARTSET, moduleKind, entry);
}

std::string ETreeItemPartSet::GetName() const { return m_set ? m_set->GetName() : GetItemName(); }

void ETreeItemPartSet::SetName(const std::string& name) {
  if (m_set) m_set->SetName(name);
  SetItemName(name);
}

int ETreeItemPartSet::GetDefaultParentSlot() const { return SLOT_GRID3D; }

int ETreeItemPartSet::IsVisible() const { return m_set && m_set->visible ? 1 : 0; }

// An unchanged state returns before the project is marked modified or a redraw requested.
void ETreeItemPartSet::SetVisible(int checkState, bool /*redraw*/) {
  if (!m_set || m_set->visible == (checkState != 0)) return;
  m_set->visible = checkState != 0;
  m_set->dirty = kSetDirtyAll;
  gdParticleDisp.particleDataChanged = true;
  displayChanged();
}

void ETreeItemPartSet::MakeActive() {
  if (const int index = setIndex(m_set); index >= 0) mpModflowParticles().SetActiveSet(index, true);
}

// Runs when the node already has its new place: the loop finds the set's old position by GUID, the
// sibling index gives the new one. For sets A, B, C with C dragged, from is 2.
void ETreeItemPartSet::OnOrderChanged() {
  EParticles& container = mpModflowParticles();
  int from = 0;
  for (const EParticleSet& s : container.sets) {
    if (m_set && s.guid == m_set->guid) break;
    ++from;
  }
  // A cleared node or a set that is not found leaves the loop with from equal to the number of
  // sets, and nothing moves.
  if (from >= container.GetNumSets()) return;
  container.MoveSet(from, ptGetSiblingIndex(this));
  for (EParticleSet& s : container.sets) s.dirty = kSetDirtyAll;
  gdParticleDisp.particleDataChanged = true;
  drRequestRedraw(0);
}

bool ETreeItemPartSet::CanAccept(const ETreeItem* dragged) const { return dragged && dragged->GetKind() == TI_PARTSET; }

// The index is taken while m_set still names the set. Both pointers are then cut before DeleteSet,
// because mpiDropSetItem would otherwise ask the tree to delete this node again.
void ETreeItemPartSet::DeleteObject() {
  if (!m_set) return;
  const int index = setIndex(m_set);
  m_set->treeItem = nullptr;
  m_set = nullptr;
  mpModflowParticles().DeleteSet(index);
  displayChanged();
}

// Relies on DuplicateSet putting the copy last and giving it a node. m_set is not read after that
// call, since a growing vector may relocate its sets.
ETreeItem* ETreeItemPartSet::Duplicate(ETreeItem* /*parent*/) {
  if (!m_set) return nullptr;
  EParticles& container = mpModflowParticles();
  const int index = setIndex(m_set);
  if (index < 0) return nullptr;
  container.DuplicateSet(index, true);
  return container.sets.back().treeItem;
}

Guid ETreeItemPartSet::GetGuid() const { return m_set ? m_set->guid : Guid{}; }

// The display lists take their names from the GUID (EParticleSet::ListName), so a new GUID also
// means other list names.
void ETreeItemPartSet::SetGuid(const Guid& guid) {
  if (m_set) m_set->guid = guid;
}

bool ETreeItemPartSet::ShowProperties() { return editModflowSets(); }

void ETreeItemPartSet::Export() {
  if (m_set && exporter()) exporter()(m_set->GetName(), *m_set);
}

// ---------------------------------------------------------------------------------------------
// The folder

ETreeItemPartSetFolder::ETreeItemPartSetFolder() : ETreeItemKVX(TI_PARTFOLDER) { SetItemName("Particle Sets"); }

int ETreeItemPartSetFolder::IsVisible() const { return ptGetItemCheck(this); }

void ETreeItemPartSetFolder::SetVisible(int checkState, bool /*redraw*/) {
  mpModflowParticles().visible = checkState != 0;
  displayChanged();
}

bool ETreeItemPartSetFolder::CanAccept(const ETreeItem* dragged) const {
  return dragged && dragged->GetKind() == TI_PARTSET;
}

bool ETreeItemPartSetFolder::ShowProperties() {
  if (mpModflowParticles().GetNumSets() == 0) {
    utMessage(MSG_WARNING, "There are no Particle Sets in memory");
    return false;
  }
  return editModflowSets();
}

void* ETreeItemPartSetFolder::GetObject() const { return &mpModflowParticles(); }

// ---------------------------------------------------------------------------------------------
// The container's nodes

void EParticles::RebuildTreeItems(bool makeTree) {
  // With makeTree false the folder goes and nothing replaces it; with true the folder is kept,
  // emptied and refilled.
  if (!hasTreeItems()) return;
  ETreeItem* folder = ptGetParticleSetFolder();
  // The nodes let go of their sets first, so that deleting them deletes no set.
  for (EParticleSet& s : sets) {
    if (s.treeItem) s.treeItem->ClearSet();
    s.treeItem = nullptr;
  }
  if (!makeTree) {
    if (folder) ptDeleteItem(folder, false);
    return;
  }
  folder = ptCreateParticleSetFolder();
  if (!folder) return;
  while (ETreeItem* child = ptGetFirstChildItem(folder)) {
    if (auto* node = dynamic_cast<ETreeItemPartSet*>(child)) {
      if (node->Set()) node->Set()->treeItem = nullptr;
      node->ClearSet();
    }
    // A refused deletion has to end the loop, as the same first child would come back for ever.
    if (!ptDeleteItem(child, false)) break;
  }
  // Inserting in container order makes sibling positions equal set positions, which OnOrderChanged
  // depends on.
  for (EParticleSet& s : sets) mpiInsertSetItem(s);
  if (EParticleSet* active = find(-1); active && active->treeItem) ptSetActiveItem(active->treeItem);
}
