/*
 * Shows the entries of fnBuildDataSetTree as a Qt tree and maps between entries and explorer
 * nodes. Each entry carries its node's pointer in the user data of column 0, which itemOf reads
 * back for selection and search.
 */
#include "data/tools/ui/ETreeItemCtrl.h"

#include <algorithm>

#include "data/tools/DataSetDialogs.h"
#include "data/tree/TreeItem.h"
#include "uikit/ui/KitControl.h"

namespace {
ETreeItem* itemOf(const QTreeWidgetItem* entry) {
  return entry ? static_cast<ETreeItem*>(entry->data(0, Qt::UserRole).value<void*>()) : nullptr;
}
}  // namespace

CETreeItemCtrl::CETreeItemCtrl(int id, QWidget* parent) : QTreeWidget(parent) {
  setKitControlId(this, id);
  setHeaderHidden(true);
}

void CETreeItemCtrl::Fill(ETreeItem* root, const std::vector<int>& datasetKinds) {
  clear();
  std::vector<QTreeWidgetItem*> entries;
  for (const DataSetTreeEntry& e : fnBuildDataSetTree(root, {}, datasetKinds)) {
    // e.parent is an index into the entries made so far, negative for a top-level entry. This
    // needs parents to come before their children and each entry to be appended.
    auto* entry = e.parent < 0 ? new QTreeWidgetItem(this) : new QTreeWidgetItem(entries[e.parent]);
    entry->setText(0, QString::fromStdString(e.item->GetName()));
    // Only the pointer is stored, so the control has to be refilled before a node it shows is
    // destroyed.
    entry->setData(0, Qt::UserRole, QVariant::fromValue<void*>(e.item));
    entries.push_back(entry);
  }
  expandAll();
}

ETreeItem* CETreeItemCtrl::GetSelectedItem(const std::vector<int>& kinds) const {
  ETreeItem* item = itemOf(currentItem());
  // Nodes shown merely because they lead to a dataset are turned down here unless their own kind
  // is asked for.
  if (!item || std::find(kinds.begin(), kinds.end(), item->GetKind()) == kinds.end()) return nullptr;
  return item;
}

bool CETreeItemCtrl::SelectItem(const ETreeItem* item) {
  for (QTreeWidgetItemIterator it(this); *it; ++it) {
    if (itemOf(*it) != item) continue;
    setCurrentItem(*it);
    return true;
  }
  return false;
}
