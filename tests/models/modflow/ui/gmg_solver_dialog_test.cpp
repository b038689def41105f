// The GMG solver dialog opens on the damping and smoothing the simulation holds and OK gives both
// back as they were: adaptive damping must not come back as no damping at all.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "models/modflow/mf2kfiles/ui/CDlgMF2KGMGSolver.h"
#include "support/ModalDialogs.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/DialogItems.h"

namespace {

enum { kConstant = 50, kAdaptive = 2955, kIlu = 2952, kSgs = 2953 };

QAbstractButton* button(QWidget* dialog, int id) { return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id)); }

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

}  // namespace
