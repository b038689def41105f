// "Define Species" on screen: new names, the mobile-first order, name edits with their warnings,
// Delete of the selected rows and the empty name refused at OK.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/ui/CDlgMtDefineSpecies.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

// Drives the species dialog the way a user does and checks both the grid and the dialog's own
// species list. Each test builds a dialog from plain names, shows it, then changes it through its
// handlers or through grid notices. A cell edit counts only when the grid text is changed and the
// matching notice is sent. Warnings land in the recording interface, and taking them empties it,
// so each check sees just the messages since the previous one.
class DefineSpeciesDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  static std::vector<EMtSpecies> named(std::initializer_list<const char*> names) {
    std::vector<EMtSpecies> list;
    for (const char* n : names) list.push_back({n});
    return list;
  }
  // Joins the name column from row 1 down, as row 0 is the header. Each name is followed by a
  // blank, so expected texts end in one too.
  static std::string rows(const CDlgMtDefineSpecies& d) {
    std::string out;
    for (int r = 1; r < d.Grid()->GetRowCount(); ++r) out += d.Grid()->GetItemText(r, 1) + " ";
    return out;
  }
  // Types the text into the name cell of the row as a user's edit does.
  static void typeName(CDlgMtDefineSpecies& d, int row, const std::string& text) {
    d.OnGridNotify(d.Grid(), GRID_BEGIN_EDIT, row, 1);
    d.Grid()->SetItemText(row, 1, text);
    d.OnGridNotify(d.Grid(), GRID_END_EDIT, row, 1);
  }
  std::vector<std::string> texts() { return ui.takeMessageTexts(); }
  RecordingUserInterface ui;
};

TEST_F(DefineSpeciesDialogTest, NewTakesTheFirstFreeNumber) {
  CDlgMtDefineSpecies empty({}, kMt3dms, 0);
  empty.show();
  EXPECT_EQ(empty.windowTitle(), "Define Species");
  EXPECT_FALSE(kitDialogItem(&empty, 17)->isEnabled()) << "nothing to delete";
  empty.OnNew();
  EXPECT_EQ(rows(empty), "species_1 ");
  EXPECT_TRUE(kitDialogItem(&empty, 17)->isEnabled());

  // The new number fills the gap instead of counting on: with 1 and 3 taken it is 2, and the row
  // still goes to the end.
  CDlgMtDefineSpecies gap(named({"species_1", "species_3"}), kMt3dms, 0);
  gap.show();
  gap.OnNew();
  EXPECT_EQ(rows(gap), "species_1 species_3 species_2 ");
  EXPECT_TRUE(gap.Grid()->GetCell(1, 0)->IsReadOnly()) << "MT3DMS species are all mobile";
}

TEST_F(DefineSpeciesDialogTest, AnImmobileSpeciesMovesLast) {
  CDlgMtDefineSpecies dialog(named({"A", "B", "C"}), kRt3d, 4);
  dialog.show();
  EXPECT_FALSE(dialog.Grid()->GetCell(1, 0)->IsReadOnly());
  // Setting the checkbox alone does not reorder the rows; the notice that follows makes the dialog
  // read it. A then goes from index 0 to index 2, while B and C keep their order.
  dynamic_cast<CGridCellCheckbox*>(dialog.Grid()->GetCell(1, 0))->SetData(0);
  dialog.OnGridNotify(dialog.Grid(), GRID_CELL_CHANGED, 1, 0);
  EXPECT_EQ(rows(dialog), "B C A ");
  EXPECT_EQ(dialog.species[2].mobile, 0);
}

TEST_F(DefineSpeciesDialogTest, NamesAreCleanedAndADuplicateKeepsTheOldName) {
  CDlgMtDefineSpecies dialog(named({"A", "x", "a"}), kMt3dms, 0);
  dialog.show();
  typeName(dialog, 2, "A/B");
  EXPECT_EQ(texts().size(), 1u) << "the invalid-character warning";
  EXPECT_EQ(dialog.species[1].name, "AB");
  typeName(dialog, 2, "A");
  EXPECT_EQ(texts(), (std::vector<std::string>{" Duplicate name."}));
  EXPECT_EQ(dialog.species[1].name, "AB");
  EXPECT_EQ(dialog.Grid()->GetItemText(2, 1), "AB");
  typeName(dialog, 3, "a");
  EXPECT_TRUE(texts().empty()) << "letter case makes names differ";

  // Leaving the cell empty only brings a warning; the refusal comes at OK, which keeps the dialog
  // open.
  typeName(dialog, 3, "");
  EXPECT_EQ(texts().size(), 1u) << "the entire-name warning";
  qobject_cast<QAbstractButton*>(kitDialogItem(&dialog, 1))->click();
  EXPECT_EQ(texts(), (std::vector<std::string>{"Every specie needs a name"}));
  EXPECT_TRUE(dialog.isVisible());
}

TEST_F(DefineSpeciesDialogTest, DeleteRemovesExactlyTheSelectedRowsOrTheLast) {
  CDlgMtDefineSpecies dialog(named({"s1", "s2", "s3", "s4"}), kMt3dms, 0);
  dialog.show();
  // The selected bit is added to the cell's state so that its other bits stay as they are.
  for (int row : {2, 3}) dialog.Grid()->SetItemState(row, 1, dialog.Grid()->GetItemState(row, 1) | CELL_SELECTED);
  dialog.OnDelete();
  EXPECT_EQ(rows(dialog), "s1 s4 ");
  // The selected rows are gone by now, so this second call finds no selection and takes the last
  // row, s4.
  dialog.OnDelete();
  EXPECT_EQ(rows(dialog), "s1 ");
}

}  // namespace
