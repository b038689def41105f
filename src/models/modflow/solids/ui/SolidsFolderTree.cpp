/*
 * Lets the user convert all solids or those of one folder, as a group shared by two dialogs. A
 * click on a button or a pick in the tree updates the enabled state and then calls the owner's
 * callback. Tree selections are ignored until the first fill has finished, so filling doesn't
 * report a choice.
 */
#include "models/modflow/solids/ui/SolidsFolderTree.h"

#include <QButtonGroup>
#include <QVBoxLayout>
#include <vector>

#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/ETreeItemCtrl.h"
#include "uikit/ui/CheckButtonsZELT.h"

namespace {

enum { IDC_SELECTED_FOLDER = 2952, IDC_ALL_SOLIDS = 2953, IDC_SOLIDS_TREE = 2963 };

// The filter for the tree's entries: a folder in which the search finds no solid is left out, so
// it can't be picked.
bool solidOrFolderOfSolids(const ETreeItem* item) {
  if (item->GetKind() == TI_SOLID) return true;
  if (item->GetKind() != TI_FOLDER) return false;
  std::vector<ETreeItem*> solids;
  ptFindItemsOfKind(item, TI_SOLID, solids);
  return !solids.empty();
}

}  // namespace

CSolidsFolderChoice::CSolidsFolderChoice(QWidget* dialog)
    : QGroupBox("Solids folder", dialog),
      m_all(new CRadioButtonZELT("Use all solids", IDC_ALL_SOLIDS, dialog)),
      m_selected(new CRadioButtonZELT("Use selected solids folder", IDC_SELECTED_FOLDER, dialog)),
      m_tree(new CETreeItemCtrl(IDC_SOLIDS_TREE, dialog)) {
  auto* group = new QButtonGroup(this);
  auto* layout = new QVBoxLayout(this);
  for (CRadioButtonZELT* r : {m_all, m_selected}) {
    group->addButton(r);
    layout->addWidget(r);
    connect(r, &QAbstractButton::clicked, this, [this] {
      Refresh();
      if (changed) changed();
    });
  }
  layout->addWidget(m_tree);
  connect(m_tree, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* entry) { OnFolderSelected(CETreeItemCtrl::GetNode(entry)); });
}

// Even with useFolder set, "Use all solids" is checked when there is no chosen folder. The chosen
// folder is stored first, because the closing Refresh depends on it.
void CSolidsFolderChoice::Fill(ETreeItem* root, ETreeItem* chosen, bool useFolder, bool bothOff) {
  m_folder = chosen;
  m_tree->clear();
  if (root) m_tree->AddSubtreeMatching(root, solidOrFolderOfSolids, true, nullptr);
  if (chosen) m_tree->SelectItem(chosen);
  (useFolder && chosen ? m_selected : m_all)->setChecked(true);
  if (!chosen) {
    m_selected->setEnabled(false);
    if (bothOff) m_all->setEnabled(false);
  }
  m_filled = true;
  Refresh();
}

bool CSolidsFolderChoice::UseFolder() const { return m_selected->isChecked(); }

void CSolidsFolderChoice::Refresh() { m_tree->setEnabled(UseFolder() && m_folder); }

// A picked solid is replaced by its parent, and the selection moves there too. That selection can
// enter this method again, but with the folder, so it goes no deeper. A null item, as when the
// tree is cleared, keeps the last folder.
void CSolidsFolderChoice::OnFolderSelected(ETreeItem* item) {
  if (!m_filled || !item) return;
  if (item->GetKind() == TI_SOLID) {
    item = ptGetParentItem(item);
    if (item) m_tree->SelectItem(item);
  }
  m_folder = item;
  Refresh();
  if (changed) changed();
}
