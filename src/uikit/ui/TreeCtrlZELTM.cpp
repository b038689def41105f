#include "uikit/ui/TreeCtrlZELTM.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>

#include "uikit/TreeDragRules.h"

#include "uikit/TristateCheck.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/TreeNotices.h"

CTreeCtrlZELTM::CTreeCtrlZELTM(int id, QWidget* parent) : LabelEditTree(parent), m_editTimer(new QTimer(this)) {
  setKitControlId(this, id);
  connect(m_editTimer, &QTimer::timeout, this, [this] { editTimerFired(); });
  setHeaderHidden(true);
  setMouseTracking(true);
  // The tree keeps its selection itself; the view only draws it.
  setSelectionMode(QAbstractItemView::MultiSelection);
  connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
    // Hidden descendants of a collapsed branch are no longer selected.
    std::vector<QTreeWidgetItem*> stack{item};
    while (!stack.empty()) {
      QTreeWidgetItem* i = stack.back();
      stack.pop_back();
      for (int c = 0; c < i->childCount(); ++c) {
        i->child(c)->setSelected(false);
        stack.push_back(i->child(c));
      }
    }
    TreeNoticeArgs args{nullptr, item, 0};
    sendTreeNotice(this, TREE_EXPANDED, args);
  });
  connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
    TreeNoticeArgs args{nullptr, item, 1};
    sendTreeNotice(this, TREE_EXPANDED, args);
  });
}

QTreeWidgetItem* CTreeCtrlZELTM::InsertItemChecked(const QString& text, QTreeWidgetItem* parent, int check) {
  auto* item = parent ? new QTreeWidgetItem(parent, {text}) : new QTreeWidgetItem(this, {text});
  // The kit toggles checks itself, with its notices; labels edit only where the edit triggers allow.
  item->setFlags((item->flags() & ~Qt::ItemIsUserCheckable) | Qt::ItemIsEditable);
  if (m_checks.enabled()) TreeChecks::ShowCheck(item, check);
  return item;
}

void CTreeCtrlZELTM::DeleteItem(QTreeWidgetItem* item, bool notice) {
  if (!item) return;
  for (QTreeWidgetItem** p : {&m_rememberedItem, &m_pressed, &m_anchor})
    if (*p && IsInBranch(*p, item)) *p = nullptr;
  m_drag.forget(item);
  m_labels.forget(item);
  m_checks.DeleteItem(item, notice);
}

QTreeWidgetItem* CTreeCtrlZELTM::CopyItem(QTreeWidgetItem* source, QTreeWidgetItem* parent, QTreeWidgetItem* after) {
  QTreeWidgetItem* copy = treeInsertCopy(this, source, parent, after);
  copy->setSelected(false);
  OnItemCopied(source, copy);
  TreeNoticeArgs args{source, copy};
  sendTreeNotice(this, TREE_ITEM_COPIED, args);
  return copy;
}

QTreeWidgetItem* CTreeCtrlZELTM::CopyBranch(QTreeWidgetItem* source, QTreeWidgetItem* parent,
                                            QTreeWidgetItem* after) {
  QTreeWidgetItem* copy = CopyItem(source, parent, after);
  for (int i = 0; i < source->childCount(); ++i) CopyBranch(source->child(i), copy, nullptr);
  return copy;
}

std::vector<QTreeWidgetItem*> CTreeCtrlZELTM::visibleItems() const {
  std::vector<QTreeWidgetItem*> items;
  for (QTreeWidgetItem* i = topLevelItemCount() ? topLevelItem(0) : nullptr; i; i = itemBelow(i)) items.push_back(i);
  return items;
}

QRect CTreeCtrlZELTM::LabelRect(QTreeWidgetItem* item) const {
  const QRect row = item ? visualItemRect(item) : QRect();
  if (row.isEmpty()) return row;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.rect = row;
  const QModelIndex index = indexFromItem(item);
  const int width = itemDelegateForIndex(index)->sizeHint(option, index).width();
  return QRect(row.topLeft(), QSize(std::min(width, row.width()), row.height()));
}

int CTreeCtrlZELTM::GetSelectedCount() const { return static_cast<int>(GetSelectedItems().size()); }

