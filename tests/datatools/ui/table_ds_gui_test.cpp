/*
 * Checks two table dialogs: an editor whose first column stays locked, and a viewer for a table or
 * for the values of a flow node. Tables come from textTable with predictable cell texts, edits are
 * tried through the grid, and results are read from the dialog's working table or its cells. Modal
 * dialogs are handled by a callback handed to whenModal before the call that opens them, since
 * that call returns only once the callback has closed the dialog.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "DialogFixture.h"
#include "CcfFakes.h"
#include "DataSetItemsFixture.h"
#include "data/tools/ui/DlgCCFProp.h"
#include "data/tools/ui/DlgTableDS.h"
#include "uikit/ControlHints.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {
// Cell texts are "v" plus row and column, both from 0, so row 0 of the third column reads "v02"
// and a misplaced cell shows at once.
EAttTable textTable(const std::vector<std::string>& names, int rows) {
  EAttTable t;
  for (const std::string& n : names) t.AddColumn(EAttColumn({n, ATT_STRING, ATT_EDIT_NONE, 0}));
  t.AppendRows(rows);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < t.GetNumColumns(); ++c) t.SetStringValue(r, c, "v" + std::to_string(r) + std::to_string(c));
  return t;
}

class TableDSGuiTest : public DialogFixture<DataSetItemsFixture> {
 protected:
  // The flow node test registers a store that lives on its own stack, so the global pointer is
  // dropped here before another test can reach it.
  void TearDown() override {
    fnSetCcfStore(nullptr);
    DataSetItemsFixture::TearDown();
  }
};

TEST_F(TableDSGuiTest, AOneColumnTableCannotBeEditedAnywhere) {
  const EAttTable table = textTable({"Name"}, 3);
  CDlgTableDS dialog(&table);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  CSpreadSheetZELT* grid = dialog.Grid();
  // Grid row 0 is the header and row 1 the All row, so three table rows make 5 and table row r
  // sits at grid row r + 2.
  ASSERT_EQ(grid->GetRowCount(), 5);
  for (int r = 1; r < grid->GetRowCount(); ++r) {
    EXPECT_TRUE(grid->GetItemState(r, 0) & CELL_READONLY) << r;
    grid->SetFocusCell(r, 0);
    grid->setFocus();
    // F2 would open an in-place QLineEdit, so no visible one means no editor started. The paste
    // below tries the second way into the cell.
    QTest::keyClick(grid, Qt::Key_F2);
    for (QLineEdit* edit : grid->findChildren<QLineEdit*>()) EXPECT_FALSE(edit->isVisible()) << r;
    grid->PasteText("changed");
  }
  std::vector<std::string> values;
  dialog.GetWorkingTable()->GetStringColumnValues(0, values);
  EXPECT_EQ(values, (std::vector<std::string>{"v00", "v10", "v20"}));

  // A second column stays editable.
  const EAttTable two = textTable({"id", "Name"}, 1);
  CDlgTableDS named(&two);
  named.show();
  named.Grid()->SetFocusCell(2, 1);
  named.Grid()->PasteText("well");
  // The first column refuses the paste here too, although the table now has a column that accepts
  // one.
  named.Grid()->SetFocusCell(2, 0);
  named.Grid()->PasteText("9");
  std::string id, text;
  named.GetWorkingTable()->GetStringValue(0, 0, id);
  named.GetWorkingTable()->GetStringValue(0, 1, text);
  EXPECT_EQ(id, "v00");
  EXPECT_EQ(text, "well");
}

TEST_F(TableDSGuiTest, TheViewerShowsTheRowsAndDoneCancels) {
  const EAttTable table = textTable({"id", "k", "Storage"}, 2);
  CDlgCCFProp dialog(&table);
  whenModal([](QWidget* w) {
    auto* viewer = dynamic_cast<CDlgCCFProp*>(w);
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->windowTitle(), "View Values");
    auto* ok = qobject_cast<QPushButton*>(kitDialogItem(viewer, IDC_KIT_OK));
    auto* done = qobject_cast<QPushButton*>(kitDialogItem(viewer, IDC_KIT_CANCEL));
    ASSERT_TRUE(ok && done);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(done->text(), "Done");
    // No All row: the first table row follows the header.
    EXPECT_EQ(viewer->Grid()->GetRowCount(), 3);
    EXPECT_EQ(viewer->Grid()->GetItemText(1, 2), "v02");
    viewer->Grid()->SetFocusCell(1, 2);
    viewer->Grid()->PasteText("edited");
    done->click();
  });
  // Done carries the cancel ID, so the dialog ends with 2, not the 1 of an accepted dialog.
  EXPECT_EQ(dialog.DoModal(), 2);
}

TEST_F(TableDSGuiTest, AFlowNodeShowsItsValuesInTheViewer) {
  fnInstallCcfValuesDialog();
  FakeStore store;
  fnSetCcfStore(&store);
  FakeRecord record({6}, 1);
  ETreeItemCcfFunc* node = static_cast<ETreeItemCcfFunc*>(
      ptInsertItem(root, std::make_unique<ETreeItemCcfFunc>(&record, 0), false, nullptr));
  // Filled while the viewer is open, since its grid can't be read once ViewValues has returned.
  std::vector<std::string> header, lastRow;
  whenModal([&](QWidget* w) {
    auto* viewer = dynamic_cast<CDlgCCFProp*>(w);
    ASSERT_TRUE(viewer);
    CSpreadSheetZELT* grid = viewer->Grid();
    for (int c = 0; c < grid->GetColumnCount(); ++c) {
      header.push_back(grid->GetItemText(0, c));
      lastRow.push_back(grid->GetItemText(grid->GetRowCount() - 1, c));
    }
    viewer->EndDialog(2);
  });
  node->ViewValues();
  EXPECT_EQ(record.read, 1);
  EXPECT_EQ(header, (std::vector<std::string>{"id", "k", "i", "j", "Active", "Wells"}));
  EXPECT_EQ(lastRow, (std::vector<std::string>{"4", "2", "2", "1", "1", "63.0"}));
}

}  // namespace
