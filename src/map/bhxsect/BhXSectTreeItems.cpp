/*
 * Links each cross section record to its explorer node: name, visibility, GUID and deletion asked
 * of the node are carried out on the record, and a node without a record answers with empty
 * values. Module functions find or create the folder, add nodes to it and pass the request to edit
 * a section to an installed callback. Visibility changes and deletions also set the project's
 * modified flags and request a redraw.
 */
#include "map/bhxsect/BhXSectTreeItems.h"

#include <memory>

#include "core/project/ProjectState.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "map/bhxsect/BhXSect.h"
#include "map/bhxsect/BhXSectChecks.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr unsigned kXSectModifiedFlags = 1855;
constexpr int kBoreholeRootSlot = 2;

// A local static is built on first use, so the runner can be installed at any time during
// start-up.
std::function<void(bhxsectrec*)>& editorRunner() {
  static std::function<void(bhxsectrec*)> runner;
  return runner;
}

}  // namespace

// ============================================================================ One section

ETreeItemBhXSect::ETreeItemBhXSect(bhxsectrec* record) : ETreeItemKVX(TI_XSECT), m_record(record) {}

// A record that already points at another node keeps that pointer.
ETreeItemBhXSect::~ETreeItemBhXSect() {
  if (m_record && m_record->treeItem == this) m_record->treeItem = nullptr;
}

std::string ETreeItemBhXSect::GetName() const { return m_record ? m_record->name : std::string(); }

void ETreeItemBhXSect::SetName(const std::string& name) {
  if (m_record) m_record->name = name;
}

void ETreeItemBhXSect::Open() { bxEditXSect(m_record); }

int ETreeItemBhXSect::IsVisible() const { return m_record && m_record->visible ? 1 : 0; }

void ETreeItemBhXSect::SetVisible(int checkState, bool redraw) {
  // Only 1 means visible, and setting the state it already has neither marks the project modified
  // nor redraws.
  if (!m_record || (checkState == 1) == (m_record->visible != 0)) return;
  bxSetXSectVisible(*m_record, checkState == 1, redraw);
  setProjectModifiedFlags(kXSectModifiedFlags, 1);
  drRequestRedraw(0);
}

bool ETreeItemBhXSect::CanAccept(const ETreeItem* dragged) const {
  if (!dragged) return false;
  if (dragged->GetKind() == GetKind()) return true;
  return dragged->GetKind() == 0 && GetKind() == 0 && ptGetOwnerItem(dragged) == ptGetOwnerItem(this);
}

void ETreeItemBhXSect::DeleteObject() {
  if (!m_record) return;
  bhxsectrec* record = m_record;
  // Cleared before the record goes, so the destructor of this node does not touch a deleted
  // record.
  m_record = nullptr;
  // The explorer deletes this node itself.
  record->treeItem = nullptr;
  bxDeleteXSect(record);
  setProjectModifiedFlags(kXSectModifiedFlags, 1);
  drRequestRedraw(0);
}

Guid ETreeItemBhXSect::GetGuid() const { return m_record ? m_record->guid : Guid{}; }

void ETreeItemBhXSect::SetGuid(const Guid& guid) {
  if (m_record) m_record->guid = guid;
}

// ============================================================================ The folder

ETreeItemBhXSectFolder::ETreeItemBhXSectFolder() : ETreeItemKVX(TI_BHXSECTFOLDER) { SetItemName("Cross Sections"); }

bool ETreeItemBhXSectFolder::CanAccept(const ETreeItem* dragged) const {
  // Only a node the folder already owns is accepted.
  return dragged && ptGetOwnerItem(dragged) == this;
}

bool ETreeItemBhXSectFolder::CheckCrossSections() const { return bxCheckXSects(); }

// ============================================================================ Module routines

bhxsectrec* bxGetItemXSect(const ETreeItem* item) {
  // A null item, another kind of node and a detached node all give null.
  const auto* node = dynamic_cast<const ETreeItemBhXSect*>(item);
  return node ? node->GetRecord() : nullptr;
}

ETreeItem* bxGetXSectFolder() {
  ETreeItem* root = ptGetOrCreateRootItem(kBoreholeRootSlot);
  if (!root) return nullptr;
  // The user may have filed the folder inside a folder of their own.
  if (ETreeItem* folder = ptFindDescendantOfKind(root, TI_BHXSECTFOLDER, false)) return folder;
  return ptInsertItem(root, std::make_unique<ETreeItemBhXSectFolder>(), true, nullptr);
}

ETreeItem* bxInsertTreeItem(bhxsectrec& record) {
  ETreeItem* folder = bxGetXSectFolder();
  if (!folder) return nullptr;
  // The record's treeItem is left to the caller; the destructor clears it only when it holds this
  // node.
  return ptInsertItem(folder, std::make_unique<ETreeItemBhXSect>(&record), false, nullptr);
}

void bxDetachTreeItem(ETreeItem* item) {
  if (auto* node = dynamic_cast<ETreeItemBhXSect*>(item)) node->SetRecord(nullptr);
}

void bxSetXSectEditorRunner(std::function<void(bhxsectrec*)> runner) { editorRunner() = std::move(runner); }

void bxEditXSect(bhxsectrec* record) {
  if (record && editorRunner()) editorRunner()(record);
}
