// The vocabulary of the column mapping: what each kind offers and allows, the mapping proposed
// from column headers, and the dates of imported rows and header times.
#include <gtest/gtest.h>

#include <cmath>

#include "SimulatorCoverage.h"
#include "data/DateFormat.h"
#include "io/textimport/ColumnHeaderGuess.h"
#include "io/textimport/ColumnMapping.h"
#include "io/textimport/RowDateTime.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Checks the rules behind the column mapping without any dialog: the types each kind offers, the
// checks on a finished mapping, the types guessed from headers, and the dates read from rows and
// headers. The helpers build a kind list or a mapping from plain strings, so that a test can
// compare plain lists of type names. The kind list reflects the active coverage at the moment it
// is built and must be fetched again after the coverage changes. The user's date order is shared
// state too, so the tests that set it put it back at the end.
std::vector<EImportDataType> vocabularyKinds() {
  std::vector<EImportDataType> list;
  daiGetImportDataTypes(list);
  return list;
}

// Returns a reference into the caller's list, so the list must live as long as the result is used.
// An unknown name throws, which gtest reports as a failure of the test.
const EImportDataType& vocabularyKindNamed(const std::vector<EImportDataType>& list, const std::string& name) {
  for (const EImportDataType& kind : list)
    if (kind.m_name == name) return kind;
  throw std::runtime_error("no kind " + name);
}

// Builds one column per type, in order, with an empty data set name and zeros for the rest; a test
// that needs a time sets it afterwards.
ETextImportMapping vocabularyMapped(const std::string& kind, const std::vector<std::string>& types) {
  ETextImportMapping mapping;
  mapping.m_kind = kind;
  for (const std::string& type : types) mapping.m_columns.push_back({type, {}, 0, 0});
  return mapping;
}

// The columns start as "Label", so a column the guess did not write would show up. When a test
// expects kTiNotMapped, the guess itself must have put it there.
std::vector<std::string> guess(const std::string& kind, const std::vector<std::string>& headers) {
  ETextImportMapping mapping = vocabularyMapped(kind, std::vector<std::string>(headers.size(), "Label"));
  daiGuessColumnMapping(static_cast<int>(headers.size()), headers, mapping);
  return tiMappedTypes(mapping);
}

// The active coverage: a MODFLOW coverage whose attribute set has the measurements.
class ActiveCoverageTest : public SimulatorCoverageTest {
 protected:
  // MakeCoverage comes first, because atts belongs to the coverage it makes. Later changes to
  // atts, such as another m_obsOption, act on the coverage that is already active.
  void Activate(const std::set<std::string>& measurements, int obsOption = 0) {
    MakeCoverage("MODFLOW");
    atts->SetObsTypes(measurements);
    atts->m_obsOption = obsOption;
    feSetActiveCoverage(coverage, false);
  }
  // The active coverage is shared state. It is cleared before the base class tears down, so that
  // it does not outlast the test's coverage.
  void TearDown() override {
    feSetActiveCoverage(nullptr, false);
    SimulatorCoverageTest::TearDown();
  }
};

const std::string kDate = "Date (MM/DD/YYYY)", kTime = "Time (HH:MM:SS)";

}  // namespace

