// "Output Control" on screen: the record's choices shown and taken back, the enabling by print
// option, the times coming back ascending, and Cancel keeping the record as it was.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>

#include "models/mt3d/ui/CDlgMtOutputControl.h"
#include "models/mt3d/ui/CDlgMtVarTimeSteps.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

// Ids that kitDialogItem looks the controls up by. The three print radios, 34 to 36, stand in the
// order of printOption 0, 1 and 2; 1 and 2 used bare below are OK and Cancel.
enum { kConcentration = 17, kDispersion = 29, kAtTimes = 34, kAtEnd = 35, kAtInterval = 36, kTimes = 1100,
       kInterval = 31, kSaveMass = 600 };

class OutputControlDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  // Gives null when the id names no button, and callers use the result unchecked, so pass only ids
  // of buttons.
  static QAbstractButton* button(QWidget* d, int id) { return qobject_cast<QAbstractButton*>(kitDialogItem(d, id)); }
  RecordingUserInterface ui;
};

TEST_F(OutputControlDialogTest, OptionsEnableTheirControlsAndOkTakesTheChoices) {
  mtoutputrec rec;
  rec.dispersionFormat = 1;
  CDlgMtOutputControl dialog(rec);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Output Control");
  auto* dispersion = qobject_cast<QComboBox*>(kitDialogItem(&dialog, kDispersion));
  ASSERT_TRUE(dispersion);
  EXPECT_EQ(dispersion->count(), 3);
  EXPECT_EQ(dispersion->itemText(2), "Do not print");
  EXPECT_EQ(dispersion->currentIndex(), 1);
  // The test set no print option, so this is the default, option 2.
  EXPECT_TRUE(button(&dialog, kAtInterval)->isChecked());
  struct {
    int radio;
    bool times, interval;
  } const states[] = {{kAtTimes, true, false}, {kAtEnd, false, false}, {kAtInterval, false, true}};
  // Both controls are checked after each click, so a choice must also switch off what the previous
  // one had switched on.
  for (const auto& s : states) {
    button(&dialog, s.radio)->click();
    EXPECT_EQ(kitDialogItem(&dialog, kTimes)->isEnabled(), s.times) << s.radio;
    EXPECT_EQ(kitDialogItem(&dialog, kInterval)->isEnabled(), s.interval) << s.radio;
  }
  button(&dialog, kAtEnd)->click();
  qobject_cast<QComboBox*>(kitDialogItem(&dialog, kConcentration))->setCurrentIndex(2);
  button(&dialog, kSaveMass)->click();
  // OK moves the choices into dialog.record, which is where they are read from below.
  button(&dialog, 1)->click();
  EXPECT_EQ(dialog.record.printOption, 1);
  EXPECT_EQ(dialog.record.concentrationFormat, 2);
  EXPECT_EQ(dialog.record.dispersionFormat, 1);
  // One click cleared the box, so it had opened ticked; the untouched concentration box keeps its
  // true.
  EXPECT_FALSE(dialog.record.saveMassBalance);
  EXPECT_TRUE(dialog.record.saveConcentration);
}

TEST_F(OutputControlDialogTest, TimesComeBackAscendingAndCancelKeepsTheRecord) {
  mtoutputrec rec;
  rec.printOption = 0;
  rec.numPrintTimes = 2;
  rec.printTimes = {9.0, 4.0};
  mttimegeneration settings;
  // A modal dialog blocks its caller, so each handler is set up before the click or call that
  // opens its dialog.
  whenModal([](QWidget* output) {
    whenModal([](QWidget* times) {
      auto* d = dynamic_cast<CDlgMtVarTimeSteps*>(times);
      ASSERT_TRUE(d);
      // Row 0 is the heading and rows 1 and 2 hold the stored 9 and 4, so row 3 adds a third time.
      d->OnGridNotify(d->Grid(), GRID_BEGIN_EDIT, 3, 1);
      d->Grid()->SetItemText(3, 1, "1");
      d->OnGridNotify(d->Grid(), GRID_END_EDIT, 3, 1);
      button(times, 1)->click();
    });
    button(output, kTimes)->click();
    button(output, 1)->click();
  });
  ASSERT_TRUE(mtEditOutputControl(rec, settings));
  EXPECT_EQ(rec.printTimes, (std::vector<double>{1.0, 4.0, 9.0}));
  // The count follows the list, from 2 to 3, and an accepted edit clears isDefault.
  EXPECT_EQ(rec.numPrintTimes, 3);
  EXPECT_FALSE(rec.isDefault);

  mtoutputrec kept;
  whenModal([](QWidget* output) {
    button(output, kAtEnd)->click();
    button(output, 2)->click();
  });
  EXPECT_FALSE(mtEditOutputControl(kept, settings));
  // "At end" would have stored 1; after Cancel the default 2 is still there.
  EXPECT_EQ(kept.printOption, 2);
  EXPECT_TRUE(kept.isDefault);
}

}  // namespace
