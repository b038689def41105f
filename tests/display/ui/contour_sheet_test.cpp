/*
 * Runs the contour options sheet modally and checks what OK and Cancel leave in the stored option
 * slots. The fixture resets the options and supplies a data set named "plane" with values from 0
 * to 100. Static helpers work the controls from inside a callback that is queued before DoModal
 * and ends by pressing OK or Cancel, which lets DoModal return. The tests then read the slot
 * through cnGetContourOptions, and several also fill it through that reference before the sheet is
 * built.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "display/ColorRampSettings.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/ContourPageRules.h"
#include "display/ui/DlgContourOptions.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"
#include "wingui/draw/Colors.h"

namespace {

// These must equal the ids the sheet gives its controls. The compiler cannot check that, and a
// mismatch shows only when a test looks the control up.
enum {
  IDC_INTERVAL = 31, IDC_METHOD = 1948, IDC_BOLD_EVERY_N = 1950, IDC_BOLD_SUFFIX = 1052, IDC_INTERVAL_OPTION = 1952,
  IDC_DATA_TEXT = 2725, IDC_LABEL_EVERY = 2004, IDC_BOLD_EVERY = 2003, IDC_NUM_CONTOURS_SPIN = 1059,
  IDC_LOG_MAX_SPIN = 1062, IDC_NUM_VALUES = 34,
};

class ContourSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureApplication();
    cnResetContourOptions();
    // The source reads contoursOn through the fixture each time it is asked, so a test can change
    // the flag before it opens the sheet.
    cnSetContourDataSource(0, [this](ContourDataInfo& info) {
      info.name = "plane";
      info.contoursOn = contoursOn;
      info.dataMin = info.stepMin = 0;
      info.dataMax = info.stepMax = 100;
      return true;
    });
  }
  void TearDown() override {
    cnResetContourOptions();
    drResetColors();
  }

  // Searches the General page only, and the cast requires the widget to be the contour sheet
  // itself. OK and Cancel are looked up on the sheet instead, which is why press() does not go
  // through here.
  static QWidget* item(QWidget* sheet, int id) {
    return kitDialogItem(&static_cast<CDlgContourOptions*>(sheet)->General(), id);
  }
  // In Qt, setCurrentIndex does not emit activated, which stands for a choice made by the user, so
  // the signal is emitted by hand.
  static void choose(QWidget* sheet, int id, int index) {
    auto* combo = qobject_cast<QComboBox*>(item(sheet, id));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }
  // Likewise setText emits textChanged but not textEdited, so a handler for typed text would not
  // run without the explicit emit.
  static void type(QWidget* sheet, int id, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(item(sheet, id));
    edit->setFocus();  // as a user types: in the edit
    edit->setText(text);
    emit edit->textEdited(text);
  }
  static void step(QWidget* sheet, int id, int direction) {
    static_cast<CSpinButtonCtrlZELT*>(item(sheet, id))->Step(direction);
  }
  static QString textOf(QWidget* sheet, int id) { return qobject_cast<QLabel*>(item(sheet, id))->text(); }
  static void press(QWidget* sheet, int id) { qobject_cast<QAbstractButton*>(kitDialogItem(sheet, id))->click(); }

  bool contoursOn = true;
  RecordingUserInterface ui;
};

TEST_F(ContourSheetTest, AnIntervalGivingTooManyContoursIsRefusedWithTheSheetKeptOpen) {
  CDlgContourOptions sheet(0, 1);
  bool stayedOpen = false;
  whenModal([&](QWidget* w) {
    EXPECT_EQ(textOf(w, IDC_DATA_TEXT), "plane");
    choose(w, IDC_INTERVAL_OPTION, kContourByInterval);
    // Over data from 0 to 100 an interval of 0.01 would give about 10,000 contours, beyond the
    // 1000 named in the message. The later interval of 10 gives about ten.
    type(w, IDC_INTERVAL, "0.01");
    press(w, IDC_KIT_OK);
    // Taken right after the first OK: a sheet that had accepted the value would no longer be
    // visible.
    stayedOpen = w->isVisible();
    type(w, IDC_INTERVAL, "10");
    press(w, IDC_KIT_OK);
  });
  ASSERT_EQ(sheet.DoModal(), 1);
  EXPECT_TRUE(stayedOpen);
  // Exactly one message shows that the second OK passed without a warning.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("1000"), std::string::npos);
  const EContourOptions& slot = cnGetContourOptions(0);
  EXPECT_EQ(slot.intervalOption, kContourByInterval);
  EXPECT_EQ(slot.interval, 10);
}

TEST_F(ContourSheetTest, TheBoldSuffixFollowsTheCountAndCancelKeepsTheSlot) {
  contoursOn = false;
  CDlgContourOptions sheet(0, -1);
  std::vector<QString> suffixes;
  QString dataText;
  whenModal([&](QWidget* w) {
    dataText = textOf(w, IDC_DATA_TEXT);
    qobject_cast<QAbstractButton*>(item(w, IDC_BOLD_EVERY))->click();
    // The counts cover the ordinal exceptions: 11 ends in 1 but takes "th", while 21 takes "st"
    // and 22 takes "nd". The suffix is read after each entry, so it must follow the typing and not
    // wait for OK.
    for (const char* n : {"2", "3", "11", "21", "22"}) {
      type(w, IDC_BOLD_EVERY_N, n);
      suffixes.push_back(textOf(w, IDC_BOLD_SUFFIX));
    }
    // A second pending change besides the bold count. After Cancel the slot must still hold the
    // reset values, linear and 3, although fill and 22 were entered.
    choose(w, IDC_METHOD, kContourLinearAndFill);
    press(w, IDC_KIT_CANCEL);
  });
  EXPECT_EQ(sheet.DoModal(), 2);
  EXPECT_EQ(dataText, "*** Contours turned off ***");
  EXPECT_EQ(suffixes, (std::vector<QString>{"nd contour", "rd contour", "th contour", "st contour", "nd contour"}));
  EXPECT_EQ(cnGetContourOptions(0).method, kContourLinear);
  EXPECT_EQ(cnGetContourOptions(0).boldEvery, 3);
}

TEST_F(ContourSheetTest, TheSpinsStepTheCountAndTheLogLimits) {
  // A reference to the stored slot, so the same variable seeds the sheet and shows what OK stored.
  EContourOptions& slot = cnGetContourOptions(0);
  slot.numContours = 5;
  slot.logMin = 1;
  slot.logMax = 10;
  CDlgContourOptions sheet(0, 1);
  bool logSpinHidden = false;
  whenModal([&](QWidget* w) {
    // Read before the log interval is chosen, since that choice is what brings the log spins into
    // use.
    logSpinHidden = item(w, IDC_LOG_MAX_SPIN)->isHidden();
    step(w, IDC_NUM_CONTOURS_SPIN, +1);
    step(w, IDC_NUM_CONTOURS_SPIN, +1);
    choose(w, IDC_INTERVAL_OPTION, kContourByLog);
    step(w, IDC_LOG_MAX_SPIN, -1);  // down to the minimum: the minimum moves a decade below
    press(w, IDC_KIT_OK);
  });
  ASSERT_EQ(sheet.DoModal(), 1);
  EXPECT_TRUE(logSpinHidden) << "the log spins belong to the log interval";
  // 5 and two steps up make 7.
  EXPECT_EQ(slot.numContours, 7);
  // One step down takes the maximum from 10 to 1, which meets the old minimum of 1, so that
  // minimum moves on to 0.1.
  EXPECT_DOUBLE_EQ(slot.logMax, 1);
  EXPECT_DOUBLE_EQ(slot.logMin, 0.1);
}

TEST_F(ContourSheetTest, LinearAndColorFillWithLabelsIsStoredOnOK) {
  CDlgContourOptions sheet(0, 1);
  whenModal([&](QWidget* w) {
    choose(w, IDC_METHOD, kContourLinearAndFill);
    qobject_cast<QAbstractButton*>(item(w, IDC_LABEL_EVERY))->click();
    press(w, IDC_KIT_OK);
  });
  ASSERT_EQ(sheet.DoModal(), 1);
  EXPECT_EQ(cnGetContourOptions(0).method, kContourLinearAndFill);
  // The label setting is read from the separate label options, not from the slot.
  EXPECT_TRUE(cnGetLabelOptions().attributes.IsOn());
}

// With "Specify colors" off the grid shows the colour rule's colours; they are not the user's, and
// OK must not store them over the colours the user picked before.
TEST_F(ContourSheetTest, ColoursShownByTheRuleLeaveTheUsersColoursStored) {
  const std::vector<uint32_t> picked{0x123456, 0x234567, 0x345678};
  struct Case {
    const char* name;
    int method;
  } cases[] = {{"colour fill bands", kContourColorFill}, {"lines coloured by the ramp", kContourLinear}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All fields the case depends on are set again on each pass, because the OK of the pass before
    // has written to this same slot.
    EContourOptions& slot = cnGetContourOptions(0);
    slot.method = c.method;
    slot.lineColorMethod = kContourLineColorRamp;
    slot.intervalOption = kContourBySpecified;
    slot.specifyColors = false;
    slot.specifiedValues = {20, 50, 80};
    slot.specifiedColors = picked;
    CDlgContourOptions sheet(0, 1);
    int rows = 0;
    whenModal([&](QWidget* w) {
      rows = static_cast<CDlgContourOptions*>(w)->General().Grid()->GetRowCount();
      press(w, IDC_KIT_OK);
    });
    ASSERT_EQ(sheet.DoModal(), 1);
    // One row would be the headings alone. This makes sure the grid was filled, as the colour
    // check would prove little with an empty one.
    EXPECT_GT(rows, 1) << "the grid shows the values with their colours";
    EXPECT_EQ(slot.specifiedValues, (std::vector<double>{20, 50, 80}));
    EXPECT_EQ(slot.specifiedColors, picked);
  }
}

// A value typed over another takes the colour rule's colour of the new value, not the old value's.
TEST_F(ContourSheetTest, ATypedValueTakesTheRulesColourOfItsOwn) {
  dpSetColorRamp(0);  // the hue ramp, blue to red
  EContourOptions& slot = cnGetContourOptions(0);
  slot.lineColorMethod = kContourLineColorRamp;
  slot.intervalOption = kContourBySpecified;
  slot.specifiedValues = {20, 50, 80};
  slot.specifiedColors = {0x123456, 0x234567, 0x345678};
  CDlgContourOptions sheet(0, 1);
  whenModal([&](QWidget* w) {
    CDlgGeneralContours& page = static_cast<CDlgContourOptions*>(w)->General();
    // Row 0 holds the headings, so row 1 is the first value: 20 becomes 10.
    page.Grid()->SetItemText(1, 0, "10");
    page.OnGridNotify(page.Grid(), GRID_END_EDIT, 1, 0);
    press(w, IDC_KIT_OK);
  });
  ASSERT_EQ(sheet.DoModal(), 1);
  ASSERT_EQ(slot.specifiedValues, (std::vector<double>{10, 50, 80}));
  EContourOptions rule = slot;
  EXPECT_EQ(slot.specifiedColors[0], cnRuleColorOfValue(rule, 10));
  EXPECT_NE(cnRuleColorOfValue(rule, 10), cnRuleColorOfValue(rule, 20)) << "the two values differ in colour";
  // The neighbour that was not edited keeps its stored colour.
  EXPECT_EQ(slot.specifiedColors[1], 0x234567u);
}

// Clearing "Number:" to type another count drops no value: only a count drops or adds values.
TEST_F(ContourSheetTest, AClearedNumberOfValuesKeepsTheValuesAndTheirColours) {
  EContourOptions& slot = cnGetContourOptions(0);
  slot.intervalOption = kContourBySpecified;
  slot.specifyColors = true;
  slot.specifiedValues = {20, 50, 80};
  slot.specifiedColors = {0x123456, 0x234567, 0x345678};
  CDlgContourOptions sheet(0, 1);
  whenModal([&](QWidget* w) {
    // The empty text arrives as an edit of its own. If it counted as 0, the three values would be
    // dropped and the following "3" could not bring back 20, 50 and 80 with their colours.
    type(w, IDC_NUM_VALUES, "");
    type(w, IDC_NUM_VALUES, "3");
    press(w, IDC_KIT_OK);
  });
  ASSERT_EQ(sheet.DoModal(), 1);
  EXPECT_EQ(slot.specifiedValues, (std::vector<double>{20, 50, 80}));
  EXPECT_EQ(slot.specifiedColors, (std::vector<uint32_t>{0x123456, 0x234567, 0x345678}));
}

TEST_F(ContourSheetTest, SpecifiedValuesWithoutDataAddNoPlaceholderValue) {
  // The sheet is opened by module number but the options are read by slot number, and the two
  // differ here: module 4 uses slot 2.
  constexpr int k2DGridModule = 4, k2DGridSlot = 2;  // no data source: the 2D grid has no data set
  CDlgContourOptions sheet(k2DGridModule, -1);
  whenModal([&](QWidget* w) {
    choose(w, IDC_INTERVAL_OPTION, kContourBySpecified);
    press(w, IDC_KIT_OK);
  });
  ASSERT_EQ(sheet.DoModal(), 1);
  const EContourOptions& slot = cnGetContourOptions(k2DGridSlot);
  EXPECT_EQ(slot.intervalOption, kContourBySpecified);
  EXPECT_TRUE(slot.specifiedValues.empty()) << "first value " << slot.GetValue(0, kValuesSpecified);
}

}  // namespace
