/*
 * Checks the histogram plot's settings, boundary labels, precision dialog state and bar data,
 * mostly with tables of cases whose inputs are streamed into the failure text. The settings live
 * in one shared object that fnHistogramSettings() returns by reference, and the settings store is
 * shared as well, so the fixture resets both before and after each test. The store test writes the
 * settings to a text file, resets them and reads them back; the other tests pass their values in
 * directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "core/settings/SettingsStore.h"
#include "data/tools/DataSetDialogs.h"
#include "data/tools/HistogramPlot.h"

namespace {

class HistogramPlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fnResetHistogramSettings();
    stClearSettings();
  }
  void TearDown() override {
    fnResetHistogramSettings();
    stClearSettings();
  }
};

TEST_F(HistogramPlotTest, SettingsStartAtTheirDefaultsAndTravelThroughTheStore) {
  EXPECT_EQ(fnHistogramSettings().intervals, 20);
  EXPECT_EQ(fnHistogramSettings().precisionOption, PRECISION_FIXED);
  EXPECT_EQ(fnHistogramSettings().precision, 2);

  const std::string path = ::testing::TempDir() + "/histogram-settings.txt";
  // None of the three values equals its default (20, fixed, 2), so the checks after reading back
  // cannot pass on settings that were merely left alone.
  fnHistogramSettings() = {35, PRECISION_SCIENTIFIC, 4};
  ASSERT_TRUE(stOpenTextExport(path));
  fnExchangeHistogramSettings(1);
  stCloseSettings();
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  // Section and keys as the store writes them, in the exchange order.
  const std::string written = text.str();
  const auto section = written.find("Histogram Settings");
  // The third search includes the equals sign because plain "Precision" would already be found at
  // the start of "Precision Option".
  const auto a = written.find("Number of Intervals"), b = written.find("Precision Option"),
             c = written.find("Precision=");
  ASSERT_NE(section, std::string::npos);
  EXPECT_TRUE(section < a && a < b && b < c) << written;

  // Without this reset the values set above would still be in place, and the checks after the read
  // would prove nothing.
  fnResetHistogramSettings();
  ASSERT_TRUE(stReadSettingsFile(path));
  fnExchangeHistogramSettings(2);  // not a store mode: nothing read
  EXPECT_EQ(fnHistogramSettings().intervals, 20);
  fnExchangeHistogramSettings(0);
  EXPECT_EQ(fnHistogramSettings().intervals, 35);
  EXPECT_EQ(fnHistogramSettings().precisionOption, PRECISION_SCIENTIFIC);
  EXPECT_EQ(fnHistogramSettings().precision, 4);
}

TEST_F(HistogramPlotTest, BoundaryLabelsFollowTheOption) {
  struct Case {
    int option, precision;
    double edge;
    const char* label;
  } cases[] = {
      {PRECISION_FIXED, 2, 12.3456, "12.35"},           {PRECISION_FIXED, 0, 12.3456, "12"},
      {PRECISION_SCIENTIFIC, 2, 12.3456, "1.23e+001"},  {PRECISION_AUTO, 2, 12.3456, "12.3456"},
      {PRECISION_FIXED, 40, 0.5, "0.5000000000000000"},  // brought back to 16 digits
  };
  // The automatic option ignores the precision, so 12.3456 keeps all its digits at precision 2.
  // Scientific labels carry a three-digit exponent, as in 1.23e+001.
  for (const Case& c : cases) {
    const auto labels = fnHistogramBoundaryLabels({c.edge}, c.option, c.precision);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0], c.label) << c.option << " " << c.precision;
  }
  // Twenty bars have twenty-one boundaries, each labelled.
  const Histogram h = fnComputeHistogram({0.0f, 1.0f, 2.0f}, 0.0, 2.0, 20);
  EXPECT_EQ(fnHistogramBoundaryLabels(h.edges, PRECISION_FIXED, 2).size(), 21u);
}

TEST_F(HistogramPlotTest, PrecisionDialogControlsAndClicks) {
  struct Case {
    int option;
    bool autoChecked, scientificChecked, enabled;
  } cases[] = {
      {PRECISION_AUTO, true, false, false},
      {PRECISION_FIXED, false, false, true},
      {PRECISION_SCIENTIFIC, false, true, true},
  };
  for (const Case& c : cases) {
    // The precision field and the scientific box are open together, exactly when the option is not
    // automatic, so one expected flag serves both.
    const HistogramPrecisionControls k = fnHistogramPrecisionControls(c.option);
    EXPECT_EQ(k.autoChecked, c.autoChecked) << c.option;
    EXPECT_EQ(k.scientificChecked, c.scientificChecked) << c.option;
    EXPECT_EQ(k.precisionEnabled, c.enabled) << c.option;
    EXPECT_EQ(k.scientificEnabled, c.enabled) << c.option;
  }
  // The arguments are the states of the automatic and scientific boxes. Automatic wins when both
  // are ticked; without it, scientific decides.
  EXPECT_EQ(fnHistogramPrecisionClick(true, true), PRECISION_AUTO);
  EXPECT_EQ(fnHistogramPrecisionClick(true, false), PRECISION_FIXED);
  EXPECT_EQ(fnHistogramPrecisionClick(false, true), PRECISION_SCIENTIFIC);
  EXPECT_EQ(fnHistogramPrecisionClick(false, false), PRECISION_FIXED);
}

TEST_F(HistogramPlotTest, InitialFormatSuitsTheSizeOfTheValues) {
  struct Case {
    double minimum, maximum;
    int option, precision;
  } cases[] = {
      {0.001, 0.5, PRECISION_AUTO, 7},  {-0.9, 0.2, PRECISION_AUTO, 7},
      {0.0, 250.0, PRECISION_FIXED, 7}, {-300000.0, 10.0, PRECISION_SCIENTIFIC, 2},
      {0.0, 0.0, PRECISION_FIXED, 7},
  };
  for (const Case& c : cases) {
    // The largest magnitude picks the option: 0.9 from the range -0.9 .. 0.2 gives automatic, 250
    // fixed, 300000 scientific, and an all-zero range fixed. The starting precision of 7 shows
    // that the precision is kept unless scientific is chosen, which sets it to 2.
    HistogramSettings s{20, PRECISION_SCIENTIFIC, 7};
    fnInitialHistogramPrecision(s, c.minimum, c.maximum);
    EXPECT_EQ(s.precisionOption, c.option) << c.minimum << " " << c.maximum;
    EXPECT_EQ(s.precision, c.precision) << c.minimum << " " << c.maximum;
  }
}

TEST_F(HistogramPlotTest, PlotDataHasOneBarPerInterval) {
  Histogram h;
  // There is one edge more than there are counts, and a bar's x is the middle of its two edges: (1
  // + 2) / 2 = 1.5 for the second bar.
  h.edges = {0, 1, 2, 3};
  h.counts = {2, 5, 0};
  const EPlotData data = fnHistogramPlotData(h);
  ASSERT_EQ(data.subsets, 1);
  ASSERT_EQ(data.points, 3);
  // The middle bar, one unit wide, fills its interval 1 .. 2 up to its count.
  EXPECT_DOUBLE_EQ(data.x[0][1], 1.5);
  EXPECT_DOUBLE_EQ(data.y[0][1], 5.0);
  EXPECT_DOUBLE_EQ(data.y[0][2], 0.0);
}

}  // namespace
