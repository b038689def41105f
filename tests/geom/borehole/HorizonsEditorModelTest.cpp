// The Horizons editor's history, commands, held column, typed IDs, group labels and OK checks, and
// the command that runs it over boreholes.
#include <gtest/gtest.h>

#include "core/project/ProjectState.h"
#include "geom/borehole/HorizonGrid.h"
#include "geom/borehole/horizons/HorizonsEditorModel.h"

namespace {

// Lists the borehole pointers in column order, so a test can tell columns apart even when their
// cells and hole names are alike.
std::vector<boreholerec*> columnHoles(const EHorizonTable& t) {
  std::vector<boreholerec*> holes;
  for (const EHorizonColumn& c : t.columns) holes.push_back(c.borehole);
  return holes;
}

}  // namespace

TEST(HorizonsEditorModel, TypedRowIdsThatAreNoIntegerOrTakenAreRefused) {
  // Each string is one column read top down and a dot is an empty cell. The table has one more
  // row, the bottom one, than the strings have characters.
  EHorizonsEditorModel editor(grid({"12", "1."}));
  struct Case {
    int row;
    const char* text;
    bool accepted;
    int idAfter;
  };
  // The cases share one editor and run in order, so each starts from the IDs left by those before
  // it. "1" is refused on row 0 because another row has it, but zero may repeat: row 0 takes "0"
  // right after row 1 did.
  for (Case k : {Case{0, "abc", false, 2}, Case{0, "1", false, 2}, Case{0, "", false, 2}, Case{0, "7", true, 7},
                 Case{1, "0", true, 0}, Case{0, "0", true, 0}}) {
    SCOPED_TRACE(k.text);
    EXPECT_EQ(editor.EditRowId(k.row, k.text), k.accepted);
    EXPECT_EQ(editor.Current().rows[k.row].horizonId, k.idAfter);
  }
  EXPECT_EQ(editor.HistorySize(), 1u) << "direct edits make no history entry";
}

TEST(HorizonsEditorModel, HistoryKeepsTenEntriesAndACommandAfterUndoDropsTheRedoEntries) {
  EHorizonsEditorModel editor(grid({"12", "12"}));
  editor.selection = {0, 0, 0, 0};
  // The starting table is an entry too, so eleven inserts make twelve entries and the two oldest
  // drop out. The nine undos below end on the oldest one left, which already has two inserted
  // rows.
  for (int i = 0; i < 11; ++i) EXPECT_TRUE(editor.DoCommand(HE_INSERT_ROW));
  EXPECT_EQ(editor.HistorySize(), 10u);
  EXPECT_EQ(editor.Current().RowCount(), 3 + 11);
  int undone = 0;
  while (editor.DoCommand(HE_UNDO)) ++undone;
  EXPECT_EQ(undone, 9);
  EXPECT_EQ(editor.Current().RowCount(), 3 + 2) << "the oldest entries went";
  EXPECT_EQ(editor.Current().valid, 0);
  EXPECT_TRUE(editor.DoCommand(HE_REDO));
  // Redo leads to 3 + 3 rows and the delete takes one off. The eight entries beyond the redone one
  // are cut, leaving three: the oldest, the redone one and the delete's.
  EXPECT_TRUE(editor.DoCommand(HE_DELETE_ROW));
  EXPECT_FALSE(editor.IsEnabled(HE_REDO));
  EXPECT_EQ(editor.HistorySize(), 3u);
  EXPECT_EQ(editor.Current().RowCount(), 3 + 2);
}

TEST(HorizonsEditorModel, CommandsRunOnlyWhenEnabled) {
  EHorizonsEditorModel editor(grid({"1.", ".2"}));
  EXPECT_FALSE(editor.DoCommand(HE_INSERT_ROW)) << "no row selected";
  // A selection reads column, row, column, row; this one is the top cell of the second column.
  editor.selection = {1, 0, 1, 0};
  EXPECT_FALSE(editor.IsEnabled(HE_MOVE_DOWN)) << "the cell is empty";
  editor.selection = {0, 2, 0, 2};
  EXPECT_FALSE(editor.IsEnabled(HE_MOVE_UP)) << "the bottom row";
  EXPECT_EQ(editor.HistorySize(), 1u);
  editor.selection = {0, 0, 0, 0};
  // The selection follows the moved cell from row 0 to row 1, so the move up below acts on the
  // same cell without a new selection.
  EXPECT_TRUE(editor.DoCommand(HE_MOVE_DOWN));
  EXPECT_EQ(layout(editor.Current()), (std::vector<std::string>{".1", ".2"}));
  EXPECT_EQ(editor.selection.firstRow, 1);
  EXPECT_TRUE(editor.DoCommand(HE_MOVE_UP));
  EXPECT_EQ(layout(editor.Current()), (std::vector<std::string>{"1.", ".2"}));
  EXPECT_EQ(editor.selection.firstRow, 0);
  EXPECT_EQ(editor.HistorySize(), 3u);
}

