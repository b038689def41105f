/*
 * Shows a branch of the explorer as a tree, with the time steps of the chosen dataset below it,
 * and hands the choice to fnSelectDataset or fnSelectTreeItem through public fields. OnInitDialog
 * fills the tree together with m_shown and m_entries, which share one index: m_entries[i] is the
 * widget entry of m_shown[i]. A selection runs through SelectItem, which sets m_selected and
 * m_dataset, then FillSteps, then UpdateControls. The widgets' signals lead back into these
 * methods, so the step list and the check box are blocked while code changes them.
 */
#include "data/tools/ui/DlgFnSelectDataset.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "uikit/ui/DialogButtons.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/DataSetDialogs.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tools/ui/DlgFnDataSetInfo.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/TreeNodeIcons.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDC_TREE = 1066, IDC_STEPS = 17, IDC_ALL_STEPS = 21, IDC_INFO = 15 };

// Each entry carries its tree node as a plain pointer in the user role. A null entry, which Qt
// passes when the tree has no current item, gives null.
ETreeItem* itemOf(const QTreeWidgetItem* entry) {
  return entry ? static_cast<ETreeItem*>(entry->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

// The cast yields null for a null item and for a node that is not a dataset node, so callers need
// to test just the result.
functionrec* datasetOf(const ETreeItem* item) {
  const auto* node = dynamic_cast<const ETreeItemFunc*>(item);
  return node ? node->GetDataSet() : nullptr;
}

void markModified() {
  if (const auto& modified = fnGetDataSetItemServices().setProjectModified) modified();
}

}  // namespace

CDlgFnSelectDataset::CDlgFnSelectDataset(ETreeItem* root, bool allowAllSteps, bool allSteps, int numValues,
                                         int numCells, functionrec* initial, QWidget* parent)
    : CDialogZELT(144, parent),
      m_dataset(initial),
      m_allowAllSteps(allowAllSteps),
      m_allSteps(allSteps),
      m_root(root),
      m_numValues(numValues),
      m_numCells(numCells),
      m_showDates(ptTimeStepShowsDates()),
      m_tree(new QTreeWidget(this)),
      m_steps(new QListWidget(this)),
      m_all(new QCheckBox("All time steps", this)) {
  setWindowTitle("Select Data Set");
  setKitControlId(m_tree, IDC_TREE);
  setKitControlId(m_steps, IDC_STEPS);
  setKitControlId(m_all, IDC_ALL_STEPS);
  m_tree->setHeaderHidden(true);
  m_tree->setIconSize(kTreeIconSize);
  auto* info = new CButtonZELT("Info...", IDC_INFO, this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Solution:", this));
  layout->addWidget(m_tree, 2);
  layout->addWidget(new QLabel("Time steps:", this));
  layout->addWidget(m_steps, 1);
  auto* row = new QHBoxLayout;
  row->addWidget(m_all);
  row->addStretch();
  row->addWidget(info);
  layout->addLayout(row);
  auto* buttons = kitHelpOkCancelRow(this);
  layout->addLayout(buttons);

  // A new selection by mouse or keys chooses the dataset and its time steps.
  connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* entry) { SelectItem(entry); });
  // Row -1 means the list has no current row, so m_step keeps its value.
  connect(m_steps, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row < 0) return;
    m_step = row;
    UpdateControls();
  });
  // This signal also fires when code changes the box, unlike clicked, which is why UpdateControls
  // blocks it.
  connect(m_all, &QCheckBox::toggled, this, [this](bool checked) {
    m_allSteps = checked;
    UpdateControls();
  });
  connect(info, &QPushButton::clicked, this, [this] { ShowInfo(); });
}

bool CDlgFnSelectDataset::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_tree->clear();
  m_shown = fnBuildDataSetTree(m_root, fnSelectDialogFolderKinds());
  m_entries.clear();
  QTreeWidgetItem* chosen = nullptr;
  // A parent has to come before its children, because m_entries[e.parent] must already exist.
  // Parent -1 makes a top-level entry; an entry with parent 0 hangs below the first one.
  for (const DataSetTreeEntry& e : m_shown) {
    auto* entry = e.parent < 0 ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(m_entries[e.parent]);
    entry->setText(0, QString::fromStdString(e.item->GetName()));
    entry->setData(0, Qt::UserRole, QVariant::fromValue<void*>(e.item));
    entry->setIcon(0, treeNodeIcon(*e.item));
    m_entries.push_back(entry);
    functionrec* d = datasetOf(e.item);
    if (!d) continue;
    const auto* node = dynamic_cast<const ETreeItemFunc*>(e.item);
    functionlisttype* list = node ? node->GetOwnerList() : nullptr;
    // The dataset passed in is preselected. If there was none and only datasets may be chosen, the
    // active dataset of an owner list is taken instead. The loop does not stop at a match, so with
    // several lists the last match wins.
    if (d == m_dataset || (!m_dataset && m_datasetsOnly && list && list->GetActive(true) == d)) chosen = entry;
  }
  m_tree->expandAll();
  if (chosen) {
    SelectItem(chosen);
  } else {
    // With nothing to preselect, FillSteps still has to run, because it ends in UpdateControls,
    // which sets the initial state of the step controls.
    FillSteps();
  }
  return true;
}

