// "Variable Time Steps" and "Initialize Time Steps" on screen: typed, inserted and deleted times,
// the tidying at OK, and a generation that replaces the list or keeps its dialog open.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

#include "base/units/Units.h"
#include "models/mt3d/ui/CDlgMtInitTimeSteps.h"
#include "models/mt3d/ui/CDlgMtVarTimeSteps.h"
#include "platform/RecordingUserInterface.h"
#include "support/DialogControls.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

using namespace dialogcontrols;

class TimeStepsDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  // Plays one in-place edit: the notice that it begins, the new text, the notice that it ends. The
  // dialog's own handler is called directly, so it can take or refuse the text just as it would
  // for a user.
  static void type(CDlgMtVarTimeSteps& d, int row, const std::string& text) {
    d.OnGridNotify(d.Grid(), GRID_BEGIN_EDIT, row, 1);
    d.Grid()->SetItemText(row, 1, text);
    d.OnGridNotify(d.Grid(), GRID_END_EDIT, row, 1);
  }
  RecordingUserInterface ui;
};

TEST_F(TimeStepsDialogTest, TypedTimesAreCheckedAndTidiedAtOk) {
  CDlgMtVarTimeSteps dialog(5, {4.0, 2.0}, {});
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Variable Time Steps");
  // Four rows are the heading, the two times and an empty one for the next time. Typing into the
  // empty row adds a time and a new empty row, so six times end with eight rows.
  ASSERT_EQ(dialog.Grid()->GetRowCount(), 4);
  EXPECT_EQ(dialog.Grid()->GetItemText(1, 0), "1");
  EXPECT_EQ(dialog.Grid()->GetItemText(2, 1), "2.000000");
  EXPECT_EQ(dialog.Grid()->GetItemText(3, 0), "");
  // A negative number, an empty text and a word each put the old 4 back. Zero is not refused while
  // typing, as row 3 shows below; it goes only at OK.
  for (const char* refused : {"-1", "", "abc"}) {
    type(dialog, 1, refused);
    EXPECT_EQ(dialog.Grid()->GetItemText(1, 1), "4.000000") << refused;
  }
  type(dialog, 3, "0");
  type(dialog, 4, "0.00005");
  type(dialog, 5, "5");
  type(dialog, 6, "5");
  type(dialog, 1, "3");
  // Typing neither sorts nor filters. OK then drops 0 and 0.00005, puts the rest in order and
  // merges the two fives, which leaves 2, 3 and 5.
  EXPECT_EQ(dialog.times, (std::vector<double>{3, 2, 0, 0.00005, 5, 5}));
  EXPECT_EQ(dialog.Grid()->GetRowCount(), 8);
  click(&dialog, 1);
  EXPECT_EQ(dialog.result(), 1);
  EXPECT_EQ(dialog.times, (std::vector<double>{2, 3, 5}));
}

TEST_F(TimeStepsDialogTest, InsertTakesTheMeanWithTheTimeBeforeAndDeleteRemovesTheRow) {
  CDlgMtVarTimeSteps dialog(1, {10.0, 20.0}, {});
  dialog.show();
  // Built with 1 and two times, the dialog starts with the first time alone.
  EXPECT_EQ(dialog.times, (std::vector<double>{10.0}));
  EXPECT_EQ(dialog.Grid()->MarkedRow(), 1) << "the marker starts on the first row";
  dialog.Grid()->SetFocusCell(2, 1);
  EXPECT_EQ(dialog.Grid()->MarkedRow(), 2) << "and follows the row clicked";
  // The first row has no time before it, so zero is taken: (0 + 10) / 2 = 5. The next insert, at
  // row 2, gives (5 + 10) / 2 = 7.5.
  dialog.Grid()->SetFocusCell(1, 1);
  dialog.OnInsert();
  EXPECT_EQ(dialog.times, (std::vector<double>{5.0, 10.0}));
  dialog.Grid()->SetFocusCell(2, 1);
  dialog.OnInsert();
  EXPECT_EQ(dialog.times, (std::vector<double>{5.0, 7.5, 10.0}));
  dialog.Grid()->SetFocusCell(4, 1);  // the empty last row holds no time
  dialog.OnInsert();
  dialog.OnDelete();
  EXPECT_EQ(dialog.times.size(), 3u);
  dialog.Grid()->SetFocusCell(1, 1);
  dialog.OnDelete();
  EXPECT_EQ(dialog.times, (std::vector<double>{7.5, 10.0}));
}

TEST_F(TimeStepsDialogTest, InitializeValuesReplacesTheListOnlyWithSoundSettings) {
  CDlgMtVarTimeSteps dialog(1, {100.0}, {});
  dialog.show();
  // Must be set up before OnInitializeValues(), which does not return until the inner dialog is
  // closed.
  whenModal([this](QWidget* init) {
    EXPECT_EQ(init->windowTitle(), "Initialize Time Steps");
    std::string timeUnits;
    gnGetUnitsLabel(20050, timeUnits);
    for (int id : {20050, 20051, 20052})
      EXPECT_EQ(qobject_cast<QLabel*>(kitDialogItem(init, id))->text().toStdString(), timeUnits)
          << "the time unit beside the step sizes and the time: " << id;
    // A maximum of zero is refused and the dialog stays open, so the same callback can correct the
    // value and press OK a second time.
    dlgSetItemDouble(init, 5, 0.0, -1);
    click(init, 1);
    EXPECT_EQ(ui.takeMessageTexts(),
              (std::vector<std::string>{"The maximum time step size must be greater than zero"}));
    EXPECT_TRUE(init->isVisible());
    dlgSetItemDouble(init, 5, 4.0, -1);
    dlgSetItemDouble(init, 27, 2.0, -1);
    click(init, 1);
  });
  dialog.OnInitializeValues();
  // The times are the running sums of the steps 1, 2, 4, 4 and 1. Each step doubles the one before
  // until the maximum of 4 holds it, and the last is cut to end at 12. The old time 100 is gone.
  EXPECT_EQ(dialog.times, (std::vector<double>{1, 3, 7, 11, 12}));
  EXPECT_DOUBLE_EQ(dialog.settings.maxStep, 4.0);
  EXPECT_DOUBLE_EQ(dialog.settings.bias, 2.0);
  EXPECT_EQ(dialog.Grid()->GetItemText(5, 1), "12.000000");

  // Item 2 cancels, and the five generated times stay.
  whenModal([](QWidget* init) { click(init, 2); });
  dialog.OnInitializeValues();
  EXPECT_EQ(dialog.times.size(), 5u);
}

}  // namespace
