// "Observation Points -> Scatter Points": the time modes follow the measurement, generated and
// typed times stay the specified times, and the grid of specified times keeps an empty last row.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTest>

#include "app/scatter/ui/DlgObs2ScatPts.h"
#include "app/ui/graphics/SurfaceFormat.h"
#include "base/units/Units.h"
#include "data/DateFormat.h"
#include "models/times/SimulatorTimes.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "support/ObservationCoverage.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

// Drives CDlgObs2ScatPts through its controls and compares the times its grid shows with the times
// it hands back. Each test builds a coverage with measurements, makes the dialog on it and passes
// run a step method, which works inside the modal loop and has to end the dialog itself. After run
// returns, the test reads the dialog's public results, such as times, measurementIndex and
// useDates. Series, simulator queries and units are global, so the fixture clears them around the
// tests.
enum {
  kMeasurement = 2173, kType = 2177, kMatchUnique = 2174, kMatchModel = 2179, kSpecify = 2175, kInitialize = 2180,
  kTimes = 2181, kUseDates = 2176, kDate = 1799,
};
// These ids belong to the "Initialize Times" dialog, which opens on top of the main one;
// whenInitializing looks them up there.
enum { kInitialStep = 1828, kBias = 27, kMaxStep = 1830, kMaxTime = 1831 };

class ObservationDialogTest : public ::testing::Test {
 protected:
  // Clearing here as well as in TearDown keeps series or simulator times left by other tests in
  // the process from adding entries to the time lists.
  void SetUp() override {
    if (!qApp) drUseCompatibilityProfile();
    ensureApplication();
    xyDeleteAllSeries();
    smResetSimulatorTimeQueries();
    gnResetUnits();
  }
  void TearDown() override {
    smResetSimulatorTimeQueries();
    xyDeleteAllSeries();
  }
  // Runs the dialog with the steps, which end it; they check with EXPECT, so that the dialog always
  // closes.
  static int run(CDlgObs2ScatPts& dialog, std::function<void()> steps) {
    // The steps are captured by value, because the callback is called later, from within DoModal.
    // The result of 1 that the tests expect is that of a dialog ended with OK.
    whenModal([steps](QWidget*) { steps(); });
    return dialog.DoModal();
  }
  static QAbstractButton* button(QWidget* dialog, int id) {
    return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id));
  }
  static CSpreadSheetZELT* grid(QWidget* dialog) {
    return static_cast<CSpreadSheetZELT*>(kitDialogItem(dialog, kTimes));
  }
  static void choose(QWidget* dialog, int measurement) {
    qobject_cast<QComboBox*>(kitDialogItem(dialog, kMeasurement))->setCurrentIndex(measurement);
  }
  // The texts of the time column below its header.
  static std::vector<std::string> shownTimes(QWidget* dialog) {
    std::vector<std::string> texts;
    // Row 0 holds the header, so the times start at row 1. An empty last row for typing is
    // returned as "", which the expected lists below have to include.
    for (int row = 1; row < grid(dialog)->GetRowCount(); ++row) texts.push_back(grid(dialog)->GetItemText(row, 1));
    return texts;
  }
  // Sets the four values of the next "Initialize Times" and presses its OK.
  static void whenInitializing(double initialStep, double bias, double maxStep, double maxTime,
                               std::function<void(QWidget*)> then = {}) {
    // Everything is copied into the callback, since whenInitializing has returned long before the
    // caller's click opens the dialog.
    whenModal([=](QWidget* shown) {
      const std::pair<int, double> fields[] = {
          {kInitialStep, initialStep}, {kBias, bias}, {kMaxStep, maxStep}, {kMaxTime, maxTime}};
      for (const auto& [id, value] : fields)
        static_cast<CEditZELTFloat*>(kitDialogItem(shown, id))->SetDouble(value, 6);
      button(shown, IDC_KIT_OK)->click();
      // This runs after OK was pressed, so a caller can see whether the dialog refused the values
      // and is still open, then correct them.
      if (then) then(shown);
    });
  }
  void modesFollowTheMeasurement(CDlgObs2ScatPts& dialog, double jan1);
  void generateTimes(CDlgObs2ScatPts& dialog);
  static void typeTimes(CDlgObs2ScatPts& dialog);
  void enterDates(CDlgObs2ScatPts& dialog);
  RecordingUserInterface ui;
};

