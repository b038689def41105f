#include "uikit/ui/TreeCtrlZELT.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "uikit/TristateCheck.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/TreeNotices.h"

CTreeCtrlZELT::CTreeCtrlZELT(int id, QWidget* parent) : QTreeWidget(parent) {
  setKitControlId(this, id);
  setHeaderHidden(true);
  setMouseTracking(true);
  connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
    TreeNoticeArgs args;
    args.item = current;
    sendTreeNotice(this, TREE_SEL_CHANGED, args);
  });
  connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
    TreeNoticeArgs args{nullptr, item, 1};
    sendTreeNotice(this, TREE_EXPANDED, args);
  });
  connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
    TreeNoticeArgs args{nullptr, item, 0};
    sendTreeNotice(this, TREE_EXPANDED, args);
  });
}

QTreeWidgetItem* CTreeCtrlZELT::InsertItemChecked(const QString& text, QTreeWidgetItem* parent, int check) {
  auto* item = parent ? new QTreeWidgetItem(parent, {text}) : new QTreeWidgetItem(this, {text});
  item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);  // the kit toggles, with its notices
  if (m_checks.enabled()) TreeChecks::ShowCheck(item, check);
  return item;
}

void CTreeCtrlZELT::SelectItem(QTreeWidgetItem* item) {
  TreeNoticeArgs args;
  args.item = item;
  sendTreeNotice(this, TREE_SEL_CHANGING, args);
  setCurrentItem(item);
  if (!item) clearSelection();
}

void CTreeCtrlZELT::DeleteItem(QTreeWidgetItem* item, bool notice) {
  if (!item) return;
  if (notice) {
    TreeNoticeArgs args;
    args.item = item;
    sendTreeNotice(this, TREE_DELETE_ITEM, args);
  }
  if (m_rememberedItem == item) m_rememberedItem = nullptr;
  QTreeWidgetItem* oldParent = item->parent();
  const bool hadBox = GetCheck(item) != CHECK_NONE;
  delete item;  // a QTreeWidgetItem is owned by its tree; deleting it is how Qt removes it
  if (hadBox) m_checks.UpdateCheckOf(oldParent);
}

QTreeWidgetItem* CTreeCtrlZELT::CopyItem(QTreeWidgetItem* source, QTreeWidgetItem* parent, QTreeWidgetItem* after) {
  auto* copy = new QTreeWidgetItem(*source);  // text, icon, data and check indicator, no children
  qDeleteAll(copy->takeChildren());
  if (parent) {
    parent->insertChild(after ? parent->indexOfChild(after) + 1 : parent->childCount(), copy);
  } else {
    insertTopLevelItem(after ? indexOfTopLevelItem(after) + 1 : topLevelItemCount(), copy);
  }
  OnItemCopied(source, copy);
  TreeNoticeArgs args{source, copy};
  sendTreeNotice(this, TREE_ITEM_COPIED, args);
  return copy;
}

QTreeWidgetItem* CTreeCtrlZELT::CopyBranch(QTreeWidgetItem* source, QTreeWidgetItem* parent, QTreeWidgetItem* after) {
  QTreeWidgetItem* copy = CopyItem(source, parent, after);
  for (int i = 0; i < source->childCount(); ++i) CopyBranch(source->child(i), copy, nullptr);
  return copy;
}

void CTreeCtrlZELT::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  QTreeWidgetItem* item = itemAt(pos);
  if (event->button() == Qt::LeftButton && IsOnCheckBox(item, pos)) {
    m_checks.ClickCheck(item);  // a check-box click does not select
    return;
  }
  if (event->button() == Qt::RightButton) {
    if (IsOnCheckBox(item, pos)) return;
    if (item) SelectItem(item);
    TreeNoticeArgs args;
    args.item = item;
    args.point = event->globalPosition().toPoint();
    sendTreeNotice(this, TREE_CONTEXT_MENU, args);
    return;
  }
  QTreeWidget::mousePressEvent(event);
}

void CTreeCtrlZELT::mouseMoveEvent(QMouseEvent* event) {
  kitNotifyHover(this);
  QTreeWidget::mouseMoveEvent(event);
}

void CTreeCtrlZELT::keyReleaseEvent(QKeyEvent* event) {
  QTreeWidgetItem* caret = currentItem();
  if (event->key() == Qt::Key_Delete && caret) {
    QTreeWidgetItem* next = itemBelow(caret);
    while (next && IsInBranch(next, caret)) next = itemBelow(next);  // the caret's children go with it
    if (!next) next = itemAbove(caret);
    TreeNoticeArgs args;
    args.item = caret;
    if (sendTreeNotice(this, TREE_DELETE_ITEM, args)) SelectItem(next);
    return;
  }
  QTreeWidget::keyReleaseEvent(event);
}
