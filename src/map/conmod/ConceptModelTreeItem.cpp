/*
 * Binds a conceptual model to its project tree entry. The model points back at the entry through
 * m_treeItem, and construction, deletion and destruction keep that pointer in step with ownership.
 * Name and GUID live only in the model, so once it is deleted the entry reads as empty and ignores
 * new values.
 */
#include "map/conmod/ConceptModelTreeItem.h"

#include "base/text/GuidText.h"
#include "core/project/ProjectState.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/ConceptModels.h"
#include "map/features/CoverageTreeItem.h"

namespace {
ConceptModelPropertiesRoutine propertiesRoutine = nullptr;
}  // namespace

void fcSetConceptModelPropertiesRoutine(ConceptModelPropertiesRoutine routine) { propertiesRoutine = routine; }

bool ETreeItemConMod::ShowProperties() {
  // Without an installed dialog, or when it is cancelled, the project is not marked as modified.
  if (!propertiesRoutine || !propertiesRoutine(this)) return false;
  setProjectModifiedFlags(PM_ALL, 1);
  return true;
}

ETreeItemConMod::ETreeItemConMod(std::unique_ptr<EConModKVX> model)
    : ETreeItemKVX(TI_CONMOD), m_model(std::move(model)) {
  // The properties dialog keeps names apart; copies and readers may bring equal ones.
  SetAllowDuplicateNames(true);
  // The test is on m_model because the parameter has been moved from and is null by now.
  if (m_model) m_model->m_treeItem = this;
}

ETreeItemConMod::~ETreeItemConMod() {
  if (m_model && m_model->m_treeItem == this) m_model->m_treeItem = nullptr;
}

ETreeItem* ETreeItemConMod::GetActiveHandle(int moduleKind) const {
  return ptTree().GetActiveStore(STORE_CONMOD, moduleKind);
}

void ETreeItemConMod::SetActiveHandle(int moduleKind, ETreeItem* entry) {
  ptTree().SetActiveStore(STORE_CONMOD, moduleKind, entry);
}

int ETreeItemConMod::GetCheckState() const {
  if (!feCoverageCheckBoxesShown()) return -1;
  const int check = ptGetItemCheck(this);
  // -1 is reserved for "no check box", so an item without a stored check reports 0, unchecked.
  return check == -1 ? 0 : check;
}

std::string ETreeItemConMod::GetName() const { return m_model ? m_model->m_name : std::string(); }

void ETreeItemConMod::SetName(const std::string& name) {
  if (m_model) m_model->m_name = name;
}

bool ETreeItemConMod::CanAccept(const ETreeItem* dragged) const {
  if (!dragged) return false;
  switch (dragged->GetKind()) {
    case TI_CONMOD:
    case TI_COVER: return true;
    case TI_FOLDER: return ptGetOwnerItem(dragged) == ptGetOwnerItem(this);
    default: return false;
  }
}

void ETreeItemConMod::DeleteObject() {
  if (!m_model) return;
  // The entry outlives its model here; a second call finds m_model null and returns without
  // marking the project modified again.
  m_model->m_treeItem = nullptr;
  m_model.reset();
  setProjectModifiedFlags(PM_ALL, 1);
}

ETreeItem* ETreeItemConMod::Duplicate(ETreeItem*) { return fcDuplicateConceptModel(this); }

Guid ETreeItemConMod::GetGuid() const { return m_model ? utParseGuid(m_model->m_guidText) : Guid{}; }

void ETreeItemConMod::SetGuid(const Guid& guid) {
  if (m_model) m_model->m_guidText = utGuidToText(guid);
}
