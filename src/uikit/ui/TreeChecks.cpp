/*
 * Carries check-box changes through a tree and puts them to the parent widget as notices.
 * ClickCheck sets the clicked item, spreads the resulting state to its descendants and then
 * recomputes its ancestors, with SetCheck as the common gate where the parent can refuse. The
 * state lives only in the item's check role. With multi_ set, the parent can also stop the spread
 * in either direction.
 */
#include "uikit/ui/TreeChecks.h"

#include <QPersistentModelIndex>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>

#include "uikit/TristateCheck.h"
#include "uikit/ui/TreeNotices.h"

// The nearest ancestor that is a TreeCtrlParent answers and the search ends there. With none the
// answer is 0, which lets a check change pass but refuses a drop that asks TREE_CAN_DROP.
long sendTreeNotice(QTreeWidget* tree, TreeNotice notice, const TreeNoticeArgs& args) {
  for (QWidget* w = tree->parentWidget(); w; w = w->parentWidget())
    if (auto* parent = dynamic_cast<TreeCtrlParent*>(w)) return parent->OnTreeNotice(tree, notice, args);
  return 0;
}

bool treeIsInBranch(const QTreeWidgetItem* item, const QTreeWidgetItem* branch) {
  if (!branch) return true;
  for (const QTreeWidgetItem* i = item; i; i = i->parent())
    if (i == branch) return true;
  return false;
}

int TreeChecks::GetCheck(const QTreeWidgetItem* item) {
  const QVariant shown = item->data(0, Qt::CheckStateRole);
  if (!shown.isValid()) return CHECK_NONE;
  switch (shown.value<Qt::CheckState>()) {
    case Qt::Checked: return CHECK_ON;
    case Qt::PartiallyChecked: return CHECK_PARTLY;
    default: return CHECK_OFF;
  }
}

void TreeChecks::ShowCheck(QTreeWidgetItem* item, int state) {
  switch (state) {
    case CHECK_OFF: item->setData(0, Qt::CheckStateRole, Qt::Unchecked); break;
    case CHECK_ON: item->setData(0, Qt::CheckStateRole, Qt::Checked); break;
    case CHECK_PARTLY: item->setData(0, Qt::CheckStateRole, Qt::PartiallyChecked); break;
    default: item->setData(0, Qt::CheckStateRole, QVariant()); break;
  }
}

// The parent is asked even when the state would stay the same, and a nonzero answer refuses.
// TREE_CHECK_CHANGED follows only a real change, so setting a checked item to CHECK_ON sends the
// question alone.
void TreeChecks::SetCheck(QTreeWidgetItem* item, int state) {
  TreeNoticeArgs args;
  args.item = item;
  if (sendTreeNotice(tree_, TREE_CHECK_CHANGING, args)) {
    if (multi_) ShowCheck(item, CHECK_NONE);
    return;
  }
  if (GetCheck(item) == state) return;
  ShowCheck(item, state);
  sendTreeNotice(tree_, TREE_CHECK_CHANGED, args);
}

void TreeChecks::SetChildrenCheck(QTreeWidgetItem* item, int state) {
  if (state == CHECK_NONE) return;
  if (multi_) {
    TreeNoticeArgs args;
    args.item = item;
    if (sendTreeNotice(tree_, TREE_KEEP_CHILD_CHECKS, args)) return;
  }
  for (int i = 0; i < item->childCount(); ++i) {
    // A refusal for this child does not stop the descent to its own children.
    SetCheck(item->child(i), state);
    SetChildrenCheck(item->child(i), state);
  }
}

void TreeChecks::UpdateParentCheck(QTreeWidgetItem* item) {
  if (GetCheck(item) == CHECK_NONE) return;
  UpdateCheckOf(item->parent());
}

// Climbs one level per call until the top, a parent that keeps its own check, or children whose
// states give no combined value. The climb goes on even when SetCheck leaves this parent
// unchanged.
void TreeChecks::UpdateCheckOf(QTreeWidgetItem* parent) {
  if (!parent) return;
  if (multi_) {
    TreeNoticeArgs args;
    args.item = parent;
    if (sendTreeNotice(tree_, TREE_KEEP_PARENT_CHECK, args)) return;
  }
  std::vector<int> states;
  for (int i = 0; i < parent->childCount(); ++i) states.push_back(GetCheck(parent->child(i)));
  const std::optional<int> combined = combinedChildCheck(states);
  if (!combined) return;
  SetCheck(parent, *combined);
  UpdateCheckOf(parent->parent());
}

void TreeChecks::ClickCheck(QTreeWidgetItem* item) {
  SetCheck(item, toggledCheck(GetCheck(item)));
  // Read back because the parent may have refused: an unchecked item that stays unchecked passes
  // CHECK_OFF to its children, not the toggled state.
  const int state = GetCheck(item);
  if (item->childCount() > 0 && state != CHECK_NONE) SetChildrenCheck(item, state);
  if (item->parent() && state != CHECK_NONE) UpdateParentCheck(item);
  TreeNoticeArgs args;
  args.item = item;
  sendTreeNotice(tree_, TREE_CHECK_CLICKED, args);
}

bool TreeChecks::IsOnCheckBox(QTreeWidgetItem* item, const QPoint& pos) const {
  if (!item || GetCheck(item) == CHECK_NONE) return false;
  QStyleOptionViewItem option;
  option.initFrom(tree_->viewport());
  option.rect = tree_->visualItemRect(item);
  option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
  option.text = item->text(0);
  const QRect box = tree_->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree_);
  return box.contains(pos);
}

namespace {
// The item's place in the tree's model, through public calls (the tree's own lookup is protected).
QModelIndex itemIndex(const QTreeWidget* tree, QTreeWidgetItem* item) {
  QTreeWidgetItem* parent = item->parent();
  const int row = parent ? parent->indexOfChild(item) : tree->indexOfTopLevelItem(item);
  return tree->model()->index(row, 0, parent ? itemIndex(tree, parent) : QModelIndex());
}
}  // namespace

// The box and both places are recorded before the notice, since a persistent index turns invalid
// when its row is removed. The ancestors are recomputed after the deletion, so that the removed
// item no longer counts.
void TreeChecks::DeleteItem(QTreeWidgetItem* item, bool notice) {
  QTreeWidgetItem* oldParent = item->parent();
  const bool hadBox = GetCheck(item) != CHECK_NONE;
  // The parent may remove the item, or its folder, when told: what it removed is not touched again.
  const QPersistentModelIndex itemPlace(itemIndex(tree_, item));
  const QPersistentModelIndex parentPlace(oldParent ? itemIndex(tree_, oldParent) : QModelIndex());
  if (notice) {
    TreeNoticeArgs args;
    args.item = item;
    sendTreeNotice(tree_, TREE_DELETE_ITEM, args);
  }
  // A QTreeWidgetItem is owned by its tree; deleting it is how Qt removes it.
  if (itemPlace.isValid()) delete item;
  if (hadBox && parentPlace.isValid()) UpdateCheckOf(oldParent);
}
