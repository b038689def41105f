/*
 * Exercises the spreadsheet control through the user's side, with clicks, keys and scroll bars,
 * and through the program's side, with the wn calls that bind, lock, size and label cells. Text
 * typed in the cell editor is committed by a closing key or by a read of the item, and the tests
 * follow it into the bound variables, the cell text and the current cell. Refusals are seen as an
 * increase in the beep counter. The program's calls find the control by the dialog and item number
 * it was created with, so the fixture's window must exist before any of them.
 */
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "platform/BusyState.h"
#include "wingui/legacy/BoundValues.h"
#include "wingui/legacy/FakeControls.h"
#include "wingui/legacy/SheetAccess.h"
#include "wingui/legacy/ui/GuiTestSupport.h"
#include "wingui/legacy/ui/SpreadSheetWindow.h"

namespace {

// The item number is also the code of the events the control sends, which the scroll test filters
// on.
constexpr int kSpreadSheetGuiDialog = 77, kItem = 5;

class SpreadSheetGui : public BindingTest {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    BindingTest::SetUp();
    window = std::make_unique<SpreadSheetWindow>(kSpreadSheetGuiDialog, kItem, nullptr);
    window->resize(400, 300);
    window->show();
    // Geometry, clicks and grabs rely on a window that is really on screen, so SetUp fails if it
    // is not exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  void TearDown() override {
    // The control is destroyed before the base class takes down what SetUp prepared for it.
    window.reset();
    BindingTest::TearDown();
  }
  // Clicks the middle of the cell, in the window's own coordinates. The cell must be scrolled into
  // view, or the point falls outside the visible grid.
  void click(int row, int column) {
    const SheetRect r = window->geometry().CellRect(row, column);
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  }
  // Replaces the editor's text as the user would, then presses a key in it.
  void type(const QString& text, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    // The editor is used wherever it currently is. As a closing key may reopen it on a
    // neighbouring cell, consecutive calls walk through the table without clicks between them.
    QLineEdit* editor = window->editor();
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, key, modifiers);
  }
  // Row first, then column.
  std::pair<int, int> current() const {
    return {window->sheet()->CurrentRow(), window->sheet()->CurrentColumn()};
  }
  RecordingUserInterface ui;
  std::unique_ptr<SpreadSheetWindow> window;
};

}  // namespace

