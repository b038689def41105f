// The stress periods dialog's period rows: table edits, the period count, re-initialisation, and the
// start and end texts of a period.
#include <gtest/gtest.h>

#include <vector>

#include "ModflowFixture.h"
#include "core/project/ProjectState.h"
#include "data/DateFormat.h"
#include "models/modflow/griddata/LakeRecord.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/LakeData.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/StressPeriodRows.h"
#include "models/modflow/simulation/StressPeriodSpan.h"

namespace {

// The window's side as a test sees it: how often the table was refreshed and what the initialise
// dialog answers.
class TestRows : public StressPeriodRows {
 public:
  int tableRows = 0, refreshes = 0, dialogRuns = 0;
  bool dialogOk = false;
  mfstressperiodrec dialogRecord;
  int dialogCount = 0;

 protected:
  void SetTableRowCount(int count) override { tableRows = count; }
  void RefreshTable() override { ++refreshes; }
  bool RunInitializeDialog(unsigned, mfstressperiodrec* record, int* count) override {
    ++dialogRuns;
    *record = dialogRecord;
    *count = dialogCount;
    return dialogOk;
  }
};

class StressPeriodRowsTest : public ModflowFixture {
 protected:
  // Periods of the given lengths starting on 1 January 2000, in days.
  TestRows withLengths(const std::vector<double>& lengths) {
    TestRows rows;
    rows.timeUnit = TIME_DAYS;
    rows.startDate = fnDateFromRefTime(reftimerec{2000, 1, 1, 0, 0, 0.0, true});
    for (double length : lengths) {
      mfstressperiodrec r;
      r.length = length;
      rows.rows.push_back(r);
    }
    return rows;
  }
  static std::vector<double> lengths(const StressPeriodRows& rows) {
    std::vector<double> out;
    for (const mfstressperiodrec& r : rows.rows) out.push_back(r.length);
    return out;
  }
};

TEST_F(StressPeriodRowsTest, EditsMoveOnlyTheBoundariesTheyName) {
  using V = std::vector<double>;
  struct Case {
    int row, column;
    const char* text;
    V expected;
  } cases[] = {
      {3, StressPeriodRows::kLength, "7", V{10, 10, 7}},         // the last period: no other changes
      {2, StressPeriodRows::kLength, "4", V{10, 4, 16}},         // the next period keeps its end
      {3, StressPeriodRows::kStartDate, "1/26/2000", V{10, 15, 5}},  // period 3 keeps its end
      {3, StressPeriodRows::kStartTime, "22", V{10, 12, 8}},
      {4, StressPeriodRows::kStartTime, "40", V{10, 10, 20}},    // the empty row's start ends the last
      {1, StressPeriodRows::kStartDate, "1/5/2000", V{6, 10, 10}},   // a later start shortens period 1
      {2, StressPeriodRows::kLength, "x4", V{10, 10, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column) + " " + c.text);
    TestRows rows = withLengths({10, 10, 10});
    rows.OnEndEdit(c.row, c.column, c.text);
    EXPECT_EQ(lengths(rows), c.expected);
    EXPECT_EQ(rows.currentRow, c.row);
    EXPECT_EQ(rows.refreshes, 1);
  }
}

TEST_F(StressPeriodRowsTest, AValueInTheEmptyLastRowAddsAPeriodWithTheInitialisationDefaults) {
  TestRows rows = withLengths({10, 10});
  rows.initDefaults.numTimeSteps = 4;
  rows.initDefaults.length = 3.0;
  rows.OnEndEdit(3, StressPeriodRows::kMultiplier, "1.5");
  ASSERT_EQ(rows.rows.size(), 3u);
  EXPECT_EQ(rows.rows[2].numTimeSteps, 4);
  EXPECT_EQ(rows.rows[2].length, 3.0);
  EXPECT_EQ(rows.rows[2].multiplier, 1.5);
  EXPECT_EQ(rows.rows[2].index, -1);
  EXPECT_EQ(rows.tableRows, 5);
  EXPECT_EQ(rows.refreshes, 1);  // the new period's row shows its values, "End" moves below it
  rows.OnEndEdit(3, StressPeriodRows::kMultiplier, "2");
  EXPECT_EQ(rows.refreshes, 1);  // a value column of a period only repaints the plot

  // A start typed there moves the end of the last period and adds none.
  rows.OnEndEdit(4, StressPeriodRows::kStartTime, "30");
  EXPECT_EQ(lengths(rows), (std::vector<double>{10, 10, 10}));
}

TEST_F(StressPeriodRowsTest, ThePeriodCountCutsOrAddsDefaultRows) {
  TestRows rows = withLengths({10, 20});
  rows.ApplyPeriodCount(5);
  EXPECT_EQ(lengths(rows), (std::vector<double>{10, 20, 1, 1, 1}));
  for (size_t i = 2; i < 5; ++i) {
    EXPECT_EQ(rows.rows[i].numTimeSteps, 10);
    EXPECT_EQ(rows.rows[i].maxTransportSteps, 1000);
    EXPECT_EQ(rows.rows[i].steadyState, 0);
    EXPECT_EQ(rows.rows[i].index, -1);
  }
  EXPECT_EQ(rows.tableRows, 7);
  rows.ApplyPeriodCount(1);
  EXPECT_EQ(lengths(rows), (std::vector<double>{10}));
  EXPECT_EQ(rows.tableRows, 3);
}

// Delete takes the marked period only: with the "End" row current, or the count cut below the
// current period, no period is marked and every period stays.
TEST_F(StressPeriodRowsTest, DeleteRemovesOnlyTheCurrentPeriod) {
  using V = std::vector<double>;
  struct Case {
    const char* name;
    void (*before)(TestRows&);
    V expected;
  } cases[] = {
      {"period 2 current", [](TestRows& r) { r.OnEndEdit(2, StressPeriodRows::kMultiplier, "2"); }, V{10, 30}},
      {"End row's start edited", [](TestRows& r) { r.OnEndEdit(4, StressPeriodRows::kStartTime, "70"); },
       V{10, 20, 40}},
      {"count cut below the current period",
       [](TestRows& r) {
         r.currentRow = 3;
         r.ApplyPeriodCount(2);
       },
       V{10, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestRows rows = withLengths({10, 20, 30});
    c.before(rows);
    rows.DeletePeriod();
    EXPECT_EQ(lengths(rows), c.expected);
    EXPECT_EQ(rows.currentRow, 1);
  }
}

TEST_F(StressPeriodRowsTest, InitializeAsksOnlyWhenBoundaryDataExists) {
  newSimulation(2, 2, 1);
  mfDeleteRecharge();
  mfDeleteET();
  TestRows rows = withLengths({10});
  rows.dialogOk = true;
  rows.dialogCount = 4;
  rows.dialogRecord.length = 2.5;
  setProjectModifiedFlags(PM_ALL, 0);
  rows.OnInitialize();
  EXPECT_TRUE(ui.messages.empty());
  // Accepting the initialisation changes the simulation: its delete then offers to save.
  EXPECT_EQ(testProjectModifiedFlags(PM_MODFLOW), 2);
  EXPECT_EQ(lengths(rows), (std::vector<double>{2.5, 2.5, 2.5, 2.5}));
  EXPECT_EQ(rows.initDefaults.length, 2.5);
  EXPECT_EQ(mfStressPeriodDefaults().count, 4);
  EXPECT_EQ(mfStressPeriodDefaults().record.length, 2.5);
  EXPECT_EQ(rows.tableRows, 6);

  // A recharge record whose package is switched off assigns nothing: still no question.
  ASSERT_TRUE(mfInitializeRecharge());
  ASSERT_TRUE(mfPackages().basic);
  mfPackages().basic->iunit[mfIunitSlots().rch1] = 0;
  rows.dialogOk = false;
  rows.OnInitialize();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(rows.dialogRuns, 2);

  // With recharge on the overwrite is asked; No leaves the rows and never opens the dialog.
  mfPackages().basic->iunit[mfIunitSlots().rch1] = 20;
  rows.OnInitialize();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "This will overwrite all current MODFLOW boundary condition data assigned to stress periods.  Continue?");
  EXPECT_EQ(rows.dialogRuns, 2);
  EXPECT_EQ(rows.rows.size(), 4u);
}

TEST_F(StressPeriodRowsTest, ADateThatDoesNotReadIsRefusedAndKeepsTheLengths) {
  for (int row : {1, 3}) {
    TestRows rows = withLengths({10, 10, 10});
    ui.messages.clear();
    rows.OnEndEdit(row, StressPeriodRows::kStartDate, "not a date");
    EXPECT_EQ(lengths(rows), (std::vector<double>{10, 10, 10})) << "row " << row;
    EXPECT_FALSE(rows.startDateFailed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "\"not a date\" is not a date and time. The stress periods are left as they were.");
  }
}

TEST_F(StressPeriodRowsTest, InsertingBeforePeriodOneGivesTheNewPeriodTheBoundaryDataOfOldPeriodOne) {
  newSimulation(3, 3, 1);
  mfSetNumStressPeriods(2);
  const BcCellSeries stages = {{1.0, 2.0}};
  ASSERT_TRUE(mfModelData()->AddBcCells(0, {5}, {}, {"r"}, {}, {}, &stages, &stages, &stages));
  TestRows rows;
  rows.LoadPeriods();
  rows.currentRow = 1;
  rows.InsertPeriod();
  ASSERT_EQ(rows.rows.size(), 3u);
  EXPECT_EQ(rows.rows[0].index, -1);
  EXPECT_EQ(rows.currentRow, 1);
  EXPECT_EQ(rows.tableRows, 5);
  rows.StorePeriods();
  ASSERT_EQ(mfModelData()->GetNumStressPeriods(), 3);
  std::vector<BcCellSeries> values;
  ASSERT_TRUE(mfModelData()->GetRiverValues(&values));
  EXPECT_EQ(values[0][0], (std::vector<double>{1.0, 1.0, 2.0}));

  // Delete keeps at least one period and makes period 1 current.
  rows.currentRow = 3;
  rows.DeletePeriod();
  rows.DeletePeriod();
  rows.DeletePeriod();
  EXPECT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(rows.rows[0].index, 0);
  EXPECT_EQ(rows.currentRow, 1);
}

// A lake's rates and its reuse marks belong to their periods: OK carries them along with the
// other boundary data, an added period taking those of the kept period before it.
TEST_F(StressPeriodRowsTest, OkCarriesEachLakePeriodsRatesToItsNewPosition) {
  using V = std::vector<double>;
  struct Case {
    const char* name;
    void (*edit)(TestRows&);
    V precipitation;
    std::vector<bool> reuse;
  } cases[] = {
      {"period 1 deleted", [](TestRows& r) { r.currentRow = 1, r.DeletePeriod(); }, V{2, 3}, {false, true}},
      {"a period inserted before period 2", [](TestRows& r) { r.currentRow = 2, r.InsertPeriod(); }, V{1, 1, 2, 3},
       {false, false, false, true}},
      {"a period inserted before period 1", [](TestRows& r) { r.currentRow = 1, r.InsertPeriod(); }, V{1, 1, 2, 3},
       {false, false, false, true}},
      {"count cut to 2", [](TestRows& r) { r.ApplyPeriodCount(2); }, V{1, 2}, {false, false}},
  };
  newSimulation(3, 3, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mfModelData().reset();
    mfSetNumStressPeriods(3);
    ASSERT_TRUE(mfNewLakeData());
    mflakrec& lakes = *mfGetLakeData();
    ASSERT_TRUE(lakes.lakAddLake("", "", 5.0, 4.0, 6.0, 0.1, 0.0, {1, 2, 3}, {10, 20, 30}, {0, 0, 0}, {7, 8, 9}));
    ASSERT_TRUE(lakes.SetUsePrevious({false, false, true}));
    TestRows rows;
    rows.LoadPeriods();
    c.edit(rows);
    rows.StorePeriods();
    const mflakrec* stored = mfGetLakeData();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->GetNumPeriods(), static_cast<int>(c.precipitation.size()));
    const mflakfluxes fluxes = stored->GetFluxes();
    EXPECT_EQ(fluxes.precipitation[0], c.precipitation);
    V evaporation, withdrawal;
    for (double p : c.precipitation) evaporation.push_back(10 * p), withdrawal.push_back(6 + p);
    EXPECT_EQ(fluxes.evaporation[0], evaporation);
    EXPECT_EQ(fluxes.withdrawal[0], withdrawal);
    EXPECT_EQ(stored->GetUsePrevious(), c.reuse);
    EXPECT_EQ(stored->GetInitialStages(), V{5.0});
  }
}

TEST_F(StressPeriodRowsTest, OkStoresTheStartDateOrMinusOneForAnInvalidOne) {
  newSimulation(2, 2, 1);
  mfSetNumStressPeriods(1);
  mfReferenceTime() = reftimerec{-1, -1, -1, -1, -1, -1.0, false};
  TestRows rows;
  rows.LoadPeriods();
  EXPECT_TRUE(rows.startDateFailed);
  rows.StorePeriods();
  EXPECT_EQ(mfReferenceTime().year, -1);
  EXPECT_EQ(mfReferenceTime().minute, -1);
  EXPECT_EQ(mfReferenceTime().seconds, -1.0);

  // Without a start date a date typed below period 1 has nothing to count from, and a date typed
  // into period 1 has no end of the period to keep: the lengths stay.
  const double length = rows.rows[0].length;
  rows.useDates = true;
  ui.messages.clear();
  rows.OnEndEdit(2, StressPeriodRows::kStartDate, "3/9/2005 6:30:00");
  EXPECT_EQ(rows.rows[0].length, length);
  EXPECT_TRUE(rows.startDateFailed);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "The simulation has no start date yet: type it into the Start of period 1 first. The stress periods "
            "are left as they were.");
  rows.OnEndEdit(1, StressPeriodRows::kStartDate, "3/4/2005 6:30:00");
  EXPECT_EQ(rows.rows[0].length, length);
  rows.StorePeriods();
  EXPECT_EQ(mfReferenceTime().year, 2005);
  EXPECT_EQ(mfReferenceTime().month, 3);
  EXPECT_EQ(mfReferenceTime().hour, 6);
  EXPECT_EQ(mfReferenceTime().minute, 30);
  EXPECT_TRUE(mfReferenceTime().used);
}

