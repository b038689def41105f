// The plot options dialog keeps each side's axis, tick and number flags while the user moves
// between the sides, and hands them back on OK.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "plots/frame/PlotRecord.h"
#include "plots/frame/ui/CDlgPlotOptions.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

namespace {

// Dialog item ids for kitDialogItem: kTop and kLeft switch sides, and the kShow buttons act on the
// side chosen last.
enum { kTop = 112, kLeft = 114, kShowAxis = 5, kShowTicks = 6, kShowNumbers = 242, kOk = 1 };

// qobject_cast gives null for an item that is not a button, so the ids passed in must belong to
// buttons.
QAbstractButton* button(QWidget* dialog, int id) { return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id)); }

// Packs the three check boxes into the same bits that plotrec keeps per side, so one comparison
// covers them.
int shownFlags(QWidget* dialog) {
  return (button(dialog, kShowAxis)->isChecked() ? PLOT_SIDE_AXIS : 0) |
         (button(dialog, kShowTicks)->isChecked() ? PLOT_SIDE_TICKS : 0) |
         (button(dialog, kShowNumbers)->isChecked() ? PLOT_SIDE_NUMBERS : 0);
}

}  // namespace

TEST(PlotOptionsDialog, SwitchingSidesKeepsEachSidesFlags) {
  ensureApplication();
  plotrec plot;
  plot.topSide = PLOT_SIDE_ALL;
  plot.leftSide = PLOT_SIDE_AXIS | PLOT_SIDE_NUMBERS;
  whenModal([](QWidget* dialog) {
    EXPECT_EQ(shownFlags(dialog), PLOT_SIDE_ALL) << "the top side first";
    button(dialog, kLeft)->click();
    EXPECT_EQ(shownFlags(dialog), PLOT_SIDE_AXIS | PLOT_SIDE_NUMBERS);
    // The left side starts with axis and numbers, so adding ticks completes PLOT_SIDE_ALL.
    button(dialog, kShowTicks)->click();
    button(dialog, kTop)->click();
    EXPECT_EQ(shownFlags(dialog), PLOT_SIDE_ALL) << "the top side untouched by the left side's change";
    button(dialog, kLeft)->click();
    EXPECT_EQ(shownFlags(dialog), PLOT_SIDE_ALL) << "the left side kept its new ticks";
    button(dialog, kOk)->click();
  });
  // The call blocks until OK is clicked, so the steps above are queued before it.
  EXPECT_EQ(plEditPlotOptions(plot), 1);
  EXPECT_EQ(plot.topSide, PLOT_SIDE_ALL);
  EXPECT_EQ(plot.leftSide, PLOT_SIDE_ALL);
}
