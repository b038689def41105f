#pragma once
// What the kit's two trees share while an item is dragged or a label edited: the drag timer with
// its automatic scrolling, the drop highlight and insertion mark drawn over the view, the drag
// cursors, and the parent notices around an in-place edit.
#include <QAbstractItemView>
#include <QCursor>
#include <QPoint>
#include <QString>
#include <functional>

class QPainter;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

// Milliseconds of a steady clock, for the button-down times.
long treeTickCount();

class TreeDrag {
 public:
  // onTick runs after every drag-timer tick (the plain tree moves its drag image there).
  TreeDrag(QTreeWidget* tree, std::function<void()> onTick);

  bool dragging() const { return dragging_; }
  void start(QTreeWidgetItem* dragged, int draggedCheck);
  // The tick count (treeTickCount) at which the drag began, not the press before it.
  long startedMs() const { return startedMs_; }
  // Ends the drag: timer, highlight and insertion mark go, the arrow cursor is back. The dragged
  // item and the target stay for the drop.
  void stop();
  void setMouse(const QPoint& viewportPos) { mouse_ = viewportPos; }
  const QPoint& mouse() const { return mouse_; }
  // The item under the mouse becomes the target; allowed: the parent's answer to 1754.
  void showTarget(QTreeWidgetItem* target, bool allowed, const QCursor& allowedCursor);
  // Over no item: no target, and the not-allowed cursor.
  void showRefused();
  void clearInsertMark();
  // Draws the highlight and the insertion mark over the tree's viewport.
  void paint(QPainter& painter) const;
  // The item and its descendants are about to be deleted.
  void forget(QTreeWidgetItem* item);

  QTreeWidgetItem* dragged = nullptr;
  QTreeWidgetItem* target = nullptr;
  int draggedCheck = -1;

 private:
  void tick();
  void update();

  QTreeWidget* tree_;
  std::function<void()> onTick_;
  QTimer* timer_;
  bool dragging_ = false;
  long ticks_ = 0;
  long startedMs_ = 0;
  QPoint mouse_;
  QTreeWidgetItem* highlight_ = nullptr;
  QTreeWidgetItem* insertAfter_ = nullptr;
};

// Where CopyItem puts the copy when given this as the item to follow: first under the parent.
extern QTreeWidgetItem* const TREE_FIRST;
// A copy of source (texts, icons, data and check state, no children) under parent (nullptr: at the
// top) after the given item (nullptr: at the end).
QTreeWidgetItem* treeInsertCopy(QTreeWidget* tree, QTreeWidgetItem* source, QTreeWidgetItem* parent,
                                QTreeWidgetItem* after);

// The cursor over an allowed drop in the multi-selection tree: one or several items in hand.
QCursor treeDragCursor(bool several);

// In-place label editing with the parent's say: 1756 before an edit opens, 1749 after a new text.
class TreeLabelEdit {
 public:
  // submit: the tree's commit and close of the editor, run at once when Enter is pressed in it.
  TreeLabelEdit(QTreeWidget* tree, std::function<void(QWidget*)> submit);
  // Before the view handles an edit request: false when the parent refuses an edit that would
  // open now (editing: an editor is already open). A slow click only schedules the edit, so it asks nothing yet.
  bool mayOpen(QTreeWidgetItem* item, QAbstractItemView::EditTrigger trigger, bool editing);
  void opened(QTreeWidgetItem* item, QWidget* editor);
  // Around the view's commit: the text before, then the notice with it.
  QString textBefore() const;
  void committed(const QString& oldText);
  void forget(QTreeWidgetItem* item);

 private:
  QTreeWidget* tree_;
  QObject* enterFilter_;
  QTreeWidgetItem* item_ = nullptr;
};