TEST_F(HorizonTableTest, HeldColumnPastesInFrontAndIsLetGoWhenTheEntryChanges) {
  EHorizonTable t = grid({"1", "1", "1"});
  for (EHorizonColumn& c : t.columns) c.borehole = hole("H", 0, {{1, 1, 0}, {0, 1, 0}});
  const std::vector<boreholerec*> order = columnHoles(t);
  EHorizonsEditorModel editor(t);
  editor.HoldColumn(1);
  editor.PasteColumn(1);
  EXPECT_EQ(columnHoles(editor.Current()), order) << "pasted on its own column";
  editor.HoldColumn(0);
  // The target index counts the columns as they stand before the held one is taken out: column 0
  // pasted at 2 lands in front of the old column 2, giving 1, 0, 2.
  editor.PasteColumn(2);
  EXPECT_EQ(columnHoles(editor.Current()), (std::vector<boreholerec*>{order[1], order[0], order[2]}));
  EXPECT_FALSE(editor.HoldsColumn());

  // Held, then the table changes: nothing of the older entry is pasted.
  for (int command : {HE_TIDY, HE_UNDO}) {
    // The column is held anew in each round because the command before let it go.
    editor.HoldColumn(2);
    EXPECT_TRUE(editor.DoCommand(command));
    EXPECT_FALSE(editor.HoldsColumn());
    const std::vector<boreholerec*> shown = columnHoles(editor.Current());
    editor.PasteColumn(0);
    EXPECT_EQ(columnHoles(editor.Current()), shown);
  }
}

TEST(HorizonsEditorModel, GroupLabelsCountLikeSpreadsheetColumns) {
  // One letter covers groups 0 to 25 and two letters the next 26 * 26, so 701 is the last with a
  // label. For 51, 51 / 26 = 1 gives the first letter A and the remainder 25 gives Z.
  const std::vector<std::pair<int, std::string>> cases{{-1, ""}, {0, "A"}, {25, "Z"}, {26, "AA"},
                                                       {51, "AZ"}, {52, "BA"}, {701, "ZZ"}, {702, ""}};
  for (const auto& [group, label] : cases) EXPECT_EQ(bhHorizonGroupLabel(group), label) << group;
}

TEST(HorizonsEditorModel, OkAsksAboutAnInvalidRowAndAboutUnnamedRows) {
  RecordingUserInterface ui;
  EHorizonTable one = grid({"12", "12"});
  one.rows[0].horizonId = 0;
  // A single zero ID passes without a question; only from two on is the user asked.
  EXPECT_TRUE(bhHorizonsEditorAcceptsTable(one));
  EXPECT_TRUE(ui.messages.empty());

  EHorizonTable two = one;
  two.rows[1].horizonId = 0;
  EXPECT_FALSE(bhHorizonsEditorAcceptsTable(two));  // Cancel
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "2 horizons are assigned as zero. Continue anyway?");
  ui.queueAnswer(1);
  EXPECT_TRUE(bhHorizonsEditorAcceptsTable(two));

  // The walk stops at the accepted invalid row: the unnamed row below it is not counted.
  EHorizonTable invalid = grid({"123", "143", "1.3"});
  invalid.Validate();
  // Row 1 reads 2, 4 and an empty cell, and is the one reported. If the walk went on to row 2, two
  // zero IDs would be counted and a second question would follow.
  invalid.rows[0].horizonId = 0;
  invalid.rows[2].horizonId = 0;
  ui.messages.clear();
  ui.queueAnswer(1);
  EXPECT_TRUE(bhHorizonsEditorAcceptsTable(invalid));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Horizon 2 is invalid. Do you wish to continue anyway?");
}

TEST_F(HorizonTableTest, EditHorizonsWritesTheAcceptedTableOrRestoresEveryId) {
  boreholerec* a = hole("A", 0, {{10, 1, 5}, {5, 2, 0}, {0, 3, 0}});
  boreholerec* b = hole("B", 10, {{10, 1, 5}, {5, 2, 0}, {0, 3, 0}});
  setProjectModifiedFlags(PM_DATA, 0);
  // The callback takes the place of the editor window. Returning false is a cancel: the IDs must
  // read as before and the project must stay unmodified.
  bhEditHorizons({a, b}, [](const EHorizonTable&, EHorizonTable&) { return false; });
  EXPECT_EQ(horizonIds(a), (std::vector<int>{5, 0, 0}));
  EXPECT_EQ(testProjectModifiedFlags(PM_DATA), 0);

  bhEditHorizons({a, b}, [](const EHorizonTable& table, EHorizonTable& accepted) {
    EHorizonsEditorModel editor(table);
    editor.EditRowId(1, "8");
    // The edited table goes back through the second parameter, and true has it written. Row 1
    // spans both boreholes, so the one typed ID reaches the second contact of each.
    accepted = editor.Current();
    return true;
  });
  EXPECT_EQ(horizonIds(a), (std::vector<int>{5, 8, 0}));
  EXPECT_EQ(horizonIds(b), (std::vector<int>{5, 8, 0}));
  EXPECT_EQ(testProjectModifiedFlags(PM_DATA), 2);
}
