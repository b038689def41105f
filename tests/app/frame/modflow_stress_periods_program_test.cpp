// MODFLOW > Global Options... > Stress Periods... from the running program's menu bar: the time line
// is drawn, and a new period count and a typed length reach the simulation's stress periods on OK.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "ModflowProgramFixture.h"
#include "models/modflow/simulation/ui/CDlgInitStressPeriods.h"
#include "models/modflow/simulation/ui/CDlgMFStressPeriods.h"
#include "uikit/ui/EditZELTInt.h"
#include "support/DrawnMarks.h"

namespace {

// Edits stress periods through three levels of dialogs, global options, stress periods and
// initialise, and then reads the result from mfModelData(). Each handler registers the one for the
// next dialog before it clicks the button that opens it. The click on that button returns once the
// nested dialog has closed, so the outer handler can go on and press its own OK. Nothing is
// checked in the model data until every dialog is gone.
constexpr int kModflowStressPeriodsProgramGlobalOptions = 37479;
constexpr int kTransientRadio = 1847, kStressPeriodsButton = 1838;
// Ids are unique only within a dialog: 31 is the period count both here and in the initialise
// dialog, so each lookup must name the right dialog.
constexpr int kPeriodCount = 31, kPeriodTable = 2545, kTimeLine = 30, kInitialize = 21, kInsertPeriod = 37765;
constexpr int kInitCount = 31, kInitLength = 34, kInitTransportStep = 12;

class ModflowStressPeriodsProgramTest : public ModflowProgramFixture {
 protected:
  static void click(QWidget* dialog, const QString& text) {
    // Button texts may hold an '&' for the shortcut key, which is removed before comparing. The
    // first match is clicked and ends the search; without a match the test is marked as failed but
    // keeps running.
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text().remove('&') == text) return button->click();
    ADD_FAILURE() << "no button " << text.toStdString();
  }
};

TEST_F(ModflowStressPeriodsProgramTest, ACountAndALengthEditedInTheDialogReachTheSimulationOnOk) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({4, 3, 2, 40.0, 40.0, 20.0}));
  QAction* item = enabledModflowItem(kModflowStressPeriodsProgramGlobalOptions);
  ASSERT_TRUE(item);
  bool periodsShown = false, done = false;
  whenModal([&](QWidget* options) {
    qobject_cast<QAbstractButton*>(kitDialogItem(options, kTransientRadio))->click();
    whenModal([&](QWidget* w) {
      auto* dialog = dynamic_cast<CDlgMFStressPeriods*>(w);
      // An ASSERT would return from the handler before the OK click below and leave the dialog
      // open, so the failure is only recorded and the edits are skipped.
      EXPECT_TRUE(dialog);
      if (dialog) {
        periodsShown = true;
        qobject_cast<QSpinBox*>(kitDialogItem(dialog, kPeriodCount))->setValue(3);
        auto* table = qobject_cast<QTableWidget*>(kitDialogItem(dialog, kPeriodTable));
        // The table has one row more than there are periods: 3 periods and the closing end row
        // make 4.
        EXPECT_EQ(table->rowCount(), 4);
        // Period 2 made shorter: period 3 takes the rest, the end stays.
        table->item(1, StressPeriodRows::kLength - 1)->setText("0.25");
        // Rows and columns count from 0 here, so row 1 is period 2. Periods 2 and 3 span 2.0
        // together; with 0.25 given to period 2, period 3 gets 2.0 - 0.25 = 1.75.
        EXPECT_EQ(table->item(2, StressPeriodRows::kLength - 1)->text(), "1.75");
        QWidget* timeLine = kitDialogItem(dialog, kTimeLine);
        EXPECT_TRUE(timeLine && timeLine->isVisible() && drawsMoreThanItsBackground(timeLine));
      }
      click(w, "OK");
    });
    qobject_cast<QAbstractButton*>(kitDialogItem(options, kStressPeriodsButton))->click();
    click(options, "OK");
    done = true;
  });
  item->trigger();
  ASSERT_TRUE(processUntil([&] { return done && QApplication::activeModalWidget() == nullptr; }));
  EXPECT_TRUE(periodsShown);
  const std::unique_ptr<EMfModelData>& data = mfModelData();
  ASSERT_TRUE(data);
  // Stops the test on a wrong count, so that the loop below never asks for a period that does not
  // exist.
  ASSERT_EQ(data->GetNumStressPeriods(), 3);
  const double lengths[] = {1.0, 0.25, 1.75};
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(data->GetPeriodLength(i), lengths[i]) << "period " << i + 1;
}

