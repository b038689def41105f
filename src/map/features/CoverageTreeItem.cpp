/*
 * Connects a coverage to its project explorer entry and forwards the entry's commands to routines
 * that other modules install. Each installed routine is tested before it is called, so an entry
 * works, with fewer commands, while some are absent. Entry and coverage point at each other, and
 * both deletion paths cut these links so that neither is left pointing at a destroyed partner.
 * Changes of visibility go through one method that clears selections, marks the project modified
 * and requests a redraw.
 */
#include "map/features/CoverageTreeItem.h"

#include <utility>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/Questions.h"
#include "data/tree/TreeServices.h"
#include "data/tree/TreeKinds.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The installed routines live in function-local statics, which are built on first use, so
// installing them does not depend on the order in which source files are initialised.
CoverageItemOperations& coverageTreeItemInstalled() {
  static CoverageItemOperations operations;
  return operations;
}

CoverageMoveHandler& moveHandler() {
  static CoverageMoveHandler handler;
  return handler;
}

CoverageMenuFilter& menuFilter() {
  static CoverageMenuFilter filter;
  return filter;
}

CoverageObservationUpdate& observationUpdate() {
  static CoverageObservationUpdate update;
  return update;
}

CoverageExporter& exporter() {
  static CoverageExporter routine;
  return routine;
}

// The conceptual-model entry an entry stands in: itself when it is one, else its nearest ancestor.
ETreeItem* conceptModelOf(ETreeItem* item) {
  if (!item) return nullptr;
  // The entry itself is tested first because a coverage's parent is often the model, and a search
  // among ancestors alone could miss it.
  return item->GetKind() == TI_CONMOD ? item : ptFindAncestorOfKind(item, TI_CONMOD);
}

// Until a routine is installed, inactive coverages count as shown.
bool inactiveShown() { return !coverageTreeItemInstalled().inactiveShown || coverageTreeItemInstalled().inactiveShown(); }

void changedDisplay() {
  if (coverageTreeItemInstalled().displayChanged) coverageTreeItemInstalled().displayChanged();
  setProjectModifiedFlags(PM_ALL, 1);
  drRequestRedraw(0);
}

}  // namespace

std::vector<coveragerec*> feCoveragesOfItems(const std::vector<ETreeItem*>& items) {
  std::vector<coveragerec*> coverages;
  for (ETreeItem* item : items)
    if (auto* entry = dynamic_cast<ETreeItemCover*>(item); entry && entry->Coverage())
      coverages.push_back(entry->Coverage());
  return coverages;
}

void feSetCoverageMoveHandler(CoverageMoveHandler handler) { moveHandler() = std::move(handler); }
void feSetCoverageMenuFilter(CoverageMenuFilter filter) { menuFilter() = std::move(filter); }
void feSetCoverageExporter(CoverageExporter routine) { exporter() = std::move(routine); }
void feSetCoverageObservationUpdate(CoverageObservationUpdate update) { observationUpdate() = std::move(update); }

void feSetCoverageItemOperations(CoverageItemOperations operations) { coverageTreeItemInstalled() = std::move(operations); }

void feForgetFeatureSelection() {
  if (coverageTreeItemInstalled().forgetFeatureSelection) coverageTreeItemInstalled().forgetFeatureSelection();
}

bool feCoverageCheckBoxesShown() { return inactiveShown(); }

ETreeItemCover::ETreeItemCover(coveragerec* coverage) : ETreeItemKVX(TI_COVER), m_coverage(coverage) {
  // Every new coverage is called "new coverage"; siblings may share a name.
  SetAllowDuplicateNames(true);
}

ETreeItemCover::~ETreeItemCover() {
  // The coverage may have been given another entry meanwhile; the comparison keeps that newer link
  // intact.
  if (m_coverage && m_coverage->treeItem == this) m_coverage->treeItem = nullptr;
}

ETreeItem* ETreeItemCover::GetActiveHandle(int moduleKind) const {
  return ptTree().GetActiveStore(STORE_COVER, moduleKind);
}

void ETreeItemCover::SetActiveHandle(int moduleKind, ETreeItem* entry) {
  ptTree().SetActiveStore(STORE_COVER, moduleKind, entry);
}

std::string ETreeItemCover::GetName() const { return m_coverage ? m_coverage->name : std::string(); }

// The tree has already cleaned the name; the coverage stores it as it is.
void ETreeItemCover::SetName(const std::string& name) {
  if (m_coverage) m_coverage->name = name;
}

int ETreeItemCover::GetDefaultParentSlot() const { return SLOT_MAP; }

int ETreeItemCover::IsVisible() const {
  if (!inactiveShown()) return -1;
  return m_coverage && m_coverage->visible ? 1 : 0;
}