TEST_F(SpreadSheetGui, TypedCellsReachTheBoundVariables) {
  int counts[3] = {1, 2, 3};
  double levels[3] = {0.5, 1.5, 2.5};
  std::string names[3] = {"a", "b", "c"};
  ASSERT_EQ(wnSetSpreadsheetSize(kSpreadSheetGuiDialog, kItem, 3, 3), 0);
  ASSERT_EQ(wnBindSpreadsheetInts(kSpreadSheetGuiDialog, kItem, 3, 0, 0, {counts}), 0);
  // The trailing 2 is the number of decimals: 0.5 is shown as "0.50". A binding runs down a
  // column, so levels[1] belongs to row 1, column 1.
  ASSERT_EQ(wnBindSpreadsheetReals(kSpreadSheetGuiDialog, kItem, 3, 0, 1, {levels}, 2), 0);
  ASSERT_EQ(wnBindSpreadsheetTexts(kSpreadSheetGuiDialog, kItem, 3, 0, 2, {names}), 0);
  ASSERT_EQ(wnSetSpreadsheetColumnLabel(kSpreadSheetGuiDialog, kItem, 0, "Count"), 0);
  EXPECT_EQ(window->sheet()->Cell(0, 1)->text, "0.50");

  click(0, 0);
  ASSERT_TRUE(window->editing());
  EXPECT_TRUE(window->editor()->isVisible());
  EXPECT_EQ(window->editor()->text(), "1");
  const SheetRect editorRect = window->geometry().EditorRect(0, 0);
  EXPECT_EQ(window->editor()->geometry().topLeft(), QPoint(editorRect.left, editorRect.top));

  // An integer cell takes the leading digits and drops the rest; the cell text is rewritten from
  // the stored value, so "12abc" ends as "12".
  type("12abc", Qt::Key_Return);
  EXPECT_EQ(counts[0], 12);
  EXPECT_EQ(window->sheet()->Cell(0, 0)->text, "12");
  EXPECT_EQ(current(), std::pair(1, 0)) << "Return moves down";

  // Text without leading digits counts as 0 and is not refused: Tab still moves on to the next
  // column.
  type("abc", Qt::Key_Tab);
  EXPECT_EQ(counts[1], 0);
  EXPECT_EQ(current(), std::pair(1, 1));

  type("7.25", Qt::Key_Tab);
  EXPECT_EQ(levels[1], 7.25);
  EXPECT_EQ(window->sheet()->Cell(1, 1)->text, "7.25");
  // The editor is in column 2 after the last Tab, so "zed" goes to names[1] before the move left.
  type("zed", Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(names[1], "zed");
  EXPECT_EQ(current(), std::pair(1, 1)) << "Shift+Tab moves left";

  // The first Tab goes from column 1 to column 2 without a beep; the second finds no further
  // column. Exactly one beep is expected for the pair.
  const int beeps = ui.beeps;
  QTest::keyClick(window->editor(), Qt::Key_Tab);
  QTest::keyClick(window->editor(), Qt::Key_Tab);
  EXPECT_EQ(current(), std::pair(1, 2));
  EXPECT_EQ(ui.beeps, beeps + 1) << "Tab in the last column beeps and stays";
  EXPECT_EQ(window->sheet()->Columns(), 3);

  // Item 6 does not exist as a spreadsheet, so binding returns 1 where success returns 0.
  int dummy[1] = {0};
  EXPECT_EQ(wnBindSpreadsheetInts(kSpreadSheetGuiDialog, 6, 1, 0, 0, {dummy}), 1) << "not a spreadsheet";
  EXPECT_EQ(wnGetSpreadsheet(kSpreadSheetGuiDialog, 6), nullptr);
}

TEST_F(SpreadSheetGui, AReadWhileTheEditorIsOpenTakesWhatHasBeenTyped) {
  int counts[2] = {1, 2};
  ASSERT_EQ(wnSetSpreadsheetSize(kSpreadSheetGuiDialog, kItem, 1, 2), 0);
  ASSERT_EQ(wnBindSpreadsheetInts(kSpreadSheetGuiDialog, kItem, 2, 0, 0, {counts}), 0);
  click(0, 0);
  ASSERT_TRUE(window->editing());
  window->editor()->selectAll();
  QTest::keyClicks(window->editor(), "34");
  // No closing key is pressed: the read itself has to commit the open editor's text, and it must
  // do so without closing the editor.
  EXPECT_EQ(wnReadItemValue(wnDialogControl(kSpreadSheetGuiDialog, kItem), false), 1);
  EXPECT_EQ(counts[0], 34);
  EXPECT_TRUE(window->editing()) << "the editor stays open";
  EXPECT_EQ(counts[1], 2);
}

TEST_F(SpreadSheetGui, LockedCellsLongTextsAndRangesBeep) {
  int values[3] = {1, 2, 3};
  wnSetSpreadsheetSize(kSpreadSheetGuiDialog, kItem, 3, 3);
  wnBindSpreadsheetInts(kSpreadSheetGuiDialog, kItem, 3, 0, 0, {values});
  // Row -1 stands for the whole column, so column 2 is locked from top to bottom.
  wnLockSpreadsheetCells(kSpreadSheetGuiDialog, kItem, -1, 2, true);
  // Limits the cell in row 2, column 0 to values from 0 to 10.
  window->sheet()->SetCellRange(2, 0, 0, 10);

  click(0, 1);
  EXPECT_EQ(current(), std::pair(0, 1)) << "the other columns stay editable";
  // The beep counter only matters as a difference, so it is read again before each action that
  // should beep.
  int beeps = ui.beeps;
  click(0, 2);
  EXPECT_EQ(ui.beeps, beeps + 1) << "a locked cell";
  EXPECT_EQ(current(), std::pair(0, 1));

  window->sheet()->SetCellText(0, 1, "kept");
  // A click on the locked cell came before, so the editor is opened explicitly on the cell to be
  // tested.
  window->BeginEdit(0, 1, true);
  beeps = ui.beeps;
  type(QString(60, 'x'), Qt::Key_Down);
  EXPECT_EQ(ui.beeps, beeps + 1) << "too long for the 20-character cells";
  // The 60 characters are refused as a whole, not cut to fit; the former text stays.
  EXPECT_EQ(window->sheet()->Cell(0, 1)->text, "kept");

  window->BeginEdit(2, 0, true);
  beeps = ui.beeps;
  type("50", Qt::Key_Up);
  // The range does not keep the value out of the variable: 50 is stored, but the current cell
  // cannot be left until a value in range is typed. With 5 the same key moves up to row 1.
  EXPECT_EQ(values[2], 50);
  EXPECT_EQ(current(), std::pair(2, 0)) << "a value outside the range holds the cell";
  EXPECT_GT(ui.beeps, beeps);
  EXPECT_TRUE(window->editing());
  type("5", Qt::Key_Up);
  EXPECT_EQ(values[2], 5);
  EXPECT_EQ(current(), std::pair(1, 0));
}

TEST_F(SpreadSheetGui, TabOnTheSheetItselfMovesToTheNextColumnNotToAnotherControl) {
  int values[3] = {1, 2, 3};
  wnSetSpreadsheetSize(kSpreadSheetGuiDialog, kItem, 3, 3);
  wnBindSpreadsheetInts(kSpreadSheetGuiDialog, kItem, 3, 0, 1, {values});
  wnLockSpreadsheetCells(kSpreadSheetGuiDialog, kItem, -1, 2, true);
  window->BeginEdit(0, 0, true);
  click(0, 2);  // a locked cell: the sheet keeps the focus, the current cell stays
  ASSERT_EQ(current(), std::pair(0, 0));

  // The key goes to the sheet widget, not to the editor, so this covers the sheet's own handling
  // of Tab. The current cell is still (0, 0), and the move leads to (0, 1).
  QTest::keyClick(window.get(), Qt::Key_Tab);
  EXPECT_EQ(current(), std::pair(0, 1));
  EXPECT_EQ(window->editor()->text(), "1") << "the editor opens on the next column's cell";
  const int beeps = ui.beeps;
  // The last move opened the editor, so the focus is put back on the sheet before the second Tab.
  window->setFocus();
  QTest::keyClick(window.get(), Qt::Key_Tab);
  EXPECT_EQ(current(), std::pair(0, 1)) << "the locked column is not entered";
  EXPECT_EQ(ui.beeps, beeps + 1);
}

// The control wants Tab either way round: Shift+Tab on the sheet moves back a column, as it does in
// the editor, instead of taking the focus to the dialog's previous control.
TEST_F(SpreadSheetGui, ShiftTabOnTheSheetItselfMovesToThePreviousColumn) {
  // The three values differ, so the "5" expected below proves that the editor shows row 1 and not
  // another row.
  int values[3] = {4, 5, 6};
  wnSetSpreadsheetSize(kSpreadSheetGuiDialog, kItem, 3, 3);
  wnBindSpreadsheetInts(kSpreadSheetGuiDialog, kItem, 3, 0, 0, {values});
  wnLockSpreadsheetCells(kSpreadSheetGuiDialog, kItem, -1, 2, true);
  window->BeginEdit(1, 1, true);
  click(1, 2);  // a locked cell: the sheet itself keeps the focus
  ASSERT_EQ(current(), std::pair(1, 1));

  QTest::keyClick(window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(current(), std::pair(1, 0));
  EXPECT_EQ(window->editor()->text(), "5") << "the editor opens on the previous column's cell";
}

TEST_F(SpreadSheetGui, ScrollingFollowsTheEditedCellAndAResizeClosesTheEditor) {
  EXPECT_EQ(window->sheet()->Columns(), 20) << "a new spreadsheet has 20 x 20 cells";
  EXPECT_TRUE(window->sheet()->flags() & SHEET_VSCROLL);
  // Row 19 is the last of 20 and does not fit into the window at its initial scroll position, so
  // editing it must scroll the table.
  window->BeginEdit(19, 0, true);
  EXPECT_TRUE(window->geometry().IsCellVisible(19, 0, false));
  EXPECT_GT(window->geometry().VerticalPosition(), 0);
  EXPECT_TRUE(window->editor()->isVisible());
  // A table resized by the program closes the editor.
  ASSERT_EQ(wnSetSpreadsheetSize(kSpreadSheetGuiDialog, kItem, 3, 3), 0);
  EXPECT_FALSE(window->editor()->isVisible());
  EXPECT_FALSE(window->editing());
}

// What the program changes in the cells leaves them scrolled where the user had them; only a table
// of a new size starts again at the top left.
TEST_F(SpreadSheetGui, ProgramChangesKeepTheScrollUnlessTheSizeChanges) {
  // Static, so the lambdas below can use it without capturing it.
  static double head = 4.5;
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"a column locked", [] { wnLockSpreadsheetCells(kSpreadSheetGuiDialog, kItem, -1, 3, true); }},
      {"a label", [] { wnSetSpreadsheetColumnLabel(kSpreadSheetGuiDialog, kItem, 2, "Head"); }},
      {"a width", [] { wnSetSpreadsheetColumnWidth(kSpreadSheetGuiDialog, kItem, 4, 60); }},
      {"a cell bound", [] { wnBindSpreadsheetReals(kSpreadSheetGuiDialog, kItem, 1, 8, 3, {&head}, 2); }},
      {"values", [] { wnSetSpreadsheetReals(kSpreadSheetGuiDialog, kItem, 1, 9, 3, {&head}, 2); }},
  };
  for (const auto& c : cases) {
    // The column comes first, then the row: column 2 is at the left edge and row 5 at the top. The
    // origin is set anew for each case, while the changes themselves add up in the same table.
    window->setSheetOrigin(2, 5);
    ASSERT_EQ(window->geometry().VerticalPosition(), 5);
    c.change();
    EXPECT_EQ(window->geometry().VerticalPosition(), 5) << c.what;
    EXPECT_EQ(window->geometry().HorizontalPosition(), 2) << c.what;
  }
  // The new table is larger than the old 20 x 20, so origin (2, 5) would still be valid in it. The
  // return to zero therefore comes from the change of size and not from clamping.
  ASSERT_EQ(wnSetSpreadsheetSize(kSpreadSheetGuiDialog, kItem, 30, 40), 0);
  EXPECT_EQ(window->geometry().VerticalPosition(), 0);
  EXPECT_EQ(window->geometry().HorizontalPosition(), 0);
}