TEST_F(ActiveCoverageTest, ObservationTypesFollowTheActiveCoverage) {
  // No coverage is active yet, so this list has only the fixed types and no "Obs." entries.
  std::vector<EImportDataType> list = vocabularyKinds();
  EXPECT_EQ(vocabularyKindNamed(list, kTiObservation).m_columnTypes,
            (std::vector<std::string>{kTiNotMapped, "Name", "X", "Y", "Z"}));
  EXPECT_EQ(vocabularyKindNamed(list, kTiTransientPoint).m_columnTypes,
            (std::vector<std::string>{kTiNotMapped, "Name", kDate, kTime, "X", "Y"}));

  // The colour marker is no measurement; the measurements come in the model's order.
  Activate({"Color", "Trans. Head", "Head"});
  // Fetched again, since the earlier list does not change with the coverage. Each measurement
  // brings four types for observation points, its value, interval, confidence and standard
  // deviation, but only one for transient observations.
  list = vocabularyKinds();
  EXPECT_EQ(
      vocabularyKindNamed(list, kTiObservation).m_columnTypes,
      (std::vector<std::string>{kTiNotMapped, "Name", "X", "Y", "Z", "Obs. Head", "Obs. Head interval",
                                "Obs. Head conf(%)", "Obs. Head std. dev", "Obs. Trans. Head",
                                "Obs. Trans. Head interval", "Obs. Trans. Head conf(%)", "Obs. Trans. Head std. dev"}));
  EXPECT_EQ(vocabularyKindNamed(list, kTiTransientObservation).m_columnTypes,
            (std::vector<std::string>{kTiNotMapped, "Point Name", "Point ID", "Date", "Time", "Obs. Head",
                                      "Obs. Trans. Head"}));
  EXPECT_TRUE(vocabularyKindNamed(list, kTiBorehole).m_required.empty());

  atts->m_obsOption = 1;
  // Index 5 follows "Not mapped", Name, X, Y and Z at 0 to 4; "Layer" now stands where "Obs. Head"
  // was.
  EXPECT_EQ(vocabularyKindNamed(vocabularyKinds(), kTiObservation).m_columnTypes[5], "Layer");
}

TEST(ImportKinds, RepeatedAndRequiredTypesAndTheObservationCheck) {
  const std::vector<EImportDataType> list = vocabularyKinds();
  ASSERT_EQ(list.size(), 12u);
  // Any number of columns may stay unmapped, several may be "Data set" where a kind repeats it,
  // and no offered type may be taken twice.
  for (const EImportDataType& kind : list) {
    const bool repeats = kind.m_name == kTiScatter2D || kind.m_name == kTiScatter3D || kind.m_name == kTiBoreholeSample;
    if (repeats) {
      EXPECT_TRUE(
          NoAttributeMappedTwice(kind, vocabularyMapped(kind.m_name, {"Data set", "Data set", kTiNotMapped, kTiNotMapped})));
    }
    EXPECT_TRUE(NoAttributeMappedTwice(kind, vocabularyMapped(kind.m_name, {kTiNotMapped, kTiNotMapped})));
    // Starts at 1 to leave out the unmapped entry, which may repeat. Each other type is mapped
    // twice and must be refused, except "Data set" in the three repeating kinds.
    for (std::size_t t = 1; t < kind.m_columnTypes.size(); ++t) {
      const std::string& type = kind.m_columnTypes[t];
      EXPECT_EQ(NoAttributeMappedTwice(kind, vocabularyMapped(kind.m_name, {type, type})), repeats && type == "Data set")
          << kind.m_name << type;
    }
  }
  EXPECT_TRUE(
      AllRequiredMapped(vocabularyKindNamed(list, kTiPumping), vocabularyMapped(kTiPumping, {"Well Name", kDate, kTime, "Flow Rate"})));
  // The same mapping without its last column: a single missing required type is enough to fail.
  EXPECT_FALSE(AllRequiredMapped(vocabularyKindNamed(list, kTiPumping), vocabularyMapped(kTiPumping, {"Well Name", kDate, kTime})));

  std::string message = "kept ";
  // Here false means that there is nothing to report, and the text already in the message must
  // survive. An interval goes with a confidence, but not with a standard deviation, which makes
  // the next call return true.
  EXPECT_FALSE(daiCheckObservationColumns(vocabularyMapped(kTiObservation, {"X", "Y", "Obs. Head interval", "Obs. Head conf(%)"}),
                                          message));
  EXPECT_EQ(message, "kept ");
  EXPECT_TRUE(daiCheckObservationColumns(vocabularyMapped(kTiObservation, {"X", "Y", "Obs. Head interval", "Obs. Head std. dev"}),
                                         message));
  // Emptied so that the exact comparison below sees the text of the well check alone.
  message.clear();
  EXPECT_TRUE(daiCheckWellColumns(vocabularyMapped(kTiWell, {"Screen Top", "Depth", "Screen Length"}), message));
  EXPECT_EQ(message, "You cannot simulataneously map Screen Top and Depth.");
}

