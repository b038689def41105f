/*
 * Drives the dialog that combines three scalar datasets into one vector dataset, and the command
 * that checks the selection for it. The first test queues its clicks with a zero timer before
 * DoModal blocks, so they run inside the dialog's own event loop, and reads the result afterwards.
 * The second calls the command with a selection it must refuse.
 */
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "DialogFixture.h"
#include "DataSetItemsFixture.h"
#include "data/tools/ui/DlgScalarFuncsToVecFunc.h"

namespace {
class ScalarToVectorGuiTest : public DialogFixture<DataSetItemsFixture> {};

TEST_F(ScalarToVectorGuiTest, ChosenComponentsBuildTheVector) {
  functionrec* a = scalar("a", root, {{1, 2}});
  functionrec* b = scalar("b", root, {{3, 4}});
  functionrec* c = scalar("c", root, {{5, 6}});
  CDlgScalarFuncsToVecFunc dialog({node(a), node(b), node(c)});
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(dialog.Component(0, 0)->isChecked());
    EXPECT_TRUE(dialog.Component(1, 1)->isChecked());
    // Y for the first row moves X to the second row.
    dialog.Component(0, 1)->click();
    EXPECT_TRUE(dialog.Component(0, 1)->isChecked());
    EXPECT_TRUE(dialog.Component(1, 0)->isChecked());
    EXPECT_TRUE(dialog.Component(2, 2)->isChecked());
    dialog.Name()->setText("velocity");
    static_cast<CDialogZELT&>(dialog).OnOK();
  });
  EXPECT_EQ(dialog.DoModal(), 1);
  functionrec* v = dialog.Result();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->GetName(), "velocity");
  std::vector<EVector3f> values;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(v->GetVectorValues(0, values, flags));
  // After the swap X comes from b, Y from a and Z from c, so point 0 is (3, 1, 5) and point 1 is
  // (4, 2, 6).
  EXPECT_EQ(values, (std::vector<EVector3f>{{3, 1, 5}, {4, 2, 6}}));
}

TEST_F(ScalarToVectorGuiTest, TheCommandNeedsThreeScalars) {
  functionrec* a = scalar("a", root);
  functionrec* b = scalar("b", root);
  functionrec* v = vector("v", root);
  fnCreateVectorDataSet({node(a), node(b), node(v)});
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, SCALAR_TO_VECTOR_SELECTION_TEXT);
  // The one vector is v itself, so the refused command added none.
  EXPECT_EQ(grid.vectors.count(), 1);
}

}  // namespace
