/*
 * Keeps a drag's state as non-owning item pointers: showTarget and showRefused set them as the
 * mouse moves, a timer tick may scroll the view and pick a new target, and paint draws whatever
 * they hold at the next repaint. stop clears the marks but leaves dragged and target readable for
 * the drop. The label-edit class holds one such pointer, set by opened and used by textBefore and
 * committed. Both classes need forget called before an item is deleted, or a pointer would dangle.
 */
#include "uikit/ui/TreeDrag.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <chrono>

#include "uikit/TreeDragRules.h"
#include "uikit/ui/TreeChecks.h"
#include "uikit/ui/TreeNotices.h"

long treeTickCount() {
  using namespace std::chrono;
  return static_cast<long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

TreeDrag::TreeDrag(QTreeWidget* tree, std::function<void()> onTick)
    : tree_(tree), onTick_(std::move(onTick)), timer_(new QTimer(tree)) {
  // The lambda captures this, so the TreeDrag must stay at its address and not be copied or moved
  // while the timer can fire.
  QObject::connect(timer_, &QTimer::timeout, tree, [this] { tick(); });
}

void TreeDrag::start(QTreeWidgetItem* item, int check) {
  dragged = item;
  draggedCheck = check;
  // stop leaves the last target in place, so without this a drop made before the mouse reaches an
  // item would reuse the previous drag's target.
  target = nullptr;
  dragging_ = true;
  ticks_ = 0;
  startedMs_ = treeTickCount();
  timer_->start(kTreeDragTickMs);
}

void TreeDrag::stop() {
  dragging_ = false;
  timer_->stop();
  highlight_ = nullptr;
  // A mark left behind by a refused or cancelled drag would point at nothing.
  insertAfter_ = nullptr;
  tree_->viewport()->unsetCursor();
  update();
}

void TreeDrag::showTarget(QTreeWidgetItem* item, bool allowed, const QCursor& allowedCursor) {
  target = item;
  if (allowed) {
    highlight_ = item;
    insertAfter_ = item;
    tree_->viewport()->setCursor(allowedCursor);
  } else {
    insertAfter_ = nullptr;
    tree_->viewport()->setCursor(Qt::ForbiddenCursor);
  }
  update();
}

void TreeDrag::showRefused() {
  // Dropping on empty space must not fall back on an item passed over earlier.
  target = highlight_ = insertAfter_ = nullptr;
  tree_->viewport()->setCursor(Qt::ForbiddenCursor);
  update();
}

void TreeDrag::clearInsertMark() {
  insertAfter_ = nullptr;
  update();
}

void TreeDrag::forget(QTreeWidgetItem* item) {
  // Tests the whole branch and not just equality, because deleting an item deletes its descendants
  // too. Call it while the item still exists.
  for (QTreeWidgetItem** p : {&dragged, &target, &highlight_, &insertAfter_})
    if (*p && treeIsInBranch(*p, item)) *p = nullptr;
}

void TreeDrag::update() { tree_->viewport()->update(); }

void TreeDrag::paint(QPainter& painter) const {
  if (highlight_) {
    QColor fill = tree_->palette().color(QPalette::Highlight);
    // This is painted over finished rows, so the fill is translucent (90 of 255) to keep the label
    // underneath readable.
    fill.setAlpha(90);
    painter.fillRect(tree_->visualItemRect(highlight_), fill);
  }
  if (insertAfter_) {
    const QRect r = tree_->visualItemRect(insertAfter_);
    painter.setPen(QPen(tree_->palette().color(QPalette::Text), 2));
    painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
  }
}

void TreeDrag::tick() {
  ++ticks_;
  if (onTick_) onTick_();
  QScrollBar* v = tree_->verticalScrollBar();
  QScrollBar* h = tree_->horizontalScrollBar();
  const QRect client = tree_->viewport()->rect();
  TreeDragScrollInput in;
  in.x = mouse_.x(), in.y = mouse_.y();
  // QRect's right() and bottom() name the last pixel inside, so 1 is added to pass exclusive
  // edges: a viewport 200 pixels wide has right() 199 and passes 200.
  in.left = client.left(), in.top = client.top(), in.right = client.right() + 1, in.bottom = client.bottom() + 1;
  in.canScrollUp = v->value() > v->minimum(), in.canScrollDown = v->value() < v->maximum();
  in.canScrollLeft = h->value() > h->minimum(), in.canScrollRight = h->value() < h->maximum();
  in.tick = ticks_;
  const TreeDragScroll step = treeDragScrollStep(in);
  if (step.lines < 0) {
    // The scroll comes before itemAt, so that the lookup sees the rows at their new positions.
    v->triggerAction(QAbstractSlider::SliderSingleStepSub);
    if (QTreeWidgetItem* first = tree_->itemAt(QPoint(0, 0))) highlight_ = target = first;
  } else if (step.lines > 0) {
    v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // The item at the bottom edge, so that the highlighted target stays in view.
    QTreeWidgetItem* last = tree_->itemAt(QPoint(0, client.bottom()));
    // A row cut off by the lower edge gives way to the one above: with client.bottom() 99, a row
    // spanning 90 to 109 is passed over. If there is none above, highlight and target stay as they
    // were.
    if (last && tree_->visualItemRect(last).bottom() > client.bottom()) last = tree_->itemAbove(last);
    if (last) highlight_ = target = last;
  }
  if (step.columns < 0) h->triggerAction(QAbstractSlider::SliderSingleStepSub);
  if (step.columns > 0) h->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  if (step.lines || step.columns) update();
}

namespace {
QTreeWidgetItem firstPlace;  // never inserted; only its address is used
}  // namespace
// A unique address that treeInsertCopy compares with and never dereferences. It belongs to no
// tree, so it must not be used as a real item.
QTreeWidgetItem* const TREE_FIRST = &firstPlace;

QTreeWidgetItem* treeInsertCopy(QTreeWidget* tree, QTreeWidgetItem* source, QTreeWidgetItem* parent,
                                QTreeWidgetItem* after) {
  auto* copy = new QTreeWidgetItem(*source);  // the tree or the parent item owns it once inserted
  qDeleteAll(copy->takeChildren());
  const int count = parent ? parent->childCount() : tree->topLevelItemCount();
  int at = count;
  if (after == TREE_FIRST) at = 0;
  else if (after) at = (parent ? parent->indexOfChild(after) : tree->indexOfTopLevelItem(after)) + 1;
  if (at <= 0 && after && after != TREE_FIRST) at = count;  // not a child of parent: at the end
  if (parent) parent->insertChild(at, copy);
  else tree->insertTopLevelItem(at, copy);
  return copy;
}

QCursor treeDragCursor(bool several) {
  // An arrow carrying one page, or a stack of them.
  QPixmap image(32, 32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath arrow;
  arrow.moveTo(0, 0);
  arrow.lineTo(0, 16);
  arrow.lineTo(4, 12);
  arrow.lineTo(7, 18);
  arrow.lineTo(9, 17);
  arrow.lineTo(6, 11);
  arrow.lineTo(11, 11);
  arrow.closeSubpath();
  p.setPen(Qt::white);
  p.setBrush(Qt::black);
  p.drawPath(arrow);
  const int pages = several ? 3 : 1;
  // Drawn from back to front so that the front page overlaps the others: for several items at
  // (20,22), (17,19) and then (14,16), all within the 32-pixel image.
  for (int i = pages - 1; i >= 0; --i) p.drawRect(14 + 3 * i, 16 + 3 * i, 10, 8);
  return QCursor(image, 0, 0);
}

namespace {
// Enter stores the label at once: the view's own commit comes later, queued, and could be lost.
// Tab and Shift+Tab mean nothing to a label: the view would store it and edit the next item's.
class EnterSubmits final : public QObject {
 public:
  EnterSubmits(QObject* parent, std::function<void(QWidget*)> submit) : QObject(parent), submit_(std::move(submit)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return true;
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (auto* editor = qobject_cast<QWidget*>(watched)) submit_(editor);
    // Returning true swallows the key, so the view does not handle the same Enter again after
    // submit_ has run.
    return true;
  }

 private:
  std::function<void(QWidget*)> submit_;
};
}  // namespace

TreeLabelEdit::TreeLabelEdit(QTreeWidget* tree, std::function<void(QWidget*)> submit)
    : tree_(tree), enterFilter_(new EnterSubmits(tree, std::move(submit))) {}

void TreeLabelEdit::opened(QTreeWidgetItem* item, QWidget* editor) {
  item_ = item;
  if (editor) editor->installEventFilter(enterFilter_);
}

// True means only that the view may go on handling the request, not that an editor will open. The
// early returns cover requests that would open none now, so the parent is not asked about an edit
// that cannot happen. AllEditTriggers, which Qt passes for an edit started from code, skips the
// test against the tree's enabled triggers.
bool TreeLabelEdit::mayOpen(QTreeWidgetItem* item, QAbstractItemView::EditTrigger trigger, bool editing) {
  if (!item || editing || trigger == QAbstractItemView::SelectedClicked) return true;
  if (trigger != QAbstractItemView::AllEditTriggers && !(tree_->editTriggers() & trigger)) return true;
  if (!(item->flags() & Qt::ItemIsEditable)) return true;
  TreeNoticeArgs args;
  args.item = item;
  return sendTreeNotice(tree_, TREE_BEGIN_EDIT, args) == 0;
}

QString TreeLabelEdit::textBefore() const { return item_ ? item_->text(0) : QString(); }

// The old text must be fetched with textBefore ahead of the commit, since afterwards the item
// holds the new one. If forget has cleared the item meanwhile, no notice goes out.
void TreeLabelEdit::committed(const QString& oldText) {
  if (!item_) return;
  TreeNoticeArgs args;
  args.item = item_;
  args.oldText = oldText;
  sendTreeNotice(tree_, TREE_LABEL_CHANGED, args);
}

void TreeLabelEdit::forget(QTreeWidgetItem* item) {
  if (item_ && treeIsInBranch(item_, item)) item_ = nullptr;
}
