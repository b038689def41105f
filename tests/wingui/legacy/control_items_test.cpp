// The items of lists and combos, edit texts and selections, control settings, item kinds and the
// spreadsheet block reads and writes, by dialog number and item id.
#include <gtest/gtest.h>

#include <functional>

#include "FakeControls.h"
#include "wingui/legacy/BoundValues.h"
#include "wingui/legacy/ControlItems.h"
#include "wingui/legacy/ControlOptions.h"
#include "wingui/legacy/SheetAccess.h"
#include "support/DirectGuiThreadCaller.h"

namespace {

using ControlItemsTest = BindingTest;

// Item 10 exists but is a static, and items 11 and 12 were never added. Both cases give the same
// answer, so a caller cannot tell a missing control from one of the wrong kind.
TEST_F(ControlItemsTest, MissingControlsAndWrongKindsAnswerOne) {
  add(5, 10, LegacyClass::Static);
  std::string text = "old";
  EXPECT_EQ(wnEditControlText(5, 11, text, true), 1);
  EXPECT_EQ(text, "") << "a get empties the text first";
  EXPECT_EQ(wnEditControlText(5, 10, text, false), 1) << "a static is no edit";
  std::vector<std::string> texts{"x"};
  EXPECT_EQ(wnGetListBoxTexts(5, 10, texts), 1);
  EXPECT_TRUE(texts.empty());
  EXPECT_EQ(wnSetComboBoxItems(5, 10, {"a"}, false), 1);
  EXPECT_EQ(wnSetListBoxItems(5, 12, {"a"}), 1);
  EXPECT_EQ(wnSetSelection(5, 10, 0), 1);
  // The output pointers may be null here because the failure has to be answered without storing a
  // result.
  EXPECT_EQ(wnGetEditSelection(5, 10, nullptr, nullptr), 1);
  EXPECT_EQ(wnSelectEditText(5, 10, 0, 1), 1);
  EXPECT_EQ(wnSetControlGrey(5, 12, 128), 1);
  // This call answers 0 for the missing item 12, while wnSetControlGrey answers 1 for the same
  // item. Code that tests the result cannot swap one for the other.
  EXPECT_EQ(wnSetControlGreyLevel(5, 12, 128), 0);
  EXPECT_EQ(wnSetControlFixedFont(77, 1), 1);
  EXPECT_EQ(wnSetItemText(5, 12, "x"), 1);
  EXPECT_EQ(wnGetSpreadsheetSize(5, 10, nullptr, nullptr), 1);
  EXPECT_EQ(wnGetSpreadsheetCell(5, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(wnSheetFindControl(5, 10), nullptr);
  EXPECT_EQ(wnDrawControlFrame(nullptr, true), 1);
}

// The bound index 7 lies beyond three items, so the selection is pulled back to the last one, 2.
// The drop-down width follows from "Concentration", 13 characters plus 1 gives 14, and is set only
// when the last argument is true.
TEST_F(ControlItemsTest, ComboSelectsItsBoundIndexWithinTheNewItems) {
  FakeControl& combo = add(5, 20, LegacyClass::ComboBox);
  int index = 7;
  wnBindIndex(5, 20, &index);
  EXPECT_EQ(wnSetComboBoxItems(5, 20, {"Head", "Flux", "Concentration"}, true), 0);
  EXPECT_EQ(combo.items, (std::vector<std::string>{"Head", "Flux", "Concentration"}));
  EXPECT_EQ(combo.selected, 2);
  EXPECT_EQ(combo.dropDownWidth, 14) << "longest text and one character";
  // Nothing is bound to this combo, so filling it selects nothing, and false leaves the width at
  // 0.
  FakeControl& plain = add(5, 21, LegacyClass::ComboBox);
  wnSetComboBoxItems(5, 21, {"a"}, false);
  EXPECT_EQ(plain.selected, -1);
  EXPECT_EQ(plain.dropDownWidth, 0);
}

// A bound index sets both the caret and the selection. Without a binding only the caret moves, to
// index 2 of three items, and the selection stays at -1.
TEST_F(ControlItemsTest, ListItemsPutTheCaretOnTheBoundIndexOrOnTheLastItem) {
  FakeControl& bound = add(5, 30, LegacyClass::ListBox);
  int index = 1;
  wnBindIndex(5, 30, &index);
  wnSetListBoxItems(5, 30, {"one", "two", "three"});
  EXPECT_EQ(bound.caret, 1);
  EXPECT_EQ(bound.selected, 1);
  FakeControl& plain = add(5, 31, LegacyClass::ListBox);
  wnSetListBoxItems(5, 31, {"one", "two", "three"});
  EXPECT_EQ(plain.caret, 2);
  EXPECT_EQ(plain.selected, -1);

  std::vector<std::string> texts;
  EXPECT_EQ(wnGetListBoxTexts(5, 30, texts), 0);
  EXPECT_EQ(texts, (std::vector<std::string>{"one", "two", "three"}));
  // An empty list is a success with no texts, unlike the wrong kind of control, which answers 1
  // and leaves the vector just as empty.
  add(5, 32, LegacyClass::ListBox);
  EXPECT_EQ(wnGetListBoxTexts(5, 32, texts), 0);
  EXPECT_TRUE(texts.empty());
}

TEST_F(ControlItemsTest, ItemTextsAreCutAt255Characters) {
  FakeControl& list = add(5, 30, LegacyClass::ListBox);
  // The cut happens when the items are stored, so a text of 400 characters arrives in the control
  // with 255.
  wnSetListBoxItems(5, 30, {std::string(400, 'w')});
  EXPECT_EQ(list.items.at(0).size(), 255u);
}

TEST_F(ControlItemsTest, SetSelectionChoosesAndStoresTheBoundIndex) {
  FakeControl& list = add(5, 30, LegacyClass::ListBox);
  // The items go straight into the fake control, because an index is checked against the items
  // present: 2 is the last valid one. The refused 3 must leave the bound variable at 2.
  list.items = {"a", "b", "c"};
  int index = 0;
  wnBindIndex(5, 30, &index);
  EXPECT_EQ(wnSetSelection(5, 30, 2), 0);
  EXPECT_EQ(list.selected, 2);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(wnSetSelection(5, 30, 3), 1) << "no such item";
  EXPECT_EQ(index, 2);

  FakeControl& group = add(5, 40, LegacyClass::RadioGroup);
  EXPECT_EQ(wnSetSelection(5, 40, 1), 0);
  EXPECT_EQ(group.checked, 1);
  // The 1 answered here comes with a successful read: the -5 is replaced by the checked button's
  // index. Judge this call by the stored value, not by a 0 for success.
  int read = -5;
  EXPECT_EQ(wnGetIndex(5, 40, read), 1);
  EXPECT_EQ(read, 1);
}

TEST_F(ControlItemsTest, EditTextAndSelection) {
  FakeControl& edit = add(5, 10, LegacyClass::Edit);
  std::string text = "Recharge";
  // The last argument gives the direction: false writes the string into the control, true reads
  // the control into the string.
  EXPECT_EQ(wnEditControlText(5, 10, text, false), 0);
  EXPECT_EQ(edit.content, "Recharge");
  std::string read;
  EXPECT_EQ(wnEditControlText(5, 10, read, true), 0);
  EXPECT_EQ(read, "Recharge");
  // The numbers are a start and a count, not a start and an end: 2 and 3 cover "cha" in
  // "Recharge".
  EXPECT_EQ(wnSelectEditText(5, 10, 2, 3), 0);
  int start = -1, count = -1;
  EXPECT_EQ(wnGetEditSelection(5, 10, &start, &count), 0);
  EXPECT_EQ(start, 2);
  EXPECT_EQ(count, 3);
}

TEST_F(ControlItemsTest, ControlSettings) {
  FakeControl& edit = add(5, 10, LegacyClass::Edit);
  EXPECT_EQ(wnSetControlGrey(5, 10, 192), 0);
  EXPECT_EQ(edit.grey, 192);
  EXPECT_EQ(wnSetControlFixedFont(5, 10), 0);
  EXPECT_TRUE(edit.fixedFont);
  EXPECT_EQ(wnDeleteControlFont(5, 10), 0);
  EXPECT_FALSE(edit.fixedFont);
  EXPECT_EQ(wnSetItemText(5, 10, "m/d"), 0);
  EXPECT_EQ(edit.content, "m/d");

  // The pointer is kept across the calls below, so each of them has to change this same binding in
  // place.
  ControlBinding* b = wnFindDialogBinding(5, 10);
  // Bit 0x40 leaves the mark clear and 0x80 sets it. Both calls act on the control's mark, and a
  // result of 0 does not say that it is set.
  EXPECT_EQ(wnMarkControl(5, 10, 0x40), 0);
  EXPECT_EQ(b->flags & CONTROL_MARK, 0u);
  wnMarkControl(5, 10, 0x80);
  EXPECT_EQ(b->flags & CONTROL_MARK, unsigned(CONTROL_MARK));
  // The whole flag word is compared, which proves that switching the option on and off leaves the
  // mark alone.
  wnSetControlFlag(5, 10, true);
  EXPECT_EQ(b->flags, unsigned(CONTROL_MARK | CONTROL_OPTION));
  wnSetControlFlag(5, 10, false);
  EXPECT_EQ(b->flags, unsigned(CONTROL_MARK));
  EXPECT_EQ(wnSetStep(5, 10, 0.25), 0);
  EXPECT_EQ(b->step, 0.25);
}

TEST_F(ControlItemsTest, ClearingTheImageDropsPictureAndBoundKind) {
  add(5, 50, LegacyClass::Canvas);
  controlrec* record = wnFindDialogControl(5, 50);
  ControlBinding* b = wnControlBinding(record);
  // An image lives in three places: the shared picture, the bound kind and the owner bit in the
  // control's state. All three are filled by hand, since clearing must reset them together.
  b->picture = std::make_shared<ControlPicture>();
  b->binding = BIND_PICTURE;
  record->state |= STATE_OWNS_PICTURE;
  EXPECT_EQ(wnClearControlImage(5, -1), 0);
  EXPECT_NE(b->picture, nullptr) << "item -1 changes nothing";
  EXPECT_EQ(wnClearControlImage(5, 50), 0);
  EXPECT_EQ(b->picture, nullptr);
  EXPECT_EQ(b->binding, 0u);
  EXPECT_EQ(record->state & STATE_OWNS_PICTURE, 0);
}

// The codes cannot be turned back into a class: push and icon buttons share 1, and combos and
// lists share 9. A scroll bar has two codes, 17 when upright and 2 otherwise.
TEST_F(ControlItemsTest, ItemKinds) {
  struct Case {
    LegacyClass kind;
    bool upright;
    int code;
  };
  const Case cases[] = {
      {LegacyClass::Static, false, 6},      {LegacyClass::Edit, false, 4},       {LegacyClass::PushButton, false, 1},
      {LegacyClass::IconButton, false, 1},  {LegacyClass::CheckBox, false, 5},   {LegacyClass::RadioButton, false, 12},
      {LegacyClass::ComboBox, false, 9},    {LegacyClass::ListBox, false, 9},    {LegacyClass::ScrollBar, true, 17},
      {LegacyClass::ScrollBar, false, 2},   {LegacyClass::Frame, false, 11},     {LegacyClass::Canvas, false, 3},
      {LegacyClass::RadioGroup, false, 13}, {LegacyClass::SpreadSheet, false, -1}, {LegacyClass::Other, false, -1},
  };
  int item = 100;
  for (const Case& c : cases) {
    // The direction is set after the control was added, so the code has to come from the control's
    // state at the time of the question. Items count from 101, which makes the static item 101
    // below.
    add(5, ++item, c.kind).upright = c.upright;
    EXPECT_EQ(wnGetItemKind(5, item), c.code) << item;
  }
  EXPECT_EQ(wnGetItemKind(5, -1), 7);
  // The second argument is false here, where other tests pass true for a dialog, and item -1 then
  // gives 8 instead of 7.
  wnGetWindowRecord(6, false, true);
  EXPECT_EQ(wnGetItemKind(6, -1), 8);
  int kind = 0;
  // A missing item still overwrites the output with -1. An existing spreadsheet has the code -1
  // too, so the result is what reports the missing item.
  EXPECT_EQ(wnGetItemKindTo(5, 999, &kind), 1);
  EXPECT_EQ(kind, -1);
  EXPECT_EQ(wnGetItemKindTo(5, 101, &kind), 0);
  EXPECT_EQ(kind, 6);
}

TEST_F(ControlItemsTest, SpreadsheetReadsAreClippedToTheSheet) {
  FakeControl& grid = add(6, 3, LegacyClass::SpreadSheet);
  // Resize takes columns before rows, so this sheet has columns 0 and 1 and rows 0 to 3.
  // SetCellText takes the row first.
  grid.cells.Resize(2, 4, 50);
  for (int row = 0; row < 4; ++row) grid.cells.SetCellText(row, 1, std::to_string(row * 10));
  std::vector<int> column(10, -1);
  // The readers take the number of columns, the number of rows, the first column and then the
  // first row. Ten rows are asked for and four exist, so the last six entries keep their -1 and
  // the call still succeeds.
  EXPECT_EQ(wnGetSpreadsheetInts(6, 3, 1, 10, 1, 0, {column.data()}), 0);
  EXPECT_EQ(column, (std::vector<int>{0, 10, 20, 30, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(wnSheetReadCells(1, wnSheetFindControl(6, 3), 0, 5, 1, std::vector<int*>{column.data()}), 2)
      << "stops after the last column";
  EXPECT_EQ(wnSheetReadCells(-1, wnSheetFindControl(6, 3), 0, 1, 1, std::vector<int*>{column.data()}), -1);
  std::vector<std::string> texts(2);
  // One column of two rows, starting at column 1 and row 2, gives the cells that hold 20 and 30.
  EXPECT_EQ(wnGetSpreadsheetStrings(6, 3, 1, 2, 1, 2, {texts.data()}), 0);
  EXPECT_EQ(texts, (std::vector<std::string>{"20", "30"}));
  int columns = 0, rows = 0;
  EXPECT_EQ(wnGetSpreadsheetSize(6, 3, &columns, &rows), 0);
  EXPECT_EQ(columns, 2);
  EXPECT_EQ(rows, 4);
}

TEST_F(ControlItemsTest, SpreadsheetValuesGoIntoBoundVariablesAndTexts) {
  FakeControl& grid = add(6, 3, LegacyClass::SpreadSheet);
  grid.cells.Resize(2, 2, 50);
  double bound = 0.0;
  grid.cells.BindCell(0, 0, &bound, 2);
  const std::vector<double> heads{12.5, 7.25, 3.0};
  // The setters take a row count, the first row and then the first column, the reverse of the
  // readers' order. Rows 0 to 2 are written and one spare row follows, so two rows grow to four.
  EXPECT_EQ(wnSetSpreadsheetReals(6, 3, 3, 0, 0, {heads.data()}, 2), 0);
  // A write to a bound cell reaches the variable as well as the text, which is formatted with the
  // two decimals asked for.
  EXPECT_EQ(bound, 12.5);
  EXPECT_EQ(grid.cells.Cell(0, 0)->text, "12.50");
  EXPECT_EQ(grid.cells.Cell(2, 0)->text, "3.00");
  EXPECT_EQ(grid.cells.Rows(), 4) << "grown with a spare row";
  EXPECT_EQ(grid.cells.Columns(), 2);
  const std::vector<int> counts{4, 5};
  const std::vector<std::string> names{"north", "south"};
  wnSetSpreadsheetInts(6, 3, 2, 1, 1, {counts.data()});
  // The names go to rows 1 and 2 of column 2. That needs three columns, and the spare one makes
  // four.
  wnSetSpreadsheetTexts(6, 3, 2, 1, 2, {names.data()});
  EXPECT_EQ(grid.cells.Cell(2, 1)->text, "5");
  EXPECT_EQ(grid.cells.Cell(1, 2)->text, "north");
  EXPECT_EQ(grid.cells.Columns(), 4);
  // A negative first row is ignored without an error, so the 0 does not prove that anything was
  // written.
  EXPECT_EQ(wnSetSpreadsheetInts(6, 3, 1, -1, 0, {counts.data()}), 0);
  EXPECT_EQ(grid.cells.Rows(), 4) << "a negative corner changes nothing";
}

TEST_F(ControlItemsTest, SpreadsheetOptionsOriginAndCurrentCell) {
  // The call below gets only the dialog number. The edit with the lower item number shows that it
  // looks for the spreadsheet and does not simply take the first control.
  add(6, 2, LegacyClass::Edit);
  FakeControl& grid = add(6, 3, LegacyClass::SpreadSheet);
  grid.cells.Resize(5, 5, 50);
  grid.cells.SetCurrentCell(3, 1);
  int item = 0, row = 0, column = 0;
  EXPECT_EQ(wnGetSpreadsheetCell(6, &item, &row, &column), 0);
  EXPECT_EQ(item, 3);
  EXPECT_EQ(row, 3);
  EXPECT_EQ(column, 1);
  wnSetSpreadsheetOption10(6, 3, true);
  wnSetSpreadsheetOption08(6, 3, true);
  EXPECT_EQ(grid.cells.flags() & (SHEET_ADD_COLUMNS | SHEET_ADD_ROWS), unsigned(SHEET_ADD_COLUMNS | SHEET_ADD_ROWS));
  wnSetSpreadsheetOption10(6, 3, false);
  EXPECT_EQ(grid.cells.flags() & SHEET_ADD_COLUMNS, 0u);
  EXPECT_EQ(wnSetSpreadsheetOrigin(6, 3, 2, 4), 0);
  EXPECT_EQ(grid.origin, std::make_pair(2, 4));
}

// The cells belong to the window that the UI thread paints and edits: calls made on the
// application thread change and read them there, each in one trip.
TEST_F(ControlItemsTest, SpreadsheetCallsFromAnotherThreadGoToTheUiThread) {
  add(6, 3, LegacyClass::SpreadSheet);
  // Static variables can be used in the lambdas without a capture, and they outlive each call,
  // which the bound cells need because they are given the addresses.
  static double real = 1.5;
  static int count = 2;
  static std::string name = "well";
  // The cases share one sheet and run in order: the first makes it 4 by 4, so row 2 and column 1
  // exist for the later ones.
  const struct {
    const char* name;
    std::function<void()> call;
  } cases[] = {
      {"size", [] { wnSetSpreadsheetSize(6, 3, 4, 4); }},
      {"lock", [] { wnLockSpreadsheetCells(6, 3, -1, 1, true); }},
      {"column label", [] { wnSetSpreadsheetColumnLabel(6, 3, 0, "Head"); }},
      {"row height", [] { wnSetSpreadsheetRowHeight(6, 3, 2, 30); }},
      {"bind reals", [] { wnBindSpreadsheetReals(6, 3, 1, 0, 0, {&real}, 2); }},
      {"bind texts", [] { wnBindSpreadsheetTexts(6, 3, 1, 0, 1, {&name}); }},
      {"set reals", [] { wnSetSpreadsheetReals(6, 3, 1, 0, 0, {&real}, 2); }},
      {"set ints", [] { wnSetSpreadsheetInts(6, 3, 1, 0, 0, {&count}); }},
      {"set texts", [] { wnSetSpreadsheetTexts(6, 3, 1, 0, 0, {&name}); }},
      {"add columns", [] { wnSetSpreadsheetOption10(6, 3, true); }},
      {"read reals", [] {
         // The result lands in a local of the calling thread, so the trip must be finished before
         // the call returns.
         double out = 0.0;
         wnGetSpreadsheetDoubles(6, 3, 1, 1, 0, 0, {&out});
       }},
  };
  // A count of 0 would mean that the cells were touched on the calling thread, and more than 1
  // that a block was carried over piece by piece.
  for (const auto& c : cases) EXPECT_EQ(callsCarriedOverFromAnotherThread(c.call), 1) << c.name;
}

}  // namespace