std::vector<QTreeWidgetItem*> CTreeCtrlZELTM::GetSelectedItems() const {
  std::vector<QTreeWidgetItem*> selected;
  for (QTreeWidgetItem* i : visibleItems())
    if (i->isSelected()) selected.push_back(i);
  return selected;
}

void CTreeCtrlZELTM::setCaret(QTreeWidgetItem* item) {
  selectionModel()->setCurrentIndex(indexFromItem(item), QItemSelectionModel::NoUpdate);
}

void CTreeCtrlZELTM::setBranchExpanded(QTreeWidgetItem* item, bool expanded) {
  if (!item) return;
  item->setExpanded(expanded);
  for (int i = 0; i < item->childCount(); ++i) setBranchExpanded(item->child(i), expanded);
}

void CTreeCtrlZELTM::CollapseBranch(QTreeWidgetItem* item) { setBranchExpanded(item, false); }

void CTreeCtrlZELTM::ExpandBranch(QTreeWidgetItem* item) {
  setBranchExpanded(item, true);
  if (QTreeWidgetItem* caret = GetCaret()) scrollToItem(caret);
}

void CTreeCtrlZELTM::CollapseAll() {
  for (int i = 0; i < topLevelItemCount(); ++i) CollapseBranch(topLevelItem(i));
}

void CTreeCtrlZELTM::ExpandAll() {
  for (int i = 0; i < topLevelItemCount(); ++i) ExpandBranch(topLevelItem(i));
}

void CTreeCtrlZELTM::CollapseRootChildren() {
  QTreeWidgetItem* root = topLevelItem(0);
  if (!root) return;
  for (int i = 0; i < root->childCount(); ++i) CollapseBranch(root->child(i));
}

void CTreeCtrlZELTM::ClearSelection(bool keepCaret) {
  if (!keepCaret) setCaret(nullptr);
  for (QTreeWidgetItem* i : visibleItems()) i->setSelected(false);
}

bool CTreeCtrlZELTM::SelectRange(QTreeWidgetItem* a, QTreeWidgetItem* b) {
  const std::vector<QTreeWidgetItem*> items = visibleItems();
  const auto ia = std::find(items.begin(), items.end(), a), ib = std::find(items.begin(), items.end(), b);
  if (ia == items.end() && ib == items.end()) return false;
  setCaret(b);
  const auto from = std::min(ia, ib), to = std::max(ia == items.end() ? ib : ia, ib == items.end() ? ia : ib);
  for (auto i = items.begin(); i != items.end(); ++i) (*i)->setSelected(i >= from && i <= to);
  return true;
}

void CTreeCtrlZELTM::notifySelChanged(QTreeWidgetItem* item) {
  TreeNoticeArgs args;
  args.item = item;
  args.value = m_selectionCause;
  sendTreeNotice(this, TREE_SEL_CHANGED, args);
  m_selectionCause = 0;
}

void CTreeCtrlZELTM::SelectByClick(QTreeWidgetItem* item, Qt::KeyboardModifiers keys) {
  if (m_multiSelect && (keys & Qt::ShiftModifier)) {
    if (!m_anchor) m_anchor = currentItem();
    SelectRange(m_anchor, item);
  } else if (m_multiSelect && (keys & Qt::ControlModifier)) {
    TreeNoticeArgs args;
    args.item = item;
    sendTreeNotice(this, TREE_SEL_CHANGING, args);
    if (item->isSelected()) {
      item->setSelected(false);  // the caret stays where it was
    } else {
      setCaret(item);
      item->setSelected(true);
    }
    if (!m_anchor) m_anchor = item;
  } else {
    ClearSelection(false);
    setCaret(item);
    item->setSelected(true);
    m_anchor = item;
  }
  notifySelChanged(item);
}

