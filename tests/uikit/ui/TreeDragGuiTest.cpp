#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "uikit/ui/TreeCtrlZELT.h"
#include "uikit/ui/TreeCtrlZELTM.h"
#include "uikit/ui/TreeDrag.h"
#include "uikit/ui/TreeNotices.h"

namespace {

int treeDragGuiArgc = 1;
char treeDragGuiName[] = "zelt-test";
char* treeDragGuiArgv[] = {treeDragGuiName, nullptr};

class TreeDragGuiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!qApp) new QApplication(treeDragGuiArgc, treeDragGuiArgv);
  }
};

// Answers every notice from a table (0 when absent) and records what came.
class AnsweringParent : public QWidget, public TreeCtrlParent {
 public:
  long OnTreeNotice(QTreeWidget*, TreeNotice notice, const TreeNoticeArgs& args) override {
    notices.push_back(notice);
    if (notice == TREE_LABEL_CHANGED) oldTexts.push_back(args.oldText.toStdString());
    if (onNotice) onNotice(notice, args);
    const auto answer = answers.find(notice);
    return answer == answers.end() ? 0 : answer->second;
  }
  int count(TreeNotice notice) const { return static_cast<int>(std::count(notices.begin(), notices.end(), notice)); }
  std::map<int, long> answers{{TREE_CAN_DROP, 1}, {TREE_DROP_PARENT, 1}};
  std::function<void(TreeNotice, const TreeNoticeArgs&)> onNotice;
  std::vector<int> notices;
  std::vector<std::string> oldTexts;
};

// The tree as text: "a(b c) d" for a with children b and c, then d.
std::string shape(QTreeWidgetItem* item) {
  std::string s = item->text(0).toStdString();
  if (item->childCount() == 0) return s;
  s += "(";
  for (int i = 0; i < item->childCount(); ++i) s += (i ? " " : "") + shape(item->child(i));
  return s + ")";
}
std::string shape(QTreeWidget* tree) {
  std::string s;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) s += (i ? " " : "") + shape(tree->topLevelItem(i));
  return s;
}

QTreeWidgetItem* find(QTreeWidget* tree, const char* text) {
  const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.front();
}

void moveWithButton(QWidget* viewport, const QPoint& p) {
  QMouseEvent move(QEvent::MouseMove, p, viewport->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
}

// Events go on while the tree's own clock, by which it times drops, passes ms.
void letTreeClockPass(int ms) {
  const long from = treeTickCount();
  EXPECT_TRUE(QTest::qWaitFor([&] { return treeTickCount() - from >= ms; }, ms + 10000));
}

// Presses on from (holding still for pressMs), drags over to, holds for holdMs and lets go there.
void drag(QTreeWidget* tree, QTreeWidgetItem* from, QTreeWidgetItem* to, int holdMs = 250, int pressMs = 0) {
  QWidget* vp = tree->viewport();
  // The multi-selection tree takes a press on the label only; the blank rest of the row is no item's.
  auto* multi = dynamic_cast<CTreeCtrlZELTM*>(tree);
  const QPoint start = multi ? multi->LabelRect(from).center() : tree->visualItemRect(from).center();
  const QPoint end = tree->visualItemRect(to).center();
  QTest::mousePress(vp, Qt::LeftButton, {}, start);
  letTreeClockPass(pressMs);
  moveWithButton(vp, start + QPoint(0, QApplication::startDragDistance() + 1));
  moveWithButton(vp, end);
  letTreeClockPass(holdMs);
  QTest::mouseRelease(vp, Qt::LeftButton, {}, end);
}

struct PlainTree {
  PlainTree() {
    tree = new CTreeCtrlZELT(1, &parent);
    tree->resize(300, 300);
    tree->m_dragEnabled = true;
    tree->InsertItemChecked("a", nullptr, -1);
    QTreeWidgetItem* b = tree->InsertItemChecked("b", nullptr, -1);
    tree->InsertItemChecked("b1", b, -1);
    tree->InsertItemChecked("c", nullptr, -1);
    tree->expandAll();
    parent.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&parent));
  }
  void click(const char* text) {
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(find(tree, text)).center());
  }
  AnsweringParent parent;
  CTreeCtrlZELT* tree;
};