TEST_F(ObservationDialogTest, TheTimeModeFollowsTheMeasurementAndMixedDatesFallBackToSpecifiedTimes) {
  const double jan1 = calendarDate(2000, 1, 1);
  CoveragePoints coverage = observationCoverage({{0, 0}, {1, 0}});
  // The first point's series holds a date and the second's a plain time, a mixture that cannot be
  // put on one time axis.
  addTransientMeasurement(coverage, "mixed",
                          {observedSeries({{jan1 + 3, 1.0}}, true), observedSeries({{0.0, 1.0}}, false)});
  // The date jan1 + 2 occurs in both series, so the unique dates are three, not four: jan1 + 1, +
  // 2 and + 4.
  addTransientMeasurement(coverage, "dated",
                          {observedSeries({{jan1 + 2, 1.0}, {jan1 + 4, 2.0}}, true),
                           observedSeries({{jan1 + 1, 5.0}, {jan1 + 2, 6.0}}, true)});
  addSteadyMeasurement(coverage, "level", {1.0, 2.0});
  // The second point has no series for this measurement, marked by -1. The model name ties the
  // measurement to the simulator whose time query is set on the next line.
  addTransientMeasurement(coverage, "art", {observedSeries({{0.0, 1.0}}, false), -1}, "ART3D");
  smSetSimulatorTimeQueries(TimedSimulator::Art3d, {{}, [](std::vector<double>& t) { t = {10.0, 20.0}; }, {}, {}});
  CDlgObs2ScatPts dialog(coverage);
  ASSERT_EQ(run(dialog, [&] { modesFollowTheMeasurement(dialog, jan1); }), 1);
  // Measurements are numbered from 0 in the order they were added: mixed 0, dated 1, level 2, art
  // 3. The steps end on the steady one, which has no times.
  EXPECT_EQ(dialog.measurementIndex, 2);
  EXPECT_TRUE(dialog.times.empty());
}

void ObservationDialogTest::modesFollowTheMeasurement(CDlgObs2ScatPts& dialog, double jan1) {
  // Mixed dated and undated series start on the specified times.
  EXPECT_TRUE(button(&dialog, kSpecify)->isChecked());
  EXPECT_EQ(shownTimes(&dialog), (std::vector<std::string>{"0.0", ""}));
  button(&dialog, kMatchUnique)->click();
  EXPECT_EQ(ui.messages.size(), 1u);
  // The steps use EXPECT and go on after a failure, so an empty message list must be caught here
  // before its first entry is read.
  EXPECT_EQ(ui.messages.empty() ? "" : ui.messages[0].text,
            "Some of the observation points are using dates/times and others are not.  Either all observation points "
            "must use dates/times or none can, in order to use the 'Match all unique times' option.");
  // The refused click must leave the radio buttons as they were, with the specified times still
  // chosen.
  EXPECT_TRUE(button(&dialog, kSpecify)->isChecked());
  EXPECT_FALSE(button(&dialog, kMatchUnique)->isChecked());

  // Dates only: every distinct date, from the earliest one.
  choose(&dialog, 1);
  button(&dialog, kMatchUnique)->click();
  EXPECT_TRUE(button(&dialog, kMatchUnique)->isChecked());
  EXPECT_TRUE(button(&dialog, kUseDates)->isChecked());
  // The reference date is the earliest one in the series, jan1 + 1, which is January 2.
  EXPECT_EQ(qobject_cast<QDateEdit*>(kitDialogItem(&dialog, kDate))->date(), QDate(2000, 1, 2));
  std::vector<std::string> dates;
  for (double d : {jan1 + 1, jan1 + 2, jan1 + 4}) dates.push_back(utFormatDateTime(EDate{d, true}, DT_DATE | DT_TIME));
  EXPECT_EQ(shownTimes(&dialog), dates);

  // A model with time steps lists them.
  choose(&dialog, 3);
  EXPECT_TRUE(button(&dialog, kMatchModel)->isChecked());
  EXPECT_FALSE(button(&dialog, kUseDates)->isChecked());
  EXPECT_EQ(shownTimes(&dialog), (std::vector<std::string>{"10.0", "20.0"}));

  // Steady: no times, nothing to choose.
  choose(&dialog, 2);
  EXPECT_EQ(qobject_cast<QLabel*>(kitDialogItem(&dialog, kType))->text(), "Steady state");
  for (int id : {kMatchUnique, kMatchModel, kSpecify, kTimes})
    EXPECT_FALSE(kitDialogItem(&dialog, id)->isEnabled()) << id;
  EXPECT_TRUE(shownTimes(&dialog).empty());
  button(&dialog, IDC_KIT_OK)->click();
}