void CTreeCtrlZELTM::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  QTreeWidgetItem* item = itemAt(pos);
  if (IsOnCheckBox(item, pos)) {
    if (event->button() == Qt::LeftButton) {
      // A check-box click right after a click on the caret's label is no slow second click.
      dropPendingEdit();
      m_checks.ClickCheck(item);
    }
    return;
  }
  const QRect label = LabelRect(item);
  if (event->button() == Qt::RightButton) {
    // On the expand button or right of the label the click is on no item: the menu is the tree's own.
    if (item && !label.contains(pos)) item = nullptr;
    if (item && GetSelectedCount() < 2) {
      m_selectionCause = 1;
      ClearSelection(false);
      setCaret(item);
      item->setSelected(true);
      m_anchor = item;
      notifySelChanged(item);
    }
    TreeNoticeArgs args;
    args.item = item;
    args.point = event->globalPosition().toPoint();
    sendTreeNotice(this, TREE_CONTEXT_MENU, args);
    return;
  }
  if (event->button() == Qt::LeftButton) m_leftDown = true;
  const bool onLabel = item && label.contains(pos);
  if (event->button() == Qt::LeftButton && onLabel && item == currentItem() && GetSelectedCount() < 2 &&
      !(event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) && (editTriggers() & SelectedClicked)) {
    // A second click on the lone caret: edit its label unless a double click follows.
    setFocus(Qt::MouseFocusReason);
    ClearSelection(false);
    setCaret(item);
    item->setSelected(true);
    m_anchor = m_pressed = item;
    m_clickPoint = pos;
    m_pendingEdit = true;
    m_editTimer->start(QApplication::doubleClickInterval());
    return;
  }
  dropPendingEdit();
  // The blank rest of a row belongs to no item: the press only takes the focus.
  if (event->button() == Qt::LeftButton && item && !onLabel && pos.x() > label.right()) {
    setFocus(Qt::MouseFocusReason);
    return;
  }
  if (event->button() != Qt::LeftButton || !onLabel) {
    QTreeWidget::mousePressEvent(event);
    return;
  }
  setFocus(Qt::MouseFocusReason);
  m_pressed = item;
  m_clickPoint = pos;
  if (item->isSelected()) {
    // Decided at the release, so that pressing on a selection can start dragging all of it.
    m_pendingClick = true;
    m_pendingKeys = event->modifiers();
  } else {
    SelectByClick(item, event->modifiers());
  }
}

void CTreeCtrlZELTM::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) m_leftDown = false;
  if (m_pendingClick && m_pressed) SelectByClick(m_pressed, m_pendingKeys);
  m_pendingClick = false;
  m_pressed = nullptr;
  QTreeWidget::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton || !m_drag.dragging()) return;
  m_drag.stop();
  dropSelection();
  m_drag.clearInsertMark();
}

void CTreeCtrlZELTM::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (m_pressed && (event->buttons() & Qt::LeftButton) && !m_drag.dragging() &&
      (pos - m_clickPoint).manhattanLength() >= QApplication::startDragDistance()) {
    if (m_pendingClick && !m_pressed->isSelected()) SelectByClick(m_pressed, m_pendingKeys);
    m_pendingClick = false;
    dropPendingEdit();
    QTreeWidgetItem* item = m_pressed;
    m_pressed = nullptr;
    BeginDrag(item);
  }
  if (m_drag.dragging()) {
    m_drag.setMouse(pos);
    if (QTreeWidgetItem* over = itemAt(pos)) {
      TreeNoticeArgs args{over, m_drag.dragged};
      m_drag.showTarget(over, sendTreeNotice(this, TREE_CAN_DROP, args) != 0,
                        treeDragCursor(GetSelectedCount() > 1));
    } else {
      m_drag.showRefused();
    }
  }
  kitNotifyHover(this);
  // Item-view rubber-band and drag selection would bypass the tree's own rules.
  if (!(event->buttons() & Qt::LeftButton)) QTreeWidget::mouseMoveEvent(event);
}

void CTreeCtrlZELTM::BeginDrag(QTreeWidgetItem* item) {
  if (!m_dragEnabled || !item) return;
  m_drag.setMouse(m_clickPoint);
  m_drag.start(item, GetCheck(item));
}

