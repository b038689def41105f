// The GMG solver dialog opens on the damping and smoothing the simulation holds and OK gives both
// back as they were: adaptive damping must not come back as no damping at all.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "models/modflow/mf2kfiles/ui/CDlgMF2KGMGSolver.h"
#include "support/ModalDialogs.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

enum { kConstant = 50, kAdaptive = 2955, kIlu = 2952, kSgs = 2953, kCoarsening = 10, kRelaxation = 21, kSpin = 3028 };

QAbstractButton* button(QWidget* dialog, int id) { return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id)); }
int shownInt(QWidget* dialog, int id) { return dynamic_cast<CEditZELTInt*>(kitDialogItem(dialog, id))->GetInt(); }

TEST(GmgSolverDialog, OpensOnTheDampingAndSmoothingAndOkKeepsThem) {
  ensureApplication();
  const struct {
    int damping, smoothing;
  } cases[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "damping " << c.damping << ", smoothing " << c.smoothing);
    mfgmgsettings gmg;
    gmg.dampingKind = c.damping;
    gmg.smoothing = c.smoothing;
    CDlgMF2KGMGSolver dialog(gmg);
    dialog.show();
    EXPECT_EQ(button(&dialog, kConstant)->isChecked(), c.damping == 0);
    EXPECT_EQ(button(&dialog, kAdaptive)->isChecked(), c.damping == 1);
    EXPECT_EQ(button(&dialog, kIlu)->isChecked(), c.smoothing == 0);
    EXPECT_EQ(button(&dialog, kSgs)->isChecked(), c.smoothing == 1);
    button(&dialog, IDC_KIT_OK)->click();
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.Settings().dampingKind, c.damping);
    EXPECT_EQ(dialog.Settings().smoothing, c.smoothing);
  }
}

// Choosing the other damping in the dialog is what OK gives back.
TEST(GmgSolverDialog, OkGivesBackTheDampingChosen) {
  ensureApplication();
  for (const int chosen : {kAdaptive, kConstant}) {
    SCOPED_TRACE(chosen);
    mfgmgsettings gmg;
    gmg.dampingKind = chosen == kAdaptive ? 0 : 1;
    CDlgMF2KGMGSolver dialog(gmg);
    dialog.show();
    button(&dialog, chosen)->click();
    button(&dialog, IDC_KIT_OK)->click();
    EXPECT_EQ(dialog.Settings().dampingKind, chosen == kAdaptive ? 1 : 0);
  }
}

// The spin beside the coarsening moves it within 0 to 4, and the relaxation opens only at 4.
TEST(GmgSolverDialog, TheCoarseningSpinOpensTheRelaxationAtFour) {
  ensureApplication();
  mfgmgsettings gmg;
  gmg.coarsening = 3;
  CDlgMF2KGMGSolver dialog(gmg);
  dialog.show();
  auto* spin = dynamic_cast<CSpinButtonCtrlZELT*>(kitDialogItem(&dialog, kSpin));
  ASSERT_NE(spin, nullptr);
  EXPECT_FALSE(kitDialogItem(&dialog, kRelaxation)->isEnabled());
  const struct {
    int direction, coarsening;
    bool relaxation;
  } steps[] = {{1, 4, true}, {1, 4, true}, {-1, 3, false}};
  for (const auto& step : steps) {
    spin->Step(step.direction);
    EXPECT_EQ(shownInt(&dialog, kCoarsening), step.coarsening);
    EXPECT_EQ(kitDialogItem(&dialog, kRelaxation)->isEnabled(), step.relaxation);
  }
  button(&dialog, IDC_KIT_OK)->click();
  EXPECT_EQ(dialog.Settings().coarsening, 3);
}

}  // namespace
