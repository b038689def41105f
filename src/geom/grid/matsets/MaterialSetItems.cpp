/*
 * Gives the explorer's material-set nodes their behaviour: which list a set's dataset lives in,
 * what may be dropped, renamed or deleted, and what activating or copying does. A set finds its
 * list by walking up to the nearest folder, and folders own their lists. Nodes and datasets point
 * at each other, so each deletion path here that destroys one side first has to cut those links.
 * Creating sets and writing ids into cells is left to the ml functions of the material-set module.
 */
#include "geom/grid/matsets/MaterialSetItems.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/matsets/MaterialSets.h"

namespace {

// Being local to the function, the holder is built on first use, so a dialog can be installed at
// any point of start-up. It is empty until then.
MaterialSetInfoDialog& infoDialog() {
  static MaterialSetInfoDialog installed;
  return installed;
}

bool isSetOrFolderKind(int kind) { return kind == TI_FOLDER || kind == TI_3DGRIDMATSIM || kind == TI_3DGRIDMATSET; }

}  // namespace

void mlSetMaterialSetInfoDialog(MaterialSetInfoDialog dialog) { infoDialog() = std::move(dialog); }

ETreeItemMatFolder* mlGetMaterialSetFolder(ETreeItem* item) {
  // The cast also matches simulation folders, which derive from the folder class, so a realization
  // gets the list of its simulation rather than that of the outer folder.
  for (ETreeItem* p = item; p; p = ptGetParentItem(p))
    if (auto* folder = dynamic_cast<ETreeItemMatFolder*>(p)) return folder;
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Sets

ETreeItemMatSet::ETreeItemMatSet() : ETreeItemFunc(nullptr, nullptr, TI_3DGRIDMATSET) {}

// The walk starts at the parent; a set that is not in the tree has no list.
functionlisttype* ETreeItemMatSet::GetOwnerList() const {
  ETreeItemMatFolder* folder = mlGetMaterialSetFolder(ptGetParentItem(this));
  return folder ? &folder->GetDataSets() : nullptr;
}

ETreeItem* ETreeItemMatSet::GetActiveHandle(int moduleKind) const {
  return ptTree().GetActiveStore(STORE_MATSET, moduleKind);
}

void ETreeItemMatSet::SetActiveHandle(int moduleKind, ETreeItem* entry) {
  ptTree().SetActiveStore(STORE_MATSET, moduleKind, entry);
}

void ETreeItemMatSet::MakeActive() { mlApplyMaterialSet(*this); }

// Requiring the same owner item keeps a drop from carrying a set away from the owner it belongs
// to.
bool ETreeItemMatSet::CanAccept(const ETreeItem* dragged) const {
  return dragged && isSetOrFolderKind(dragged->GetKind()) && ptGetOwnerItem(dragged) == ptGetOwnerItem(this);
}

bool ETreeItemMatSet::CanRename() const {
  const ETreeItem* parent = ptGetParentItem(this);
  return parent && parent->GetKind() != TI_3DGRIDMATSIM;
}

// A MODFLOW simulation keeps the last set of the material-set folder, simulations included.
bool ETreeItemMatSet::CanDelete() const {
  if (!ptGetParentItem(this)) return false;
  if (!fdiGridModelExists(GridModel::Modflow)) return true;
  std::vector<ETreeItem*> sets;
  if (ETreeItem* folder = ptGet3DGridMatFolder()) ptFindItemsOfKind(folder, TI_3DGRIDMATSET, sets);
  // With MODFLOW present a single remaining set cannot go; with two, either one can.
  return sets.size() != 1;
}

void ETreeItemMatSet::DeleteObject() {
  functionlisttype* list = GetOwnerList();
  functionrec* dataset = GetDataSet();
  if (!dataset || !list) return;
  // Both directions of the link are cleared before the dataset is deleted, so that neither side
  // follows a pointer to the other while it goes.
  SetDataSet(nullptr);
  // The tree deletes this node itself once the object is gone.
  dataset->SetTreeItem(nullptr);
  fnDeleteFunction(*list, &dataset);
}

// Only the first time step is copied, as whole ids. mlNewMaterialSet makes the name unique below
// the new parent, so passing this set's own name is fine; null comes back when there are no values
// or no folder.
ETreeItem* ETreeItemMatSet::Duplicate(ETreeItem* parent) {
  if (!GetDataSet() || !parent) return nullptr;
  const std::vector<int> ids = mlGetMaterialSetIds(*GetDataSet());
  if (ids.empty()) return nullptr;
  ETreeItemMatSet* copy = mlNewMaterialSet(GetName(), ids, parent);
  // The active set is the one whose ids the cells hold: the copy's go into them.
  if (copy) mlApplyMaterialSet(*copy);
  return copy;
}

bool ETreeItemMatSet::ShowProperties() {
  if (!GetDataSet() || !infoDialog()) return false;
  // Sets in a simulation folder cannot be renamed, and the dialog opens for them as not editable.
  return infoDialog()(*GetDataSet(), CanRename());
}

// ---------------------------------------------------------------------------------------------
// Folders

ETreeItemMatFolder::ETreeItemMatFolder() : ETreeItemMatFolder(TI_3DGRIDMATFOLDER) { SetItemName("Material Sets"); }

ETreeItemMatFolder::ETreeItemMatFolder(int kind)
    : ETreeItemKVX(kind), m_datasets(std::make_unique<functionlisttype>()) {}

ETreeItemMatFolder::~ETreeItemMatFolder() {
  // The list dies before the child nodes do: they must not reach back into it.
  for (functionrec* d = m_datasets->head(); d; d = d->next.get())
    if (EDataSetNode* node = d->GetTreeItem()) {
      node->SetDataSet(nullptr);
      d->SetTreeItem(nullptr);
    }
}

bool ETreeItemMatFolder::CanAccept(const ETreeItem* dragged) const {
  return dragged && isSetOrFolderKind(dragged->GetKind()) && ptGetOwnerItem(dragged) == this;
}

// While a MODFLOW simulation exists the folder stays.
bool ETreeItemMatFolder::CanDelete() const {
  return ptGetParentItem(this) != nullptr && !fdiGridModelExists(GridModel::Modflow);
}

void ETreeItemMatFolder::DeleteObject() { fnDeleteFunctionList(*m_datasets); }

ETreeItemMatSim::ETreeItemMatSim() : ETreeItemMatFolder(TI_3DGRIDMATSIM) {}

EDataSetNode* mlMakeMaterialSetNode(EDataSetNodePool& pool) { return pool.Adopt(std::make_unique<ETreeItemMatSet>()); }
