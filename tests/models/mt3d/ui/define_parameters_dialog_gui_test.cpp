// "Define Parameters" on screen: new names, the varied parameters first, refused names and Delete.
#include <gtest/gtest.h>

#include "models/mt3d/ui/CDlgMtDefineParameters.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

class DefineParametersDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  // Joins the names in row order, leaving out the heading row. Each name is followed by a space,
  // so the expected strings end with one too.
  static std::string rows(const CDlgMtDefineParameters& d) {
    std::string out;
    for (int r = 1; r < d.Grid()->GetRowCount(); ++r) out += d.Grid()->GetItemText(r, 1) + " ";
    return out;
  }
  // The dialog learns of an edit through its grid notifications, so the text is set between the
  // begin and end messages.
  static void typeName(CDlgMtDefineParameters& d, int row, const std::string& text) {
    d.OnGridNotify(d.Grid(), GRID_BEGIN_EDIT, row, 1);
    d.Grid()->SetItemText(row, 1, text);
    d.OnGridNotify(d.Grid(), GRID_END_EDIT, row, 1);
  }
  std::vector<std::string> texts() { return ui.takeMessageTexts(); }
  RecordingUserInterface ui;
};

TEST_F(DefineParametersDialogTest, NewRenameAndNewAgainTakeTheFreeNumbers) {
  CDlgMtDefineParameters dialog({});
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Define Parameters");
  EXPECT_FALSE(kitDialogItem(&dialog, 17)->isEnabled());
  dialog.OnNew();
  // Taking the name "parameter_2" by hand leaves number 1 free. The next New uses 1, and the one
  // after that skips 2 and takes 3.
  typeName(dialog, 1, "parameter_2");
  dialog.OnNew();
  dialog.OnNew();
  EXPECT_EQ(rows(dialog), "parameter_2 parameter_1 parameter_3 ");
  EXPECT_TRUE(texts().empty());

  typeName(dialog, 2, "");
  typeName(dialog, 3, "parameter_2");
  EXPECT_EQ(texts(), (std::vector<std::string>{
                         "Please refrain from using blanks names for chemical reaction parameter descriptions",
                         "Please refrain from using duplicate names for chemical reaction parameter descriptions"}));
  // Both refused names, the blank and the duplicate, must give way to the earlier ones, so the
  // rows read as they did before.
  EXPECT_EQ(rows(dialog), "parameter_2 parameter_1 parameter_3 ");
  typeName(dialog, 3, "Parameter_2");
  EXPECT_EQ(dialog.parameters[2].name, "Parameter_2") << "letter case makes names differ";
}

TEST_F(DefineParametersDialogTest, AVariedParameterMovesFirstAndDeleteTakesTheSelectedRows) {
  std::vector<EMtReactionParameter> five;
  for (const char* name : {"a", "b", "c", "d", "e"}) five.push_back({name});
  CDlgMtDefineParameters dialog(five);
  dialog.show();
  // Setting the box alone does not tell the dialog, so the change notification is sent after it.
  // Row 3, "c", then moves to the top and the others keep their order.
  dynamic_cast<CGridCellCheckbox*>(dialog.Grid()->GetCell(3, 0))->SetData(1);
  dialog.OnGridNotify(dialog.Grid(), GRID_CELL_CHANGED, 3, 0);
  EXPECT_EQ(rows(dialog), "c a b d e ");
  EXPECT_EQ(dialog.parameters[0].spatiallyVaried, 1);

  // After the move, rows 2 and 3 are "a" and "b". The selected bit is added to the state so that
  // the cell's other flags survive.
  for (int row : {2, 3}) dialog.Grid()->SetItemState(row, 1, dialog.Grid()->GetItemState(row, 1) | CELL_SELECTED);
  dialog.OnDelete();
  EXPECT_EQ(rows(dialog), "c d e ");
  // No row is selected by the test this time, and Delete takes the last one, "e".
  dialog.OnDelete();
  EXPECT_EQ(rows(dialog), "c d ");
}

}  // namespace
