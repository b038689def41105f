// Find Cell and Find Node of the 2D grid driven through their dialog as a user types into it: an
// index of 0 lists the whole row or column in place of the id, a typed id takes its indices, and OK
// selects what was found.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "edit/selection/GridSelections.h"
#include "edit/selection/SelectionState.h"
#include "edit/tools/ui/DlgFindNode.h"
#include "geom/grid/GridDeletion.h"
#include "platform/RecordingUserInterface.h"
#include "support/FieldTyping.h"
#include "support/Flat2DGrid.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDC_ID = 4, IDC_I = 5, IDC_J = 6, IDC_ID_LIST = 12 };

class FindGridDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  // Five rows (i) of ten columns (j).
  void SetUp() override { ASSERT_TRUE(buildFlat2DGrid(10, 5, 100.0, 50.0)); }
  void TearDown() override {
    seUnselectAll(true);
    daDelete2DGridData();
  }
  static CEditZELTInt* edit(QWidget* dialog, int id) { return static_cast<CEditZELTInt*>(kitDialogItem(dialog, id)); }
  // The field's text replaced key by key, then Tab leaves it.
  static void type(QWidget* dialog, int id, const QString& text) {
    QTest::keyClick(typeOverField(dialog, id, text), Qt::Key_Tab);
    QApplication::processEvents();
  }
  RecordingUserInterface ui;
};

TEST_F(FindGridDialogTest, AZeroIndexListsTheColumnAndOkSelectsItAll) {
  QString list;
  bool idShown = true;
  double highestId = 0;
  whenModal([&](QWidget* dialog) {
    highestId = edit(dialog, IDC_ID)->Maximum();
    type(dialog, IDC_I, "0");
    type(dialog, IDC_J, "3");
    list = static_cast<QLabel*>(kitDialogItem(dialog, IDC_ID_LIST))->text();
    idShown = edit(dialog, IDC_ID)->isVisibleTo(dialog);
    static_cast<QDialog*>(dialog)->accept();
  });
  seFindGridCellOrNode(true, true);
  EXPECT_EQ(highestId, 50);
  EXPECT_FALSE(idShown) << "the list stands in place of the id";
  EXPECT_EQ(list, "3,13,23,33,43");
  EXPECT_EQ(seCountSelected2DGridCells(), 5);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FindGridDialogTest, ATypedNodeIdTakesItsIndicesAndIsSelected) {
  double highestId = 0;
  int i = 0, j = 0;
  whenModal([&](QWidget* dialog) {
    highestId = edit(dialog, IDC_ID)->Maximum();
    type(dialog, IDC_ID, "66");
    i = edit(dialog, IDC_I)->GetInt(), j = edit(dialog, IDC_J)->GetInt();
    static_cast<QDialog*>(dialog)->accept();
  });
  seFindGridCellOrNode(true, false);
  EXPECT_EQ(highestId, 66) << "6 x 11 nodes";
  EXPECT_EQ(i, 6);
  EXPECT_EQ(j, 11);
  ASSERT_EQ(seCountSelected2DGridNodes(), 1);
  EXPECT_EQ(seGetSelected2DGridNodes().front()->id(), 66);
}

}  // namespace