// A click on the expand button only folds the branch; a selection it would hide is cleared first.
TEST_F(TreeDragGuiTest, CollapsingABranchClearsTheSelectionItHides) {
  const struct {
    const char* selected;
    const char* selectedAfter;  // null: nothing selected
  } cases[] = {{"b1", nullptr}, {"b", "b"}, {"c", "c"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selected);
    PlainTree t;
    t.tree->SelectItem(find(t.tree, c.selected));
    QTreeWidgetItem* b = find(t.tree, "b");
    const QRect rect = t.tree->visualItemRect(b);
    QTest::mouseClick(t.tree->viewport(), Qt::LeftButton, {},
                      QPoint(rect.left() - t.tree->indentation() / 2, rect.center().y()));
    EXPECT_FALSE(b->isExpanded());
    EXPECT_EQ(t.tree->currentItem(), c.selectedAfter ? find(t.tree, c.selectedAfter) : nullptr);
  }
}

TEST_F(TreeDragGuiTest, DroppedBranchMovesInsideOrAfterTheTarget) {
  {
    PlainTree t;
    t.parent.answers[TREE_DROP_INSIDE] = 1;
    drag(t.tree, find(t.tree, "a"), find(t.tree, "c"));
    EXPECT_EQ(shape(t.tree), "b(b1) c(a)");
    EXPECT_EQ(t.tree->currentItem(), find(t.tree, "a")) << "the moved item is selected";
    EXPECT_TRUE(find(t.tree, "c")->isExpanded());
    EXPECT_FALSE(t.tree->IsDragging());
    EXPECT_EQ(t.parent.count(TREE_ITEM_MOVED), 1);
    EXPECT_EQ(t.parent.count(TREE_MOVE_DONE), 1);
  }
  {
    PlainTree t;  // 1760 answers 0: right after the target, the whole branch along
    drag(t.tree, find(t.tree, "b"), find(t.tree, "c"));
    EXPECT_EQ(shape(t.tree), "a c b(b1)");
    EXPECT_EQ(t.parent.count(TREE_ITEM_COPIED), 2);
  }
}

TEST_F(TreeDragGuiTest, DropsThatMoveNothing) {
  const struct {
    const char *what, *from, *to;
    int holdMs;
    std::map<int, long> answers;
  } cases[] = {
      {"on itself", "b", "b", 250, {}},
      {"on its own descendant", "b", "b1", 250, {}},
      {"released too quickly", "a", "c", 0, {}},
      {"refused by the parent", "a", "c", 250, {{TREE_CAN_DROP, 0}}},
      {"new parent refused", "a", "c", 250, {{TREE_DROP_PARENT, 0}}},
  };
  for (const auto& c : cases) {
    PlainTree t;
    for (const auto& [notice, answer] : c.answers) t.parent.answers[notice] = answer;
    drag(t.tree, find(t.tree, c.from), find(t.tree, c.to), c.holdMs);
    EXPECT_EQ(shape(t.tree), "a b(b1) c") << c.what;
    EXPECT_EQ(t.parent.count(TREE_ITEM_MOVED), 0) << c.what;
  }
  {
    PlainTree t;
    t.tree->m_dragEnabled = false;
    drag(t.tree, find(t.tree, "a"), find(t.tree, "c"));
    EXPECT_EQ(shape(t.tree), "a b(b1) c") << "dragging switched off";
    EXPECT_EQ(t.parent.count(TREE_CAN_DROP), 0);
  }
}

TEST_F(TreeDragGuiTest, EscapeCancelsTheDrag) {
  PlainTree t;
  QWidget* vp = t.tree->viewport();
  const QPoint start = t.tree->visualItemRect(find(t.tree, "a")).center();
  const QPoint end = t.tree->visualItemRect(find(t.tree, "c")).center();
  QTest::mousePress(vp, Qt::LeftButton, {}, start);
  moveWithButton(vp, end);
  ASSERT_TRUE(t.tree->IsDragging());
  moveWithButton(vp, QPoint(5, 290));
  EXPECT_EQ(vp->cursor().shape(), Qt::ForbiddenCursor) << "over no item";
  moveWithButton(vp, end);
  QTest::keyClick(t.tree, Qt::Key_Escape);
  EXPECT_FALSE(t.tree->IsDragging());
  EXPECT_EQ(vp->cursor().shape(), Qt::ArrowCursor);
  QTest::qWait(250);
  QTest::mouseRelease(vp, Qt::LeftButton, {}, end);
  EXPECT_EQ(shape(t.tree), "a b(b1) c");
}

