// The Areal Sources/Sinks command on screen: refused without the recharge and evapotranspiration
// packages; with recharge only its filter is fixed, the series columns hidden, and OK stores a
// typed constant into every stress period; with dated stress periods the period curves are dates.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "base/units/Units.h"
#include "data/RefTime.h"
#include "edit/selection/GridSelections.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/mt3d/TransportFixture.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"
#include "models/mt3d/ui/CDlgArealSourceSink.h"
#include "plots/series/XYSeries.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

class ArealSourcesDialogTest : public TransportFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  // The cell selection is cleared here because the tests select cells through a program-wide call,
  // and the clearing comes before the base class takes its own set-up down.
  void TearDown() override {
    seClearSelectedGridCells(false);
    TransportFixture::TearDown();
  }
};

// The command runs twice. The first call is made with neither package switched on and no modal
// handler registered, so a message is all it may produce. The second call follows the recharge
// switch and the source/sink set-up.
TEST_F(ArealSourcesDialogTest, RefusedWithoutTheAreaPackagesAndStoresAConstantIntoEveryPeriod) {
  newSimulation(3, 2, 1);
  mfSimulation()->steadyState = 0;
  mfSetNumStressPeriods(2);
  mtNewSimulation();
  mtSpecies() = speciesOf({{"a", true}});
  mtCellArealSourceSinkDialog();
  EXPECT_EQ(texts(), (std::vector<std::string>{"The Recharge Package or Evapotranspiration Package must be turned "
                                               "on to edit the Areal Sources/Sinks."}));

  mfGetGridData()->rechargeInUse = true;
  ASSERT_EQ(mtInitializeSourceSink(), 1);
  // Cells are selected by a number that starts at 1, so cell 2 is the one read back below as
  // cells[1].
  seSelectGridCell(2, false, false);
  // The checks on the dialog sit inside the handler and would be skipped without a failure if no
  // dialog opened. This flag, tested after the command, catches that.
  bool shown = false;
  whenModal([&](QWidget* w) {
    auto* d = dynamic_cast<CDlgArealSourceSink*>(w);
    ASSERT_TRUE(d);
    shown = true;
    EXPECT_EQ(d->Filter()->currentText(), "Show Recharge Data");
    EXPECT_FALSE(d->Filter()->isEnabled());
    EXPECT_EQ(d->Grid()->columnWidth(2), 0) << "the series column is hidden";
    // Two periods give three times: the start of each one and the end of the last.
    EXPECT_EQ(d->times, (std::vector<double>{0.0, 1.0, 2.0}));
    // One value in row 0 is enough: with a constant, OK has to copy it into both periods, which
    // the loop below confirms.
    d->GetWorkingTable()->SetDoubleValueByName(0, "a RCH", 4.5);
    qobject_cast<QAbstractButton*>(kitDialogItem(w, 1))->click();
  });
  mtCellArealSourceSinkDialog();
  ASSERT_TRUE(shown);
  const gridcellrec& cell = *ge3DGrid().cells[1];
  for (int p = 0; p < 2; ++p) {
    double value = 0.0;
    // i() and j() count from 1 while the array counts from 0, hence the subtraction. Index 0 of
    // rechargeConcentration belongs to the first species, "a".
    mfModelData()->Period(p)->rechargeConcentration[0].GetValue(cell.i() - 1, cell.j() - 1, value);
    EXPECT_EQ(value, 4.5) << p;
  }
  EXPECT_TRUE(testProjectModifiedFlags(PM_TRANSPORT));
}

// A curve over the stress periods runs from the reference date when the periods use dates.
TEST_F(ArealSourcesDialogTest, PeriodCurvesAreDatesWhenThePeriodsUseDates) {
  ASSERT_NO_FATAL_FAILURE(newTwoPeriodRechargeTransport(3));
  seSelectGridCell(2, false, false);
  const reftimerec reference{2001, 3, 4, 0, 0, 0.0, true};
  for (const bool dates : {false, true}) {
    SCOPED_TRACE(dates);
    mfReferenceTime() = reference;
    // Both passes share the same reference date and differ only in this flag, so a date that is
    // set but not used must still give plain times.
    mfReferenceTime().used = dates;
    const EDate day = fnDateFromRefTime(reference);
    const int unit = gnGetCurrentUnits(nullptr);
    // The periods last 10 and 5, so the boundaries are 0, 10 and 15. With dates, the same offsets
    // are added to the reference day in the current time unit.
    const std::vector<double> expected =
        dates ? std::vector<double>{day.days, fnDateFromTime(day, 10.0, unit).days, fnDateFromTime(day, 15.0, unit).days}
              : std::vector<double>{0.0, 10.0, 15.0};
    bool shown = false;
    whenModal([&](QWidget* w) {
      auto* d = dynamic_cast<CDlgArealSourceSink*>(w);
      ASSERT_TRUE(d);
      shown = true;
      EXPECT_EQ(d->times, expected);
      int id = -1;
      // EditXYSeries opens an editor of its own on top of this dialog, so the handler that closes
      // it must be registered before the call.
      whenModal([](QWidget* editor) { editor->close(); });
      d->EditXYSeries(id, 1, 0);
      EXPECT_EQ(xyGetDateTimeFlag(id), dates);
      w->close();
    });
    mtCellArealSourceSinkDialog();
    EXPECT_TRUE(shown);
  }
  // The reference time is global, and the last pass leaves it dated, so it is put back for the
  // tests that follow.
  mfResetReferenceTime();
}

}  // namespace
