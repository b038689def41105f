// The SEEP2D dialogs: what Analysis Options refuses and stores, and the kinds and values Node BC
// offers.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "Seep2dProfile.h"
#include "models/seep2d/ui/CDlgSeep2dAnalysis.h"
#include "models/seep2d/ui/CDlgSeep2dBC.h"
#include "support/FieldTyping.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

namespace {

// Opens the SEEP2D dialogs for real and works their controls from code. A test hands whenModal a
// function and then calls DoModal, which runs that function while the dialog is open and returns 1
// for OK or 2 for Cancel. What the function sees goes into locals of the test and is checked after
// the dialog has closed. The last test goes through the Node BC command instead and checks the
// mesh nodes.
class Seep2dDialogsTest : public Seep2dTest {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  static QWidget* item(QWidget* dialog, int id) { return kitDialogItem(dialog, id); }
  // The id must be that of a button, as the cast is used unchecked. A disabled button ignores the
  // click.
  static void click(QWidget* dialog, int id) { qobject_cast<QAbstractButton*>(item(dialog, id))->click(); }
  static QLineEdit* edit(QWidget* dialog, int id) { return qobject_cast<QLineEdit*>(item(dialog, id)); }
  // Typing into a field as a user does, then leaving it.
  static void type(QWidget* dialog, int id, const QString& text) {
    // editingFinished is sent by hand, because focus does not really leave the field here.
    emit typeOverField(dialog, id, text)->editingFinished();
  }
};

TEST_F(Seep2dDialogsTest, AnalysisOptionsRefuseAnEmptyTitleAndKeepTheModelChoice) {
  seep2danalysisrec start;
  start.modelType = SEEP_UNCONFINED, start.unconfinedModel = SEEP_LINEAR_FRONT;
  CDlgSeep2dAnalysis dialog(start);
  bool enabledAtStart = false, disabledWhenConfined = true, openAfterWarning = false;
  QString cleaned;
  // Must come before DoModal, which does not return until the dialog closes. The references stay
  // good because the function runs inside that call.
  whenModal([&](QWidget* d) {
    auto* combo = qobject_cast<QComboBox*>(item(d, IDC_SP_UNCONFINED_MODEL));
    enabledAtStart = combo->isEnabled();
    click(d, IDC_SP_CONFINED);
    disabledWhenConfined = !combo->isEnabled();
    // A disabled combo box still takes an index set from code, so this choice can be made while
    // the model is confined.
    combo->setCurrentIndex(SEEP_VAN_GENUCHTEN);
    // Sent as a keystroke, since QLineEdit::setText does not count as editing by the user.
    QTest::keyClicks(edit(d, IDC_SP_TITLE), "/");
    cleaned = edit(d, IDC_SP_TITLE)->text();
    edit(d, IDC_SP_TITLE)->setText("");
    // With the title empty, OK warns and leaves the dialog open, so the same function can go on to
    // fill it in and press OK again.
    click(d, IDC_KIT_OK);
    openAfterWarning = d->isVisible();
    edit(d, IDC_SP_TITLE)->setText("Levee");
    type(d, IDC_SP_DATUM, "4.5");
    click(d, IDC_SP_AXISYMMETRIC);
    click(d, IDC_KIT_OK);
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_TRUE(enabledAtStart);
  EXPECT_TRUE(disabledWhenConfined);
  EXPECT_EQ(cleaned, "KVX SEEP2D Simulation") << "the slash is taken out again";
  EXPECT_TRUE(openAfterWarning);
  EXPECT_EQ(texts().back(), "Please enter a name");
  EXPECT_EQ(dialog.record.title, "Levee");
  EXPECT_EQ(dialog.record.datum, 4.5);
  EXPECT_EQ(dialog.record.problemType, 1);
  EXPECT_EQ(dialog.record.modelType, SEEP_CONFINED);
  EXPECT_EQ(dialog.record.unconfinedModel, SEEP_VAN_GENUCHTEN) << "the combo box's choice is kept while confined";
}

TEST_F(Seep2dDialogsTest, NodeBcOffersTheExitFaceOnlyWhenUnconfined) {
  for (int model : {SEEP_CONFINED, SEEP_UNCONFINED}) {
    // The dialog gets no model type of its own, so the global one is set before it is built.
    spAnalysis().modelType = model;
    CDlgSeep2dBC dialog(SEEP_BC_HEAD, 3.0);
    bool exitFace = false, headOn = false, magnitudeOff = false;
    QString head;
    whenModal([&](QWidget* d) {
      exitFace = item(d, IDC_SP_BC_EXIT_FACE)->isEnabled();
      headOn = item(d, IDC_SP_HEAD_VALUE)->isEnabled();
      magnitudeOff = !item(d, IDC_SP_MAGNITUDE)->isEnabled();
      head = edit(d, IDC_SP_HEAD_VALUE)->text();
      // Something has to close the dialog, or DoModal would never return.
      click(d, IDC_KIT_CANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), 2);
    EXPECT_EQ(exitFace, model == SEEP_UNCONFINED);
    EXPECT_TRUE(headOn);
    EXPECT_TRUE(magnitudeOff);
    EXPECT_EQ(head, "3.00");
  }
}

TEST_F(Seep2dDialogsTest, NodeBcTakesTheValueTheEditHeldWhenLeft) {
  CDlgSeep2dBC dialog(SEEP_BC_HEAD, 3.0);
  QString magnitude;
  bool headOff = false;
  whenModal([&](QWidget* d) {
    click(d, IDC_SP_BC_FLOW_RATE);
    // Read right after the switch: the magnitude starts at 0.00 and does not take over the head of
    // 3.0.
    magnitude = edit(d, IDC_SP_MAGNITUDE)->text();
    headOff = !item(d, IDC_SP_HEAD_VALUE)->isEnabled();
    type(d, IDC_SP_MAGNITUDE, "2.5");
    click(d, IDC_KIT_OK);
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(magnitude, "0.00");
  EXPECT_TRUE(headOff);
  EXPECT_EQ(dialog.type, SEEP_BC_FLOW_RATE);
  EXPECT_EQ(dialog.value, 2.5);
}

TEST_F(Seep2dDialogsTest, ACancelledNodeBcLeavesAHeadOfZero) {
  buildProfile();
  string({2, 5});
  // The function is given once, so one dialog is answered. The second call below has no node
  // strings and ends with a message.
  whenModal([](QWidget* d) { click(d, IDC_KIT_CANCEL); });
  spAssignSeep2DNodeBC();
  ASSERT_TRUE(nodeId(2)->seep2dBc);
  // Cancel does not take the condition away again: node 2 keeps a head of 0, while node 5 of the
  // same string gets none.
  EXPECT_EQ(nodeId(2)->seep2dBc->type, SEEP_BC_HEAD);
  EXPECT_EQ(nodeId(2)->seep2dBc->value, 0.0);
  EXPECT_FALSE(nodeId(5)->seep2dBc);
  meClear2DNodeStrings();
  spAssignSeep2DNodeBC();
  EXPECT_EQ(texts().back(), "you must select some boundary nodes first");
}

}  // namespace
