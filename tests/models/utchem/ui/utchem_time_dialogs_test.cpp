// Time Options, Injection Periods (with Initialize) and Boundaries: what the grid shows and its
// edits do, what Cancel keeps, and the series buttons each setting allows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "UtchemDialogFixture.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemWellSeries.h"
#include "models/utchem/ui/CDlgUTInjections.h"
#include "models/utchem/ui/CDlgUtBounds.h"
#include "models/utchem/ui/CDlgUtTimeOpts.h"
#include "models/utchem/ui/UtInjectionTimeLine.h"
#include "plots/series/XYSeries.h"
#include "support/ModalDialogs.h"
#include "support/SheetTyping.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { kPeriodsGrid = 2545, kTotal = 54, kInitialize = 21, kInitCount = 30, kInitLength = 32, kMaxTimeUnits = 16,
       kPeriodsButton = 13, kReferenceText = 18, kToolBar = 62, kAutomatic = 12, kEditReference = 15, kUseDates = 30, kSaturated = 5, kLeftTable = 54, kRightTable = 59, kLeftPressure = 53, kRightPressure = 58, kLeftChloride = 51,
       kRightCalcium = 55, kCountSpin = 1956 };
enum { kDate = 1, kStart = 2, kLength = 3, kDt = 4, kMinUnits = 8, kMaxUnits = 10 };

// The tests work in two ways. Some build a dialog on a record, show it without blocking, edit it
// and read its public record member. Others run the whole command, which blocks, so the handler
// that drives the dialog is queued with whenModal() beforehand and the simulation is checked
// afterwards.
class UtchemTimeDialogsTest : public UtchemDialogFixture {
 protected:
  // Sets only the durations; the rest of each period keeps its defaults. Starts follow from the
  // sums: {10, 20, 30} starts at 0, 10 and 30 and ends at 60.
  static chtimerec periods(const std::vector<double>& durations) {
    chtimerec time;
    time.periods.assign(durations.size(), chinjperiodrec{});
    for (std::size_t k = 0; k < durations.size(); ++k) time.periods[k].duration = durations[k];
    return time;
  }
};

TEST_F(UtchemTimeDialogsTest, PeriodEditsKeepLaterBoundariesAndTheEndRowAppends) {
  CDlgUTInjections dialog(periods({10, 20, 30}));
  dialog.show();
  auto* grid = static_cast<CSpreadSheetZELT*>(kitDialogItem(&dialog, kPeriodsGrid));
  // Three periods take five rows: row 0 is the header and the last row is End. Grid row k
  // therefore shows record.periods[k - 1].
  ASSERT_EQ(grid->GetRowCount(), 5);
  EXPECT_EQ(grid->GetItemText(1, kStart), "0");
  EXPECT_EQ(grid->GetItemText(2, kStart), "10");
  EXPECT_EQ(grid->GetItemText(3, kStart), "30");
  EXPECT_EQ(grid->GetItemText(4, 0), "End");
  EXPECT_EQ(grid->GetItemText(4, kStart), "60");
  EXPECT_EQ(static_cast<QLabel*>(kitDialogItem(&dialog, kTotal))->text(), "60");
  // Period 2 now ends at 10 + 15 = 25 instead of 30. The end at 60 stays, so period 3 grows from
  // 30 to 35.
  ASSERT_NO_FATAL_FAILURE(typeIntoSheet(grid, 2, kLength, "15"));
  QApplication::processEvents();  // the edit is applied once the editor has closed
  EXPECT_EQ(grid->GetItemText(3, kLength), "35");
  EXPECT_EQ(grid->GetItemText(4, kStart), "60");
  ASSERT_NO_FATAL_FAILURE(typeIntoSheet(grid, 3, kLength, "40"));
  QApplication::processEvents();  // the edit is applied once the editor has closed
  EXPECT_EQ(grid->GetItemText(4, kStart), "65") << "the last length moves the end: 10 + 15 + 40";
  EXPECT_EQ(dialog.record.TMAX, 65);
  // Typing in the End row creates a period: it copies the last one, length 40 included, and then
  // takes the typed value.
  ASSERT_NO_FATAL_FAILURE(typeIntoSheet(grid, 4, kDt, "0.5"));
  QApplication::processEvents();  // the edit is applied once the editor has closed
  ASSERT_EQ(dialog.record.periods.size(), 4u);
  EXPECT_EQ(dialog.record.periods[3].duration, 40) << "a copy of the third";
  EXPECT_EQ(dialog.record.periods[3].DT, 0.5);
  EXPECT_EQ(grid->GetItemText(5, 0), "End");
  // The time line: a tick per boundary, and a click selects that period's row.
  const std::vector<int> ticks = dialog.TimeLine()->TickPositions();
  // Four periods have five boundaries, counting the start and the end.
  ASSERT_EQ(ticks.size(), 5u);
  // The midpoint between ticks 2 and 3 lies inside the period with index 2. Selections count from
  // 0, unlike grid rows.
  const int inThird = (ticks[2] + ticks[3]) / 2;
  QTest::mouseClick(dialog.TimeLine(), Qt::LeftButton, {}, QPoint(inThird, dialog.TimeLine()->height() / 2));
  EXPECT_EQ(dialog.SelectedPeriods(), std::vector<int>{2});
  EXPECT_EQ(dialog.TimeLine()->highlighted, std::vector<int>{2});
  // Buttons are found by their position in the toolbar, so inserting or reordering actions there
  // breaks these lookups.
  const auto tool = [&](int index) { return kitDialogItem(&dialog, kToolBar)->actions().at(index); };
  ASSERT_TRUE(tool(0)->isEnabled());
  // The first button inserts a copy before the selected period, so index 2 is now the new copy and
  // stays selected.
  tool(0)->trigger();
  ASSERT_EQ(dialog.record.periods.size(), 5u);
  EXPECT_EQ(dialog.record.periods[2].duration, 40) << "a copy of the selected period, before it";
  EXPECT_EQ(dialog.SelectedPeriods(), std::vector<int>{2});
  // The second button deletes the selected period, and the selection falls back to the first one.
  tool(1)->trigger();
  EXPECT_EQ(dialog.record.periods.size(), 4u);
  EXPECT_EQ(dialog.SelectedPeriods(), std::vector<int>{0});
  dialog.close();
}

