// The solver dialogs in the running program: MODFLOW > "PCG2 Package..." on a new simulation, the
// preconditioner's enable rule and the stored choices, a printing control the list lacks kept on OK;
// Cancel, Reset and clamping in the SIP and SSOR dialogs, whose last values always become the next
// defaults.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMessageBox>

#include "ModflowProgramFixture.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/solvers/ui/CDlgModflowPCG2Package.h"
#include "models/modflow/solvers/ui/CDlgModflowSIPPackage.h"
#include "models/modflow/solvers/ui/CDlgModflowSSORPackage.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/EditZELTFloat.h"

namespace {

constexpr int kModflowSolversProgramSolverPackage = 37497;

class ModflowSolversProgramTest : public ModflowSettingsProgramFixture {
 protected:
  static QWidget* item(QWidget* dialog, int id) { return kitDialogItem(dialog, id); }
  static void press(QWidget* dialog, int id) { qobject_cast<QAbstractButton*>(item(dialog, id))->click(); }
  // The cast gives null for a control of another class, and the callers dereference the result
  // unchecked, so the id must belong to a float edit.
  static CEditZELTFloat* edit(QWidget* dialog, int id) { return dynamic_cast<CEditZELTFloat*>(item(dialog, id)); }
  // Acts on the dialog the runner opens, then waits for it to close.
  static void run(const std::function<void()>& runner, const std::function<void(QWidget*)>& action) {
    // The handler writes to this local by reference, which works because the runner is expected to
    // return only after the dialog has closed. The action must therefore close the dialog itself,
    // as the tests do by pressing OK or Cancel.
    bool acted = false;
    whenModal([&acted, action](QWidget* dialog) {
      acted = true;
      action(dialog);
    });
    runner();
    EXPECT_TRUE(acted);
  }
  // Presses Reset and answers its question with OK; the question's text.
  static QString resetAnsweringOk(QWidget* dialog) {
    // The question opens on top of the dialog that is already being handled, so its handler is
    // armed before the click. The text is filled in while the click is still running; it stays
    // empty if the modal is not a message box.
    QString asked;
    whenModal([&asked](QWidget* box) {
      auto* message = qobject_cast<QMessageBox*>(box);
      asked = message ? message->text() : QString();
      if (message) message->button(QMessageBox::Ok)->click();
    });
    press(dialog, 20);
    return asked;
  }
};

TEST_F(ModflowSolversProgramTest, ThePcg2PackageOpensFromTheMenuAndStoresTheChoices) {
  // The command states are refreshed on each poll, so the wait sees the enabled state as it is now
  // and not as it was at the last refresh.
  ASSERT_TRUE(processUntil([this] {
    app->frame()->actions().updateCommands();
    return command(kModflowSolversProgramSolverPackage)->isEnabled();
  }));
  EXPECT_EQ(command(kModflowSolversProgramSolverPackage)->text(), "PCG2 Package...");
  // Each flag starts at the opposite of its expected value, so a handler that never ran cannot
  // pass the checks below.
  bool relaxationBefore = false, relaxationAfter = true, decompositionAfter = true, eigenvalueAfter = false;
  QString title, outer, inner;
  // States are copied into locals while the dialog is open and checked after it has closed, when
  // its controls may no longer be there.
  whenModal([&](QWidget* dialog) {
    title = dialog->windowTitle();
    outer = edit(dialog, 4)->text();
    inner = edit(dialog, 6)->text();
    relaxationBefore = item(dialog, 14)->isEnabled();
    press(dialog, 32);  // "Polynomial  (vector computers)"
    relaxationAfter = item(dialog, 14)->isEnabled();
    decompositionAfter = item(dialog, 16)->isEnabled();
    eigenvalueAfter = item(dialog, 50)->isEnabled();
    // This box is set after the press on 32, which has to leave it enabled. Index 1 is stored as
    // nbpol 2, while index 0 of control 40 is stored as mutpcg 0.
    qobject_cast<QComboBox*>(item(dialog, 50))->setCurrentIndex(1);  // "Use 2.0 as eigenvalue upperbound"
    qobject_cast<QComboBox*>(item(dialog, 40))->setCurrentIndex(0);
    press(dialog, IDC_KIT_OK);
  });
  triggerWhenAccepted(kModflowSolversProgramSolverPackage);
  ASSERT_TRUE(processUntil([&title] { return !title.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(title, "MODFLOW PCG2 Package");
  // The texts are compared as numbers, so the way the edit formats 25 or 50 does not matter.
  EXPECT_EQ(outer.toDouble(), 25);
  EXPECT_EQ(inner.toDouble(), 50);
  EXPECT_TRUE(relaxationBefore);
  EXPECT_FALSE(relaxationAfter);
  EXPECT_FALSE(decompositionAfter);
  EXPECT_TRUE(eigenvalueAfter);
  const mfpcg2rec& pcg = *mfPackages().pcg2;
  EXPECT_EQ(pcg.npcond, 2);
  EXPECT_EQ(pcg.nbpol, 2);
  EXPECT_EQ(pcg.mutpcg, 0);
  EXPECT_NE(testProjectModifiedFlags(PM_ALL), 0);
  EXPECT_EQ(mfDefaults().pcgPreconditioning, 2) << "the last values become the next defaults";
}

TEST_F(ModflowSolversProgramTest, CancelKeepsTheRecordButItsValuesBecomeTheDefaults) {
  ASSERT_TRUE(mfInitializeSIP());
  mfsiprec& sip = *mfPackages().sip;
  // The record holds 77 and the edit gets 12 before Cancel. Finding 77 in both the record and the
  // defaults shows that the defaults come from the record, not from the abandoned edit.
  sip.mxiter = 77;
  run(mfEditSIPPackage, [](QWidget* dialog) {
    edit(dialog, 4)->SetInt(12);
    press(dialog, IDC_KIT_CANCEL);
  });
  EXPECT_EQ(sip.mxiter, 77);
  EXPECT_EQ(mfDefaults().sipMaxIterations, 77);
  EXPECT_EQ(testProjectModifiedFlags(PM_ALL), 0);
}

TEST_F(ModflowSolversProgramTest, APrintingControlTheListLacksSurvivesOk) {
  ASSERT_TRUE(mfInitializePCG2());
  mfpcg2rec& pcg = *mfPackages().pcg2;
  pcg.mutpcg = 3;  // as a read file may give it: printing only when the solver fails to converge
  int shown = 0;
  run(mfEditPCG2Package, [&shown](QWidget* dialog) {
    shown = qobject_cast<QComboBox*>(item(dialog, 40))->currentIndex();
    press(dialog, IDC_KIT_OK);
  });
  // Index -1 means the combo box has no current item. OK must then leave the 3 in the record
  // instead of deriving a value from that index.
  EXPECT_EQ(shown, -1);
  EXPECT_EQ(pcg.mutpcg, 3);
  EXPECT_EQ(mfDefaults().pcgPrintControls, 3);
}

TEST_F(ModflowSolversProgramTest, TheSipSeedEditFollowsTheSeedSourceAndResetKeepsTheOpeningValues) {
  ASSERT_TRUE(mfInitializeSIP());
  mfsiprec& sip = *mfPackages().sip;
  sip.ipcalc = 1;
  bool seedAtOpening = true, seedByUser = false;
  QString asked;
  // The steps depend on their order: the seed state is read before the press on 14 changes it, and
  // 3 is typed before Reset so that there is something to undo. OK then stores what Reset left in
  // the controls.
  run(mfEditSIPPackage, [&](QWidget* dialog) {
    seedAtOpening = item(dialog, 18)->isEnabled();
    press(dialog, 14);  // "Entered by user"
    seedByUser = item(dialog, 18)->isEnabled() && item(dialog, 19)->isEnabled();
    edit(dialog, 4)->SetInt(3);
    asked = resetAnsweringOk(dialog);
    press(dialog, IDC_KIT_OK);
  });
  EXPECT_FALSE(seedAtOpening);
  EXPECT_TRUE(seedByUser);
  EXPECT_EQ(asked, "This will delete all current strongly implicit data");
  // The typed 3 is gone and 50 is stored; ipcalc back at 1 shows that Reset also undid the choice
  // of seed source.
  EXPECT_EQ(sip.mxiter, 50) << "Reset showed the values the dialog opened with";
  EXPECT_EQ(sip.ipcalc, 1);
}

TEST_F(ModflowSolversProgramTest, ANegativeSsorAccelerationIsStoredAsZero) {
  ASSERT_TRUE(mfInitializeSSOP());
  run(mfEditSSORPackage, [](QWidget* dialog) {
    edit(dialog, 8)->SetDouble(-1.0, -1);
    press(dialog, IDC_KIT_OK);
  });
  // The edit accepts -1.0, and the limit shows in the stored record: OK turns it into 0.0 and
  // still marks the project as modified.
  EXPECT_EQ(mfPackages().ssor->accl, 0.0);
  EXPECT_NE(testProjectModifiedFlags(PM_ALL), 0);
}

}  // namespace
