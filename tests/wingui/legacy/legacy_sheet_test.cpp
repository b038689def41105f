/*
 * Checks the grid control from its cell sizes and headers to the values bound to its cells, and
 * the bounded input fields of GetData. A cell holds a text and, when bound, a pointer to the
 * program's variable; committing an edit parses the text by that variable's type, stores it and
 * writes the text anew. The later sheet tests go through the dialog bindings, which add ranges,
 * saving and restoring on top of the current cell. Rows come before columns in cell calls, but
 * Resize takes the column count first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FakeControls.h"
#include "base/text/FormatReal.h"
#include "wingui/legacy/BoundValues.h"
#include "wingui/legacy/GetData.h"
#include "wingui/legacy/LegacySheet.h"
#include "wingui/legacy/SheetMetrics.h"

namespace {

TEST(SheetMetrics, DefaultGridFitsTheClientArea) {
  // Only whole cells count: ten columns of 60 fill 600 of the 612 pixels, and six rows of 33 fill
  // 198 of the 212.
  const SheetCellMetrics m = wnSheetCellMetrics(612, 212, 6, 20);
  EXPECT_EQ(m.columns, 10);
  EXPECT_EQ(m.columnWidth, 60);
  EXPECT_EQ(m.rows, 6);
  EXPECT_EQ(m.rowHeight, 33);
  EXPECT_EQ(m.tenth, 6);
  EXPECT_EQ(wnSheetCellMetrics(612, 212, 0, 20).columns, 0);  // no font: no division by zero
}

TEST(LegacySheet, NewSheetAndColumnNames) {
  LegacySheet sheet;
  EXPECT_EQ(sheet.Columns(), 20);
  EXPECT_EQ(sheet.Rows(), 20);
  EXPECT_EQ(sheet.ColumnHeader(3).size, 50);
  EXPECT_EQ(sheet.RowHeader(3).size, 20);
  // Index -1 is valid and means the header of the label band, which has the default width too.
  EXPECT_EQ(sheet.ColumnHeader(-1).size, 50);
  EXPECT_EQ(wnSheetColumnName(0), "A");
  EXPECT_EQ(wnSheetColumnName(25), "Z");
  // Names are numbers in base 26 with A as zero, so 26 is 1 * 26 + 0 and follows Z as BA, not AA.
  EXPECT_EQ(wnSheetColumnName(26), "BA");
}

TEST(LegacySheet, CommitParsesByTheBoundKindAndRefusesLongTexts) {
  LegacySheet sheet;
  int count = 0;
  double rate = 0;
  sheet.BindCell(0, 0, &count, 0);
  sheet.BindCell(0, 1, &rate, 3);
  struct Case {
    const char* typed;
    int stored;
  };
  // Leading digits are taken and the rest is ignored; a text without digits stores 0. The cell
  // then shows the stored number, so 12abc turns into 12.
  for (const Case c : {Case{"12abc", 12}, Case{"abc", 0}, Case{"", 0}}) {
    sheet.SetCurrentCell(0, 0);
    ASSERT_TRUE(sheet.CommitEdit(c.typed));
    EXPECT_EQ(count, c.stored) << c.typed;
    EXPECT_EQ(sheet.Cell(0, 0)->text, std::to_string(c.stored));
  }
  sheet.SetCurrentCell(0, 1);
  sheet.CommitEdit("2.5");
  EXPECT_EQ(rate, 2.5);
  EXPECT_EQ(sheet.Cell(0, 1)->text, ouFormatReal(2.5, 3, 15, 0));
  // A text of 50 characters is refused as a whole, and the variable keeps its 2.5.
  EXPECT_FALSE(sheet.CommitEdit(std::string(50, '1')));
  EXPECT_EQ(rate, 2.5);
}

TEST(LegacySheet, NavigationGrowsOnlyWhenAllowed) {
  LegacySheet sheet;
  sheet.Resize(3, 2, 50);
  // Column 2 is the last of three, so the next step would have to add a column.
  sheet.SetCurrentCell(0, 2);
  EXPECT_FALSE(sheet.Key(SHEET_NEXT_COLUMN));
  EXPECT_EQ(sheet.CurrentColumn(), 2);
  sheet.SetFlag(SHEET_ADD_COLUMNS, true);
  EXPECT_TRUE(sheet.Key(SHEET_NEXT_COLUMN));
  EXPECT_EQ(sheet.Columns(), 4);
  EXPECT_EQ(sheet.CurrentColumn(), 3);
  EXPECT_FALSE(sheet.Key(SHEET_UP));
  // Row -1 applies the lock to the whole of column 2, which lies directly left of the current
  // column 3.
  sheet.LockCells(-1, 2, true);
  EXPECT_FALSE(sheet.Key(SHEET_LEFT));  // the locked column beeps and stays
  EXPECT_TRUE(sheet.CellEditable(1, 1));
  EXPECT_TRUE(sheet.Key(SHEET_DOWN));
  // The first step down reached row 1, the last of two. Permission to add columns does not extend
  // to rows, so the second step fails.
  EXPECT_FALSE(sheet.Key(SHEET_DOWN));
}

TEST(LegacySheet, BindingBeyondTheSizeGrowsAndKeepsCells) {
  LegacySheet sheet;
  sheet.Resize(2, 2, 50);
  sheet.SetCellText(1, 1, "kept");
  std::vector<int> a{1, 2, 3}, b{4, 5, 6};
  // Three rows from row 2 on and two columns from column 1 on need 5 rows and 3 columns. The
  // pointers stand for columns, so the last value of b, 6, lands in row 4 of column 2.
  sheet.BindBlock(3, 2, 1, std::vector<int*>{a.data(), b.data()}, 0);
  EXPECT_EQ(sheet.Columns(), 3);
  EXPECT_EQ(sheet.Rows(), 5);
  EXPECT_EQ(sheet.Cell(1, 1)->text, "kept");
  EXPECT_EQ(sheet.Cell(4, 2)->text, "6");
  std::vector<int> out(10, -1);
  // Ten rows are asked for from row 2 on, but only rows 2 to 4 exist. The 6 from row 4 goes to
  // out[2] and the rest keeps its -1.
  sheet.ReadCells(2, 2, 1, 10, std::vector<int*>{out.data()});
  EXPECT_EQ(out[2], 6);
  EXPECT_EQ(out[3], -1);  // only the sheet's rows are read
}

// A program's index before the table (a row or column below 0, a header below the label band)
// must neither write outside the table nor change it.
TEST(LegacySheet, IndexesBeforeTheTableChangeNothing) {
  LegacySheet sheet;
  sheet.Resize(2, 2, 50);
  // The corner header at -1 may be set; the calls below begin at -2 for headers and at -1 for
  // cells, the first indexes outside the table.
  sheet.SetColumnLabel(-1, "corner");
  int count = 7;
  double rate = 1.5;
  std::string name = "n";
  const struct {
    const char* call;
    std::function<void(LegacySheet&)> run;
  } calls[] = {
      {"column label", [](LegacySheet& s) { s.SetColumnLabel(-2, "x"); }},
      {"column width", [](LegacySheet& s) { s.SetColumnWidth(-3, 9); }},
      {"row label", [](LegacySheet& s) { s.SetRowLabel(-2, "x"); }},
      {"row height", [](LegacySheet& s) { s.SetRowHeight(-5, 9); }},
      {"bind integer", [&](LegacySheet& s) { s.BindCell(-1, 0, &count, 0); }},
      {"bind real", [&](LegacySheet& s) { s.BindCell(0, -1, &rate, 2); }},
      {"bind text", [&](LegacySheet& s) { s.BindCell(-1, -1, &name, 0); }},
      {"bind block", [&](LegacySheet& s) { s.BindBlock(1, -1, 0, std::vector<int*>{&count}, 0); }},
      {"integer value", [](LegacySheet& s) { s.SetCellValue(-1, 0, 3, 0); }},
      {"real value", [](LegacySheet& s) { s.SetCellValue(0, -1, 3.0, 2); }},
      {"text value", [](LegacySheet& s) { s.SetCellValue(-2, -2, std::string("x"), 0); }},
  };
  for (const auto& c : calls) {
    // All calls work on one sheet, and the checks after each one name the call that changed it.
    c.run(sheet);
    EXPECT_EQ(sheet.Columns(), 2) << c.call;
    EXPECT_EQ(sheet.Rows(), 2) << c.call;
    EXPECT_EQ(sheet.ColumnHeader(-1).label, "corner") << c.call;
    EXPECT_EQ(sheet.ColumnHeader(-1).size, 50) << c.call;
    EXPECT_EQ(sheet.RowHeader(-1).size, 20) << c.call;
    EXPECT_TRUE(std::holds_alternative<std::monostate>(sheet.Cell(0, 0)->variable)) << c.call;
  }
  EXPECT_EQ(count, 7);
}

using SheetBindingTest = BindingTest;

TEST_F(SheetBindingTest, CellsShowAndRestoreTheirBoundValues) {
  FakeControl& grid = add(6, 3, LegacyClass::SpreadSheet);
  // The binding goes to the current cell, so the cell must be chosen before wnBindInt.
  grid.cells.SetCurrentCell(1, 1);
  int wells = 5;
  ASSERT_EQ(wnBindInt(6, 3, &wells), 1);
  wnSetIntRange(6, 3, 0, 10);
  // The 5 is saved before the edit; the change check and the restore below both compare with or
  // return to it.
  wnSaveBoundValues(6);
  grid.cells.CommitEdit("25");
  // A commit stores 25 although the range ends at 10 and merely marks the cell. Showing the value
  // then clamps it to 10, in the variable as well as in the cell.
  EXPECT_EQ(wells, 25);
  EXPECT_TRUE(grid.cells.CurrentOutOfRange());
  wnShowBoundValue(wnDialogControl(6, 3), false);
  EXPECT_EQ(wells, 10);
  EXPECT_EQ(grid.cells.Cell(1, 1)->text, "10");
  EXPECT_EQ(wnValuesChanged(6), 1);
  wnRestoreValues(6);
  EXPECT_EQ(wells, 5);
  EXPECT_EQ(grid.cells.Cell(1, 1)->text, "5");
  grid.cells.SetCurrentCell(0, 0);
  grid.cells.ShowCurrentCell();
  // A cell without a variable shows a single space, not an empty text.
  EXPECT_EQ(grid.cells.Cell(0, 0)->text, " ");
}

TEST_F(SheetBindingTest, AReadTakesTheOpenEditorsTextUnlessTheEditorWouldRefuseIt) {
  struct Case {
    const char* name;
    bool editing;
    std::string typed;
    int expected;
  } cases[] = {
      {"editor closed: the cell's own text", false, "42", 7},
      {"editor open: what has been typed", true, "42", 42},
      {"editor open, too long a text: the cell as it stands", true, std::string(60, '9'), 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the binding of the previous case would still be there when the same item is
    // added again.
    wnResetBindings();
    FakeControl& grid = add(6, 3, LegacyClass::SpreadSheet);
    grid.cells.SetCurrentCell(0, 0);
    int wells = 7;
    ASSERT_EQ(wnBindInt(6, 3, &wells), 1);
    // This flag decides the source: when it is off the control's content, 42 in the first case, is
    // ignored and the cell's 7 is read.
    grid.cells.SetFlag(SHEET_EDITING, c.editing);
    grid.content = c.typed;
    // The read reports 1 even when the typed text is too long and the cell's own value is used.
    EXPECT_EQ(wnReadItemValue(wnDialogControl(6, 3), false), 1);
    EXPECT_EQ(wells, c.expected);
  }
}

TEST(GetData, TypedValuesAreClampedIntoTheBounds) {
  EGetDouble real("Value", "x:", false, 0.5, 0.0, 1.0);
  struct Case {
    const char* typed;
    double value;
  };
  // The bounds are 0 and 1, so 5 becomes 1 and -3 becomes 0. A nan compares false with both bounds
  // and still has to end up inside them, at 0.
  for (const Case c : {Case{"5", 1.0}, Case{"abc", 0.0}, Case{"-3", 0.0}, Case{"0.25", 0.25}, Case{"nan", 0.0}}) {
    real.ReadText(c.typed);
    EXPECT_EQ(real.value(), c.value) << c.typed;
  }
  // The field starts blank: it holds 3 but shows an empty text until the blank mark is cleared.
  EGetInt integer("Count", "n:", true, 3, 1, 9);
  EXPECT_EQ(integer.ShownText(), "");
  integer.ReadText("12");
  EXPECT_EQ(integer.value(), 9);
  integer.setBlank(false);
  EXPECT_EQ(integer.ShownText(), "9");
  EXPECT_EQ(real.GetType(), 0);
  EXPECT_EQ(integer.GetType(), 1);
}

}  // namespace