TEST_F(UtchemTimeDialogsTest, TheCountArrowsAddAndRemovePeriodsAtOnce) {
  CDlgUTInjections dialog(periods({10, 20}));
  dialog.show();
  auto* grid = static_cast<CSpreadSheetZELT*>(kitDialogItem(&dialog, kPeriodsGrid));
  // Relies on the order of the children: index 0 is the arrow that adds and index 1 the one that
  // removes.
  const QList<QToolButton*> arrows = kitDialogItem(&dialog, kCountSpin)->findChildren<QToolButton*>();
  ASSERT_EQ(arrows.size(), 2);
  const struct {
    int arrow;
    std::size_t periods;
    const char* end;
  } clicks[] = {{0, 3, "50"}, {1, 2, "30"}, {1, 1, "10"}, {1, 1, "10"}};
  // Starting from 10 and 20, adding copies the last period, for an end at 10 + 20 + 20 = 50.
  // Removing gives 30 and then 10, and the fourth click changes nothing because one period must
  // remain. The grid has two more rows than periods, for the header and End.
  for (const auto& c : clicks) {
    arrows[c.arrow]->click();
    EXPECT_EQ(dialog.record.periods.size(), c.periods) << "the spin never goes below one period";
    EXPECT_EQ(grid->GetRowCount(), static_cast<int>(c.periods) + 2);
    EXPECT_EQ(grid->GetItemText(static_cast<int>(c.periods) + 1, kStart), c.end) << "a copy of the last period";
  }
  dialog.close();
}

TEST_F(UtchemTimeDialogsTest, DatesMoveStartsAndKeepLaterDates) {
  chtimerec time = periods({10, 20, 30});
  time.referenceTime = {2000, 1, 1, 0, 0, 0.0, true};
  time.useRefTime = 1;
  CDlgUTInjections dialog(time);
  dialog.show();
  auto* grid = static_cast<CSpreadSheetZELT*>(kitDialogItem(&dialog, kPeriodsGrid));
  EXPECT_FALSE(grid->isColumnHidden(kDate));
  // The dates are kept as the grid formats them, so the test depends on no particular date format.
  // Row 2 is day 10 and row 4, the End row, is day 60.
  const std::string second = grid->GetItemText(2, kDate), end = grid->GetItemText(4, kDate);
  // A date as the grid shows it, entered elsewhere.
  const auto enter = [&](int row, const std::string& text) {
    // Setting the text does not by itself count as an edit. The notification stands in for the
    // closing editor, and the events are pumped because the edit is applied later.
    grid->SetItemText(row, kDate, text);
    grid->gridNotify(GRID_END_EDIT, row, kDate);
    QApplication::processEvents();
  };
  // The start of period 3 moves from day 30 back to day 10. Period 2 shrinks to 0, and period 3
  // takes over its 20 days: 20 + 30 = 50, with the end still at day 60.
  enter(3, second);  // period 3 starts where period 2 did
  EXPECT_EQ(dialog.record.periods[1].duration, 0);
  EXPECT_EQ(dialog.record.periods[2].duration, 50);
  EXPECT_EQ(grid->GetItemText(4, kDate), end) << "later dates stay";
  // The start moves from day 0 to day 10, where the first period ends, so its length becomes 0.
  enter(1, second);  // the first row: the dialog's start date moves, the first period ends where it did
  EXPECT_EQ(dialog.record.periods[0].duration, 0);
  EXPECT_EQ(dialog.record.referenceTime.day, 1) << "the reference time is not changed";
  dialog.close();
}

