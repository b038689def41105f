/*
 * Checks how contour options turn a range into contour values, colours and tolerances, and how
 * they are kept per slot and saved. A slot holds the options of one kind of data; selecting it
 * fills in the data range from the slot's source, computes the values and makes the result
 * current. Edits to a slot therefore need a new selection before the contour list code sees them.
 * Slots, current options, label options and the settings store are shared by the whole program, so
 * the fixture resets them around the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "display/DisplaySettingsExchange.h"
#include "display/DisplayThemeData.h"
#include "display/contour/ContourList.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/ContourOptions.h"
#include "platform/RecordingUserInterface.h"

namespace {

class ContourOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override { cnResetContourOptions(); }
  // The options are reset here as well as in SetUp, so that changed slots do not leak into tests
  // outside this fixture; the settings read from a file are dropped too.
  void TearDown() override {
    cnResetContourOptions();
    stClearSettings();
  }
};

// Collects the values through the accessors, so a test compares what callers would get, whichever
// interval option produced it.
std::vector<double> valuesInUse(const EContourOptions& o) {
  std::vector<double> values;
  for (int i = 0; i < o.GetNumValues(kValuesInUse); ++i) values.push_back(o.GetValue(i, kValuesInUse));
  return values;
}

// Sets the data range alone; a test that wants the time step range or the specified range to count
// has to fill in and switch on those itself.
EContourOptions withRange(int option, double min, double max) {
  EContourOptions o(0);
  o.intervalOption = option;
  o.dataMin = min;
  o.dataMax = max;
  return o;
}

TEST_F(ContourOptionsTest, ValuesByCountIntervalAndDecades) {
  // By count, n values split the range into n + 1 equal parts and leave out both ends: 15 on 0..16
  // gives steps of 16 / 16 = 1, so 1 to 15. By interval, the values are the multiples of the
  // interval strictly inside the range: 10 on -15..35 starts at -10, and 10 on 0..35 starts at 10,
  // not 0. More than 1000 values, or an interval of 0, gives none at all.
  struct Case {
    const char* name;
    int option;
    double min, max;
    int count;
    double interval;
    std::vector<double> expected;
  } cases[] = {
      {"15 contours on 0..16", kContourByCount, 0, 16, 15, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {"no contours", kContourByCount, 0, 16, 0, 10, {}},
      {"1001 contours", kContourByCount, 0, 16, 1001, 10, {}},
      {"interval 10 on 0..35", kContourByInterval, 0, 35, 15, 10, {10, 20, 30}},
      {"interval 10 on -15..35", kContourByInterval, -15, 35, 15, 10, {-10, 0, 10, 20, 30}},
      {"interval 10 on 5..35", kContourByInterval, 5, 35, 15, 10, {10, 20, 30}},
      {"interval 10 on 3..9", kContourByInterval, 3, 9, 15, 10, {}},
      {"interval giving 1000 values", kContourByInterval, 0, 1001, 15, 1, {}},
      {"interval giving 1001 values", kContourByInterval, 0, 1002, 15, 1, {}},
      {"interval 0", kContourByInterval, 0, 10, 15, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EContourOptions o = withRange(c.option, c.min, c.max);
    o.numContours = c.count;
    o.interval = c.interval;
    // This case leaves its expected list empty because 1000 values are too many to write out, so
    // the counts are checked instead. On 0..1001 the values are 1 to 1000, exactly at the limit.
    if (std::string(c.name) == "interval giving 1000 values") {
      EXPECT_EQ(1000, o.ComputeValues(true));
      EXPECT_EQ(1000, o.numContours);
      EXPECT_FALSE(o.TooManyValues());
      continue;
    }
    EXPECT_EQ(static_cast<int>(c.expected.size()), o.ComputeValues(true));
    EXPECT_EQ(c.expected, valuesInUse(o));
    // By interval the count is written back, but only when the values exist.
    const bool countDerived = c.option == kContourByInterval && !c.expected.empty();
    // For example, interval 10 on 0..35 replaces the count 15 by 3, while on 3..9, where no
    // multiple fits, the 15 stays.
    EXPECT_EQ(countDerived ? static_cast<int>(c.expected.size()) : c.count, o.numContours);
  }

  // The decades come from the log limits and not from the data range 0..1: 10 and 100 are kept
  // although they lie above the data maximum.
  EContourOptions byLog = withRange(kContourByLog, 0, 1);
  byLog.logMin = 0.05;
  byLog.logMax = 500;
  EXPECT_EQ(4, byLog.ComputeValues(false));
  EXPECT_EQ((std::vector<double>{0.1, 1, 10, 100}), valuesInUse(byLog));

  // By count the interval is the derived number: the default 15 contours on 0..16 give 16 / (15 +
  // 1) = 1.
  EContourOptions byCount = withRange(kContourByCount, 0, 16);
  byCount.ComputeValues(true);
  EXPECT_DOUBLE_EQ(1.0, byCount.interval);
}

// From 1 upwards a number goes down to its decade, 999 to 100; below 1 it goes up, 0.05 to 0.1.
// Exact powers of ten stay as they are.
TEST_F(ContourOptionsTest, RoundingToADecade) {
  const struct {
    double x, decade;
  } cases[] = {{50, 10}, {0.05, 0.1}, {0.5, 1}, {1, 1}, {999, 100}, {1000, 1000}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.decade, cnRoundToDecade(c.x)) << c.x;
}

// Four sources compete for the range. Specified values win when they are the interval option, then
// the specified range, then the time step range, and last the data range. The test switches them
// off in that order, so the next one shows through at each step.
TEST_F(ContourOptionsTest, RangeByPrecedence) {
  EContourOptions o = withRange(kContourBySpecified, -100, 100);
  o.stepMin = -5;
  o.stepMax = 5;
  o.rangeMin = 2;
  o.rangeMax = 3;
  o.useSpecifiedRange = o.useTimeStepRange = true;
  o.specifiedValues = {1, 5, 9};
  EXPECT_EQ(1, o.GetMinValue());
  EXPECT_EQ(9, o.GetMaxValue());
  o.intervalOption = kContourByCount;
  EXPECT_EQ(2, o.GetMinValue());
  o.useSpecifiedRange = false;
  EXPECT_EQ(5, o.GetMaxValue());
  o.useTimeStepRange = false;
  EXPECT_EQ(-100, o.GetMinValue());
  // An index past the end and an unknown kind of value both give the marker value rather than a
  // read outside the list.
  EXPECT_EQ(kNoContourValue, o.GetValue(99, kValuesComputed));
  EXPECT_EQ(kNoContourValue, o.GetValue(0, 7));
  // The specified values can still be read by their kind although the interval option is now by
  // count.
  EXPECT_EQ(5, o.GetValue(1, kValuesSpecified));
}

// A value takes the colour of the first specified value that is not below it, so 3 gets the green
// of 5, and 0 the red of 1. The third value has no colour of its own, so 7 comes out with red and
// green at 0, as does 20, which lies above all the values. Red is in the low byte of a packed
// colour and green in the next.
TEST_F(ContourOptionsTest, ColourOfAValue) {
  EContourOptions o = withRange(kContourBySpecified, 0, 10);
  o.specifiedValues = {1, 5, 9};
  o.specifiedColors = {0x0000FF, 0x00FF00};
  o.specifyColors = true;
  const struct {
    double value;
    unsigned char red, green;
  } cases[] = {{0, 255, 0}, {1, 255, 0}, {3, 0, 255}, {5, 0, 255}, {7, 0, 0}, {20, 0, 0}};
  for (const auto& c : cases) {
    const drColor color = o.GetColorForValue(c.value);
    EXPECT_EQ(c.red, color.red) << c.value;
    EXPECT_EQ(c.green, color.green) << c.value;
  }
  // With a zero-width range every value takes the ramp's start.
  EContourOptions flat = withRange(kContourByCount, 4, 4);
  drColor start;
  drRampColor(0.0, &start);
  // Maximum minus minimum is 0 here, so there is no proportion to place a value on the ramp with;
  // values below, on and above the range all have to agree.
  for (double v : {-1.0, 4.0, 100.0}) EXPECT_EQ(drColorToRGB(start), drColorToRGB(flat.GetColorForValue(v)));
}

TEST_F(ContourOptionsTest, SelectingDerivesRangeToleranceAndValuesFromTheSlotsData) {
  cnSetContourDataSource(0, [](ContourDataInfo& info) {
    info = {"Elevation", true, 0, 16, 2, 4, {}, {}};
    return true;
  });
  cnSelectContourOptions(0);
  EContourOptions& current = cnGetCurrentContourOptions();
  EXPECT_EQ(15, current.GetNumValues(kValuesInUse));
  // The tolerances scale with the data range: 16 * 1e-8 for the fine one and 16 * 1e-6 for the
  // coarse one.
  EXPECT_DOUBLE_EQ(1.6e-7, cnGetValueTolerance());
  EXPECT_FLOAT_EQ(1.6e-5f, cnGetCoarseTolerance());
  EXPECT_EQ(15, cnGetContourOptions(0).GetNumValues(kValuesInUse)) << "the derived state goes back to the slot";

  std::string text;
  bool hasData = false;
  // The third argument changes the answer for the same slot: -1 gives the name of the data set, 0
  // the notice that contours are off.
  current.GetDataSetInfo(0, text, -1, hasData);
  EXPECT_EQ("Elevation", text);
  current.GetDataSetInfo(0, text, 0, hasData);
  EXPECT_EQ("*** Contours turned off ***", text);
  hasData = false;
  current.GetDataSetInfo(2, text, 1, hasData);
  EXPECT_EQ("*** No data set exists ***", text);
  EXPECT_FALSE(hasData);
  // Asking about a slot without data also overwrites the range held by the object asked, so the
  // 0..16 from the selection is gone after this call.
  EXPECT_EQ(kNoContourValue, current.dataMin);

  cnSelectContourOptions(2);  // no data: the smallest tolerance
  EXPECT_DOUBLE_EQ(1e-8, cnGetValueTolerance());
  EXPECT_FLOAT_EQ(1e-6f, cnGetCoarseTolerance());
}

TEST_F(ContourOptionsTest, SlotsNamesAndModules) {
  EXPECT_EQ("TIN", cnGetContourSlotName(0));
  EXPECT_EQ("SEEP2D Phreatic Surface", cnGetContourSlotName(7));
  EXPECT_EQ("", cnGetContourSlotName(8));
  // Pairs of module and slot. Modules 1 and -1 have no slot of their own and fall back to slot 6.
  const int modules[][2] = {{0, 0}, {3, 1}, {4, 2}, {6, 3}, {7, 4}, {9, 5}, {11, 9}, {1, 6}, {-1, 6}};
  for (const auto& m : modules) EXPECT_EQ(m[1], cnGetContourSlotForModule(m[0])) << m[0];
  EXPECT_EQ(kContourByInterval, cnGetContourOptions(6).intervalOption);
  EXPECT_EQ(kContourBySpecified, cnGetContourOptions(7).intervalOption);
  EXPECT_EQ(kContourColorFill, cnGetContourOptions(8).method);
  EXPECT_EQ(15, cnGetContourOptions(0).numContours);
  drColor fifteen;
  drGetStandardColor(15, &fifteen);
  EXPECT_EQ(drColorToRGB(fifteen), cnGetContourOptions(0).lineAttributes.GetColorRef());
}

TEST_F(ContourOptionsTest, TooManyValuesDrawNoContoursAndSayWhyInTheStatusBar) {
  RecordingUserInterface ui;
  cnSetContourDataSource(0, [](ContourDataInfo& info) {
    info = {"Elevation", true, 0, 1002, 0, 1002, {}, {}};
    return true;
  });
  // These edits change the slot; the selection below carries them into the current options that
  // the new list is built from. Interval 1 on 0..1002 would give 1001 values, one over the limit.
  cnGetContourOptions(0).intervalOption = kContourByInterval;
  cnGetContourOptions(0).interval = 1;
  cnSelectContourOptions(0);
  ContourListPtr list;
  EXPECT_FALSE(cnNewContourListRecord(list));
  EXPECT_EQ(nullptr, list);
  ASSERT_EQ(1u, ui.statusTexts.size());
  EXPECT_NE(std::string::npos, ui.statusTexts[0].text.find("1000"));

  cnGetContourOptions(0).numContours = 0;
  cnGetContourOptions(0).intervalOption = kContourByCount;
  cnSelectContourOptions(0);
  EXPECT_FALSE(cnNewContourListRecord(list));
  // The count is still 1 from the first failure, so this second refusal added no text.
  EXPECT_EQ(1u, ui.statusTexts.size()) << "no contours asked for is not worth a word";

  cnGetContourOptions(0).numContours = 3;
  cnSelectContourOptions(0);
  ASSERT_TRUE(cnNewContourListRecord(list));
  ASSERT_EQ(3, list->count());
  // Three values split 0..1002 into four parts, and the first lies at 1002 / 4 = 250.5.
  EXPECT_DOUBLE_EQ(250.5, list->values[0].value);
}

TEST_F(ContourOptionsTest, SettingsTravelThroughTheStore) {
  const std::string path = ::testing::TempDir() + "/contour-options.txt";
  EContourOptions o(3);
  o.intervalOption = kContourBySpecified;
  o.specifiedValues = {1, 5, 9};
  o.specifiedColors = {0x0000FF, 0x00FF00, 0xFF0000};
  o.specifyColors = true;
  o.boldContours = true;
  o.splineTension = 0.25;
  o.lineAttributes.width = 3;
  EContourOptions iso(8);
  iso.intervalOption = kContourByLog;
  cnGetLabelOptions().spacing = 7.5;
  ASSERT_TRUE(stOpenTextExport(path));
  // In the exchange calls 1 writes, 0 reads and 2 restores the defaults. The second argument picks
  // the section by slot number, whatever slot the object was made for; reading also sets the
  // object's slot to it, as checked below.
  o.Exchange(1, 3);
  iso.Exchange(1, 8);
  cnExchangeLabelOptions(1);
  stCloseSettings();

  ASSERT_TRUE(stReadSettingsFile(path));
  EContourOptions read(0);
  read.Exchange(0, 3);
  EXPECT_EQ(kContourBySpecified, read.intervalOption);
  EXPECT_EQ(o.specifiedValues, read.specifiedValues);
  EXPECT_EQ(o.specifiedColors, read.specifiedColors);
  EXPECT_TRUE(read.boldContours);
  EXPECT_EQ(0.25, read.splineTension);
  EXPECT_EQ(3, read.lineAttributes.width);
  EXPECT_EQ(3, read.slot);

  // The object still holds the values of slot 3 here, so the checks show that a read starts from
  // defaults and does not leave old values behind.
  read.Exchange(0, 4);  // no section for slot 4: the defaults stay
  EXPECT_EQ(kContourByCount, read.intervalOption);
  EXPECT_TRUE(read.specifiedValues.empty());
  read.Exchange(0, 8);  // slot 8 does not store its interval option
  EXPECT_EQ(kContourByCount, read.intervalOption);

  // The spacing in memory is still 7.5, so it is first put back to its default of 20; otherwise
  // the read below would pass without reading anything.
  cnExchangeLabelOptions(2);
  EXPECT_EQ(20.0, cnGetLabelOptions().spacing);
  cnExchangeLabelOptions(0);
  EXPECT_EQ(7.5, cnGetLabelOptions().spacing);
}

TEST_F(ContourOptionsTest, AnOverstatedCountOfSpecifiedValuesReadsOnlyTheValuesThere) {
  const std::string path = ::testing::TempDir() + "/contour-count.txt";
  const std::string section = "Contour Options - 3";
  ASSERT_TRUE(stOpenTextExport(path));
  // The section is written key by key because Exchange would store a count that matches its list.
  // The names must be the same as those Exchange reads.
  stBeginSection(section);
  int option = kContourBySpecified, count = 1000000;
  double values[] = {2.0, 4.0};
  stExchangeInt(section, "Contour Interval Option", &option, 1, 0);
  stExchangeInt(section, "Number Of Specified Contours", &count, 1, 0);
  stExchangeDouble(section, "Specified Contour Value #0", &values[0], 1, 0);
  stExchangeDouble(section, "Specified Contour Value #1", &values[1], 1, 0);
  stCloseSettings();

  ASSERT_TRUE(stReadSettingsFile(path));
  EContourOptions read(0);
  read.Exchange(0, 3);
  EXPECT_EQ((std::vector<double>{2.0, 4.0}), read.specifiedValues);
  // No colours were stored, so each value found gets colour 0 and the two lists keep the same
  // length.
  EXPECT_EQ((std::vector<uint32_t>{0, 0}), read.specifiedColors);
  // A section without the count keeps the slot's own default values.
  read.Exchange(0, 7);
  EXPECT_EQ(std::vector<double>{0.0}, read.specifiedValues);
}

// The project keeps every contour set with its display settings, the 1D mesh's included; a theme
// brings back the sets of the kinds it chooses, and the 1D mesh's is of none of them.
// Slots 0 to 8 go with the display settings, each with its module's choice in a theme; the 1D
// mesh's slot 9 is not stored.
TEST_F(ContourOptionsTest, TheStoredSetsGoWithTheDisplaySettingsAndTheirThemeChoice) {
  const std::string path = ::testing::TempDir() + "/contour-sets.txt";
  // A different interval per slot, 13 for slot 3, makes a mix-up between slots visible.
  for (int slot = 0; slot < kContourSlotCount; ++slot) cnGetContourOptions(slot).interval = 10.0 + slot;
  ASSERT_TRUE(stOpenTextExport(path));
  dpExchangeDisplaySettings(1, nullptr);
  stCloseSettings();

  // Overwriting every slot means that a 10 or more found afterwards can have come from the file
  // alone.
  for (int slot = 0; slot < kContourSlotCount; ++slot) cnGetContourOptions(slot).interval = 1.0;
  ASSERT_TRUE(stReadSettingsFile(path));
  dpExchangeDisplaySettings(0, nullptr);
  for (int slot = 0; slot < 9; ++slot) EXPECT_DOUBLE_EQ(cnGetContourOptions(slot).interval, 10.0 + slot) << "slot " << slot;
  EXPECT_DOUBLE_EQ(cnGetContourOptions(9).interval, 1.0) << "the 1D mesh's set is not stored";

  EDisplayThemeData choice;
  // All flags are cleared first, so the TIN contours are the one kind this theme chooses.
  choice.generalFlags.fill(0);
  choice.moduleFlags.fill(0);
  choice.datasetFlags.fill(0);
  choice.datasetFlags[kThemeTinContours] = 1;
  for (int slot : {0, 1}) cnGetContourOptions(slot).interval = 1.0;
  // This reads again from the settings already loaded; the file need not be read a second time.
  dpExchangeDisplaySettings(0, &choice);
  EXPECT_DOUBLE_EQ(cnGetContourOptions(0).interval, 10.0) << "the TIN's set is chosen";
  EXPECT_DOUBLE_EQ(cnGetContourOptions(1).interval, 1.0) << "the 2D mesh's is not";
}

}  // namespace
