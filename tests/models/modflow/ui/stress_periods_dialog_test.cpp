// The stress periods dialog's count edit: a count typed digit by digit applies once the edit is
// left, so the periods it keeps keep their lengths; an arrow click applies at once. The current
// period's row label carries the marker, and the initialise dialog shows the units of its times;
// every click on the time line picks a period.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <vector>

#include "models/modflow/griddata/ModelData.h"
#include "base/units/Units.h"
#include "data/DateFormat.h"
#include "models/modflow/simulation/ModflowFixture.h"
#include "models/modflow/simulation/ui/CDlgInitStressPeriods.h"
#include "models/modflow/simulation/ui/CDlgMFStressPeriods.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kStressPeriodsDialogCount = 31, kStressPeriodsDialogTable = 2545;

class StressPeriodsDialogTest : public ModflowFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }

  // Transient periods of the given lengths on a new simulation.
  void periodsOf(const std::vector<double>& lengths) {
    newSimulation(3, 2, 1);
    mfSetNumStressPeriods(static_cast<int>(lengths.size()));
    for (size_t i = 0; i < lengths.size(); ++i) {
      mfstressperiodrec r;
      r.length = lengths[i];
      mfModelData()->SetStressPeriod(static_cast<int>(i), r);
    }
  }
  static std::vector<double> lengthsOf(const StressPeriodRows& rows) {
    std::vector<double> out;
    for (const mfstressperiodrec& r : rows.rows) out.push_back(r.length);
    return out;
  }
};

TEST_F(StressPeriodsDialogTest, ATypedCountAppliesWhenTheEditIsLeftAndAnArrowAtOnce) {
  periodsOf({5.0, 6.0, 7.0});
  CDlgMFStressPeriods dialog(0);
  dialog.show();
  auto* count = qobject_cast<QSpinBox*>(kitDialogItem(&dialog, kStressPeriodsDialogCount));
  ASSERT_TRUE(count);
  ASSERT_EQ(lengthsOf(dialog), (std::vector<double>{5.0, 6.0, 7.0}));

  QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(count, "1");
  EXPECT_EQ(lengthsOf(dialog), (std::vector<double>{5.0, 6.0, 7.0})) << "typing the first digit cut the periods";
  QTest::keyClicks(count, "2");
  count->interpretText();  // what leaving the edit does
  std::vector<double> expected(12, 1.0);
  expected[0] = 5.0, expected[1] = 6.0, expected[2] = 7.0;
  EXPECT_EQ(lengthsOf(dialog), expected);

  QTest::keyClick(count, Qt::Key_Down);
  expected.pop_back();
  EXPECT_EQ(lengthsOf(dialog), expected);
  dialog.OnCancel();
}

TEST_F(StressPeriodsDialogTest, TheCurrentPeriodsRowLabelCarriesTheMarker) {
  periodsOf({5.0, 6.0, 7.0});
  CDlgMFStressPeriods dialog(0);
  dialog.show();
  auto* table = qobject_cast<QTableWidget*>(kitDialogItem(&dialog, kStressPeriodsDialogTable));
  ASSERT_TRUE(table);
  const auto marked = [table] {
    std::vector<int> periods;
    for (int row = 0; row < table->rowCount(); ++row)
      if (const QTableWidgetItem* label = table->verticalHeaderItem(row); label && !label->icon().isNull())
        periods.push_back(row + 1);
    return periods;
  };
  EXPECT_EQ(marked(), std::vector<int>{1}) << "on opening";
  dialog.SelectPeriod(3);  // a click on the time line
  EXPECT_EQ(marked(), std::vector<int>{3});
  table->setCurrentCell(1, 3);  // a click on period 2's row
  EXPECT_EQ(marked(), std::vector<int>{2});
  dialog.InsertPeriod();  // the new period takes number 2 and is current
  EXPECT_EQ(marked(), std::vector<int>{2});
  EXPECT_EQ(table->rowCount(), 5);
  dialog.OnCancel();
}

// A value typed into the empty last row makes a period: its row shows the defaults and the typed
// value under its own number, and "End" moves below it.
TEST_F(StressPeriodsDialogTest, AValueTypedIntoTheEndRowShowsTheNewPeriodAboveEnd) {
  periodsOf({5.0, 6.0});
  CDlgMFStressPeriods dialog(0);
  dialog.show();
  auto* table = qobject_cast<QTableWidget*>(kitDialogItem(&dialog, kStressPeriodsDialogTable));
  ASSERT_TRUE(table);
  ASSERT_EQ(table->rowCount(), 3);
  table->item(2, StressPeriodRows::kMultiplier - 1)->setText("1.5");  // what the cell editor commits
  ASSERT_EQ(table->rowCount(), 4);
  EXPECT_EQ(table->verticalHeaderItem(2)->text(), "3");
  EXPECT_EQ(table->verticalHeaderItem(3)->text(), "End");
  EXPECT_EQ(table->item(2, StressPeriodRows::kMultiplier - 1)->text(), "1.5");
  EXPECT_EQ(table->item(2, StressPeriodRows::kTimeSteps - 1)->text(),
            QString::number(dialog.rows[2].numTimeSteps));
  EXPECT_EQ(table->item(3, StressPeriodRows::kMultiplier - 1)->text(), "");
  dialog.OnCancel();
}

