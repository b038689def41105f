#include "uikit/ui/TreeCtrlZELTM.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "uikit/TristateCheck.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/TreeNotices.h"

CTreeCtrlZELTM::CTreeCtrlZELTM(int id, QWidget* parent) : QTreeWidget(parent) {
  setKitControlId(this, id);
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
  item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
  if (m_checks.enabled()) TreeChecks::ShowCheck(item, check);
  return item;
}

std::vector<QTreeWidgetItem*> CTreeCtrlZELTM::visibleItems() const {
  std::vector<QTreeWidgetItem*> items;
  for (QTreeWidgetItem* i = topLevelItemCount() ? topLevelItem(0) : nullptr; i; i = itemBelow(i)) items.push_back(i);
  return items;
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
    if (event->button() == Qt::LeftButton) m_checks.ClickCheck(item);
    return;
  }
  if (event->button() == Qt::RightButton) {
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
  if (event->button() != Qt::LeftButton || !item) {
    QTreeWidget::mousePressEvent(event);
    return;
  }
  setFocus(Qt::MouseFocusReason);
  m_pressed = item;
  if (item->isSelected()) {
    // Decided at the release, so that pressing on a selection can start dragging all of it.
    m_pendingClick = true;
    m_pendingKeys = event->modifiers();
  } else {
    SelectByClick(item, event->modifiers());
  }
}

void CTreeCtrlZELTM::mouseReleaseEvent(QMouseEvent* event) {
  if (m_pendingClick && m_pressed) SelectByClick(m_pressed, m_pendingKeys);
  m_pendingClick = false;
  m_pressed = nullptr;
  QTreeWidget::mouseReleaseEvent(event);
}

void CTreeCtrlZELTM::mouseMoveEvent(QMouseEvent* event) {
  kitNotifyHover(this);
  // Item-view rubber-band and drag selection would bypass the tree's own rules.
  if (!(event->buttons() & Qt::LeftButton)) QTreeWidget::mouseMoveEvent(event);
}

void CTreeCtrlZELTM::keyPressEvent(QKeyEvent* event) {
  QTreeWidgetItem* caret = currentItem();
  const bool up = event->key() == Qt::Key_Up, down = event->key() == Qt::Key_Down;
  if ((up || down) && caret) {
    QTreeWidgetItem* next = up ? itemAbove(caret) : itemBelow(caret);
    if (m_multiSelect && (event->modifiers() & Qt::ShiftModifier)) {
      if (next) {
        if (!m_anchor) m_anchor = caret;
        setCaret(next);
        if (!(next->isSelected() && caret->isSelected())) SelectRange(m_anchor, next);
        notifySelChanged(next);
      }
      return;
    }
    if (!next) return;
    ClearSelection(true);
    setCaret(next);
    next->setSelected(true);
    m_anchor = next;
    notifySelChanged(next);
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

void CTreeCtrlZELTM::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Delete) {
    const std::vector<QTreeWidgetItem*> selected = GetSelectedItems();
    TreeNoticeArgs args;
    if (selected.size() >= 2) {
      args.items = selected;
      sendTreeNotice(this, TREE_DELETE_SELECTED, args);
    } else if (QTreeWidgetItem* caret = currentItem()) {
      QTreeWidgetItem* next = itemBelow(caret);
      while (next && treeIsInBranch(next, caret)) next = itemBelow(next);
      if (!next) next = itemAbove(caret);
      args.item = caret;
      if (sendTreeNotice(this, TREE_DELETE_ITEM, args) && next) SelectByClick(next, Qt::NoModifier);
    }
  }
  QTreeWidget::keyReleaseEvent(event);
}
