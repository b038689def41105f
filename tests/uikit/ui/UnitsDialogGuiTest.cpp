// The units dialog: each list shows its table with the current unit chosen; OK puts the chosen units
// in effect and marks the project modified, Cancel changes neither.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "base/units/Units.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DlgUnits.h"
#include "uikit/ui/KitControl.h"
#include "support/ModalDialogs.h"
#include "support/ModifiedFlagsFrame.h"

namespace {

// The chosen units are process-wide state, so they are reset on both sides of each test: before it
// so that the dialog opens on the defaults, after it so that no choice reaches a later test.
class UnitsDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override { gnResetUnits(); }
  void TearDown() override { gnResetUnits(); }
  ModifiedFlagsFrame frame;
};

TEST_F(UnitsDialogTest, OkSetsTheChosenUnitsAndCancelKeepsThem) {
  struct Case {
    int button;
    int length, time;  // indexes in effect afterwards
    unsigned modified;
  };
  // Cancel (item 2) must leave the defaults, length 0 "ft" and time 1 "d", with the flag at 0. OK
  // (item 1) must give length 2 "m", time 4 and flag 1. Both cases pick the same entries, so only
  // the button makes the difference.
  const Case cases[] = {{2, 0, 1, 0u}, {1, 2, 4, 1u}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    frame.modified = 0;
    // Queued first, because gnDoUnitsDialog does not return until the dialog closes.
    whenModal([&c](QWidget* d) {
      EXPECT_EQ(d->windowTitle(), "Units");
      auto* length = dynamic_cast<CComboBoxZELT*>(kitDialogItem(d, 4));
      auto* time = dynamic_cast<CComboBoxZELT*>(kitDialogItem(d, 6));
      auto* concentration = dynamic_cast<CComboBoxZELT*>(kitDialogItem(d, 10));
      ASSERT_TRUE(length && time && concentration);
      EXPECT_EQ(length->count(), 4);
      EXPECT_EQ(length->itemText(2), "m");
      EXPECT_EQ(length->currentText(), "ft");
      EXPECT_EQ(time->currentText(), "d");
      EXPECT_EQ(concentration->currentText(), "mg/l");
      length->setCurrentIndex(2);
      time->setCurrentIndex(4);
      qobject_cast<QAbstractButton*>(kitDialogItem(d, c.button))->click();
    });
    gnDoUnitsDialog();
    EXPECT_EQ(gnCurrentUnitsIndex(UNITS_LENGTH), c.length);
    EXPECT_EQ(gnCurrentUnitsIndex(UNITS_TIME), c.time);
    EXPECT_EQ(frame.modified, c.modified);
    // The next case again expects to open on "ft" and "d".
    gnResetUnits();
  }
}

}  // namespace