// A value column given a text that is no number keeps its value, and the cell shows that value
// again rather than the text the period does not hold.
TEST_F(StressPeriodsDialogTest, AValueThatDoesNotReadShowsTheKeptValueAgain) {
  periodsOf({5.0, 6.0});
  CDlgMFStressPeriods dialog(0);
  dialog.show();
  auto* table = qobject_cast<QTableWidget*>(kitDialogItem(&dialog, kStressPeriodsDialogTable));
  ASSERT_TRUE(table);
  for (int column : {StressPeriodRows::kTimeSteps, StressPeriodRows::kMultiplier}) {
    SCOPED_TRACE(column);
    const std::string kept = table->item(1, column - 1)->text().toStdString();
    table->item(1, column - 1)->setText("many");  // what the cell editor commits
    EXPECT_EQ(table->item(1, column - 1)->text().toStdString(), kept);
  }
  EXPECT_EQ(dialog.rows[1].numTimeSteps, 10);
  EXPECT_EQ(dialog.rows[1].multiplier, 1.0);
  dialog.OnCancel();
}

TEST_F(StressPeriodsDialogTest, TheStartColumnsShowTheirDatesAndTimesWhole) {
  periodsOf({5.0, 6.0, 7.0});
  mfReferenceTime().year = 2024, mfReferenceTime().month = 3, mfReferenceTime().day = 15;
  mfReferenceTime().hour = 10, mfReferenceTime().minute = 30, mfReferenceTime().seconds = 0.0;
  mfReferenceTime().used = true;
  CDlgMFStressPeriods dialog(0);
  dialog.show();
  auto* table = qobject_cast<QTableWidget*>(kitDialogItem(&dialog, kStressPeriodsDialogTable));
  ASSERT_TRUE(table);
  for (int row = 0; row < table->rowCount(); ++row) {
    const QString date = table->item(row, 0)->text();
    ASSERT_FALSE(date.isEmpty()) << row;
    EXPECT_GE(table->columnWidth(0), table->fontMetrics().horizontalAdvance(date)) << date.toStdString();
  }
  dialog.OnCancel();
}

// Whatever order the user's short dates take, a start date typed back as the Start column shows it
// is the same date: the periods keep their lengths.
TEST_F(StressPeriodsDialogTest, AStartDateTypedBackAsShownKeepsThePeriods) {
  periodsOf({5.0, 6.0, 7.0});
  mfReferenceTime().year = 2024, mfReferenceTime().month = 3, mfReferenceTime().day = 1;
  mfReferenceTime().hour = 10, mfReferenceTime().minute = 30, mfReferenceTime().seconds = 0.0;
  mfReferenceTime().used = true;
  for (const char* order : {"M/d/yyyy", "d/M/yyyy", "yyyy-MM-dd"}) {
    utSetUserDateFormats(order, "H:mm:ss");
    CDlgMFStressPeriods dialog(0);
    dialog.show();
    auto* table = qobject_cast<QTableWidget*>(kitDialogItem(&dialog, kStressPeriodsDialogTable));
    ASSERT_TRUE(table);
    // Periods 2, 3 and the end row, each edit ending with the text the cell shows.
    for (int row = 1; row <= 3; ++row)
      dialog.OnEndEdit(row + 1, StressPeriodRows::kStartDate, table->item(row, 0)->text().toStdString());
    EXPECT_EQ(lengthsOf(dialog), (std::vector<double>{5.0, 6.0, 7.0})) << order;
    dialog.OnCancel();
  }
  utSetUserDateFormats("", "");
}

// Every click between the time line's ends picks a period, also one that falls exactly on the
// boundary of two periods (the middle of two equal ones) or where a period of no length lies; the
// periods picked follow the clicks from left to right.
TEST_F(StressPeriodsDialogTest, EveryClickOnTheTimeLinePicksAPeriodInTimeOrder) {
  struct Case {
    std::vector<double> lengths;
    double width;
  } cases[] = {{{1.0, 1.0}, 400.0}, {{3.0, 1.0, 0.0, 2.0}, 400.0}, {{2.0, 2.0, 2.0, 2.0}, 300.0}};
  newSimulation(3, 2, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.lengths));
    mfSetNumStressPeriods(static_cast<int>(c.lengths.size()));
    for (size_t i = 0; i < c.lengths.size(); ++i) {
      mfstressperiodrec r;
      r.length = c.lengths[i];
      mfModelData()->SetStressPeriod(static_cast<int>(i), r);
    }
    CDlgMFStressPeriods dialog(0);
    dialog.show();
    const int n = static_cast<int>(c.lengths.size());
    int before = 1;
    for (int x = 0; x < static_cast<int>(c.width); ++x) {
      const int period = dialog.PeriodAtCanvasX(x, c.width);
      ASSERT_GE(period, before) << "x " << x;
      ASSERT_LE(period, n) << "x " << x;
      before = period;
    }
    EXPECT_EQ(before, n);
    dialog.OnCancel();
  }
}

TEST_F(StressPeriodsDialogTest, TheInitializeDialogShowsTheUnitsOfItsTimes) {
  CDlgInitStressPeriods dialog(true);
  dialog.show();
  const std::string time = std::string("(") + gnUnitsName(UNITS_TIME, gnCurrentUnitsIndex(UNITS_TIME)) + ")";
  for (int id : {20050, 20051, 20052}) {
    auto* units = qobject_cast<QLabel*>(kitDialogItem(&dialog, id));
    ASSERT_TRUE(units) << id;
    EXPECT_EQ(units->text().toStdString(), time) << id;
  }
  dialog.OnCancel();
}

}  // namespace
