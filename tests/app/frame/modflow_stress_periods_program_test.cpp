// MODFLOW > Global Options... > Stress Periods... from the running program's menu bar: the time line
// is drawn, and a new period count and a typed length reach the simulation's stress periods on OK.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "ModflowProgramFixture.h"
#include "models/modflow/simulation/ui/CDlgMFStressPeriods.h"
#include "support/DrawnMarks.h"

namespace {

constexpr int kGlobalOptions = 37479;
constexpr int kTransientRadio = 1847, kStressPeriodsButton = 1838;
constexpr int kPeriodCount = 31, kPeriodTable = 2545, kTimeLine = 30;

class ModflowStressPeriodsProgramTest : public ModflowProgramFixture {
 protected:
  static void click(QWidget* dialog, const QString& text) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == text) return button->click();
    ADD_FAILURE() << "no button " << text.toStdString();
  }
};

TEST_F(ModflowStressPeriodsProgramTest, ACountAndALengthEditedInTheDialogReachTheSimulationOnOk) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({4, 3, 2, 40.0, 40.0, 20.0}));
  QAction* item = enabledModflowItem(kGlobalOptions);
  ASSERT_TRUE(item);
  bool periodsShown = false, done = false;
  whenModal([&](QWidget* options) {
    qobject_cast<QAbstractButton*>(kitDialogItem(options, kTransientRadio))->click();
    whenModal([&](QWidget* w) {
      auto* dialog = dynamic_cast<CDlgMFStressPeriods*>(w);
      EXPECT_TRUE(dialog);
      if (dialog) {
        periodsShown = true;
        qobject_cast<QSpinBox*>(kitDialogItem(dialog, kPeriodCount))->setValue(3);
        auto* table = qobject_cast<QTableWidget*>(kitDialogItem(dialog, kPeriodTable));
        EXPECT_EQ(table->rowCount(), 4);
        // Period 2 made shorter: period 3 takes the rest, the end stays.
        table->item(1, StressPeriodRows::kLength - 1)->setText("0.25");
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
  ASSERT_EQ(data->GetNumStressPeriods(), 3);
  const double lengths[] = {1.0, 0.25, 1.75};
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(data->GetPeriodLength(i), lengths[i]) << "period " << i + 1;
}

}  // namespace