TEST_F(TreeDragGuiTest, DraggingNearTheBottomScrollsAndTargetsTheLastVisibleItem) {
  AnsweringParent parent;
  auto* tree = new CTreeCtrlZELT(1, &parent);
  tree->resize(200, 120);
  tree->m_dragEnabled = true;
  for (int i = 0; i < 40; ++i) tree->InsertItemChecked(QString::number(i), nullptr, -1);
  parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
  QWidget* vp = tree->viewport();
  const QPoint start = tree->visualItemRect(tree->topLevelItem(0)).center();
  QTest::mousePress(vp, Qt::LeftButton, {}, start);
  moveWithButton(vp, start + QPoint(0, 10));
  const QPoint below(20, vp->height() + 40);
  moveWithButton(vp, below);
  QTest::qWait(800);
  EXPECT_GT(tree->verticalScrollBar()->value(), 0);
  QTest::qWait(300);  // past the quick-click limit
  QTest::mouseRelease(vp, Qt::LeftButton, {}, below);
  // The target came from the scrolling: the item at the bottom edge, which is in view.
  QTreeWidgetItem* moved = tree->currentItem();
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->text(0), "0");
  QTreeWidgetItem* above = tree->itemAbove(moved);
  ASSERT_NE(above, nullptr);
  EXPECT_TRUE(vp->rect().intersects(tree->visualItemRect(above))) << "dropped after an item the user could see";
}

TEST_F(TreeDragGuiTest, LabelEditAsksFirstAndReportsTheOldText) {
  PlainTree t;
  t.tree->setEditTriggers(QAbstractItemView::SelectedClicked);
  QTreeWidgetItem* a = find(t.tree, "a");
  const QPoint p = t.tree->visualItemRect(a).center();

  t.parent.answers[TREE_BEGIN_EDIT] = 1;
  QTest::mouseClick(t.tree->viewport(), Qt::LeftButton, {}, p);
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  QTest::mouseClick(t.tree->viewport(), Qt::LeftButton, {}, p);
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  EXPECT_EQ(t.parent.count(TREE_BEGIN_EDIT), 1);
  EXPECT_EQ(t.tree->findChild<QLineEdit*>(), nullptr) << "the parent said no";

  t.parent.answers[TREE_BEGIN_EDIT] = 0;
  QTest::mouseClick(t.tree->viewport(), Qt::LeftButton, {}, p);
  ASSERT_TRUE(QTest::qWaitFor([&t] { return t.tree->findChild<QLineEdit*>() != nullptr; }, 10000))
      << "a slow second click edits";
  auto* editor = t.tree->findChild<QLineEdit*>();
  editor->selectAll();
  QTest::keyClicks(editor, "alpha");
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(a->text(0).toStdString(), "alpha");
  EXPECT_EQ(t.parent.oldTexts, std::vector<std::string>{"a"});

  t.tree->editItem(a);
  editor = t.tree->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "zzz");
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_EQ(a->text(0).toStdString(), "alpha") << "a cancelled edit keeps the text";
  EXPECT_EQ(t.parent.oldTexts.size(), 1u);
}

struct MultiTree {
  MultiTree() {
    tree = new CTreeCtrlZELTM(1, &parent);
    tree->resize(300, 300);
    tree->SetMultipleSelection(true);
    tree->m_dragEnabled = true;
    for (const char* text : {"a", "b", "c", "folder"}) tree->InsertItemChecked(text, nullptr, -1);
    tree->InsertItemChecked("x", find(tree, "folder"), -1);
    tree->expandAll();
    parent.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&parent));
  }
  void click(const char* text, Qt::KeyboardModifiers keys = {}) {
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, keys, tree->LabelRect(find(tree, text)).center());
  }
  std::string selected() const {
    std::string s;
    for (auto* i : tree->GetSelectedItems()) s += i->text(0).toStdString();
    return s;
  }
  AnsweringParent parent;
  CTreeCtrlZELTM* tree;
};

TEST_F(TreeDragGuiTest, MultiSelectionDropMovesEverySelectedItemInOrder) {
  MultiTree t;
  t.parent.answers[TREE_DROP_INSIDE_EACH] = 1;
  t.click("a");
  t.click("b", Qt::ControlModifier);
  t.click("c", Qt::ControlModifier);
  ASSERT_EQ(t.selected(), "abc");
  drag(t.tree, find(t.tree, "b"), find(t.tree, "folder"));
  EXPECT_EQ(shape(t.tree), "folder(a b c x)");
  EXPECT_EQ(t.selected(), "abc") << "the moved items, selected as a range";
  EXPECT_EQ(t.parent.count(TREE_ITEM_PLACED), 3);
  EXPECT_FALSE(t.tree->IsDragging());
}