TEST_F(SpreadSheetGui, TheDialogHearsOfEachFinishedScroll) {
  windowrec* dialog = wnGetWindowRecord(kSpreadSheetGuiDialog, true, false);
  ASSERT_NE(dialog, nullptr);
  // The fixture shows the control but never its dialog record, so the shown flag is set by hand
  // before events are expected.
  dialog->flags |= WN_SHOWN;
  wnSetAccepting(true);
  QScrollBar* bar = nullptr;
  for (QScrollBar* b : window->findChildren<QScrollBar*>())
    if (b->orientation() == Qt::Vertical) bar = b;
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(window->sheet()->flags() & SHEET_VSCROLL);

  struct Case {
    const char* what;
    std::function<void()> act;
    size_t events;
  };
  // The order matters: the third case leaves the thumb held down and the fourth releases it.
  // Dragging moves the cells at once but sends nothing until the release.
  const Case cases[] = {
      {"a line step", [&] { bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); }, 1},
      {"a page step", [&] { bar->triggerAction(QAbstractSlider::SliderPageStepAdd); }, 1},
      {"the thumb dragged", [&] {
         bar->setSliderDown(true);
         bar->setSliderPosition(2);
         bar->setSliderPosition(3);
       }, 0},
      {"the thumb let go", [&] { bar->setSliderDown(false); }, 1},
  };
  for (const Case& c : cases) {
    wnFreeEventPools();
    wnSetRunning(true);
    wnSetAccepting(true);
    c.act();
    // Counts just the events coming from this control, so others in the queue do not affect the
    // result.
    size_t fromSheet = 0;
    for (const wnEvent& e : wnQueuedEvents())
      if (e.code == kItem) ++fromSheet;
    EXPECT_EQ(fromSheet, c.events) << c.what;
  }
  // The thumb was set to the absolute position 3, so the line and page steps before it do not
  // enter into this number.
  EXPECT_EQ(window->geometry().VerticalPosition(), 3) << "the drag scrolled the cells";
}

