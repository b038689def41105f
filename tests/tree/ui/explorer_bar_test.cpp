/*
 * Drives the explorer bar and the time-step window with simulated mouse and key events, then
 * checks both the widgets and the project tree behind them. Nodes are made through the tree
 * functions, and the bar, created anew for each test, is expected to follow with entries of its
 * own. Input is sent to the viewport at the place of an entry's label, so a node must lie in an
 * expanded branch before it is clicked or dragged. Answers to questions are queued before the
 * action that asks them, and messages are read from ui afterwards. The busy state outlives a test,
 * so tests that set it also reset it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <string>

#include "data/DataSet.h"
#include "data/tree/FolderItems.h"
#include "data/tree/RootItems.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/DlgTimeStepKVX.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "data/tree/ui/TreeNodeIcons.h"
#include "platform/BusyState.h"
#include "platform/RecordingUserInterface.h"
#include "tree/TreeFixture.h"

namespace {
int explorerBarArgc = 1;
char explorerBarName[] = "zelt-test";
char* explorerBarArgv[] = {explorerBarName, nullptr};

class ExplorerBarTest : public TreeTest {
 protected:
  static void SetUpTestSuite() {
    if (!qApp) new QApplication(explorerBarArgc, explorerBarArgv);
  }
  void SetUp() override {
    TreeTest::SetUp();
    bar = std::make_unique<CDlgTreeKVX>();
    bar->resize(300, 400);
    bar->show();
    // Simulated clicks depend on a laid-out, visible window. A fatal failure in SetUp makes gtest
    // skip the test body, so no test runs against a hidden bar.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
  }
  void TearDown() override {
    // The bar goes before the base fixture is torn down, the reverse of the order in SetUp.
    bar.reset();
    TreeTest::TearDown();
  }
  QTreeWidgetItem* entry(const ETreeItem* node) { return bar->EntryOf(node); }
  QPoint centre(const ETreeItem* node) {
    // Scrolling comes first because it moves the label; a rectangle taken earlier could point at
    // another entry or outside the viewport.
    bar->Tree()->scrollToItem(entry(node));
    return bar->Tree()->LabelRect(entry(node)).center();
  }
  void click(const ETreeItem* node) { QTest::mouseClick(bar->Tree()->viewport(), Qt::LeftButton, {}, centre(node)); }
  // Presses on one entry, moves to another and releases there. The first move, 20 pixels down,
  // takes the pointer clearly away from the press, so that the gesture counts as a drag and not as
  // a click; this also holds when from and to are the same node. A failed ASSERT leaves this
  // helper only, and the calling test goes on.
  void drag(const ETreeItem* from, const ETreeItem* to) {
    QWidget* viewport = bar->Tree()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, centre(from));
    for (QPoint at : {centre(from) + QPoint(0, 20), centre(to)}) moveHeld(at);
    // A release before the hold time has passed would not drop, so the event loop runs until the
    // tree reports that it has, for 30 seconds at most.
    ASSERT_TRUE(QTest::qWaitFor([this] { return bar->Tree()->HeldLongEnoughToDrop(); }, 30000));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre(to));
  }
  // A mouse move with the left button held, to a point of the tree's viewport.
  void moveHeld(QPoint at) {
    QWidget* viewport = bar->Tree()->viewport();
    // For a move event Qt wants NoButton as the button that caused it; the held left button goes
    // into the button state that follows.
    QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &move);
  }
  // Types into the open label editor and commits it.
  void typeName(const QString& text) {
    // Runs pending events first, so that an editor whose opening was queued is there to be found.
    QApplication::processEvents();
    QLineEdit* editor = labelEditor();
    ASSERT_NE(editor, nullptr);
    // Selects the old name, so that the typed text replaces it instead of being added to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
  }

  // The open label editor of the tree, if any.
  QLineEdit* labelEditor() const {
    // A closed editor can remain a child of the viewport until Qt deletes it later, so being
    // visible is what counts as open.
    for (QLineEdit* editor : bar->Tree()->viewport()->findChildren<QLineEdit*>())
      if (editor->isVisible()) return editor;
    return nullptr;
  }
  bool labelEditorOpen() const { return labelEditor() != nullptr; }
  // Steps at the times 0, 2.5 and 10.
  static void giveThreeSteps(functionrec& dataset) {
    // The time is set at the index NumTimestepRecords() before NewTimeStep is called, so the order
    // of the two calls matters.
    for (double t : {0.0, 2.5, 10.0}) dataset.SetTime(dataset.NumTimestepRecords(), t), dataset.NewTimeStep();
  }
  // Puts the dataset's node under a TIN of the tree and clicks it; returns the TIN.
  ETreeItem* clickDatasetUnderATin(functionrec& dataset) {
    ETreeItem* root = ptGetOrCreateRootItem(1);
    auto* tin = add<TestObjectNode>(root, TI_TIN, "tin", STORE_TIN);
    auto* node = add<TestObjectNode>(tin, TI_FUNC, "heads", STORE_SCALAR);
    // The dataset has to be attached before the click below, because the selection is what makes
    // the time-step window look at it.
    node->object = &dataset;
    // The node sits two levels below the top, and a label in a collapsed branch has no place to
    // click.
    bar->Tree()->expandAll();
    click(node);
    return tin;
  }

  std::unique_ptr<CDlgTreeKVX> bar;
};
}  // namespace

TEST_F(ExplorerBarTest, MirrorsTheTreeAndShowsTheActiveNodeBold) {
  ETreeItem* root = ptGetOrCreateRootItem(1);
  auto* tin = add<TestObjectNode>(root, TI_TIN, "tin", STORE_TIN);
  ASSERT_NE(entry(tin), nullptr);
  EXPECT_EQ(entry(tin)->parent(), entry(root));
  click(tin);
  EXPECT_TRUE(entry(tin)->font(0).bold());
  EXPECT_EQ(ptTree().Selection(), std::vector<ETreeItem*>{tin});
  ETreeItem* doomed = tin;
  ptDeleteItem(doomed, false);
  EXPECT_EQ(entry(root)->childCount(), 0);
}

TEST_F(ExplorerBarTest, TheActiveNodeShowsItsActiveIconAndTheOthersTheirNormalIcon) {
  ETreeItem* root = ptGetOrCreateRootItem(1);
  auto* first = add<IconObjectNode>(root, TI_TIN, "first", STORE_TIN);
  auto* second = add<IconObjectNode>(root, TI_TIN, "second", STORE_TIN);
  const auto shows = [this](const ETreeItem* node, int index) {
    const QImage expected = treeIconPixmap(index).toImage();
    // Both modes must give the same picture: in the explorer the icon depends on which node is
    // active, not on how Qt paints a selected entry. The node chooser differs here, as it keeps
    // the active icon in the Selected mode.
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Selected})
      if (entry(node)->icon(0).pixmap(kTreeIconSize, mode).toImage() != expected) return false;
    return true;
  };
  EXPECT_EQ(bar->Tree()->iconSize(), kTreeIconSize);
  EXPECT_TRUE(shows(first, 7));
  click(first);
  EXPECT_TRUE(shows(first, 18));
  click(second);
  EXPECT_TRUE(shows(second, 18));
  // first was active a moment ago, so this shows that its icon is set back from 18 to 7.
  EXPECT_TRUE(shows(first, 7)) << "the active icon moves with the active node";
}

// While the program is busy a click on an entry selects nothing; once it is idle again it does.
TEST_F(ExplorerBarTest, ClicksWaitWhileTheProgramIsBusy) {
  ETreeItem* root = ptGetOrCreateRootItem(1);
  ETreeItem* folder = ptNewFolder(root, false);
  const struct {
    bool busy;
    // The busy case has to come first: it expects an empty selection, and the idle click leaves
    // folder selected.
    std::vector<ETreeItem*> selected;
  } cases[] = {{true, {}}, {false, {folder}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.busy);
    ouResetBusy();
    if (c.busy) ouSetBusy(true);
    click(folder);
    EXPECT_EQ(ptTree().Selection(), c.selected);
  }
  // Clears the busy state for the tests that run after this one in the same process.
  ouResetBusy();
}

TEST_F(ExplorerBarTest, RenameInPlaceCleansRefusesAndReopens) {
  ETreeItem* root = ptGetOrCreateRootItem(1);
  ETreeItem* other = ptNewFolder(root, false);
  // Gives the sibling the name that the second rename below will collide with.
  ptRenameItem(other, "taken");
  ETreeItem* folder = ptNewFolder(root, true);  // opens the label editor
  // The asterisk is stripped and the rest is accepted, so "a*b" becomes "ab", with a message about
  // the removed character.
  typeName("a*b");
  EXPECT_EQ(folder->GetName(), "ab");
  EXPECT_EQ(entry(folder)->text(0), "ab");
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_NE(ui.messages.back().text.find("These characters have been removed"), std::string::npos);

  bar->editLabel(folder);
  typeName("taken");
  EXPECT_EQ(folder->GetName(), "ab");
  EXPECT_EQ(entry(folder)->text(0), "ab");
  EXPECT_EQ(ui.messages.back().text, "This folder already contains an item  named \"taken.\"");
  // Runs events once more, so that an editor reopened by a queued call is visible to the check.
  QApplication::processEvents();
  EXPECT_TRUE(labelEditorOpen());  // the edit reopens
}

TEST_F(ExplorerBarTest, DraggingIntoAFolderAsksBeforeReplacing) {
  ETreeItem* root = ptGetOrCreateRootItem(1);
  ETreeItem* target = ptNewFolder(root, false);
  ptRenameItem(target, "target");
  auto* old = add<TestObjectNode>(target, TI_TIN, "tin");
  // Same name as the node already in target, so dropping it there raises the question about
  // replacing.
  auto* moving = add<TestObjectNode>(root, TI_TIN, "tin");
  bar->Tree()->expandAll();

  // The question comes up during the drop, inside drag, so its answer has to be waiting
  // beforehand.
  ui.queueAnswer(IDNO);
  drag(moving, target);
  EXPECT_EQ(ptGetParentItem(moving), root);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_NE(ui.messages.back().text.find("Would you like to replace the existing item?"), std::string::npos);

  ui.queueAnswer(IDYES);
  drag(moving, target);
  EXPECT_EQ(ptGetParentItem(moving), target);
  EXPECT_EQ(entry(moving)->parent(), entry(target));
  // One "tin" is left; together with the parent check above, this means the moved node took the
  // place of the old one.
  EXPECT_EQ(childNames(target), std::vector<std::string>{"tin"});
  EXPECT_EQ(TestObjectNode::objectsDeleted, 1);  // the replaced node went with its object
  (void)old;
}

TEST_F(ExplorerBarTest, DroppingANodeOnItselfAsksNothing) {
  ETreeItem* folder = ptNewFolder(ptGetOrCreateRootItem(1), false);
  drag(folder, folder);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ptGetParentItem(folder), ptGetRootItem(1));
}

// While entries are dragged the explorer shows where they may go, and Escape ends the drag with
// nothing moved, however long the button is then held.
TEST_F(ExplorerBarTest, DragShowsWhereTheEntriesMayGoAndEscapeCancelsIt) {
  ETreeItem* root = ptGetOrCreateRootItem(1);
  ETreeItem* target = ptNewFolder(root, false);
  ptRenameItem(target, "target");
  auto* moving = add<TestObjectNode>(root, TI_TIN, "tin");
  bar->Tree()->expandAll();
  QWidget* viewport = bar->Tree()->viewport();
  // The steps of drag are spelled out here because the test has to look at the cursor, and press
  // Escape, before the button is released.
  QTest::mousePress(viewport, Qt::LeftButton, {}, centre(moving));
  moveHeld(centre(moving) + QPoint(0, 20));
  moveHeld(centre(target));
  ASSERT_TRUE(bar->Tree()->IsDragging());
  EXPECT_NE(viewport->cursor().shape(), Qt::ForbiddenCursor) << "the folder takes the TIN";
  moveHeld(centre(moving));
  EXPECT_EQ(viewport->cursor().shape(), Qt::ForbiddenCursor) << "no entry goes onto itself";
  // Goes back to a target that accepts the node, so that nothing but Escape can be the reason why
  // the release moves nothing.
  moveHeld(centre(target));
  QTest::keyClick(bar->Tree(), Qt::Key_Escape);
  EXPECT_FALSE(bar->Tree()->IsDragging());
  EXPECT_NE(viewport->cursor().shape(), Qt::ForbiddenCursor);
  // Waits out the hold time even after the cancel; otherwise the node could stay in place merely
  // because the button was released too soon.
  ASSERT_TRUE(QTest::qWaitFor([this] { return bar->Tree()->HeldLongEnoughToDrop(); }, 30000));
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre(target));
  EXPECT_EQ(ptGetParentItem(moving), root);
  EXPECT_TRUE(ui.messages.empty());
}

// Held near the bottom edge, a drag scrolls the explorer towards the entries below.
TEST_F(ExplorerBarTest, DragNearTheBottomEdgeScrollsTheExplorer) {
  ETreeItem* root = ptGetOrCreateRootItem(1);
  std::vector<ETreeItem*> tins;
  for (int i = 0; i < 60; ++i) tins.push_back(add<TestObjectNode>(root, TI_TIN, "tin" + std::to_string(i)));
  bar->Tree()->expandAll();
  QScrollBar* scroll = bar->Tree()->verticalScrollBar();
  ASSERT_GT(scroll->maximum(), 0) << "the entries overflow the explorer";
  QWidget* viewport = bar->Tree()->viewport();
  // centre scrolls to the entry it measures. The first TIN is near the top, and the next check
  // confirms that the list still stands at 0.
  const QPoint start = centre(tins.front());
  ASSERT_EQ(scroll->value(), 0);
  QTest::mousePress(viewport, Qt::LeftButton, {}, start);
  moveHeld(start + QPoint(0, 20));
  moveHeld(QPoint(start.x(), viewport->height() - 3));
  // No further mouse move is sent while waiting, so the scrolling has to continue on its own as
  // the event loop runs.
  EXPECT_TRUE(QTest::qWaitFor([scroll] { return scroll->value() > 0; }, 30000)) << "the drag scrolls down";
  // Cancels the drag before the release, so that nothing is dropped on whichever entry has
  // scrolled under the pointer.
  QTest::keyClick(bar->Tree(), Qt::Key_Escape);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(start.x(), viewport->height() - 3));
  EXPECT_EQ(ptGetParentItem(tins.front()), root);
}

TEST_F(ExplorerBarTest, DownFromTheLastEntryReturnsToTheFirstRoot) {
  ETreeItem* tins = ptGetOrCreateRootItem(1);
  ETreeItem* cad = ptGetOrCreateRootItem(13);
  // The two roots have no children, so cad has no entry below it and Down has to wrap around.
  bar->Tree()->setCurrentItem(entry(cad));
  QTest::keyClick(bar->Tree(), Qt::Key_Down);
  EXPECT_EQ(bar->Tree()->currentItem(), entry(tins));
}

TEST_F(ExplorerBarTest, BlankAreaMenuCollapsesAndUnchecks) {
  ETreeItem* root = ptGetOrCreateRootItem(1);
  ETreeItem* folder = ptNewFolder(root, false);
  ptSetItemCheck(root, 1);
  // A null node asks for the menu of the blank area below the entries.
  ContextMenu menu = ptPrepareContextMenu(nullptr, 0, 0);
  // The unique_ptr deletes the menu when the test body ends, which is before TearDown destroys the
  // bar handed to BuildMenu.
  std::unique_ptr<QMenu> popup(bar->BuildMenu(menu, bar.get()));
  QStringList texts;
  for (QAction* a : popup->actions()) texts << a->text();
  EXPECT_EQ(texts, (QStringList{"Collapse all", "Uncheck all"}));
  // A menu action carries its command number as data. Index 1 is "Uncheck all", which clears the
  // check on the root and leaves none on the folder.
  ptRunContextCommand(menu, popup->actions()[1]->data().toInt());
  EXPECT_EQ(ptGetItemCheck(root), 0);
  EXPECT_EQ(ptGetItemCheck(folder), 0);
}

TEST_F(ExplorerBarTest, RootMenuNewFolderStartsEditingTheNewFolder) {
  ETreeItem* root = ptGetOrCreateRootItem(1);
  click(root);
  ContextMenu menu = ptPrepareContextMenu(root, 0, 0);
  ASSERT_EQ(menu.kind, ContextMenu::Resource);
  // This command creates the folder below the root and opens its label editor, without going
  // through a popup.
  ptRunContextCommand(menu, 38311);
  ASSERT_EQ(childNames(root), std::vector<std::string>{"New Folder"});
  EXPECT_TRUE(labelEditorOpen());
}

TEST_F(ExplorerBarTest, TimeStepWindowListsTheStepsOfTheSelectedDataset) {
  CDlgTimeStepKVX steps;
  functionrec dataset;
  giveThreeSteps(dataset);
  ETreeItem* tin = clickDatasetUnderATin(dataset);
  ASSERT_EQ(steps.List()->count(), dataset.GetNumTimesteps());
  EXPECT_TRUE(steps.List()->item(0)->text().startsWith("1.  "));
  // No reference time is set on this dataset, so there are no dates to show. The busy test below
  // sets one and finds the box enabled.
  EXPECT_FALSE(steps.DatesBox()->isEnabled());
  EXPECT_TRUE(steps.WantsShown());
  // Rows and time steps both count from 0, while the text of a row counts from 1.
  steps.List()->setCurrentRow(1);
  EXPECT_EQ(dataset.GetCurrentTimestep(), 1);
  // A TIN has no time steps, so selecting it empties the list and the window no longer wants to be
  // shown.
  click(tin);
  EXPECT_EQ(steps.List()->count(), 0);
  EXPECT_FALSE(steps.WantsShown());
}

// While the program is busy a click in the time-step window neither chooses a step nor switches
// the dates box; once it is idle again both take the click.
TEST_F(ExplorerBarTest, TimeStepWindowTakesNoClicksWhileTheProgramIsBusy) {
  CDlgTimeStepKVX steps;
  steps.resize(200, 200);
  steps.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&steps));
  functionrec dataset;
  giveThreeSteps(dataset);
  dataset.SetRefTime(40000.0);
  clickDatasetUnderATin(dataset);
  QListWidget* list = steps.List();
  ASSERT_EQ(list->count(), 3);
  ASSERT_TRUE(steps.DatesBox()->isEnabled());
  // Again the busy case comes first: it expects step 0 and a ticked box, the state before any
  // click has worked. The idle clicks then choose step 2 and clear the box.
  const struct {
    bool busy;
    int step;
    bool dates;
  } cases[] = {{true, 0, true}, {false, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.busy);
    ouResetBusy();
    if (c.busy) ouSetBusy(true);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    QTest::mouseClick(steps.DatesBox(), Qt::LeftButton, {}, steps.DatesBox()->rect().center());
    EXPECT_EQ(dataset.GetCurrentTimestep(), c.step);
    EXPECT_EQ(steps.DatesBox()->isChecked(), c.dates);
  }
  ouResetBusy();
}

// A double click opens the node it alone selects, once: a module root without children shows its
// summary, and so does an expanded root with children; a collapsed one only opens its branch.
TEST_F(ExplorerBarTest, DoubleClickOpensTheNodeOrOnlyTogglesABranch) {
  int summaries = 0;
  // The callback holds a reference to the local counter, so it has to be unregistered before the
  // test returns, as the last line does.
  ptSetModuleStatistics(MK_TIN, [&summaries] { ++summaries; });
  ETreeItem* root = ptGetOrCreateRootItem(1);
  struct Case {
    bool withChild, expanded;
    int summaries;
  };
  for (const Case& c : {Case{false, false, 1}, Case{true, false, 0}, Case{true, true, 1}}) {
    SCOPED_TRACE(std::to_string(c.withChild) + std::to_string(c.expanded));
    // The child is added once, in the second case, and stays for the third.
    if (c.withChild && entry(root)->childCount() == 0) add<TestObjectNode>(root, TI_TIN, "tin", STORE_TIN);
    entry(root)->setExpanded(c.expanded);
    // Makes the root the sole selected node, which a double click needs in order to open it. The
    // check after it makes sure that a single click does not toggle the branch.
    click(root);
    const bool wasExpanded = entry(root)->isExpanded();
    ASSERT_EQ(wasExpanded, c.expanded);
    // Counts from here, so that just the double click matters. A collapsed root with a child must
    // give 0 and expand; an expanded one must give 1 and stay expanded.
    summaries = 0;
    QTest::mouseDClick(bar->Tree()->viewport(), Qt::LeftButton, {}, centre(root));
    QApplication::processEvents();
    EXPECT_EQ(summaries, c.summaries);
    // A branch that is not opened opens or closes instead.
    if (c.withChild) {
      EXPECT_EQ(entry(root)->isExpanded(), c.summaries == 0 ? !wasExpanded : wasExpanded);
    }
  }
  ptSetModuleStatistics(MK_TIN, {});
}

TEST_F(ExplorerBarTest, DroppedNodesStaySelectedWhereTheyLanded) {
  ETreeItem* root = ptGetOrCreateRootItem(1);
  ETreeItem* target = ptNewFolder(root, false);
  ptRenameItem(target, "target");
  auto* first = add<TestObjectNode>(root, TI_TIN, "first");
  auto* second = add<TestObjectNode>(root, TI_TIN, "second");
  bar->Tree()->expandAll();
  click(first);
  QTest::mouseClick(bar->Tree()->viewport(), Qt::LeftButton, Qt::ControlModifier, centre(second));
  // The press lands on one of two selected entries, and the drag takes both along, not just the
  // one under the pointer.
  drag(second, target);
  ASSERT_EQ(ptGetParentItem(first), target);
  ASSERT_EQ(ptGetParentItem(second), target);
  std::vector<ETreeItem*> selected;
  ptGetSelectedItems(selected);
  EXPECT_EQ(selected, (std::vector<ETreeItem*>{first, second}));
  for (ETreeItem* node : {first, second}) EXPECT_TRUE(entry(node)->isSelected()) << node->GetName();
  EXPECT_FALSE(entry(target)->isSelected());
}