// The quick-drop rule counts from the start of the drag: a long press that then slips onto another
// item and is let go at once is a click, not a move, although the parent was asked about the drop.
TEST_F(TreeDragGuiTest, MultiSelectionDropSoonAfterTheDragBeganMovesNothing) {
  const struct {
    const char* what;
    int holdMs;
    const char* shape;
  } cases[] = {
      {"let go at once", 0, "a b c folder(x)"},
      {"held past the limit", 250, "b c folder(x) a"},
  };
  for (const auto& c : cases) {
    MultiTree t;
    drag(t.tree, find(t.tree, "a"), find(t.tree, "folder"), c.holdMs, 300);
    EXPECT_EQ(shape(t.tree), c.shape) << c.what;
    EXPECT_GT(t.parent.count(TREE_CAN_DROP), 0) << c.what;
    EXPECT_EQ(t.parent.count(TREE_PARENT_DROPS), 1) << c.what;
    EXPECT_FALSE(t.tree->IsDragging()) << c.what;
  }
}

TEST_F(TreeDragGuiTest, MultiSelectionDropSkipsOnlyTheItemTheParentKeeps) {
  MultiTree t;
  t.parent.answers[TREE_DROP_INSIDE_EACH] = 1;
  t.parent.onNotice = [&](TreeNotice notice, const TreeNoticeArgs& args) {
    if (notice == TREE_DROP_INSIDE_EACH && args.item->text(0) == "b") t.tree->m_skipMove = true;
  };
  t.click("a");
  t.click("c", Qt::ShiftModifier);
  drag(t.tree, find(t.tree, "a"), find(t.tree, "folder"));
  EXPECT_EQ(shape(t.tree), "b folder(a c x)");

  // A selected branch cannot go into itself: it stays, and the rest of the selection still moves.
  MultiTree intoOwnBranch;
  intoOwnBranch.click("a");
  intoOwnBranch.click("folder", Qt::ControlModifier);
  drag(intoOwnBranch.tree, find(intoOwnBranch.tree, "a"), find(intoOwnBranch.tree, "x"));
  EXPECT_EQ(shape(intoOwnBranch.tree), "b c folder(x a)");
  EXPECT_EQ(intoOwnBranch.selected(), "a") << "only what moved is selected";

  MultiTree parentDrops;
  parentDrops.parent.answers[TREE_PARENT_DROPS] = 1;
  parentDrops.click("a");
  drag(parentDrops.tree, find(parentDrops.tree, "a"), find(parentDrops.tree, "folder"));
  EXPECT_EQ(shape(parentDrops.tree), "a b c folder(x)") << "the parent did the drop itself";

  MultiTree refused;
  refused.parent.answers[TREE_DROP_INSIDE_EACH] = 1;
  refused.parent.answers[TREE_DROP_PARENT] = 0;
  refused.click("a");
  refused.click("c", Qt::ShiftModifier);
  drag(refused.tree, find(refused.tree, "b"), find(refused.tree, "folder"));
  EXPECT_EQ(shape(refused.tree), "a b c folder(x)");
  EXPECT_EQ(refused.selected(), "abc") << "a refused place ends the drop and keeps the selection";
  EXPECT_FALSE(refused.tree->IsDragging());
}

