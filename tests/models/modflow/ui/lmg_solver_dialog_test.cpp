// The LMG solver dialog: the acceleration type opens only the values that type uses, Reset brings
// back the defaults with the first entry of both lists, and OK gives back the lists' choices.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>

#include "models/modflow/mf2kfiles/ui/CDlgMF2KLMGSolver.h"
#include "support/ModalDialogs.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"

namespace {

// Ids that kitDialogItem looks the controls up by; kPrinting and kAcceleration are the two lists,
// read through combo, and kMaxOuter is an integer edit.
enum { kMaxOuter = 4, kDamp = 14, kMaxAcceleration = 16, kMinAcceleration = 17, kReset = 20, kPrinting = 40,
       kAcceleration = 50 };

// The cast gives null when the id belongs to another kind of control, and the callers use the
// result unchecked, so a wrong id crashes the test instead of failing an expectation.
QComboBox* combo(QWidget* dialog, int id) { return qobject_cast<QComboBox*>(kitDialogItem(dialog, id)); }
bool enabled(QWidget* dialog, int id) { return kitDialogItem(dialog, id)->isEnabled(); }

TEST(LmgSolverDialog, TheAccelerationTypeOpensTheValuesItUses) {
  ensureApplication();
  const struct {
    int type;
    // limits stands for both kMaxAcceleration and kMinAcceleration, which open and close together:
    // type 2 opens the pair and closes the damping, type 1 closes all three.
    bool damp, limits;
  } cases[] = {{0, true, false}, {1, false, false}, {2, false, true}};
  const auto expectOpen = [](QWidget* dialog, bool damp, bool limits) {
    EXPECT_EQ(enabled(dialog, kDamp), damp);
    EXPECT_EQ(enabled(dialog, kMaxAcceleration), limits);
    EXPECT_EQ(enabled(dialog, kMinAcceleration), limits);
  };
  // Each type is tried both as the one the dialog opens on and as one chosen later. Opened on 2,
  // the inner loop goes 2, 0, 1, 2, so the damping opens at 0 and closes again at 1: what is open
  // must follow the present choice, not add up.
  for (const auto& opened : cases) {
    SCOPED_TRACE(testing::Message() << "opened on " << opened.type);
    mflmgsettings lmg;
    lmg.accelerationType = opened.type;
    CDlgMF2KLMGSolver dialog(lmg);
    dialog.show();
    EXPECT_EQ(combo(&dialog, kAcceleration)->currentIndex(), opened.type);
    expectOpen(&dialog, opened.damp, opened.limits);
    for (const auto& chosen : cases) {
      SCOPED_TRACE(testing::Message() << "chosen " << chosen.type);
      combo(&dialog, kAcceleration)->setCurrentIndex(chosen.type);
      expectOpen(&dialog, chosen.damp, chosen.limits);
    }
  }
}

TEST(LmgSolverDialog, ResetBringsBackTheDefaultsAndOkGivesBackTheLists) {
  ensureApplication();
  // Values unlike those Reset gives, so that a control it misses shows up: 7 against 25 outer
  // iterations, list entries 2 and 3 against 0.
  mflmgsettings lmg;
  lmg.accelerationType = 2;
  lmg.printing = 3;
  lmg.maxOuterIterations = 7;
  lmg.minAcceleration = 0.5;
  {
    CDlgMF2KLMGSolver dialog(lmg);
    dialog.show();
    EXPECT_EQ(combo(&dialog, kPrinting)->currentIndex(), 3);
    // Both lists move, 2 to 1 and 3 to 2, while the 7 outer iterations are left alone and must
    // come through OK as they were.
    combo(&dialog, kAcceleration)->setCurrentIndex(1);
    combo(&dialog, kPrinting)->setCurrentIndex(2);
    qobject_cast<QAbstractButton*>(kitDialogItem(&dialog, IDC_KIT_OK))->click();
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.Settings().accelerationType, 1);
    EXPECT_EQ(dialog.Settings().printing, 2);
    EXPECT_EQ(dialog.Settings().maxOuterIterations, 7);
  }
  CDlgMF2KLMGSolver dialog(lmg);
  dialog.show();
  qobject_cast<QAbstractButton*>(kitDialogItem(&dialog, kReset))->click();
  EXPECT_EQ(combo(&dialog, kAcceleration)->currentIndex(), 0);
  EXPECT_EQ(combo(&dialog, kPrinting)->currentIndex(), 0);
  // Types 1 and 2 both close the damping, so Reset must renew what is open along with the list
  // entry.
  EXPECT_TRUE(enabled(&dialog, kDamp));
  EXPECT_EQ(dynamic_cast<CEditZELTInt*>(kitDialogItem(&dialog, kMaxOuter))->GetInt(), 25);
  qobject_cast<QAbstractButton*>(kitDialogItem(&dialog, IDC_KIT_OK))->click();
  // The edit is checked against a literal 25, the stored values against a fresh mflmgsettings, so
  // the struct's own default must be 25 too.
  const mflmgsettings defaults;
  EXPECT_EQ(dialog.Settings().accelerationType, 0);
  EXPECT_EQ(dialog.Settings().printing, 0);
  EXPECT_EQ(dialog.Settings().maxOuterIterations, defaults.maxOuterIterations);
  EXPECT_EQ(dialog.Settings().minAcceleration, defaults.minAcceleration);
}

// A file may hold codes the lists do not offer: the list shows none, and OK keeps the code read
// instead of storing "no entry" (-1) in its place.
TEST(LmgSolverDialog, OkKeepsACodeTheListsDoNotOffer) {
  ensureApplication();
  mflmgsettings lmg;
  // Type 7 lies past entry 2, the highest the other tests choose.
  lmg.accelerationType = 7;
  lmg.printing = 5;
  CDlgMF2KLMGSolver dialog(lmg);
  dialog.show();
  EXPECT_EQ(combo(&dialog, kPrinting)->currentIndex(), -1);
  qobject_cast<QAbstractButton*>(kitDialogItem(&dialog, IDC_KIT_OK))->click();
  EXPECT_EQ(dialog.Settings().accelerationType, 7);
  EXPECT_EQ(dialog.Settings().printing, 5);
}

}  // namespace