TEST_F(SpreadSheetGui, WhileBusyTheEditorAndTheBarsIgnoreTheUser) {
  int values[2] = {1, 2};
  // No size is set, so the table keeps its 20 rows and has room to scroll.
  ASSERT_EQ(wnBindSpreadsheetInts(kSpreadSheetGuiDialog, kItem, 2, 0, 0, {values}), 0);
  window->BeginEdit(0, 0, true);
  QScrollBar* bar = nullptr;
  for (QScrollBar* b : window->findChildren<QScrollBar*>())
    if (b->orientation() == Qt::Vertical) bar = b;
  ASSERT_NE(bar, nullptr);

  ouSetBusy(true);
  // The same keys are sent again after the busy state ends; that they work then shows that it was
  // the busy state which stopped them.
  type("9", Qt::Key_Return);
  QTest::keyClick(bar, Qt::Key_PageDown);
  EXPECT_EQ(window->editor()->text(), "1") << "typing while busy";
  EXPECT_EQ(current(), std::pair(0, 0)) << "Return while busy";
  EXPECT_EQ(window->geometry().VerticalPosition(), 0) << "a scroll while busy";
  ouSetBusy(false);

  type("9", Qt::Key_Return);
  EXPECT_EQ(values[0], 9);
  EXPECT_EQ(current(), std::pair(1, 0));
  QTest::keyClick(bar, Qt::Key_PageDown);
  EXPECT_GT(window->geometry().VerticalPosition(), 0);
  // The busy state is global and would otherwise carry over into later tests.
  ouResetBusy();
}