TEST_F(TreeDragGuiTest, SlowSecondClickEditsAndDoubleClickDoesNot) {
  MultiTree t;
  t.tree->setEditTriggers(QAbstractItemView::SelectedClicked);
  const int wait = QApplication::doubleClickInterval() + 100;
  t.click("b");
  QTest::qWait(wait);
  EXPECT_EQ(t.tree->findChild<QLineEdit*>(), nullptr) << "a first click only selects";

  QTest::mouseDClick(t.tree->viewport(), Qt::LeftButton, {}, t.tree->LabelRect(find(t.tree, "b")).center());
  QTest::qWait(wait);
  EXPECT_EQ(t.tree->findChild<QLineEdit*>(), nullptr) << "a double click does not edit";
  EXPECT_EQ(t.parent.count(TREE_ACTIVATE), 1);

  t.click("b");
  EXPECT_EQ(t.tree->findChild<QLineEdit*>(), nullptr) << "the edit waits for the double-click time";
  ASSERT_TRUE(QTest::qWaitFor([&t] { return t.tree->findChild<QLineEdit*>() != nullptr; }, 10000));
  auto* editor = t.tree->findChild<QLineEdit*>();
  editor->selectAll();
  QTest::keyClicks(editor, "beta");
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(find(t.tree, "beta"), t.tree->currentItem());
  EXPECT_EQ(t.parent.oldTexts, std::vector<std::string>{"b"});

  t.click("a");
  t.click("c", Qt::ControlModifier);
  t.click("c");
  QTest::qWait(wait);
  EXPECT_EQ(t.tree->findChild<QLineEdit*>(), nullptr) << "no edit from a click among several selected";
}

// A click on the check box of the item whose label was just clicked again toggles the box only: the
// slow second click it followed edits nothing.
TEST_F(TreeDragGuiTest, CheckBoxClickDropsThePendingLabelEdit) {
  AnsweringParent parent;
  auto* tree = new CTreeCtrlZELTM(1, &parent);
  tree->resize(300, 300);
  tree->SetMultipleSelection(true);
  tree->EnableCheckBoxes(true);
  tree->setEditTriggers(QAbstractItemView::SelectedClicked);
  QTreeWidgetItem* a = tree->InsertItemChecked("a longer label", nullptr, 0);
  parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
  // Sent straight to the viewport, so that no press can count as the second half of a double click.
  const auto click = [tree](QPoint at) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, tree->viewport()->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(tree->viewport(), &event);
    }
  };
  // The slow-click edit waits on the tree's timer (its drag timer runs only while dragging).
  const auto editWaiting = [tree] {
    for (QTimer* timer : tree->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
      if (timer->isActive()) return true;
    return false;
  };
  // The end of the label, clear of the box at its start.
  const QPoint label(tree->LabelRect(a).right() - 3, tree->LabelRect(a).center().y());
  ASSERT_FALSE(tree->IsOnCheckBox(a, label));
  click(label);
  click(label);
  ASSERT_TRUE(editWaiting()) << "the second click on the caret's label waits to edit it";
  QPoint box(tree->LabelRect(a).left(), label.y());
  while (box.x() < label.x() && !tree->IsOnCheckBox(a, box)) box.rx()++;
  ASSERT_TRUE(tree->IsOnCheckBox(a, box)) << "no check box on the item";
  click(box);
  EXPECT_EQ(tree->GetCheck(a), 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !editWaiting(); }, 5000));
  QApplication::processEvents();
  EXPECT_EQ(tree->findChild<QLineEdit*>(), nullptr);
}

// While a label is edited every key belongs to the editor: the keys it does not use neither end the
// edit nor move the caret or the selection, and the label keeps its text until Enter. Both trees.
template <class Fixture>
void keysTheLabelEditorLeavesAloneMoveNothing() {
  Fixture t;
  t.tree->setEditTriggers(QAbstractItemView::EditKeyPressed);
  QTreeWidgetItem* b = find(t.tree, "b");
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Down, Qt::NoModifier},
                                                            {Qt::Key_Up, Qt::NoModifier},
                                                            {Qt::Key_Down, Qt::ShiftModifier},
                                                            {Qt::Key_PageDown, Qt::NoModifier},
                                                            {Qt::Key_Tab, Qt::NoModifier},
                                                            {Qt::Key_Backtab, Qt::ShiftModifier}};
  for (const auto& [key, modifiers] : keys) {
    t.click("b");
    QTest::keyClick(t.tree, Qt::Key_F2);
    QLineEdit* editor = t.tree->template findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << key;
    editor->selectAll();
    QTest::keyClicks(editor, "beta");
    t.parent.notices.clear();
    QTest::keyClick(editor, key, modifiers);
    QApplication::processEvents();
    EXPECT_EQ(t.tree->template findChild<QLineEdit*>(), editor) << key << ": the edit goes on";
    EXPECT_EQ(t.tree->currentItem(), b) << key;
    EXPECT_EQ(t.tree->selectedItems(), QList<QTreeWidgetItem*>{b}) << key;
    EXPECT_EQ(b->text(0).toStdString(), "b") << key;
    EXPECT_EQ(t.parent.count(TREE_LABEL_CHANGED), 0) << key;
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(t.tree->template findChild<QLineEdit*>(), nullptr) << key << ": Escape ends the edit";
  }
}