void CTreeCtrlZELTM::dropSelection() {
  QTreeWidgetItem* target = m_drag.target;
  if (!target || !m_drag.dragged) return;
  TreeNoticeArgs ask{target, m_drag.dragged};
  if (!sendTreeNotice(this, TREE_CAN_DROP, ask)) return;
  if (sendTreeNotice(this, TREE_PARENT_DROPS, ask)) return;
  // Timed from the drag's start: a slow click that slips onto the next item moves nothing.
  if (treeDropTooQuick(m_drag.startedMs(), treeTickCount())) return;

  const std::vector<QTreeWidgetItem*> items = GetSelectedItems();
  const bool targetSelected = target->isSelected();
  std::vector<QTreeWidgetItem*> moved;
  // Last to first, each going to the same place, so that the moved items keep their order.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    QTreeWidgetItem* item = *it;
    m_drag.dragged = item;
    m_drag.draggedCheck = GetCheck(item);
    if (IsInBranch(target, item)) continue;
    // The parent's skip applies to the item it was asked about, not to the rest of the drop.
    m_skipMove = false;
    TreeNoticeArgs each{target, item};
    const bool inside = sendTreeNotice(this, TREE_DROP_INSIDE_EACH, each) != 0;
    if (inside && m_skipMove) continue;
    QTreeWidgetItem* parent = inside ? target : target->parent();
    TreeNoticeArgs newParent{item, parent};
    // A refused place ends the drop where it is: what moved stays moved, the selection as it stands.
    if (!sendTreeNotice(this, TREE_DROP_PARENT, newParent)) {
      m_skipMove = false;
      m_drag.dragged = nullptr;
      return;
    }
    QTreeWidgetItem* copy = CopyBranch(item, parent, inside ? TREE_FIRST : target);
    moved.push_back(copy);
    TreeNoticeArgs movedArgs{item, copy};
    sendTreeNotice(this, TREE_ITEM_MOVED, movedArgs);
    const int check = m_drag.draggedCheck;
    item->setSelected(false);
    DeleteItem(item, false);
    TreeNoticeArgs done;
    done.item = copy;
    sendTreeNotice(this, TREE_MOVE_DONE, done);
    target->setExpanded(true);
    SetCheck(copy, check);
    UpdateParentCheck(copy);
    TreeNoticeArgs placed{copy, nullptr};
    sendTreeNotice(this, TREE_ITEM_PLACED, placed);
    if (target->isSelected() != targetSelected) target->setSelected(targetSelected);
  }
  m_skipMove = false;
  ClearSelection(false);
  if (!moved.empty()) {
    SelectRange(moved.front(), moved.back());
    m_anchor = moved.front();
  }
  m_drag.dragged = nullptr;
}

void CTreeCtrlZELTM::dropPendingEdit() {
  m_pendingEdit = false;
  m_editTimer->stop();
}

void CTreeCtrlZELTM::editTimerFired() {
  if (m_leftDown) return;  // the edit waits for the button to come up
  const bool pending = m_pendingEdit;
  dropPendingEdit();
  if (pending && currentItem()) editItem(currentItem());
}

void CTreeCtrlZELTM::mouseDoubleClickEvent(QMouseEvent* event) {
  dropPendingEdit();
  const QPoint pos = event->position().toPoint();
  QTreeWidgetItem* item = itemAt(pos);
  if (event->button() != Qt::LeftButton || !item) {
    QTreeWidget::mouseDoubleClickEvent(event);
    return;
  }
  m_leftDown = true;  // the second press of the pair; its release follows
  const QRect label = LabelRect(item);
  if (IsOnCheckBox(item, pos) || pos.x() > label.right()) return;
  // The view's own double click would replay the press, and with it the slow-click edit.
  // A collapsed entry with children only opens or closes; an expanded one is activated.
  const bool branch = item->childCount() > 0 && !item->isExpanded() && !item->font(0).bold();
  if (item == currentItem() && label.contains(pos) && !branch) {
    TreeNoticeArgs args;
    args.item = item;
    sendTreeNotice(this, TREE_ACTIVATE, args);
  } else if (item->childCount() > 0) {
    item->setExpanded(!item->isExpanded());
  }
}

void CTreeCtrlZELTM::paintEvent(QPaintEvent* event) {
  QTreeWidget::paintEvent(event);
  QPainter painter(viewport());
  m_drag.paint(painter);
}

void CTreeCtrlZELTM::keepOnlyCaretSelected() {
  QTreeWidgetItem* caret = currentItem();
  if (!caret || GetSelectedCount() < 2) return;
  ClearSelection(true);
  caret->setSelected(true);
}

QTreeWidgetItem* CTreeCtrlZELTM::wrappedBelow(QTreeWidgetItem* caret, QTreeWidgetItem* below, bool ctrl) const {
  // Past the caret's last sibling (or into its own children) Ctrl+Down returns to the first sibling.
  if (ctrl && (!below || below->parent() != caret->parent()))
    return caret->parent() ? caret->parent()->child(0) : topLevelItem(0);
  return below ? below : topLevelItem(0);
}

