/*
 * Exercises a spreadsheet table without a window: cells are given kinds, edited, pasted into and
 * cleared through the table's own calls, and the outcome is read back as texts, state bits and
 * cell classes. A shared fixture builds a small table whose owner logs what it is told and returns
 * the answers a test has chosen, so one object both shows what was announced and decides what is
 * refused. Two tests do without the fixture: one builds single cells straight from a descriptor,
 * the other sorts the rows of a plain grid table.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/NumberCells.h"
#include "uikit/sheet/SpreadSheetTable.h"
#include "uikit/sheet/StyleCells.h"

namespace {

// Records the notifications and answers them as the test says.
class RecordingOwner : public GridNotifyTarget {
 public:
  int gridNotify(int code, int row, int column) override {
    // Logged before the answer is chosen, so a refused edit is counted too.
    heard.emplace_back(code, row, column);
    if (code == GRID_BEGIN_EDIT) return beginAnswer;
    if (code == GRID_END_EDIT) return endAnswer;
    return 0;
  }
  int count(int code) const {
    int n = 0;
    for (const auto& h : heard) n += std::get<0>(h) == code;
    return n;
  }
  std::vector<std::tuple<int, int, int>> heard;
  int beginAnswer = 0;
  int endAnswer = 0;
};

std::unique_ptr<SpreadSheetCellKind> kindOf(int column, int kind) {
  auto descriptor = std::make_unique<SpreadSheetCellKind>();
  descriptor->column = column;
  descriptor->kind = kind;
  return descriptor;
}

// One header row, three columns: 0 integer, 1 text, 2 check box.
class SpreadSheetTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sheet.SetOwner(&owner);
    sheet.SetColumnCount(3);
    sheet.SetRowCount(4);
    sheet.SetFixedRowCount(1);
    sheet.SetColumnKind(kindOf(0, SHEET_INT));
    auto checkbox = kindOf(2, SHEET_CHECKBOX);
    // A check box cell returns its label as its text, which is why later tests expect "on" in
    // column 2.
    checkbox->label = "on";
    sheet.SetColumnKind(std::move(checkbox));
  }
  SpreadSheetTable sheet;
  RecordingOwner owner;
};

TEST_F(SpreadSheetTableTest, ColumnKindsBuildTheColumnsCellsButNotTheHeader) {
  EXPECT_NE(dynamic_cast<CGridCellIntCtrl*>(sheet.GetCell(1, 0)), nullptr);
  EXPECT_EQ(dynamic_cast<CGridCellIntCtrl*>(sheet.GetCell(0, 0)), nullptr);
  EXPECT_EQ(sheet.GetColumnKind(0), SHEET_INT);
  // -1 stands for a column without a kind.
  EXPECT_EQ(sheet.GetColumnKind(1), -1);
  EXPECT_TRUE(sheet.GetCell(1, 2)->IsReadOnly());
  EXPECT_EQ(sheet.GetItemText(3, 2), "on");
  sheet.SetRowCount(6);  // rows added later get the kind too
  EXPECT_NE(dynamic_cast<CGridCellCheckbox*>(sheet.GetCell(5, 2)), nullptr);
}

TEST_F(SpreadSheetTableTest, SettingAKindEmptiesTheColumnAndRemovalRestoresPlainCells) {
  sheet.SetItemText(1, 1, "before");
  sheet.SetColumnKind(kindOf(1, SHEET_REAL));
  EXPECT_EQ(sheet.GetItemText(1, 1), "");
  sheet.SetItemText(1, 1, "2.5");
  EXPECT_NE(sheet.GetItemText(1, 1), "");

  sheet.SetColumnKind(kindOf(1, SHEET_REMOVE_KIND));
  EXPECT_EQ(sheet.GetColumnKind(1), -1);
  // typeid demands exactly the base class; a dynamic_cast would also accept a leftover real-number
  // cell.
  EXPECT_EQ(typeid(*sheet.GetCell(1, 1)), typeid(CGridCell));
  // The two left are the fixture's kinds for columns 0 and 2.
  EXPECT_EQ(sheet.GetKindCount(), 2);
  sheet.SetColumnKind(kindOf(1, SHEET_REMOVE_KIND));  // nothing to remove
  EXPECT_EQ(sheet.GetKindCount(), 2);

  sheet.SetColumnKind(kindOf(1, 99));  // unknown kinds keep ordinary cells
  EXPECT_EQ(typeid(*sheet.GetCell(2, 1)), typeid(CGridCell));
}

TEST_F(SpreadSheetTableTest, SetCellKindChangesOneCell) {
  auto kind = kindOf(1, SHEET_BUTTON);
  kind->label = "Edit...";
  // The row is an argument while the column comes from the descriptor, so this changes cell (2,
  // 1).
  sheet.SetCellKind(2, *kind);
  EXPECT_NE(dynamic_cast<CGridCellButton*>(sheet.GetCell(2, 1)), nullptr);
  EXPECT_EQ(sheet.GetItemText(2, 1), "Edit...");
  EXPECT_EQ(dynamic_cast<CGridCellButton*>(sheet.GetCell(1, 1)), nullptr);
  sheet.SetCellKind(40, *kind);  // outside: nothing
}

TEST_F(SpreadSheetTableTest, EmptyEntryKeepsANumericValueButEmptiesText) {
  sheet.SetItemText(1, 0, "12");
  sheet.OnEndEditCell(1, 0, "");
  EXPECT_EQ(sheet.GetItemText(1, 0), "12");
  // The empty entry is dropped before the owner is asked, so no end of edit is heard.
  EXPECT_EQ(owner.count(GRID_END_EDIT), 0);

  sheet.SetItemText(1, 1, "words");
  sheet.OnEndEditCell(1, 1, "");
  EXPECT_EQ(sheet.GetItemText(1, 1), "");
  EXPECT_EQ(owner.count(GRID_END_EDIT), 1);

  sheet.OnEndEditCell(1, 0, "15");
  EXPECT_EQ(sheet.GetItemText(1, 0), "15");
  EXPECT_TRUE(sheet.GetItemState(1, 0) & CELL_MODIFIED);
}

TEST_F(SpreadSheetTableTest, OwnerMayVetoAnEdit) {
  sheet.SetItemText(1, 1, "old");
  owner.endAnswer = -1;
  sheet.OnEndEditCell(1, 1, "new");
  EXPECT_EQ(sheet.GetItemText(1, 1), "old");
  EXPECT_FALSE(sheet.GetItemState(1, 1) & CELL_MODIFIED);

  // Accepting the end again means the refusal below can only come from the begin answer.
  owner.endAnswer = 0;
  owner.beginAnswer = -1;
  EXPECT_FALSE(sheet.SetItemTextAsEdit(1, 1, "new"));
  EXPECT_EQ(sheet.GetItemText(1, 1), "old");
}

TEST_F(SpreadSheetTableTest, PasteSkipsReadOnlyAndDisabledCells) {
  sheet.SetItemText(2, 0, "5");
  sheet.SetItemState(2, 1, sheet.GetItemState(2, 1) | CELL_DISABLED);
  // The disabled state does not stop SetItemText, only the paste below.
  sheet.SetItemText(2, 1, "kept");
  // The block starts at (1, 0); tabs part the columns, and a line may end in \r\n or \n. The
  // second line begins with a tab, so its first field is empty and goes to (2, 0).
  const int set = sheet.Paste(1, 0, "1\ta\tx\r\n\tb\ty\n3\tc\n");
  EXPECT_EQ(sheet.GetItemText(1, 0), "1");
  EXPECT_EQ(sheet.GetItemText(1, 1), "a");
  EXPECT_EQ(sheet.GetItemText(1, 2), "on");  // check box column is read-only
  EXPECT_EQ(sheet.GetItemText(2, 0), "5");   // empty paste into an integer cell keeps it
  EXPECT_EQ(sheet.GetItemText(2, 1), "kept");
  EXPECT_EQ(sheet.GetItemText(3, 0), "3");
  EXPECT_EQ(sheet.GetItemText(3, 1), "c");
  // Of eight fields, x and y meet the read-only column and b the disabled cell. The other five
  // count, including the empty one that left the 5 in place.
  EXPECT_EQ(set, 5);
}

TEST_F(SpreadSheetTableTest, ClearIsBracketedAndKeepsNumbers) {
  sheet.SetItemText(1, 0, "8");
  sheet.SetItemText(1, 1, "t");
  sheet.ClearCells({1, 0, 1, 2});
  EXPECT_EQ(sheet.GetItemText(1, 0), "8");
  EXPECT_EQ(sheet.GetItemText(1, 1), "");
  // The log is not cleared after the setup, so a begin-clear at its front also shows that setting
  // texts and kinds from code notifies nobody.
  ASSERT_GE(owner.heard.size(), 2u);
  EXPECT_EQ(std::get<0>(owner.heard.front()), GRID_BEGIN_CLEAR);
  EXPECT_EQ(std::get<0>(owner.heard.back()), GRID_END_CLEAR);
}

TEST_F(SpreadSheetTableTest, KeysOnSpecialCells) {
  EXPECT_EQ(sheet.OnEditCellKey(1, 2, SHEET_KEY_SPACE), SheetKeyResult::Handled);
  EXPECT_EQ(dynamic_cast<CGridCellCheckbox*>(sheet.GetCell(1, 2))->GetData(), 1);
  EXPECT_EQ(owner.heard.back(), std::make_tuple(int(GRID_CELL_CHANGED), 1, 2));

  sheet.SetItemState(2, 2, sheet.GetItemState(2, 2) | CELL_DISABLED);
  EXPECT_EQ(sheet.OnEditCellKey(2, 2, SHEET_KEY_SPACE), SheetKeyResult::GridDefault);
  EXPECT_EQ(dynamic_cast<CGridCellCheckbox*>(sheet.GetCell(2, 2))->GetData(), 0);
  EXPECT_FALSE(sheet.IsCellEditable(2, 2));  // the grid's own attempt is refused too

  sheet.SetColumnKind(kindOf(1, SHEET_CURVE));
  EXPECT_EQ(sheet.OnEditCellKey(1, 1, SHEET_KEY_F5), SheetKeyResult::OpenModeList);
  // Taken after F5, so that the difference below belongs to F6 alone.
  const int changes = owner.count(GRID_CELL_CHANGED);
  EXPECT_EQ(sheet.OnEditCellKey(1, 1, SHEET_KEY_F6), SheetKeyResult::Handled);
  EXPECT_EQ(owner.count(GRID_CELL_CHANGED), changes + 1);
  EXPECT_EQ(sheet.OnEditCellKey(1, 0, SHEET_KEY_F6), SheetKeyResult::GridDefault);
}

TEST(SpreadSheetCellKind, StyleParametersBecomeTheCellsRecord) {
  CGridCell base;
  // A text in the base cell shows that a line cell starts empty instead of inheriting it.
  base.SetText("ignored");
  SpreadSheetCellKind kind;
  kind.kind = SHEET_LINE;
  kind.color = 0xFF;
  kind.lineStyle = 1;
  kind.width = 3;
  GridCellPtr cell = makeSpreadSheetCell(kind, base);
  auto* line = dynamic_cast<CGridCellLineCtrl*>(cell.get());
  ASSERT_NE(line, nullptr);
  ASSERT_TRUE(line->GetData());
  EXPECT_EQ(line->GetData()->width, 3);
  EXPECT_EQ(line->GetText(), "");
  EXPECT_TRUE(line->IsReadOnly());

  kind.kind = SHEET_TIME;
  kind.text = "1/2/2003";
  // With the base emptied, the date can only come from the descriptor's text.
  base.SetText("");
  cell = makeSpreadSheetCell(kind, base);
  EXPECT_EQ(cell->GetText(), "1/2/2003");
}

}  // namespace

namespace {

// Sorting by a column moves whole rows below the fixed row, by the column's texts.
TEST(GridTableSort, RowsBelowTheFixedOnesMoveByTheColumnsTexts) {
  GridTable table;
  table.SetColumnCount(2);
  table.SetRowCount(4);
  table.SetFixedRowCount(1);
  const char* rows[4][2] = {{"#", "name"}, {"1", "b"}, {"2", "c"}, {"10", "a"}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 2; ++c) table.SetItemText(r, c, rows[r][c]);
  // Reads the table anew at each call, header included, so it shows the order after the latest
  // sort.
  const auto column = [&table](int c) {
    std::vector<std::string> texts;
    for (int r = 0; r < table.GetRowCount(); ++r) texts.push_back(table.GetItemText(r, c));
    return texts;
  };
  table.SortRowsByText(1, true);
  EXPECT_EQ(column(1), (std::vector<std::string>{"name", "a", "b", "c"}));
  // The first column follows its rows: "a" stood beside "10", which therefore comes first.
  EXPECT_EQ(column(0), (std::vector<std::string>{"#", "10", "1", "2"}));
  // The row numbers sort as texts.
  table.SortRowsByText(0, false);
  // Descending by text, "2" precedes "10" because '2' is greater than '1', and "10" precedes its
  // own prefix "1". By number, 10 would lead.
  EXPECT_EQ(column(0), (std::vector<std::string>{"#", "2", "10", "1"}));
}

}  // namespace