TEST_F(ModflowStressPeriodsProgramTest, InitializeFillsEveryPeriodAndInsertAddsADefaultPeriodBeforeTheCurrentOne) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({3, 3, 1, 30.0, 30.0, 10.0}));
  QAction* item = enabledModflowItem(kModflowStressPeriodsProgramGlobalOptions);
  ASSERT_TRUE(item);
  bool initShown = false, done = false;
  // The initialise dialog starts from one new period each time; its transport fields stay off here.
  const auto fillInitDialog = [&](QWidget* init) {
    initShown = dynamic_cast<CDlgInitStressPeriods*>(init) != nullptr;
    auto* count = dynamic_cast<CEditZELTInt*>(kitDialogItem(init, kInitCount));
    auto* length = dynamic_cast<CEditZELTFloat*>(kitDialogItem(init, kInitLength));
    EXPECT_TRUE(count && length);
    if (count && length) {
      EXPECT_EQ(count->GetInt(), 1);
      EXPECT_EQ(length->GetDouble(), 1.0);
      EXPECT_FALSE(kitDialogItem(init, kInitTransportStep)->isEnabled());
      count->SetInt(4);
      length->SetDouble(2.5, -1);
    }
    click(init, "OK");
  };
  whenModal([&](QWidget* options) {
    qobject_cast<QAbstractButton*>(kitDialogItem(options, kTransientRadio))->click();
    whenModal([&](QWidget* dialog) {
      // Recharge or other boundary data make Initialize ask first.
      whenModal([&](QWidget* next) {
        // Without a question the dialog that opened is already the initialise dialog. Otherwise
        // its handler must be registered before "Yes", because that answer brings the dialog up.
        if (!qobject_cast<QMessageBox*>(next)) return fillInitDialog(next);
        whenModal(fillInitDialog);
        click(next, "Yes");
      });
      qobject_cast<QAbstractButton*>(kitDialogItem(dialog, kInitialize))->click();
      auto* table = qobject_cast<QTableWidget*>(kitDialogItem(dialog, kPeriodTable));
      // Four periods from the initialise dialog plus the end row make 5; the inserted period then
      // makes 6.
      EXPECT_EQ(table->rowCount(), 5);
      qobject_cast<QAbstractButton*>(kitDialogItem(dialog, kInsertPeriod))->click();
      EXPECT_EQ(table->rowCount(), 6);
      click(dialog, "OK");
    });
    qobject_cast<QAbstractButton*>(kitDialogItem(options, kStressPeriodsButton))->click();
    click(options, "OK");
    done = true;
  });
  item->trigger();
  ASSERT_TRUE(processUntil([&] { return done && QApplication::activeModalWidget() == nullptr; }));
  EXPECT_TRUE(initShown);
  const std::unique_ptr<EMfModelData>& data = mfModelData();
  ASSERT_TRUE(data);
  ASSERT_EQ(data->GetNumStressPeriods(), 5);
  // The current period is the first one, so the inserted default of length 1.0 comes ahead of the
  // four periods of 2.5.
  const double lengths[] = {1.0, 2.5, 2.5, 2.5, 2.5};
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(data->GetPeriodLength(i), lengths[i]) << "period " << i + 1;
  // The defaults keep the 4 entered in the initialise dialog; the period inserted afterwards does
  // not raise them to 5.
  EXPECT_EQ(mfStressPeriodDefaults().count, 4);
}

}  // namespace
