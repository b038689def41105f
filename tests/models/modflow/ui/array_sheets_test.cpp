// The array sheet and the material ID editor on small arrays: inactive cells, refused text, the
// single-layer controls and the materials an OK brings into the list.
#include <gtest/gtest.h>

#include "data/materials/MaterialList.h"
#include "models/modflow/simulation/ui/DlgGridMaterialSpreadSheet.h"
#include "models/modflow/simulation/ui/DlgMf2kSpreadSheet.h"
#include "support/ModalDialogs.h"
#include "support/SheetTyping.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

class ArraySheetsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void TearDown() override { mlDeleteAllMaterials(); }
  static CSpreadSheetZELT* sheetOf(QWidget* dialog) {
    return dynamic_cast<CSpreadSheetZELT*>(kitDialogItem(dialog, 1783));
  }
  // One layer of two columns by two rows; the cell at column 1, row 2 is inactive.
  static ArrayEditRequest twoByTwo() {
    ArrayEditRequest r;
    r.title = "Specific Storage";
    r.units = "1/m";
    r.reals = {{{1.5, 2.5}, {3.5, 4.5}}};
    r.constants = {1.0};
    r.activity = {{{1, 0}, {1, -1}}};
    return r;
  }
};

TEST_F(ArraySheetsTest, InactiveCellsStayBlankAndRefusedTextKeepsTheValue) {
  ArrayEditRequest request = twoByTwo();
  CDlgMf2kSpreadSheet dialog(request);
  dialog.show();
  CSpreadSheetZELT* sheet = sheetOf(&dialog);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(dialog.windowTitle(), "Specific Storage");
  EXPECT_FALSE(kitDialogItem(&dialog, 1853)->isEnabled());
  EXPECT_EQ(sheet->GetItemText(2, 1), "");
  EXPECT_NE(sheet->GetItemState(2, 1) & CELL_DISABLED, 0u);
  EXPECT_EQ(sheet->GetItemState(1, 2) & CELL_DISABLED, 0u);
  typeIntoSheet(sheet, 1, 2, "abc");
  typeIntoSheet(sheet, 2, 2, "9");
  dialog.OnOK();
  EXPECT_EQ(request.reals[0][0][1], 2.5);  // the inactive cell
  EXPECT_EQ(request.reals[0][1][0], 3.5);  // "abc"
  EXPECT_EQ(request.reals[0][1][1], 9.0);
}

TEST_F(ArraySheetsTest, AnIdTypedInTheMaterialEditorAddsThatMaterial) {
  mlEnsureMaterial(1);
  ArrayEditRequest request = CDlgGridMaterialSpreadSheet::materialRequest({{{1, 1}}}, 1);
  CDlgGridMaterialSpreadSheet dialog(request);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Material ID Editor");
  EXPECT_FALSE(kitDialogItem(&dialog, 1856)->isVisible());
  typeIntoSheet(sheetOf(&dialog), 2, 1, "42");
  dialog.OnOK();
  EXPECT_EQ(request.integers[0][0][1], 42);
  EXPECT_NE(mlFindMaterialById(42), nullptr);
}

}  // namespace