TEST_F(ObservationDialogTest, InitializeTimesFillsTheSpecifiedTimesWithinTheLimit) {
  CoveragePoints coverage = observationCoverage({{0, 0}});
  addTransientMeasurement(coverage, "conc", {observedSeries({{0.0, 1.0}}, false)});
  CDlgObs2ScatPts dialog(coverage);
  ASSERT_EQ(run(dialog, [&] { generateTimes(dialog); }), 1);
  // The last accepted run asks for steps of 1 from 1 up to 9999, which gives exactly 9,999 times.
  // The empty last row of the grid is not handed over.
  ASSERT_EQ(dialog.times.size(), 9999u);
  EXPECT_EQ(dialog.times.back(), 9999.0);
  EXPECT_TRUE(dialog.timesAreElapsed);
}

void ObservationDialogTest::generateTimes(CDlgObs2ScatPts& dialog) {
  button(&dialog, kSpecify)->click();
  EXPECT_TRUE(kitDialogItem(&dialog, kInitialize)->isEnabled());

  // Each step is the one before times the bias, held at the maximum step: from 1 the steps 2, 4
  // and 8 give 3, 7 and 15, then 16 is cut to 10 and gives 25, 35 and 45. The next time, 55, lies
  // beyond the maximum time of 50 and is left out.
  whenInitializing(1, 2, 10, 50);
  button(&dialog, kInitialize)->click();
  EXPECT_EQ(shownTimes(&dialog), (std::vector<std::string>{"1.0", "3.0", "7.0", "15.0", "25.0", "35.0", "45.0", ""}));

  // 10,000 times are refused and the values can be mended; 9,999 are taken.
  bool refusedOpen = false;
  // Steps of 1 up to 10000 would make one time too many. The callback records that OK left the
  // dialog open, lowers the maximum to 9999 and presses OK again, all before the click that opened
  // it returns.
  whenInitializing(1, 1, 1, 10000, [&](QWidget* shown) {
    refusedOpen = shown->isVisible();
    static_cast<CEditZELTFloat*>(kitDialogItem(shown, kMaxTime))->SetDouble(9999, 6);
    button(shown, IDC_KIT_OK)->click();
  });
  button(&dialog, kInitialize)->click();
  EXPECT_TRUE(refusedOpen);
  EXPECT_EQ(ui.messages.size(), 1u);
  // The two extra rows are the header and the empty last row.
  EXPECT_EQ(grid(&dialog)->GetRowCount(), 9999 + 2);
  EXPECT_EQ(grid(&dialog)->GetItemText(9999, 1), "9999.0");
  button(&dialog, IDC_KIT_OK)->click();
}

TEST_F(ObservationDialogTest, TypedTimesKeepAnEmptyLastRowAndStayWhenAnotherMeasurementIsChosen) {
  CoveragePoints coverage = observationCoverage({{0, 0}});
  addTransientMeasurement(coverage, "a", {observedSeries({{1.0, 1.0}, {2.0, 2.0}}, false)});
  addTransientMeasurement(coverage, "b", {observedSeries({{3.0, 1.0}}, false)});
  CDlgObs2ScatPts dialog(coverage);
  ASSERT_EQ(run(dialog, [&] { typeTimes(dialog); }), 1);
  // The grid shows 0.0, 5.0 and an empty row at the end; the empty row does not become a time.
  EXPECT_EQ(dialog.times, (std::vector<double>{0.0, 5.0}));
  EXPECT_EQ(dialog.measurementIndex, 1);
}