int ETreeItemCover::SetVisibility(int on, bool updateTree) {
  // Leaving early when nothing changes keeps the project from being marked modified. The flag is
  // compared with the request directly, so on has to be 0 or 1.
  if (!m_coverage || m_coverage->visible == on) return on;
  if (!on && coverageTreeItemInstalled().unselectFeatures) coverageTreeItemInstalled().unselectFeatures();
  m_coverage->SetVisible(static_cast<unsigned char>(on), updateTree);
  changedDisplay();
  return on;
}

// The previous coverage must be hidden before the switch, while it can still be fetched as the
// active one. Selections are also dropped first, since they belong to the coverage being left.
void ETreeItemCover::MakeActive() {
  if (!m_coverage || feGetActiveCoverage() == m_coverage) return;
  if (coveragerec* before = feGetActiveCoverage(); before && !inactiveShown()) before->SetVisible(0, true);
  if (coverageTreeItemInstalled().unselectAll) coverageTreeItemInstalled().unselectAll();
  feSetActiveCoverage(m_coverage, true);
  if (observationUpdate()) observationUpdate()(m_coverage);
  // Needed here as well as in SetVisibility, which returns at once when the coverage is already
  // visible and would then neither rebuild nor redraw.
  if (coverageTreeItemInstalled().displayChanged) coverageTreeItemInstalled().displayChanged();
  SetVisibility(1, true);
  drRequestRedraw(0);
}

void ETreeItemCover::GetMainMenuCommands(std::vector<int>& commands, int) const {
  if (menuFilter()) menuFilter()(m_coverage, commands);
}

void ETreeItemCover::GetDisabledCommands(std::vector<int>& commands) const {
  enum { CMD_EXPORT = 38312 };
  // Follows the exporter's presence, so Export... becomes available as soon as one is installed.
  if (!exporter()) commands.push_back(CMD_EXPORT);
}

void ETreeItemCover::Export() {
  if (m_coverage && exporter()) exporter()(m_coverage);
}

bool ETreeItemCover::ShowProperties() {
  return m_coverage && coverageTreeItemInstalled().properties && coverageTreeItemInstalled().properties(m_coverage);
}

void ETreeItemCover::Open() {
  if (m_coverage && coverageTreeItemInstalled().setup) coverageTreeItemInstalled().setup(m_coverage);
}

// -1 stands for an entry that has lost its coverage.
int ETreeItemCover::GetObjectId() const { return m_coverage ? m_coverage->number : -1; }

bool ETreeItemCover::CanDelete() const { return static_cast<bool>(coverageTreeItemInstalled().remove); }

void ETreeItemCover::DeleteObject() {
  if (!m_coverage || !coverageTreeItemInstalled().remove) return;
  // Both links are cut before the coverage is handed over. The entry outlives this call, and its
  // destructor would otherwise read a coverage that no longer exists.
  coveragerec* coverage = m_coverage;
  m_coverage = nullptr;
  coverage->treeItem = nullptr;
  coverageTreeItemInstalled().remove(coverage);
}

ETreeItem* ETreeItemCover::Duplicate(ETreeItem* parent) {
  if (!m_coverage || !coverageTreeItemInstalled().duplicate) return nullptr;
  coveragerec* copy = coverageTreeItemInstalled().duplicate(m_coverage, parent);
  if (!copy) return nullptr;
  // The copy is activated first and renamed after, so a coverage called "wells" yields an active
  // "Copy of wells". A failed duplication returns earlier and leaves the active coverage
  // unchanged.
  feSetActiveCoverage(copy, true);
  copy->SetName("Copy of " + m_coverage->GetName());
  return copy->treeItem;
}

// The result tells whether the question was asked, and cancel carries the answer. Moves within one
// model, or between places outside any model, compare equal and pass without a question.
bool ETreeItemCover::ConfirmMove(ETreeItem* newParent, ETreeItem* oldParent, bool& cancel) {
  cancel = false;
  if (!m_coverage || conceptModelOf(newParent) == conceptModelOf(oldParent)) return false;
  // Starting from false makes a question that sets no answer count as a refusal.
  bool answer = false;
  utAskYesNo(MSG_WARNING,
             std::string("Moving the coverage to a new location may change the ") +
                 "data entered in the attribute tables. Continue?",
             &answer, nullptr);
  cancel = !answer;
  return true;
}

void ETreeItemCover::OnMoved(ETreeItem*, ETreeItem* oldParent) {
  if (!m_coverage || !moveHandler()) return;
  // The entry already stands in its new place, so the new model is found from its own ancestors.
  // The old one has to come from the former parent, which may be the model itself.
  moveHandler()(m_coverage, ptFindAncestorOfKind(this, TI_CONMOD), conceptModelOf(oldParent));
}