TEST(HeaderGuess, RulesOfTheKinds) {
  struct Case {
    std::string kind;
    std::vector<std::string> headers;
    std::vector<std::string> types;
  };
  // Quotes and case do not count, and a type is given once: "Flow" takes "Flow Rate", so "Rate"
  // stays unmapped. Leftover columns become "Data set" in the scatter and borehole sample kinds
  // and stay unmapped in the others. A better header wins over an earlier one: "Width" is the Name
  // of a borehole only while no "Hole ID" stands beside it.
  const std::vector<Case> cases = {
      {kTiScatter2D, {"\"X\"", "Y", "Name", "conc", ""}, {"X", "Y", "Label", "Data set", "Data set"}},
      {kTiScatter3D, {"", "", ""}, {"Data set", "Data set", "Data set"}},
      {kTiBoreholeSample, {"", ""}, {"Data set", "Data set"}},
      {kTiWell, {"", ""}, {kTiNotMapped, kTiNotMapped}},
      // "width" holds "id"; the well rules have no such keyword.
      {kTiBorehole, {"X", "Width"}, {"X", "Name"}},
      {kTiBorehole, {"Width", "Hole ID"}, {kTiNotMapped, "Name"}},
      {kTiWell, {"Width"}, {kTiNotMapped}},
      {kTiScatter2D, {"X coordinate", "Xmax", "y"}, {"X", "Data set", "Y"}},
      {kTiPumping, {"Flow", "Rate", "Well", "Date", "Time"}, {"Flow Rate", kTiNotMapped, "Well Name", kDate, kTime}},
      {kTiWell,
       {"Well", "x", "y", "Top of screen", "Screen bot", "Len", "Q"},
       {"Name", "X", "Y", "Screen Top", "Screen Bottom", "Screen Length", "Flow Rate"}},
      // A header naming an observation has no type among the point's: it stays unmapped, and the
      // later rules do not take it either.
      {kTiTransientPoint, {"Name", "Obs. bot elev", "Bot elev"}, {"Name", kTiNotMapped, "Bot. elev. TS"}},
      {kTiTransientPolygon,
       {"name", "DATE", "time", "Rech", "Evap"},
       {"Name", kDate, kTime, "Recharge TS", "Evaporation TS"}},
  };
  for (const Case& c : cases) EXPECT_EQ(guess(c.kind, c.headers), c.types) << c.kind << c.headers.front();
}