TEST_F(UtchemTimeDialogsTest, InitializeMakesEqualPeriodsAndCourantHidesTheUnits) {
  CDlgUTInjections dialog(periods({10, 20}));
  dialog.show();
  auto* grid = static_cast<CSpreadSheetZELT*>(kitDialogItem(&dialog, kPeriodsGrid));
  EXPECT_FALSE(grid->isColumnHidden(kMinUnits));
  // Queued before the click, because Initialize opens a modal dialog and the click returns only
  // when that has closed.
  whenModal([](QWidget* init) {
    type(init, kInitCount, "5");
    type(init, kInitLength, "2");
    click(init, IDC_KIT_OK);
  });
  click(&dialog, kInitialize);
  // Five periods of 2 replace the old 10 and 20 entirely, so the total is 10.
  ASSERT_EQ(dialog.record.periods.size(), 5u);
  for (const chinjperiodrec& p : dialog.record.periods) EXPECT_EQ(p.duration, 2);
  EXPECT_EQ(static_cast<QLabel*>(kitDialogItem(&dialog, kTotal))->text(), "10");
  // The field is set straight in the record, which the grid does not notice. SetPeriodCount() with
  // the unchanged count is called to refresh the grid and hide the columns.
  for (chinjperiodrec& p : dialog.record.periods) p.ITIME = 1;
  dialog.SetPeriodCount(5);
  EXPECT_TRUE(grid->isColumnHidden(kMinUnits));
  EXPECT_TRUE(grid->isColumnHidden(kMaxUnits));
  dialog.close();
}

TEST_F(UtchemTimeDialogsTest, TimeOptionsShowTheUnitAndCancelDropsPeriodChanges) {
  // ISTOP decides the unit of the maximum time: 0 shows days and 1 shows pv.
  for (int stop : {0, 1}) {
    chtimerec time;
    time.ISTOP = stop;
    CDlgUtTimeOpts dialog(time);
    dialog.show();
    EXPECT_EQ(static_cast<QLabel*>(kitDialogItem(&dialog, kMaxTimeUnits))->text(), stop ? "(pv)" : "(days)");
    EXPECT_FALSE(item(&dialog, kReferenceText)->isEnabled()) << "dates not used";
    EXPECT_FALSE(item(&dialog, kEditReference)->isEnabled());
    click(&dialog, kUseDates);
    EXPECT_TRUE(item(&dialog, kEditReference)->isEnabled());
    // Static so that the lambda can set it without a capture. The initializer runs only once, so
    // the flag is cleared separately on each pass of the loop.
    static bool referenceEditor = false;
    referenceEditor = false;
    whenModal([](QWidget* reference) {
      referenceEditor = true;
      static_cast<QDialog*>(reference)->reject();
    });
    click(&dialog, kEditReference);
    EXPECT_TRUE(referenceEditor);
    click(&dialog, kAutomatic);
    // The second click switches the dates off again, so useRefTime ends at 0. It also makes the
    // dialog read its controls, which brings the automatic step into the record.
    click(&dialog, kUseDates);
    EXPECT_EQ(dialog.record.autoTimeStep, 1) << "the step radios are read with the others";
    EXPECT_EQ(dialog.record.useRefTime, 0);
    dialog.close();
  }
  const std::size_t before = sim().time.periods.size();
  // The handlers are nested because the second dialog opens from within the first. The inner one
  // must be queued before the click on the periods button, which blocks until the injections
  // dialog closes.
  whenModal([](QWidget* options) {
    whenModal([](QWidget* injections) {
      static_cast<CDlgUTInjections*>(injections)->SetPeriodCount(4);
      click(injections, IDC_KIT_OK);
    });
    click(options, kPeriodsButton);
    // The injections dialog was accepted, but only into the options dialog's copy; this Cancel
    // must drop the four periods with it.
    click(options, IDC_KIT_CANCEL);
  });
  EXPECT_FALSE(chTimeOptionsCommand());
  EXPECT_EQ(sim().time.periods.size(), before);
  // OK takes the periods over and puts the schedules on their times.
  sim().wells.emplace_back();
  whenModal([](QWidget* options) {
    whenModal([](QWidget* injections) {
      static_cast<CDlgUTInjections*>(injections)->SetPeriodCount(3);
      click(injections, IDC_KIT_OK);
    });
    click(options, kPeriodsButton);
    click(options, IDC_KIT_OK);
  });
  EXPECT_TRUE(chTimeOptionsCommand());
  EXPECT_EQ(sim().time.periods.size(), 3u);
  // Three periods have four boundaries, so each schedule needs four points.
  EXPECT_EQ(xyGetNumPoints(sim().wells[0].QI[0].id()), 4);
  EXPECT_EQ(xyGetNumPoints(sim().boundaries.series[0].id()), 4);
}