TEST_F(TreeDragGuiTest, KeysTheLabelEditorLeavesAloneMoveNothing) {
  keysTheLabelEditorLeavesAloneMoveNothing<MultiTree>();
  keysTheLabelEditorLeavesAloneMoveNothing<PlainTree>();
}

// A held key repeats as release and press pairs: the tree asks its parent to delete once, when the
// key is let go.
template <class Fixture>
void heldDeleteAsksOnceWhenLetGo() {
  Fixture t;
  t.click("b");
  t.parent.notices.clear();
  const auto send = [&t](QEvent::Type type, bool repeat) {
    QKeyEvent key(type, Qt::Key_Delete, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(t.tree, &key);
  };
  send(QEvent::KeyPress, false);
  for (int i = 0; i < 3; ++i) {
    send(QEvent::KeyRelease, true);
    send(QEvent::KeyPress, true);
  }
  EXPECT_EQ(t.parent.count(TREE_DELETE_ITEM), 0) << "asked while the key was still held";
  send(QEvent::KeyRelease, false);
  EXPECT_EQ(t.parent.count(TREE_DELETE_ITEM), 1);
}

TEST_F(TreeDragGuiTest, AHeldDeleteAsksOnceWhenLetGo) {
  heldDeleteAsksOnceWhenLetGo<MultiTree>();
  heldDeleteAsksOnceWhenLetGo<PlainTree>();
}

// A parent may delete more than the caret when it deletes its object (other items may go with
// it): the caret goes to the first item after the caret's place that is still there, else to the
// nearest one before it, never to one that went.
TEST_F(TreeDragGuiTest, DeleteKeyPutsTheCaretOnAnItemTheParentLeft) {
  const struct {
    std::vector<const char*> parentDeletes;
    const char* caret;
  } cases[] = {
      {{"b"}, "c"},
      {{"b", "c"}, "folder"},
      {{"b", "c", "folder"}, "a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parentDeletes.size());
    MultiTree t;
    t.click("b");
    t.parent.answers[TREE_DELETE_ITEM] = 1;
    t.parent.onNotice = [&t, &c](TreeNotice notice, const TreeNoticeArgs&) {
      if (notice != TREE_DELETE_ITEM) return;
      for (const char* text : c.parentDeletes) t.tree->DeleteItem(find(t.tree, text), false);
    };
    QTest::keyClick(t.tree, Qt::Key_Delete);
    ASSERT_NE(t.tree->GetCaret(), nullptr);
    EXPECT_EQ(t.tree->GetCaret()->text(0).toStdString(), c.caret);
    EXPECT_EQ(t.selected(), c.caret);
  }
}

// DeleteItem with notice: a parent that removes the item itself when told leaves the tree nothing
// more to delete; either way the item is gone and its folder's check sums up the children left.
template <class Tree>
void deleteWithNotice(bool parentDeletes) {
  AnsweringParent parent;
  auto* tree = new Tree(1, &parent);
  tree->EnableCheckBoxes(true);
  QTreeWidgetItem* folder = tree->InsertItemChecked("folder", nullptr, 2);
  tree->InsertItemChecked("a", folder, 1);
  QTreeWidgetItem* b = tree->InsertItemChecked("b", folder, 0);
  if (parentDeletes) {
    parent.answers[TREE_DELETE_ITEM] = 1;
    parent.onNotice = [tree](TreeNotice notice, const TreeNoticeArgs& args) {
      if (notice == TREE_DELETE_ITEM) tree->DeleteItem(args.item, false);
    };
  }
  tree->DeleteItem(b, true);
  EXPECT_EQ(shape(tree), "folder(a)");
  EXPECT_EQ(parent.count(TREE_DELETE_ITEM), 1);
  EXPECT_EQ(tree->GetCheck(folder), 1);
}

TEST_F(TreeDragGuiTest, DeletingWithNoticeRemovesTheItemOnce) {
  for (bool parentDeletes : {false, true}) {
    SCOPED_TRACE(parentDeletes ? "the parent deletes it" : "the tree deletes it");
    deleteWithNotice<CTreeCtrlZELT>(parentDeletes);
    deleteWithNotice<CTreeCtrlZELTM>(parentDeletes);
  }
}

}  // namespace
