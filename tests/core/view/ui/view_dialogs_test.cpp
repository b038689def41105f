/*
 * The window bounds dialog is built for each view direction, shown, and clicked through by its
 * numeric item ids. The tests check its labels, which edge fields are enabled, and whether the
 * range choice is kept after the dialog closes. That choice is stored outside the dialog, so it is
 * set anew for each case.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>

#include "core/view/ViewRecord.h"
#include "core/view/WindowBounds.h"
#include "core/view/ui/DlgWindbounds.h"
#include "core/view/ui/ViewDialogs.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

namespace {

// Gives an empty string when the item is neither a label nor a radio button, so a wrong id shows
// up as a text mismatch.
QString textOf(QWidget& dialog, int id) {
  QWidget* item = kitDialogItem(&dialog, id);
  if (auto* label = qobject_cast<QLabel*>(item)) return label->text();
  if (auto* radio = qobject_cast<QRadioButton*>(item)) return radio->text();
  return {};
}

TEST(WindowBoundsDialog, LabelsFollowTheViewAndTheChoiceEnablesEdges) {
  ensureApplication();
  struct Case {
    int mode;
    const char *left, *top, *choice2;
  } cases[] = {
      {kViewPlan, "X at left:", "Y at top:", "X and Y range to be specified (alters aspect ratio)"},
      {kViewFront, "X at left:", "Z at top:", "X and Z range to be specified (alters aspect ratio)"},
      {kViewSide, "Y at left:", "Z at top:", "Z and Y range to be specified (alters aspect ratio)"},
  };
  for (const Case& c : cases) {
    CDlgWindbounds dialog(c.mode);
    EXPECT_EQ(textOf(dialog, 1003), c.left);
    EXPECT_EQ(textOf(dialog, 1004), c.top);
    EXPECT_EQ(textOf(dialog, 14), c.choice2);
  }
  CDlgWindbounds dialog(kViewPlan);
  // The choice is set before the dialog is shown, and the enabled state is checked only after the
  // pending events have run.
  dialog.m_nChoice = 0;
  dialog.show();
  QApplication::processEvents();
  EXPECT_FALSE(kitDialogItem(&dialog, 9)->isEnabled()) << "the top follows from the x range";
  EXPECT_TRUE(kitDialogItem(&dialog, 8)->isEnabled());
  qobject_cast<QRadioButton*>(kitDialogItem(&dialog, 13))->click();
  EXPECT_TRUE(kitDialogItem(&dialog, 9)->isEnabled());
  EXPECT_FALSE(kitDialogItem(&dialog, 8)->isEnabled()) << "the right follows from the y range";
  EXPECT_EQ(dialog.m_nChoice, 1);
  dialog.hide();
}

// The range choice outlives the dialog only when the user confirms it; Cancel changes nothing.
TEST(WindowBoundsDialog, OnlyOkKeepsTheClickedRangeChoice) {
  ensureApplication();
  struct Case {
    int button, stored, result;
  } cases[] = {{2, 2, 0}, {1, 0, 1}};
  // Button 2 cancels: the stored 2 stays and the result is 0. Button 1 confirms: the clicked
  // choice 0 is stored and the result is 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    maSetWindowBoundsChoice(2);
    // The clicks are arranged beforehand because maEditWindowBounds does not return until its
    // dialog is closed.
    whenModal([button = c.button](QWidget* dialog) {
      qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 12))->click();
      qobject_cast<QAbstractButton*>(kitDialogItem(dialog, button))->click();
    });
    EXPECT_EQ(maEditWindowBounds(), c.result);
    EXPECT_EQ(maGetWindowBoundsChoice(), c.stored);
  }
}

}  // namespace