TEST_F(StressPeriodRowsTest, TheTimeLineGrowsStepsByTheMultiplierAndTakesNegativeLengthsAsZero) {
  TestRows rows = withLengths({7, -3, 2});
  rows.rows[0].numTimeSteps = 3;
  rows.rows[0].multiplier = 2.0;
  rows.rows[2].numTimeSteps = 1;
  EXPECT_EQ(rows.TimeLineTotal(), 9.0);
  EXPECT_EQ(rows.TimeLineStart(2), 7.0);
  EXPECT_EQ(rows.TimeStepEnds(0), (std::vector<double>{1.0, 3.0}));
  EXPECT_TRUE(rows.TimeStepEnds(2).empty());
  struct Case {
    double t;
    int period;
  } cases[] = {{0.5, 1}, {8.0, 3}, {7.0, 0}, {9.5, 0}};
  for (const Case& c : cases) EXPECT_EQ(rows.PeriodAtTime(c.t), c.period) << c.t;
}

TEST_F(StressPeriodRowsTest, LoadPeriodsCopiesTheModelDataAndTheStartDate) {
  newSimulation(2, 2, 1);
  mfSetNumStressPeriods(2);
  mfstressperiodrec r;
  r.length = 7.0, r.numTimeSteps = 3, r.multiplier = 1.2, r.steadyState = 1;
  mfSetStressPeriod(1, kCallerInitialisation, r);
  mfReferenceTime() = reftimerec{2001, 2, 3, 4, 5, 6.7, true};
  TestRows rows;
  rows.LoadPeriods();
  ASSERT_EQ(rows.rows.size(), 2u);
  EXPECT_EQ(rows.rows[1].index, 1);
  EXPECT_EQ(rows.rows[1].length, 7.0);
  EXPECT_EQ(rows.rows[1].numTimeSteps, 3);
  EXPECT_EQ(rows.rows[1].steadyState, 1);
  EXPECT_FALSE(rows.startDateFailed);
  EXPECT_EQ(utFormatDateTimeFixed(rows.startDate, DT_DATE | DT_TIME), "2/3/2001 4:05:06");
  mfReferenceTime().month = 13;
  rows.LoadPeriods();
  EXPECT_TRUE(rows.startDateFailed);
}

TEST(StressPeriodSpanTest, StartAndEndOfAPeriod) {
  reftimerec numbers;
  numbers.used = false;
  EXPECT_EQ(mfStressPeriodSpanTexts(numbers, 2, {1.5, 2.25}), std::make_pair(std::string("1.5"), std::string("3.75")));
  EXPECT_EQ(mfStressPeriodSpanTexts(numbers, 1, {}), std::make_pair(std::string(), std::string()));
  const reftimerec dates{2000, 1, 1, 0, 0, 0.0, true};
  const auto [start, end] = mfStressPeriodSpanTexts(dates, 2, {1.0, 0.5});
  EXPECT_EQ(start, utFormatDateTime(fnDateFromRefTime(reftimerec{2000, 1, 2, 0, 0, 0.0, true}), DT_DATE | DT_TIME));
  EXPECT_EQ(end, utFormatDateTime(fnDateFromRefTime(reftimerec{2000, 1, 2, 12, 0, 0.0, true}), DT_DATE | DT_TIME));
}

}  // namespace