TEST_F(ActiveCoverageTest, ObservationKindsWarnWithoutMeasurementsAndLayersAddRules) {
  RecordingUserInterface ui;
  // The warning does not stop the rules: the head column is mapped all the same.
  EXPECT_EQ(guess(kTiObservation, {"Well ID", "x", "y", "Head"}),
            (std::vector<std::string>{"Name", "X", "Y", "Obs. Head"}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "No observation measurements can be mapped because active coverage does not have observation attributes "
            "defined.");

  // Only "Layer" waits for the layer option; the measurements are mapped under any option.
  Activate({"Head"}, 0);
  // "Std. dev" names no measurement, and the guess gives it to Head, the only one the coverage
  // has.
  EXPECT_EQ(guess(kTiObservation, {"Name", "x", "y", "Lay", "Head", "Std. dev"}),
            (std::vector<std::string>{"Name", "X", "Y", kTiNotMapped, "Obs. Head", "Obs. Head std. dev"}));
  atts->m_obsOption = 1;
  EXPECT_EQ(guess(kTiObservation, {"Name", "x", "y", "Lay", "Head", "Std. dev"}),
            (std::vector<std::string>{"Name", "X", "Y", "Layer", "Obs. Head", "Obs. Head std. dev"}));
  // "Point Name" takes the name although "Point" comes first, so "Point" is left with the ID.
  // "Trans" goes to "Obs. Head", the only measurement on offer.
  EXPECT_EQ(guess(kTiTransientObservation, {"Point", "Point Name", "Date", "Time", "Trans"}),
            (std::vector<std::string>{"Point ID", "Point Name", "Date", "Time", "Obs. Head"}));
  // Still the one warning from before Activate: a coverage with measurements adds none.
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST(RowDates, JoinedDateAndTimeInTheUsersOrder) {
  struct Case {
    std::string pattern, date, time;
    double value;
  };
  // Values are days since 12/30/1899 plus the fraction of the day: 14:30 is 14.5 / 24, 6 PM is
  // 0.75, and a time without a date gives the fraction alone. The pattern sets the order, not the
  // separator, so "dd.MM.yyyy" reads 03/04/2004 as 3 April, 19 days after 15 March: 38061 + 19 =
  // 38080.
  const std::vector<Case> cases = {
      {"M/d/yyyy", "03/15/2004", "14:30:00", 38061.0 + 14.5 / 24.0},
      {"M/d/yyyy", "\"03/15/2004\"", "\"14:30:00\"", 38061.0 + 14.5 / 24.0},
      {"M/d/yyyy", "1/1/2000", "", 36526.0},
      {"M/d/yyyy", "1/1/2000", "6:00 PM", 36526.75},
      {"M/d/yyyy", "", "06:00", 0.25},
      {"dd.MM.yyyy", "03/04/2004", "", 38080.0},  // 3 April 2004
      {"dd.MM.yyyy", "15.03.2004", "", 38061.0},
      {"yyyy-MM-dd", "2004-03-15", "12:00", 38061.5},
      // Two-digit years as the platform reads them: to 29 in this century, from 30 in the last.
      {"M/d/yy", "3/15/04", "", 38061.0},
      {"M/d/yy", "12/31/29", "", 47483.0},
      {"dd.MM.yy", "01.01.30", "", 10959.0},
      // A four-digit year first is a year in every regional order.
      {"M/d/yyyy", "2004-03-15", "14:30:00", 38061.0 + 14.5 / 24.0},
      {"dd.MM.yyyy", "2004/03/04", "", 38050.0},  // 4 March 2004
  };
  for (const Case& c : cases) {
    // The order is set before the reader is made, and a new reader for each case keeps the count
    // of unreadable dates to that case.
    utSetUserDateFormats(c.pattern, "");
    ImportRowDates dates;
    // A tolerance of 1e-9 days is under a tenth of a millisecond, enough for rounding in the
    // fractions.
    EXPECT_NEAR(dates.Read(c.date, c.time), c.value, 1e-9) << c.pattern << " " << c.date << " " << c.time;
    EXPECT_EQ(dates.Unreadable(), 0);
  }
  utSetUserDateFormats("", "");
}

// Dates written with the month's name, as spreadsheets export them, are read as the platform's date
// parser reads them, whatever the regional order; the number beside a name that cannot be a day is
// the year.
TEST(RowDates, MonthNamesAsThePlatformReadsThem) {
  struct Case {
    std::string pattern, date, time;
    double value;  // -1: unreadable
  };
  const double march15 = 38061.0;
  // 1 September is 170 days after 15 March: 16 left in March, 30 + 31 + 30 + 31 + 31 for April to
  // August, and 1. In "March 15 04" the 15 is the day and 04 the year. A bad time such as 25:00
  // makes the whole entry unreadable, even with a good date.
  const std::vector<Case> cases = {
      {"M/d/yyyy", "15-Mar-2004", "14:30:00", march15 + 14.5 / 24.0},
      {"M/d/yy", "15-Mar-04", "", march15},
      {"dd.MM.yyyy", "15-mar-2004", "", march15},
      {"M/d/yyyy", "15 March 2004", "", march15},
      {"dd.MM.yyyy", "Mar 15, 2004", "6:00 PM", march15 + 0.75},
      {"M/d/yyyy", "March 15 04", "", march15},
      {"M/d/yyyy", "Sept. 1, 2004", "", march15 + 170.0},
      {"yyyy-MM-dd", "2004-Mar-15", "12:00", march15 + 0.5},
      {"M/d/yyyy", "\"15-Mar-2004\"", "", march15},
      {"M/d/yyyy", "31-Feb-2004", "", -1},
      {"M/d/yyyy", "15-Mxr-2004", "", -1},
      {"M/d/yyyy", "15-Mar", "", -1},
      {"M/d/yyyy", "15-Mar-2004-7", "", -1},
      {"M/d/yyyy", "15-Mar-2004", "25:00", -1},
  };
  for (const Case& c : cases) {
    utSetUserDateFormats(c.pattern, "");
    RecordingUserInterface ui;
    ImportRowDates dates;
    const double read = dates.Read(c.date, c.time);
    // No readable date in the table is negative, so -1 can mark the unreadable ones. For those the
    // reader returns 0 and counts them; the count is what tells them from a true 0.
    if (c.value < 0) {
      EXPECT_EQ(read, 0.0) << c.date << " " << c.time;
      EXPECT_EQ(dates.Unreadable(), 1) << c.date << " " << c.time;
    } else {
      EXPECT_NEAR(read, c.value, 1e-9) << c.pattern << " " << c.date << " " << c.time;
      EXPECT_EQ(dates.Unreadable(), 0) << c.date << " " << c.time;
    }
  }
  utSetUserDateFormats("", "");
}

TEST(RowDates, UnreadableDatesGiveZeroAndOneWarning) {
  RecordingUserInterface ui;
  ImportRowDates dates;
  EXPECT_EQ(dates.Read("", ""), 0.0);
  // The good time does not survive a bad date: the result is 0 and not 10 / 24.
  EXPECT_EQ(dates.Read("13/45/2004", "10:00"), 0.0);
  // Automation dates end with the year 9999.
  EXPECT_EQ(dates.Read("1/1/10000", ""), 0.0);
  EXPECT_NEAR(dates.Read("1/1/2000", ""), 36526.0, 1e-9);
  // The empty pair counts as unreadable as well, so the three are the empty one, 13/45/2004 and
  // the year 10000.
  EXPECT_EQ(dates.Unreadable(), 3);
  dates.WarnUnreadable();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "3 rows had a date that could not be read; their values were given the date 12/30/1899.");
  // A reader that met no bad date must stay silent, so the number of messages remains 1.
  ImportRowDates none;
  none.WarnUnreadable();
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST(HeaderRow, EmptyTimeKeepsTheTimeAndDatesFollowTheUsersOrder) {
  HeaderCommitFailure failure;
  ETextImportMapping mapping = vocabularyMapped(kTiScatter2D, {"X", "Y", "Data set", "Data set"});
  mapping.m_columns[3].m_time = 7.0;
  // A header is split at the bar into name and time. "|5" has no name and takes the fallback "box"
  // with time 5; "Head|" has a name but no time and keeps the 7 set above.
  ASSERT_TRUE(tiCommitHeaders(mapping, {"", "", "|5", "Head|"}, "box", failure));
  EXPECT_EQ(mapping.m_columns[2].m_dataSetName, "box");
  EXPECT_DOUBLE_EQ(mapping.m_columns[2].m_time, 5.0);
  EXPECT_EQ(mapping.m_columns[3].m_dataSetName, "Head");
  EXPECT_DOUBLE_EQ(mapping.m_columns[3].m_time, 7.0);

  utSetUserDateFormats("dd/MM/yyyy", "");
  // Day first, 03/04/2004 is 3 April, 38080; month first it would be 4 March, 38050. The new date
  // replaces the 5 of the first commit.
  ASSERT_TRUE(tiCommitHeaders(mapping, {"", "", "Head|03/04/2004", ""}, "box", failure));
  EXPECT_DOUBLE_EQ(mapping.m_columns[2].m_time, 38080.0);
  utSetUserDateFormats("", "");
}
