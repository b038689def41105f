/*
 * Drives the spreadsheet's style cells through a real window and checks what the user would see
 * and get back. The fixture tests send mouse clicks and keys to a sheet inside a dialog that
 * records the grid's notifications, then read the cell's record to see whether the edit arrived.
 * The swatch tests mostly grab the sheet's viewport once and count or compare pixels inside a
 * cell's rectangle, while one of them runs a picker against a cell with no sheet at all. Pickers,
 * popups and dialogs may open or close late, so those changes are awaited with the event loop
 * running.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "support/ModalDialogs.h"
#include "uikit/sheet/StyleCells.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/sheet/ui/InPlaceStylePicker.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ColorButton.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/ColourPopup.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/StyleSamples.h"
#include "wingui/draw/FillPatterns.h"

namespace {

// QApplication keeps referring to the argument count and array it is given, so these stay at
// namespace scope and outlive every test.
int styleCellPickerGuiArgc = 1;
char styleCellPickerGuiName[] = "zelt-test";
char* styleCellPickerGuiArgv[] = {styleCellPickerGuiName, nullptr};

// The column indexes of the fixture's sheet. Row 0 is the fixed header, so kRow is the first row
// that holds editable cells.
enum { kColour = 0, kLine = 1, kPoint = 2 };
constexpr int kRow = 1;

// The sheet's parent, which takes its notifications. Each one is kept in order as code, row and
// column, and nothing clears the list, so a test sees everything since its dialog was made.
class StyleCellPickerGuiTableDialog : public QDialog, public GridNotifyHandler {
 public:
  int OnGridNotify(QWidget*, int code, int row, int column) override {
    heard.emplace_back(code, row, column);
    return 0;
  }
  std::vector<std::tuple<int, int, int>> heard;
};

// A dialog with a spreadsheet of a colour, a line and a point column under a header row.
class StyleCellPickerGui : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Only one application object may exist in a process, so it is made only if no earlier suite
    // did so. It is not deleted here and serves the suites that follow.
    if (!qApp) new QApplication(styleCellPickerGuiArgc, styleCellPickerGuiArgv);
  }
  void SetUp() override {
    dialog.resize(500, 200);
    sheet = new CSpreadSheetZELT(&dialog);
    sheet->setGeometry(10, 10, 480, 150);
    sheet->SetColumnCount(3);
    sheet->SetRowCount(3);
    // With three rows and one of them fixed, rows 1 and 2 are left for cells: the tests edit row 1
    // and use row 2 as the neighbour that must stay as it was or be moved to.
    sheet->SetFixedRowCount(1);
    const std::pair<int, int> kinds[] = {{kColour, SHEET_COLOR_PICKER}, {kLine, SHEET_LINE}, {kPoint, SHEET_POINT}};
    for (auto [column, kind] : kinds) {
      // The sheet takes ownership of each descriptor, so every column needs a new one. All fields
      // are filled whatever the kind; colour 0xFF0000 and width 2 are the starting values the
      // tests compare against.
      auto descriptor = std::make_unique<SpreadSheetCellKind>();
      descriptor->column = column;
      descriptor->kind = kind;
      descriptor->color = 0xFF0000;
      descriptor->width = 2;
      descriptor->radius = 3;
      sheet->SetColumnKind(std::move(descriptor));
      sheet->SetColumnWidth(column, 120);
    }
    dialog.show();
    dialog.activateWindow();
    // Focus checks such as hasFocus() hold only in the active window, so the test cannot start
    // before this. A fatal failure in SetUp makes googletest skip the test body.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }

  // The rectangle is in viewport coordinates, which is why clicks and grabs go to the viewport and
  // not to the sheet itself.
  QRect cellRect(int row, int column) { return sheet->visualRect(sheet->model()->index(row, column)); }
  // Clicks at mid-height, a distance in from the cell's right edge: 2 lands on the drop button, 40
  // on the swatch beside it.
  void click(int row, int column, int fromRight) {
    const QRect r = cellRect(row, column);
    QTest::mouseClick(sheet->viewport(), Qt::LeftButton, {}, QPoint(r.right() - fromRight, r.center().y()));
  }
  // Returns the first visible colour button in the sheet, or null. Hidden ones are passed over, so
  // a picker that is hidden but not yet deleted counts as closed. Call it again after each step
  // instead of keeping the pointer, since ending an edit removes the picker.
  CColorButton* openPicker() {
    for (CColorButton* button : sheet->findChildren<CColorButton*>())
      if (button->isVisible()) return button;
    return nullptr;
  }
  // Looks through the whole history for an exact match of all three values, so it tells that a
  // notification came at some time, not that it was the last or the only one.
  bool heard(int code, int row, int column) const {
    const auto& h = dialog.heard;
    return std::find(h.begin(), h.end(), std::make_tuple(code, row, column)) != h.end();
  }
  // Gives null when the cell is of another class. The tests use the result directly, so the class
  // named must match the kind set for that column.
  template <typename Cell>
  Cell* cell(int row, int column) {
    return dynamic_cast<Cell*>(sheet->GetCell(row, column));
  }

  // Declared by value, so each test starts with a new dialog and an empty history. The sheet is
  // its child and is deleted with it; the pointer below owns nothing.
  StyleCellPickerGuiTableDialog dialog;
  CSpreadSheetZELT* sheet = nullptr;
};

TEST_F(StyleCellPickerGui, ClickOpensTheStyleDialogAndTheChoiceComesBackIntoTheCell) {
  // Arranged before the click, because the modal dialog runs its own event loop and the test's
  // next statements could not reach it while it is up.
  whenModal([](QWidget* modal) {
    auto* width = dynamic_cast<CEditZELTInt*>(kitDialogItem(modal, 5));
    // A fatal assertion leaves only this lambda, which must return void for it; the test body goes
    // on and fails at its own waits.
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->text(), "2") << "the dialog starts from the cell's line";
    // Focus is given and then taken away so that the edit goes through a focus loss after the text
    // changes, as it does when a user leaves the field before pressing the button.
    width->setFocus();
    width->setText("7");
    width->clearFocus();
    QTest::mouseClick(kitDialogItem(modal, 1), Qt::LeftButton);
  });
  click(kRow, kLine, 40);
  // The cell and its record are fetched again on every poll, so no pointer is held while the
  // picker writes its choice back.
  ASSERT_TRUE(QTest::qWaitFor([&] { return cell<CGridCellLineCtrl>(kRow, kLine)->GetData()->width == 7; }));
  // The dialog changed only the width, so the colour has to survive the round trip through it.
  EXPECT_EQ(cell<CGridCellLineCtrl>(kRow, kLine)->GetData()->color, 0xFF0000);
  ASSERT_TRUE(QTest::qWaitFor([&] { return openPicker() == nullptr; })) << "the picker closes with the choice";
  EXPECT_TRUE(heard(GRID_CELL_CHANGED, kRow, kLine));
  // Both rows got their record from the same column descriptor. Row 2 still showing width 2 proves
  // that the choice went into one cell and not into the column's shared default.
  EXPECT_EQ(cell<CGridCellLineCtrl>(kRow + 1, kLine)->GetData()->width, 2) << "other rows keep theirs";
}

TEST_F(StyleCellPickerGui, RightEdgeDropsTheColourPopupDown) {
  // Two pixels from the right edge is the drop button, which goes straight to the colour popup
  // instead of the modal dialog.
  click(kRow, kColour, 2);
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
  auto* popup = dynamic_cast<CColourPopup*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr);
  // Right moves the popup's selection and Return takes it. The test does not depend on which
  // colour comes next, so it only asks for one that differs from the starting 0xFF0000.
  QTest::keyClick(popup, Qt::Key_Right);
  QTest::keyClick(popup, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return heard(GRID_CELL_CHANGED, kRow, kColour); }));
  EXPECT_NE(cell<CGridCellColorCtrl>(kRow, kColour)->GetData(), 0xFF0000u);
}

TEST_F(StyleCellPickerGui, EscapeStaysInThePickerAndEnterEndsTheEdit) {
  click(kRow, kColour, 2);
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
  // The first Escape goes to the popup and closes only that; focus must then be back on the
  // picker, or the next Escape would not test the picker's own handling.
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return openPicker() && openPicker()->hasFocus(); }));
  QTest::keyClick(openPicker(), Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible()) << "Escape in a picker does not cancel the dialog";
  // The picker has to survive the second Escape as well, since the Return below is sent to it.
  ASSERT_NE(openPicker(), nullptr);
  QTest::keyClick(openPicker(), Qt::Key_Return);
  // Ending the edit with Return notifies the grid's parent even though no colour was chosen; the
  // next check shows that the record is still the old one.
  EXPECT_TRUE(heard(GRID_CELL_CHANGED, kRow, kColour));
  EXPECT_EQ(cell<CGridCellColorCtrl>(kRow, kColour)->GetData(), 0xFF0000u);
  ASSERT_TRUE(QTest::qWaitFor([&] { return openPicker() == nullptr; }));
}

// Ctrl with an arrow or a page key ends the picker's edit; the grid moves on and opens the next picker.
TEST_F(StyleCellPickerGui, CtrlNavigationKeyEndsThePickerAndOpensTheNextCellsPicker) {
  click(kRow, kColour, 2);
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
  // The popup has to be gone first, because the navigation key is meant for the picker and an open
  // popup would take the keyboard.
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return openPicker() && openPicker()->hasFocus(); }));
  QTest::keyClick(openPicker(), Qt::Key_Down, Qt::ControlModifier);
  EXPECT_TRUE(heard(GRID_CELL_CHANGED, kRow, kColour)) << "the edit ended";
  // Checked without waiting: the grid's focus moves while the key is being handled. Only the
  // opening of the next picker may come later.
  EXPECT_EQ(sheet->GetFocusRow(), kRow + 1);
  EXPECT_EQ(sheet->GetFocusColumn(), kColour);
  ASSERT_TRUE(QTest::qWaitFor([&] { return openPicker() != nullptr; })) << "the next cell's picker is open";
  // A visible picker alone could still be the old one, so the widget must also be the one the
  // sheet holds at the new cell's index.
  EXPECT_EQ(sheet->indexWidget(sheet->model()->index(kRow + 1, kColour)), openPicker());
}

TEST_F(StyleCellPickerGui, DisabledCellsAndCellsWithoutAStyleOpenNothing) {
  // The flag is added to the present state so that the cell keeps its other state bits.
  sheet->SetItemState(kRow, kPoint, sheet->GetItemState(kRow, kPoint) | CELL_DISABLED);
  // Removes the record of this one cell while its column stays a line column, so the click meets a
  // style cell with nothing to edit.
  cell<CGridCellLineCtrl>(kRow, kLine)->SetData(std::nullopt);
  for (int column : {kPoint, kLine}) {
    click(kRow, column, 40);
    // There is no event to wait for when nothing should happen, so the event loop runs for 20 ms
    // to give a delayed picker or dialog the chance to appear.
    QTest::qWait(20);
    EXPECT_EQ(openPicker(), nullptr) << column;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << column;
    EXPECT_FALSE(heard(GRID_CELL_CHANGED, kRow, column)) << column;
  }
}

}  // namespace

namespace {

// What a style cell shows in its swatch, pixel by pixel: a pattern cell its hatch on white, a symbol
// cell the symbol's glyph, as the style buttons draw them.
TEST(StyleCellSwatchGui, PatternAndSymbolCellsShowTheirStyle) {
  // These tests have no fixture, so each makes the application itself if it is the first to need
  // one. That keeps them free to run alone or in any order.
  if (!qApp) new QApplication(styleCellPickerGuiArgc, styleCellPickerGuiArgv);
  drLoadFillPatterns();  // as the window layer's start-up does
  QDialog dialog;
  dialog.resize(400, 120);
  auto* sheet = new CSpreadSheetZELT(&dialog);
  sheet->setGeometry(10, 10, 380, 100);
  sheet->SetColumnCount(2);
  sheet->SetRowCount(2);
  sheet->SetFixedRowCount(1);
  const QColor red(255, 0, 0);
  for (const int kind : {SHEET_PATTERN, SHEET_SYMBOL}) {
    auto descriptor = std::make_unique<SpreadSheetCellKind>();
    descriptor->column = kind == SHEET_PATTERN ? 0 : 1;
    descriptor->kind = kind;
    // Red is in the low byte: 0x0000FF is drawn as QColor(255, 0, 0), the colour counted below.
    // Both kinds get the same full set of fields and each cell uses those of its own kind.
    descriptor->color = 0x0000FF;
    descriptor->pattern = 1;
    descriptor->symbol = 4;
    descriptor->size = 5;
    sheet->SetColumnKind(std::move(descriptor));
    sheet->SetColumnWidth(kind == SHEET_PATTERN ? 0 : 1, 150);
  }
  sheet->SetDefaultRowHeight(40);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // One grab serves all the checks. It covers the viewport, so rectangles from visualRect index it
  // directly as long as one widget unit is one image pixel.
  const QImage shown = sheet->viewport()->grab().toImage();
  // Cuts 4 pixels at the left and 15 at the right, where the drop button is. A cell from x = 0 to
  // 149 gives a swatch from 4 to 134.
  const auto swatchOf = [&](int column) {
    const QRect cell = sheet->visualRect(sheet->model()->index(1, column));
    return QRect(QPoint(cell.left() + 4, cell.top()), QPoint(cell.right() - 15, cell.bottom()));
  };
  // Counts exact matches only, so blended edge pixels are left out.
  const auto count = [&](const QRect& area, const QColor& colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) n += shown.pixelColor(x, y) == colour;
    return n;
  };
  // Five pixels further in on each side, so that the swatch's frame cannot add to either count.
  const QRect pattern = swatchOf(0).adjusted(5, 5, -5, -5);
  EXPECT_GT(count(pattern, red), 0) << "the hatch in the pattern's colour";
  EXPECT_GT(count(pattern, Qt::white), 0) << "on white, not a solid fill";

  // The glyph is narrower than the swatch: all its columns show.
  const QImage glyph = kitSymbolImage(4, 30, red);
  // The limits start crossed, left beyond the image and right at -1, so the first pixel found sets
  // both. The comma keeps both updates under the one condition.
  int glyphLeft = glyph.width(), glyphRight = -1;
  for (int y = 0; y < glyph.height(); ++y)
    for (int x = 0; x < glyph.width(); ++x)
      if (qAlpha(glyph.pixel(x, y)) != 0) glyphLeft = std::min(glyphLeft, x), glyphRight = std::max(glyphRight, x);
  const QRect symbol = swatchOf(1);
  // The same search in the grabbed picture. If no red pixel is found, right stays -1 and the
  // assertion below stops the test before the widths are compared.
  int left = shown.width(), right = -1;
  for (int y = symbol.top(); y <= symbol.bottom(); ++y)
    for (int x = symbol.left(); x <= symbol.right(); ++x)
      if (shown.pixelColor(x, y) == red) left = std::min(left, x), right = std::max(right, x);
  ASSERT_GE(right, 0) << "the symbol in its colour";
  // Compares extents, not positions: a glyph from column 3 to 12 and its drawing from 60 to 69
  // both give 9. A symbol that was scaled or cut off at a side would give another number.
  EXPECT_EQ(right - left, glyphRight - glyphLeft) << "as wide as the symbol's glyph";
}

// The text-style cell writes its sample in the record's font; a stock reference gives the default font.
TEST(StyleCellSwatchGui, TextStyleSampleIsWrittenInTheCellsFont) {
  if (!qApp) new QApplication(styleCellPickerGuiArgc, styleCellPickerGuiArgv);
  drFont large = drDefaultFont();
  // A negative height asks for 36 pixels. The rest of the description is the default font's, so
  // size is the only thing that sets the two samples apart.
  large.height = -36;
  const FontHandle largeFont = drNewFont(large);
  QDialog dialog;
  dialog.resize(400, 140);
  auto* sheet = new CSpreadSheetZELT(&dialog);
  sheet->setGeometry(10, 10, 380, 120);
  sheet->SetColumnCount(2);
  sheet->SetRowCount(2);
  sheet->SetFixedRowCount(1);
  for (const int column : {0, 1}) {
    auto descriptor = std::make_unique<SpreadSheetCellKind>();
    descriptor->column = column;
    descriptor->kind = SHEET_TEXT_STYLE;
    descriptor->color = 0x0000FF;
    descriptor->font = column == 0 ? 2 : largeFont;
    sheet->SetColumnKind(std::move(descriptor));
    sheet->SetColumnWidth(column, 170);
  }
  // Tall enough for the 36-pixel sample; in a lower row it would be cut off and the comparison of
  // heights would mean little.
  sheet->SetDefaultRowHeight(60);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const QImage shown = sheet->viewport()->grab().toImage();
  // The number of pixel rows that hold the sample's red ink.
  const auto inkRows = [&](int column) {
    const QRect cell = sheet->visualRect(sheet->model()->index(1, column));
    int rows = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
      bool ink = false;
      // Stops at the first ink pixel, as a row counts once however much ink it holds. The last 15
      // columns are left out because the drop button is there.
      for (int x = cell.left(); x <= cell.right() - 15 && !ink; ++x) {
        const QColor c = shown.pixelColor(x, y);
        // On a white ground (200, 60, 60) counts as ink, while a faint edge such as (255, 128,
        // 128) does not.
        ink = c.red() > 150 && c.green() < 100 && c.blue() < 100;  // smoothed edges count too
      }
      rows += ink;
    }
    return rows;
  };
  const int stock = inkRows(0), chosen = inkRows(1);
  ASSERT_GT(stock, 0) << "the sample in the record's colour";
  // With 8 inked rows for the stock font, for example, the large one must have at least 17.
  EXPECT_GT(chosen, 2 * stock) << "a 36-pixel font writes a taller sample than the 10-pixel default";
  // Comes last because the cell in column 1 still refers to largeFont until the picture has been
  // taken.
  drFreeFonts();
}

TEST(StyleCellSwatchGui, TextStylePickerOpensOnTheCellsFontAndHandsAChosenFontBack) {
  if (!qApp) new QApplication(styleCellPickerGuiArgc, styleCellPickerGuiArgv);
  drFont large = drDefaultFont();
  large.height = -36;
  const FontHandle largeFont = drNewFont(large);
  // No sheet is needed: the picker is created from this cell and writes back into it.
  CGridCellTextCtrl cell;
  cell.SetData(TextStyle{0x0000FF, largeFont});
  QWidget parent;
  // One complete edit: make a picker for the cell, check that it starts from the cell's font, let
  // the caller change it, then store the result. Both calls expect height -36, since the first
  // leaves the font as it was.
  const auto pick = [&](const std::function<void(CColorButtonText&)>& choose) {
    // The unique_ptr deletes the picker at the end of the call. A deleted child leaves its
    // parent's list, so the parent does not delete it again.
    std::unique_ptr<QWidget> picker(createInPlaceStylePicker(cell, &parent, QPoint(-1, -1), [](QWidget*) {}));
    auto* button = dynamic_cast<CColorButtonText*>(picker.get());
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->m_font.has_value()) << "the picker shows the cell's font";
    EXPECT_EQ(button->m_font->height, -36);
    choose(*button);
    // The same widget is reached through its second base, which knows how to write the choice into
    // a cell.
    dynamic_cast<InPlaceStylePicker*>(picker.get())->StoreInto(cell);
  };
  pick([](CColorButtonText&) {});
  EXPECT_EQ(cell.GetData()->font, largeFont) << "an unchanged font keeps its handle";
  pick([](CColorButtonText& button) { button.m_font->weight = 700; });
  const drFont* chosen = drGetFont(cell.GetData()->font);
  ASSERT_NE(chosen, nullptr);
  // A changed font comes back under a new handle. The old handle may be shared by other cells, so
  // the font behind it must not change with this edit.
  EXPECT_NE(cell.GetData()->font, largeFont);
  EXPECT_EQ(chosen->weight, 700) << "the chosen font comes back into the cell";
  EXPECT_EQ(chosen->height, -36);
  EXPECT_EQ(cell.GetData()->color, 0x0000FF);
  drFreeFonts();
}

}  // namespace

// A style cell left without a record shows an empty cell: no swatch frame and no drop button that
// would suggest a picker the cell cannot open.
TEST(StyleCellSwatchGui, CellsWithoutARecordDrawNothing) {
  if (!qApp) new QApplication(styleCellPickerGuiArgc, styleCellPickerGuiArgv);
  QDialog dialog;
  dialog.resize(400, 120);
  auto* sheet = new CSpreadSheetZELT(&dialog);
  sheet->setGeometry(10, 10, 380, 100);
  const int kinds[] = {SHEET_PATTERN, SHEET_LINE, SHEET_SYMBOL, SHEET_TEXT_STYLE, SHEET_POINT};
  sheet->SetColumnCount(int(std::size(kinds)));
  sheet->SetRowCount(3);
  sheet->SetFixedRowCount(1);
  // All columns get the same values, each cell taking what its kind needs, so the columns differ
  // in kind alone.
  for (int column = 0; column < int(std::size(kinds)); ++column) {
    auto descriptor = std::make_unique<SpreadSheetCellKind>();
    descriptor->column = column;
    descriptor->kind = kinds[column];
    descriptor->color = 0x0000FF;
    descriptor->pattern = 1;
    descriptor->width = 3;
    descriptor->symbol = 4;
    descriptor->size = 5;
    sheet->SetColumnKind(std::move(descriptor));
    sheet->SetColumnWidth(column, 70);
  }
  sheet->SetDefaultRowHeight(30);
  // Row 1 keeps its records, row 2 loses them.
  for (int column = 0; column < int(std::size(kinds)); ++column) {
    // Each kind has its own cell class and record type, so every class is tried in turn and just
    // the matching cast is not null.
    CGridCell* cell = sheet->GetCell(2, column);
    if (auto* c = dynamic_cast<CGridCellPatternCtrl*>(cell)) c->SetData(std::nullopt);
    if (auto* c = dynamic_cast<CGridCellLineCtrl*>(cell)) c->SetData(std::nullopt);
    if (auto* c = dynamic_cast<CGridCellSymbolCtrl*>(cell)) c->SetData(std::nullopt);
    if (auto* c = dynamic_cast<CGridCellTextCtrl*>(cell)) c->SetData(std::nullopt);
    if (auto* c = dynamic_cast<CGridCellPointCtrl*>(cell)) c->SetData(std::nullopt);
  }
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const QImage shown = sheet->viewport()->grab().toImage();
  // The colours inside the cell, clear of its grid lines.
  const auto colours = [&](int row, int column) {
    const QRect cell = sheet->visualRect(sheet->model()->index(row, column)).adjusted(2, 2, -2, -2);
    std::set<QRgb> seen;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x) seen.insert(shown.pixel(x, y));
    // The number of different colours in the cell. One means a single even fill, whatever the
    // background colour is, so the test does not depend on the theme.
    return seen.size();
  };
  for (int column = 0; column < int(std::size(kinds)); ++column) {
    // Row 1 is the control: it proves that the kind does draw something, without which a blank row
    // 2 would prove nothing.
    EXPECT_GT(colours(1, column), 1u) << "kind " << kinds[column] << " with a record shows its swatch";
    EXPECT_EQ(colours(2, column), 1u) << "kind " << kinds[column] << " without a record stays blank";
  }
}