// The control sits sunken in its dialog behind a border 3 pixels wide: its left and top edges in the
// shadow colour, its right and bottom edges in the highlight colour, the face colour inside.
TEST_F(SpreadSheetGui, TheBorderIsSunken) {
  const QImage picture = window->grab().toImage();
  const QRgb shadow = window->palette().dark().color().rgb(), highlight = window->palette().light().color().rgb();
  // With equal colours the checks could not tell a sunken border from a raised one.
  ASSERT_NE(shadow, highlight);
  const int w = picture.width(), h = picture.height();
  // Samples the outermost and innermost pixel of each edge at its middle. For a picture 400 wide,
  // the left border covers x = 0 to 2 and the right one 397 to 399, so the points are 0, 2, 397
  // and 399; x = 4 lies inside.
  const struct {
    const char* edge;
    QPoint at;
    QRgb colour;
  } cases[] = {{"left", {0, h / 2}, shadow},
               {"top", {w / 2, 0}, shadow},
               {"right", {w - 1, h / 2}, highlight},
               {"bottom", {w / 2, h - 1}, highlight},
               {"left, innermost", {2, h / 2}, shadow},
               {"top, innermost", {w / 2, 2}, shadow},
               {"right, innermost", {w - 3, h / 2}, highlight},
               {"bottom, innermost", {w / 2, h - 3}, highlight},
               {"inside", {4, h / 2}, window->palette().button().color().rgb()}};
  for (const auto& c : cases) EXPECT_EQ(picture.pixel(c.at), c.colour) << c.edge;
}

// A spreadsheet outside any dialog record shows the empty grid, its columns lettered A, B, ...; one in
// a dialog shows its own labels, here none.
TEST_F(SpreadSheetGui, WithoutADialogTheColumnsAreLettered) {
  SpreadSheetWindow bare(0, 0, nullptr);
  bare.resize(400, 300);
  bare.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bare));
  // Pixels other than the header's face inside the first column's header box: the letter, if any.
  const auto marked = [](SpreadSheetWindow& sheet) {
    const SheetVisibleRange v = sheet.geometry().Layout();
    // Index -1 stands for the header row, whose size is the height of the column labels.
    const int height = sheet.sheet()->RowHeader(-1).size, width = sheet.sheet()->ColumnHeader(0).size;
    const QRect box = QRect(v.area.left, v.area.top - height - 3, width, height).adjusted(3, 3, -3, -3);
    const QImage picture = sheet.grab().toImage();
    const QRgb face = sheet.palette().button().color().rgb();
    int count = 0;
    // QRect's bottom and right are the last pixels inside the box, so both loops include them.
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) count += picture.pixel(x, y) != face;
    return count;
  };
  EXPECT_GT(marked(bare), 0) << "the letter A";
  // The fixture's control is measured in the same way and must give exactly 0, which also shows
  // that the box takes in no pixels of the header's edges.
  EXPECT_EQ(marked(*window), 0) << "an empty label";
}
