// "GCG Solver" on screen: the new record's values, the outer-iteration lock of no or linear
// sorption, the relaxation factor only for SSOR, and what OK writes back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>

#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/ui/CDlgGCGPackage.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

// Checks the solver record on its own and then through the dialog that edits it. The numbers here
// are the dialog's item ids, used to reach its controls. Tests first create the record, register a
// handler for the modal dialog, run the command, and read the record once the dialog has closed.
// Record, reaction data and basic package sit in the shared simulation, so teardown removes all
// three.
enum { kOuter = 4, kOuterSpin = 2861, kPreconditioner = 12, kFullTensor = 19, kRelaxation = 21, kPrint = 25 };

class GcgDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    mtSimulation().basic = std::make_unique<mtbasicrec>();
    // The solver file takes its base name from this one: model.btn leads to model.gcg.
    mtSimulation().basic->btnFile = "model.btn";
  }
  void TearDown() override {
    mtDeleteMt3dmsGCG();
    mtDeleteMt3dmsChemical();
    mtSimulation().basic.reset();
  }
  static int outerShown(QWidget* d) { return dynamic_cast<CEditZELTInt*>(kitDialogItem(d, kOuter))->GetInt(); }
  RecordingUserInterface ui;
};

TEST_F(GcgDialogTest, NewRecordHasTheDefaultsAndASecondInitialisationKeepsIt) {
  ASSERT_TRUE(mtInitializeMt3dmsGCG());
  gcgrec& r = *mtSimulation().gcg;
  EXPECT_EQ(r.fileName, "model.gcg");
  EXPECT_EQ(r.maxOuterIterations, 1);
  EXPECT_EQ(r.maxInnerIterations, 50);
  EXPECT_EQ(r.preconditioner, 0);
  EXPECT_EQ(r.fullDispersionTensor, 0);
  EXPECT_DOUBLE_EQ(r.relaxationFactor, 1.0);
  EXPECT_DOUBLE_EQ(r.convergenceCriterion, 0.0001);
  EXPECT_EQ(r.printInterval, 0);
  // A value that differs from the default of 50 shows whether the second call rebuilt the record
  // or kept it.
  r.maxInnerIterations = 7;
  ASSERT_TRUE(mtInitializeMt3dmsGCG());
  EXPECT_EQ(mtSimulation().gcg->maxInnerIterations, 7);
}

TEST_F(GcgDialogTest, SorptionDecidesTheOuterIterationLock) {
  mtSimulation().mt3dmsReaction = std::make_unique<chemicalrec>();
  // Each case gives the sorption code, whether the spin control is locked, and the iteration count
  // shown. Code 1 turns a stored 5 into 1; code 2 leaves the 5.
  for (auto [sorption, locked, shown] : {std::tuple{1, true, 1}, {2, false, 5}}) {
    mtSimulation().mt3dmsReaction->sorptionType = sorption;
    mtInitializeMt3dmsGCG();
    // Set again in each pass, because the first pass leaves 1 in the record and the initialisation
    // keeps an existing record.
    mtSimulation().gcg->maxOuterIterations = 5;
    whenModal([locked, shown](QWidget* d) {
      EXPECT_EQ(d->windowTitle(), "GCG Solver");
      // The lock disables just the spin control; the edit field beside it stays enabled.
      EXPECT_EQ(kitDialogItem(d, kOuterSpin)->isEnabled(), !locked);
      EXPECT_TRUE(kitDialogItem(d, kOuter)->isEnabled());
      EXPECT_EQ(outerShown(d), shown);
      qobject_cast<QAbstractButton*>(kitDialogItem(d, 2))->click();
    });
    mtGCGDialog();
    // The dialog was closed with button 2, yet the locked case still has 1 in the record, so the
    // lock does not depend on OK.
    EXPECT_EQ(mtSimulation().gcg->maxOuterIterations, shown) << sorption;
  }
}

TEST_F(GcgDialogTest, RelaxationOnlyForSsorAndOkWritesTheChoices) {
  mtInitializeMt3dmsGCG();
  whenModal([](QWidget* d) {
    auto* combo = qobject_cast<QComboBox*>(kitDialogItem(d, kPreconditioner));
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), "Jacobi");
    EXPECT_FALSE(kitDialogItem(d, kRelaxation)->isEnabled());
    combo->setCurrentIndex(1);
    EXPECT_TRUE(kitDialogItem(d, kRelaxation)->isEnabled());
    dlgSetItemDouble(d, kRelaxation, 0.8, -1);
    // Moving on to the third choice disables the factor but does not discard it: the 0.8 typed
    // under the second choice is what OK writes.
    combo->setCurrentIndex(2);
    EXPECT_FALSE(kitDialogItem(d, kRelaxation)->isEnabled());
    qobject_cast<QAbstractButton*>(kitDialogItem(d, kFullTensor))->click();
    dlgSetItemInt(d, kPrint, 3);
    qobject_cast<QAbstractButton*>(kitDialogItem(d, 1))->click();
  });
  mtGCGDialog();
  const gcgrec& r = *mtSimulation().gcg;
  EXPECT_EQ(r.preconditioner, 2);
  EXPECT_EQ(r.fullDispersionTensor, 1);
  EXPECT_DOUBLE_EQ(r.relaxationFactor, 0.8);
  EXPECT_EQ(r.printInterval, 3);
}

}  // namespace
