/*
 * Turns mouse and keyboard input on a tree into selection, check, drag and delete actions, asking
 * or telling the parent through sendTreeNotice. A left press records m_pressed; moving far enough
 * from it calls BeginDrag, later moves update the target held in m_drag, and the release ends the
 * drag and calls dropDragged. A drop copies the branch and then deletes the original, so pointers
 * to the old items do not survive it.
 */
#include "uikit/ui/TreeCtrlZELT.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "uikit/TreeDragRules.h"
#include "uikit/TristateCheck.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/TreeNotices.h"

namespace {
// The drag image hangs this far up and left of the mouse.
const QPoint kDragHotSpot(6, 6);
}  // namespace

CTreeCtrlZELT::CTreeCtrlZELT(int id, QWidget* parent) : LabelEditTree(parent) {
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

// Defined here because unique_ptr needs the complete QLabel, which the header only declares.
CTreeCtrlZELT::~CTreeCtrlZELT() = default;

QTreeWidgetItem* CTreeCtrlZELT::InsertItemChecked(const QString& text, QTreeWidgetItem* parent, int check) {
  auto* item = parent ? new QTreeWidgetItem(parent, {text}) : new QTreeWidgetItem(this, {text});
  // The kit toggles checks itself, with its notices; labels edit only where the edit triggers allow.
  item->setFlags((item->flags() & ~Qt::ItemIsUserCheckable) | Qt::ItemIsEditable);
  if (m_checks.enabled()) TreeChecks::ShowCheck(item, check);
  return item;
}

// The parent's answer to TREE_SEL_CHANGING is not used, so it cannot refuse. TREE_SEL_CHANGED
// comes from the currentItemChanged connection, and only when the current item really changes.
void CTreeCtrlZELT::SelectItem(QTreeWidgetItem* item) {
  TreeNoticeArgs args;
  args.item = item;
  sendTreeNotice(this, TREE_SEL_CHANGING, args);
  setCurrentItem(item);
  if (!item) clearSelection();
}

void CTreeCtrlZELT::DeleteItem(QTreeWidgetItem* item, bool notice) {
  if (!item) return;
  // Pointers into the branch are dropped first, because deleting an item also deletes its
  // descendants.
  if (m_rememberedItem && IsInBranch(m_rememberedItem, item)) m_rememberedItem = nullptr;
  if (m_pressed && IsInBranch(m_pressed, item)) m_pressed = nullptr;
  m_drag.forget(item);
  m_labels.forget(item);
  m_checks.DeleteItem(item, notice);
}

QTreeWidgetItem* CTreeCtrlZELT::CopyItem(QTreeWidgetItem* source, QTreeWidgetItem* parent, QTreeWidgetItem* after) {
  QTreeWidgetItem* copy = treeInsertCopy(this, source, parent, after);
  OnItemCopied(source, copy);
  TreeNoticeArgs args{source, copy};
  sendTreeNotice(this, TREE_ITEM_COPIED, args);
  return copy;
}

// Children are appended in turn, which keeps their order. The parent must lie outside the source's
// branch, or the recursion would meet its own copies and not end.
QTreeWidgetItem* CTreeCtrlZELT::CopyBranch(QTreeWidgetItem* source, QTreeWidgetItem* parent, QTreeWidgetItem* after) {
  QTreeWidgetItem* copy = CopyItem(source, parent, after);
  for (int i = 0; i < source->childCount(); ++i) CopyBranch(source->child(i), copy, nullptr);
  return copy;
}

QPixmap CTreeCtrlZELT::CreateDragImage(QTreeWidgetItem* item) const {
  const QIcon icon = item->icon(0);
  const QSize iconSize = icon.isNull() ? QSize(0, 0) : this->iconSize();
  const QFontMetrics metrics(font());
  const int gap = icon.isNull() ? 0 : 4;
  // With a 16 by 16 icon and text 50 wide and 20 high, the image is 16 + 4 + 50 + 2 = 72 wide and
  // 20 high, and the icon is drawn at y = (20 - 16) / 2 = 2.
  const QSize size(iconSize.width() + gap + metrics.horizontalAdvance(item->text(0)) + 2,
                   std::max(iconSize.height(), metrics.height()));
  QPixmap image(size);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  if (!icon.isNull()) icon.paint(&painter, QRect(QPoint(0, (size.height() - iconSize.height()) / 2), iconSize));
  painter.setFont(font());
  painter.setPen(Qt::black);
  painter.drawText(QRect(iconSize.width() + gap, 0, size.width(), size.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   item->text(0));
  return image;
}

void CTreeCtrlZELT::BeginDrag(QTreeWidgetItem* item, const QPoint& globalPos) {
  if (!m_dragEnabled || !item) return;
  const QPixmap image = CreateDragImage(item);
  if (image.isNull()) return;
  m_dragImage = std::make_unique<QLabel>(this, Qt::ToolTip | Qt::FramelessWindowHint);
  // The label takes no mouse events and no activation, so input during the drag stays with the
  // tree.
  m_dragImage->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_dragImage->setAttribute(Qt::WA_TranslucentBackground);
  m_dragImage->setAttribute(Qt::WA_ShowWithoutActivating);
  m_dragImage->setPixmap(image);
  m_dragImage->resize(image.size());
  m_dragImage->move(globalPos - kDragHotSpot);
  m_dragImage->show();
  m_drag.setMouse(viewport()->mapFromGlobal(globalPos));
  m_drag.start(item, GetCheck(item));
}

void CTreeCtrlZELT::moveDragImage() {
  if (m_dragImage) m_dragImage->move(viewport()->mapToGlobal(m_drag.mouse()) - kDragHotSpot);
}

// dropDragged reads m_drag.dragged and m_drag.target after this, so a drop depends on stop()
// leaving both set.
void CTreeCtrlZELT::endDrag() {
  m_drag.stop();
  m_dragImage.reset();
}

void CTreeCtrlZELT::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  QTreeWidgetItem* item = itemAt(pos);
  if (event->button() == Qt::LeftButton) {
    m_buttonDownMs = treeTickCount();
    // Presses on the check box and the expand button return before the base class sees them, so
    // the view adds no selection or expansion of its own.
    if (IsOnCheckBox(item, pos)) {
      m_checks.ClickCheck(item);  // a check-box click does not select
      return;
    }
    if (isOnExpandButton(item, pos)) {
      // Collapsing hides the selection inside the branch: it is cleared rather than left unseen.
      QTreeWidgetItem* caret = currentItem();
      if (caret && caret != item && IsInBranch(caret, item)) SelectItem(nullptr);
      item->setExpanded(!item->isExpanded());
      return;
    }
    m_pressed = item && visualItemRect(item).contains(pos) ? item : nullptr;
    m_pressPoint = pos;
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

// With an indentation of 20 and an item rect starting at x = 40, the button covers x from 20 to
// 39.
bool CTreeCtrlZELT::isOnExpandButton(const QTreeWidgetItem* item, const QPoint& pos) const {
  if (!item || item->childCount() == 0) return false;
  const QRect rect = visualItemRect(item);
  return pos.x() < rect.left() && pos.x() >= rect.left() - indentation() && pos.y() >= rect.top() &&
         pos.y() <= rect.bottom();
}

void CTreeCtrlZELT::mouseMoveEvent(QMouseEvent* event) {
  kitNotifyHover(this);
  const QPoint pos = event->position().toPoint();
  if (!m_drag.dragging() && m_pressed && (event->buttons() & Qt::LeftButton) &&
      (pos - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
    QTreeWidgetItem* item = m_pressed;
    // Cleared first, so one press makes a single attempt even when BeginDrag declines.
    m_pressed = nullptr;
    BeginDrag(item, event->globalPosition().toPoint());
  }
  if (!m_drag.dragging()) {
    QTreeWidget::mouseMoveEvent(event);
    return;
  }
  m_drag.setMouse(pos);
  moveDragImage();
  if (QTreeWidgetItem* over = itemAt(pos)) {
    TreeNoticeArgs args{over, m_drag.dragged};
    m_drag.showTarget(over, sendTreeNotice(this, TREE_CAN_DROP, args) != 0, Qt::ArrowCursor);
  } else {
    m_drag.showRefused();
  }
}

void CTreeCtrlZELT::mouseReleaseEvent(QMouseEvent* event) {
  QTreeWidget::mouseReleaseEvent(event);
  m_pressed = nullptr;
  if (event->button() != Qt::LeftButton || !m_drag.dragging()) return;
  endDrag();
  dropDragged();
}

// The questions about the drop come before the first change, so a refused drop leaves the items as
// they were. The delay is measured from the button press, not from the drag's start.
void CTreeCtrlZELT::dropDragged() {
  QTreeWidgetItem* dragged = m_drag.dragged;
  QTreeWidgetItem* target = m_drag.target;
  if (!dragged || !target) return;
  TreeNoticeArgs ask{target, dragged};
  if (!sendTreeNotice(this, TREE_CAN_DROP, ask)) return;
  if (treeDropTooQuick(m_buttonDownMs, treeTickCount())) return;
  // Also covers a drop on the dragged item itself; copying a branch into itself would not end.
  if (IsInBranch(target, dragged)) return;
  TreeNoticeArgs inside;
  inside.item = target;
  const bool asChild = sendTreeNotice(this, TREE_DROP_INSIDE, inside) != 0;
  QTreeWidgetItem* parent = asChild ? target : target->parent();
  TreeNoticeArgs newParent{dragged, parent};
  if (!sendTreeNotice(this, TREE_DROP_PARENT, newParent)) return;

  const int check = m_drag.draggedCheck;
  // Dropped inside a target with children A and B, item X gives X, A, B; otherwise X becomes the
  // sibling right after the target. The original stays in place until TREE_ITEM_MOVED has named
  // both.
  QTreeWidgetItem* moved = CopyBranch(dragged, parent, asChild ? TREE_FIRST : target);
  TreeNoticeArgs movedArgs{dragged, moved};
  sendTreeNotice(this, TREE_ITEM_MOVED, movedArgs);
  DeleteItem(dragged, false);
  TreeNoticeArgs done;
  done.item = moved;
  sendTreeNotice(this, TREE_MOVE_DONE, done);
  SelectItem(moved);
  target->setExpanded(true);
  // The dragged item's state is put back through the normal notices, then the new ancestors are
  // recomputed; DeleteItem already did that for the old ones.
  SetCheck(moved, check);
  UpdateParentCheck(moved);
  m_drag.clearInsertMark();
}

void CTreeCtrlZELT::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  QTreeWidgetItem* item = itemAt(pos);
  if (event->button() == Qt::LeftButton && item && item == currentItem() && visualItemRect(item).contains(pos) &&
      item->childCount() == 0) {
    TreeNoticeArgs args;
    args.item = item;
    sendTreeNotice(this, TREE_ACTIVATE, args);
  }
  QTreeWidget::mouseDoubleClickEvent(event);
}

void CTreeCtrlZELT::keyPressEvent(QKeyEvent* event) {
  // While a label is edited every key is the editor's; one it leaves alone moves nothing here.
  if (state() == EditingState) return;
  if (event->key() == Qt::Key_Escape && m_drag.dragging()) {
    endDrag();
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

void CTreeCtrlZELT::keyReleaseEvent(QKeyEvent* event) {
  QTreeWidgetItem* caret = currentItem();
  // A held key repeats as release and press pairs; only letting the key go deletes.
  if (event->key() == Qt::Key_Delete && !event->isAutoRepeat() && caret) {
    // Chosen before the notice, because the parent may delete the caret while answering. With
    // childless rows A, B, C, deleting B selects C and deleting C selects B. The tree removes
    // nothing itself here, and a zero answer leaves the selection alone.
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

void CTreeCtrlZELT::paintEvent(QPaintEvent* event) {
  // The view paints first so that the drag marks lie on top of the items.
  QTreeWidget::paintEvent(event);
  QPainter painter(viewport());
  m_drag.paint(painter);
}