QItemSelectionModel::SelectionFlags CTreeCtrlZELTM::selectionCommand(const QModelIndex& index,
                                                                     const QEvent* event) const {
  if (event && event->type() == QEvent::KeyPress) return QItemSelectionModel::NoUpdate;
  return LabelEditTree::selectionCommand(index, event);
}

void CTreeCtrlZELTM::keyPressEvent(QKeyEvent* event) {
  // While a label is edited every key is the editor's; one it leaves alone moves nothing here.
  if (state() == EditingState) return;
  // The view would select every item without a word to the parent; the tree has no select-all key.
  if (event->matches(QKeySequence::SelectAll)) return;
  const bool extended = moveByKey(event);
  // A key that does not extend the selection starts the next range at the caret, moved or not. A
  // modifier pressed for the next click or key is no key of its own.
  const int key = event->key();
  const bool modifier = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta;
  if (!extended && !modifier) m_anchor = currentItem();
}

bool CTreeCtrlZELTM::moveByKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && m_drag.dragging()) m_drag.stop();
  QTreeWidgetItem* caret = currentItem();
  const bool up = event->key() == Qt::Key_Up, down = event->key() == Qt::Key_Down;
  if ((up || down) && caret) {
    QTreeWidgetItem* next = up ? itemAbove(caret) : itemBelow(caret);
    if (down && m_branchWrap) next = wrappedBelow(caret, next, (event->modifiers() & Qt::ControlModifier) != 0);
    if (m_multiSelect && (event->modifiers() & Qt::ShiftModifier)) {
      if (next) {
        if (!m_anchor) m_anchor = caret;
        setCaret(next);
        if (!(next->isSelected() && caret->isSelected())) SelectRange(m_anchor, next);
        notifySelChanged(next);
      }
      return true;
    }
    if (!next) {
      // The caret cannot move, but a plain arrow still ends a selection of several items.
      keepOnlyCaretSelected();
      return false;
    }
    ClearSelection(true);
    setCaret(next);
    next->setSelected(true);
    notifySelChanged(next);
    return false;
  }
  const bool page = event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
  if (page && m_multiSelect && (event->modifiers() & Qt::ShiftModifier)) {
    if (!m_anchor) m_anchor = caret;
    QTreeWidget::keyPressEvent(event);
    if (QTreeWidgetItem* reached = currentItem()) {
      SelectRange(m_anchor, reached);
      notifySelChanged(reached);
    }
    return true;
  }
  if (page) keepOnlyCaretSelected();
  QTreeWidget::keyPressEvent(event);
  // The view moves only the caret; as in a plain tree, the item reached becomes the selection.
  QTreeWidgetItem* reached = currentItem();
  if (!reached || reached == caret) return false;
  ClearSelection(true);
  reached->setSelected(true);
  notifySelChanged(reached);
  return false;
}

void CTreeCtrlZELTM::keyReleaseEvent(QKeyEvent* event) {
  // A held key repeats as release and press pairs; only letting the key go deletes.
  if (event->key() == Qt::Key_Delete && !event->isAutoRepeat()) {
    const std::vector<QTreeWidgetItem*> selected = GetSelectedItems();
    TreeNoticeArgs args;
    if (selected.size() >= 2) {
      args.items = selected;
      sendTreeNotice(this, TREE_DELETE_SELECTED, args);
    } else if (QTreeWidgetItem* caret = currentItem()) {
      // The items after the caret's branch, then those before it, nearest first: the first one the
      // parent leaves takes the caret. Deleting an object may take other items with it.
      std::vector<QTreeWidgetItem*> followers;
      for (QTreeWidgetItem* i = itemBelow(caret); i; i = itemBelow(i))
        if (!treeIsInBranch(i, caret)) followers.push_back(i);
      for (QTreeWidgetItem* i = itemAbove(caret); i; i = itemAbove(i)) followers.push_back(i);
      args.item = caret;
      if (sendTreeNotice(this, TREE_DELETE_ITEM, args)) {
        const std::vector<QTreeWidgetItem*> left = visibleItems();
        const auto kept = std::find_first_of(followers.begin(), followers.end(), left.begin(), left.end());
        if (kept != followers.end()) SelectByClick(*kept, Qt::NoModifier);
      }
    }
  }
  QTreeWidget::keyReleaseEvent(event);
}