void ObservationDialogTest::typeTimes(CDlgObs2ScatPts& dialog) {
  EXPECT_EQ(shownTimes(&dialog), (std::vector<std::string>{"1.0", "2.0"}));
  button(&dialog, kSpecify)->click();
  CSpreadSheetZELT* times = grid(&dialog);
  // Header, the starting time 0.0 and the empty row. Row 2 is therefore the empty one that the
  // typing below fills.
  EXPECT_EQ(times->GetRowCount(), 3);

  times->SetFocusCell(2, 1);
  times->setFocus();
  QTest::keyClicks(times, "5");
  // The first key has to open the cell's editor, which takes the focus from the sheet. Return then
  // goes to that editor, wherever the focus is now.
  EXPECT_NE(QApplication::focusWidget(), times) << "the cell's editor did not take the key";
  if (QWidget* editor = QApplication::focusWidget()) QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();  // the editor hands its text over once it has closed
  EXPECT_EQ(shownTimes(&dialog), (std::vector<std::string>{"0.0", "5.0", ""}));
  // Column 0 numbers the rows that hold a time. Filling row 2 gave it the number 2 and added an
  // unnumbered empty row 3.
  EXPECT_EQ(times->GetItemText(2, 0), "2");
  EXPECT_EQ(times->GetItemText(3, 0), "");

  // The next measurement has its own unique times; the typed ones stay the specified times.
  choose(&dialog, 1);
  EXPECT_TRUE(button(&dialog, kSpecify)->isChecked());
  EXPECT_EQ(shownTimes(&dialog), (std::vector<std::string>{"0.0", "5.0", ""}));
  button(&dialog, kMatchUnique)->click();
  EXPECT_EQ(shownTimes(&dialog), std::vector<std::string>{"3.0"});
  // Going back to the specified times before OK is what makes the typed 0 and 5 the result; with
  // the unique times still chosen the grid holds 3.0.
  button(&dialog, kSpecify)->click();
  button(&dialog, IDC_KIT_OK)->click();
}

// With "Use dates/times" the specified times are entered as dates and handed over as dates; a text
// that is no date keeps the dialog open.
TEST_F(ObservationDialogTest, SpecifiedDatesAreTakenAsDatesAndAnUnreadableOneKeepsTheDialogOpen) {
  CoveragePoints coverage = observationCoverage({{0, 0}});
  addTransientMeasurement(coverage, "conc", {observedSeries({{1.0, 1.0}}, false)});
  CDlgObs2ScatPts dialog(coverage);
  ASSERT_EQ(run(dialog, [&] { enterDates(dialog); }), 1);
  EXPECT_TRUE(dialog.useDates);
  EXPECT_FALSE(dialog.timesAreElapsed);
  // The text "1/5/2000" is read month first, as January 5.
  EXPECT_EQ(dialog.times, std::vector<double>{calendarDate(2000, 1, 5)});
}

void ObservationDialogTest::enterDates(CDlgObs2ScatPts& dialog) {
  button(&dialog, kSpecify)->click();
  button(&dialog, kUseDates)->click();
  EXPECT_TRUE(kitDialogItem(&dialog, kDate)->isEnabled());
  CSpreadSheetZELT* times = grid(&dialog);
  times->SetFocusCell(1, 1);
  times->PasteText("soon");
  button(&dialog, IDC_KIT_OK)->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(ui.messages.empty() ? "" : ui.messages.back().text,
            "The time \"soon\" in row 1 is not a date and time.  Correct it or clear it.");
  // The focus cell is still row 1 of the time column, so this paste replaces "soon" and the second
  // OK can close the dialog.
  times->PasteText("1/5/2000");
  button(&dialog, IDC_KIT_OK)->click();
}

}  // namespace