// Makes an entry the current choice, whether the call comes from the tree's signal or from code.
// Called from code, setCurrentItem emits the signal and enters this method a second time. That
// inner call finds the entry already current, so it goes no deeper.
void CDlgFnSelectDataset::SelectItem(QTreeWidgetItem* entry) {
  ETreeItem* item = itemOf(entry);
  if (!item) return;
  m_selected = item;
  const int kind = item->GetKind();
  // The range test depends on the numbering of the kinds: each kind from TI_MESH2D to TI_GRID3D
  // counts as a folder here.
  const bool folderLike = kind == TI_FOLDER || kind == TI_SOLUTION || (kind >= TI_MESH2D && kind <= TI_GRID3D);
  if (kind != TI_FUNC && m_datasetsOnly && folderLike) {
    // Only datasets may be chosen: the selection moves on to the dataset the folder leads to.
    const int target = fnDataSetEntryFrom(m_shown, item);
    // The target is an index into m_shown and so also into m_entries. The nested call replaces
    // m_selected, set above to the folder, with the target's node. A negative target leaves the
    // folder itself selected.
    if (target >= 0) {
      SelectItem(m_entries[target]);
      return;
    }
  }
  m_tree->setCurrentItem(entry);
  m_tree->scrollToItem(entry);
  // A node that is not a dataset leaves m_dataset as it was, so the step list still belongs to the
  // dataset chosen before.
  if (kind == TI_FUNC) {
    m_dataset = datasetOf(item);
    FillSteps();
  } else if (m_datasetsOnly) {
    FillSteps();
  }
}

void CDlgFnSelectDataset::FillSteps() {
  // Clearing the list changes its current row; the blocker keeps that from reaching the handler
  // that writes m_step.
  const QSignalBlocker quiet(m_steps);
  m_steps->clear();
  if (m_dataset) {
    for (const std::string& line : fnTimestepLines(*m_dataset, m_showDates))
      m_steps->addItem(QString::fromStdString(line));
    // A negative current step becomes 0, the first row.
    m_step = std::max(m_dataset->GetCurrentTimestep(), 0);
  }
  UpdateControls();
}

// Applies the state worked out by fnTimestepControls. Without the blockers, setChecked would make
// the toggled handler overwrite m_allSteps with the displayed state and call this method again.
void CDlgFnSelectDataset::UpdateControls() {
  const TimestepControls c = fnTimestepControls(m_dataset, m_showSteps, m_allowAllSteps, m_allSteps);
  const QSignalBlocker quietList(m_steps);
  const QSignalBlocker quietBox(m_all);
  m_steps->setEnabled(c.listEnabled);
  m_all->setEnabled(c.allStepsEnabled);
  m_all->setChecked(c.allStepsChecked);
  if (c.listEnabled) m_steps->setCurrentRow(m_step);
  // When steps are not offered, the first row is marked for display only; the blocked signal keeps
  // m_step from becoming 0.
  if (!m_showSteps && m_steps->count() > 0) m_steps->setCurrentRow(0);
}

void CDlgFnSelectDataset::ShowInfo() {
  if (!m_dataset) return;
  // Moves the dataset itself to the picked step before the information dialog opens. This is not
  // undone on Cancel.
  if (m_dataset->GetNumTimesteps() > 1) m_dataset->SetCurrentTimestep(m_step);
  // The entry that shows the dataset: the tree's current entry may be a folder or the branch's root.
  const ETreeItem* shownItem = dynamic_cast<const ETreeItem*>(m_dataset->GetTreeItem());
  // The old dataset's node was read before the dialog runs, since the dataset may be gone
  // afterwards. From here on that pointer is compared but not followed.
  CDlgFnDataSetInfo info(m_dataset, 1000, m_numValues, m_numCells, this);
  const bool ok = info.DoModal() == 1;
  // Values written from it replace the dataset, and the old one is gone, even when it is cancelled.
  if (!ok && info.GetDataSet() == m_dataset) return;
  m_dataset = info.GetDataSet();
  auto* item = dynamic_cast<ETreeItem*>(m_dataset->GetTreeItem());
  // The entry's data and m_shown both hold the node pointer, so both are switched to the new node.
  // Otherwise a later click would look up the old one.
  for (std::size_t i = 0; shownItem && item && i < m_shown.size(); ++i) {
    if (m_shown[i].item != shownItem) continue;
    m_entries[i]->setData(0, Qt::UserRole, QVariant::fromValue<void*>(item));
    m_entries[i]->setText(0, QString::fromStdString(m_dataset->GetName()));
    m_shown[i].item = item;
  }
  markModified();
}

// allSteps is read before the dialog and written after OK, and both it and step may be null. The
// result can also be null after OK, if no dataset was ever chosen.
functionrec* fnSelectDataset(ETreeItem* root, bool allowAllSteps, bool* allSteps, int* step, int numValues,
                             int numCells, functionrec* initial) {
  CDlgFnSelectDataset dialog(root, allowAllSteps, allSteps && *allSteps, numValues, numCells, initial);
  if (dialog.DoModal() != 1) return nullptr;
  if (step) *step = dialog.m_step;
  if (allSteps) *allSteps = dialog.m_allSteps;
  markModified();
  return dialog.m_dataset;
}

ETreeItem* fnSelectTreeItem(ETreeItem* root, bool allowAllSteps, bool allSteps, int step, int numValues, int numCells,
                            bool datasetsOnly, functionrec* initial) {
  CDlgFnSelectDataset dialog(root, allowAllSteps, allSteps, numValues, numCells, initial);
  // These fields must be set before DoModal, because OnInitDialog and SelectItem read them. With
  // m_datasetsOnly left at true, choosing a folder would move on to a dataset.
  dialog.m_datasetsOnly = datasetsOnly;
  dialog.m_showSteps = false;
  dialog.m_step = step;
  if (dialog.DoModal() != 1) return nullptr;
  markModified();
  return dialog.m_selected;
}
