// "Initialize Times" accepts its values only when the series they make stays within the limit.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "app/scatter/ui/DlgInitValues.h"
#include "app/ui/graphics/SurfaceFormat.h"
#include "geom/scatter/TimeSeries.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kMaxTimeEdit = 1831;

TEST(TimesDialog, TooManyTimesKeepTheDialogOpenAndAZeroEndTimeIsAccepted) {
  if (!qApp) drUseCompatibilityProfile();
  ensureApplication();
  RecordingUserInterface ui;
  CDlgInitValues dialog(0.001, 1, 1, 1000, kMaxSeriesTimes);
  bool stillOpen = false;
  whenModal([&](QWidget* shown) {
    qobject_cast<QAbstractButton*>(kitDialogItem(shown, IDC_KIT_OK))->click();
    stillOpen = shown->isVisible();
    static_cast<CEditZELTFloat*>(kitDialogItem(shown, kMaxTimeEdit))->SetDouble(0, 6);
    qobject_cast<QAbstractButton*>(kitDialogItem(shown, IDC_KIT_OK))->click();
  });
  EXPECT_EQ(dialog.DoModal(), 1);
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(ui.messages.size(), 1U);
  EXPECT_EQ(ui.messages[0].text,
            "This will result in more than 10,000 values.  Please adjust the fields to reduce this number.");
  EXPECT_EQ(dialog.maxTime, 0.0);
}

}  // namespace