TEST_F(UtchemTimeDialogsTest, BoundariesMakeTheirSeriesAndZoneDisablesTheWaterTable) {
  sim().time.periods.assign(2, chinjperiodrec{});
  static bool tableOff = false, pressureOn = false;
  // Both sides are switched on, so a disabled water table can only come from the zone setting.
  sim().boundaries.IBL = sim().boundaries.IBR = 1;
  whenModal([](QWidget* bounds) {
    tableOff = !kitDialogItem(bounds, kLeftTable)->isEnabled() && !kitDialogItem(bounds, kRightTable)->isEnabled();
    pressureOn = kitDialogItem(bounds, kLeftPressure)->isEnabled();
    click(bounds, IDC_KIT_CANCEL);
  });
  EXPECT_FALSE(chBoundariesCommand());
  EXPECT_TRUE(tableOff) << "saturated only";
  EXPECT_TRUE(pressureOn);
  // The series are made when the command starts and are not part of what Cancel undoes. Two
  // periods give three points, all zero.
  for (const chownedseries& s : sim().boundaries.series) {
    ASSERT_TRUE(xySeriesExists(s.id())) << "kept after Cancel";
    std::vector<double> y;
    xyGetYValues(s.id(), y);
    EXPECT_EQ(y, std::vector<double>(3, 0.0));
    EXPECT_EQ(xySeriesName(s.id()), "no list");
  }
}

// The table shows the rules: a pressure button needs its side switched on, a water table also
// needs a zone other than 0, and a concentration button needs its side and the surfactant.
TEST_F(UtchemTimeDialogsTest, BoundarySeriesButtonsFollowSidesZoneAndSurfactant) {
  // The series are fitted up front to the two times 0 and 1, so that the dialogs below have series
  // to work on.
  chFitBoundarySeries(sim().boundaries, {0, 1});
  struct Case {
    int zone;
    unsigned char left, right, surfactant;
    bool leftTable, rightTable, leftPressure, rightPressure, leftChloride, rightCalcium;
  };
  const std::vector<Case> cases{
      {0, 1, 1, 1, false, false, true, true, true, true},
      {2, 1, 0, 1, true, false, true, false, true, false},
      {1, 0, 1, 0, false, true, false, true, false, false},
  };
  for (const Case& c : cases) {
    // Each case edits a fresh copy of the boundaries. The surfactant flag lives in the shared
    // simulation, so every case has to set it.
    chboundrec b = sim().boundaries;
    b.IZONE = c.zone, b.IBL = c.left, b.IBR = c.right;
    sim().standard[CH_SURFACTANT].ICF = c.surfactant;
    CDlgUtBounds dialog(b, sim(), 2);
    dialog.show();
    const std::string what = "zone " + std::to_string(c.zone) + " sides " + std::to_string(c.left) +
                             std::to_string(c.right) + " surfactant " + std::to_string(c.surfactant);
    EXPECT_EQ(item(&dialog, kLeftTable)->isEnabled(), c.leftTable) << what;
    EXPECT_EQ(item(&dialog, kRightTable)->isEnabled(), c.rightTable) << what;
    EXPECT_EQ(item(&dialog, kLeftPressure)->isEnabled(), c.leftPressure) << what;
    EXPECT_EQ(item(&dialog, kRightPressure)->isEnabled(), c.rightPressure) << what;
    EXPECT_EQ(item(&dialog, kLeftChloride)->isEnabled(), c.leftChloride) << what;
    EXPECT_EQ(item(&dialog, kRightCalcium)->isEnabled(), c.rightCalcium) << what;
    dialog.close();
    // Showing and closing the dialog must leave the zone as it was given.
    EXPECT_EQ(dialog.record.IZONE, c.zone) << what;
  }
}

}  // namespace
