#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "display/contour/ContourOptionSlots.h"
#include "display/ui/DlgContourOptions.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

enum {
  IDC_INTERVAL = 31, IDC_METHOD = 1948, IDC_BOLD_EVERY_N = 1950, IDC_BOLD_SUFFIX = 1052, IDC_INTERVAL_OPTION = 1952,
  IDC_DATA_TEXT = 2725, IDC_LABEL_EVERY = 2004, IDC_BOLD_EVERY = 2003, IDC_NUM_CONTOURS_SPIN = 1059,
  IDC_LOG_MAX_SPIN = 1062,
};

class ContourSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureApplication();
    cnResetContourOptions();
    cnSetContourDataSource(0, [this](ContourDataInfo& info) {
      info.name = "plane";
      info.contoursOn = contoursOn;
      info.dataMin = info.stepMin = 0;
      info.dataMax = info.stepMax = 100;
      return true;
    });
  }
  void TearDown() override { cnResetContourOptions(); }

  static QWidget* item(QWidget* sheet, int id) {
    return kitDialogItem(&static_cast<CDlgContourOptions*>(sheet)->General(), id);
  }
  static void choose(QWidget* sheet, int id, int index) {
    auto* combo = qobject_cast<QComboBox*>(item(sheet, id));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }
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
    type(w, IDC_INTERVAL, "0.01");
    press(w, IDC_KIT_OK);
    stayedOpen = w->isVisible();
    type(w, IDC_INTERVAL, "10");
    press(w, IDC_KIT_OK);
  });
  ASSERT_EQ(sheet.DoModal(), 1);
  EXPECT_TRUE(stayedOpen);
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
    for (const char* n : {"2", "3", "11", "21", "22"}) {
      type(w, IDC_BOLD_EVERY_N, n);
      suffixes.push_back(textOf(w, IDC_BOLD_SUFFIX));
    }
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
  EContourOptions& slot = cnGetContourOptions(0);
  slot.numContours = 5;
  slot.logMin = 1;
  slot.logMax = 10;
  CDlgContourOptions sheet(0, 1);
  bool logSpinHidden = false;
  whenModal([&](QWidget* w) {
    logSpinHidden = item(w, IDC_LOG_MAX_SPIN)->isHidden();
    step(w, IDC_NUM_CONTOURS_SPIN, +1);
    step(w, IDC_NUM_CONTOURS_SPIN, +1);
    choose(w, IDC_INTERVAL_OPTION, kContourByLog);
    step(w, IDC_LOG_MAX_SPIN, -1);  // down to the minimum: the minimum moves a decade below
    press(w, IDC_KIT_OK);
  });
  ASSERT_EQ(sheet.DoModal(), 1);
  EXPECT_TRUE(logSpinHidden) << "the log spins belong to the log interval";
  EXPECT_EQ(slot.numContours, 7);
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
  EXPECT_TRUE(cnGetLabelOptions().attributes.IsOn());
}

TEST_F(ContourSheetTest, SpecifiedValuesWithoutDataAddNoPlaceholderValue) {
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
