// The kriging option cards, the records' copies, the variogram model curves and covariance, the
// variogram chart, and the grid spacing of the super blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "geom/scatter/kriging/KrigingData.h"
#include "geom/scatter/kriging/KrigingExtents.h"
#include "geom/scatter/kriging/KrigingOptions.h"
#include "geom/scatter/kriging/VariogramPlot.h"
#include "geom/scatter/kriging/VariogramModels.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Checks the kriging code around the estimator through small hand-computed cases. The option tests
// work on the one record that krGetKrigingOptions() returns by reference, so the fixture puts
// defaults back before and after each test; the grid test does the same by hand for its own shared
// grid. Text goes through a temporary file into the reader, and the results are read from the
// record and from the messages that ui has collected. The model and chart tests share no state:
// they build their input locally, mostly with oneStructure().
class KrigingCardsTest : public ::testing::Test {
 protected:
  void SetUp() override { krGetKrigingOptions() = krigingrec{}; }
  void TearDown() override { krGetKrigingOptions() = krigingrec{}; }

  // Reads the lines as the block after KRIGOPTSBEG.
  bool read(const std::string& text) {
    std::FILE* file = std::tmpfile();
    std::fputs(text.c_str(), file);
    // The reader starts at the file position, which is at the end after writing; C also requires a
    // reposition between writing and reading one stream.
    std::rewind(file);
    const bool ok = krReadKrigingOptions(file);
    std::fclose(file);
    return ok;
  }
  // A new fixture object is made for each test, so message counts start at zero.
  RecordingUserInterface ui;
};

TEST_F(KrigingCardsTest, CardRulesAndTheirFailures) {
  krigingrec& k = krGetKrigingOptions();
  // Preset to 1, unlike the default record's use elsewhere, so that an entry the card leaves alone
  // can be told from one it clears.
  k.drift[1] = 1;
  k.drift[5] = 1;
  EXPECT_FALSE(read("KRIGDRIFT 1 2 1\nKRIGMETH 0\n"));
  EXPECT_EQ(k.drift[0], 1);
  EXPECT_EQ(k.drift[1], 1);  // 2 is no flag value: unchanged
  EXPECT_EQ(k.drift[2], 1);
  EXPECT_EQ(k.drift[5], 1);
  EXPECT_EQ(k.method, 1);  // the block ended at the failure
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error reading interpolation options.");

  // Out-of-range codes read as 0 here instead of failing: method 5 and search type 3 both end up
  // as 0.
  EXPECT_TRUE(read("KRIGMETH 5\nKRIGSEARCH 0 10 1 16 3 8\nSOMETHING else\n"));  // no KRIGOPTSEND: still read
  EXPECT_EQ(k.method, 0);
  EXPECT_EQ(k.minCutoff, 0.0);
  EXPECT_EQ(k.maxCutoff, 10.0);
  EXPECT_EQ(k.maxPoints, 16);
  EXPECT_EQ(k.searchType, 0);
  EXPECT_EQ(k.maxPerOctant, 8);
  // Still the one message from the first read: neither the unknown card nor the missing end card
  // reports anything.
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(KrigingCardsTest, WrittenBlockReadsBack) {
  krigingrec& k = krGetKrigingOptions();
  k.method = 0;
  k.minCutoff = -2.5;
  // Compared exactly below, so the writer has to print enough digits to restore the double.
  k.maxCutoff = 123456.789;
  k.minPoints = 3;
  k.maxPoints = 20;
  k.searchType = 1;
  k.maxPerOctant = 4;
  k.drift[7] = 1;
  // A real copy is needed, since k refers to the shared record that is reset before reading back.
  const krigingrec written = k;
  std::FILE* file = std::tmpfile();
  ASSERT_TRUE(krWriteKrigingOptions(file));
  std::rewind(file);
  char first[64];
  // Consumes the header line as well as checking it, because the reader expects to start after it.
  ASSERT_TRUE(std::fgets(first, sizeof first, file));
  EXPECT_STREQ(first, "KRIGOPTSBEG\n");
  k = krigingrec{};
  EXPECT_TRUE(krReadKrigingOptions(file));
  std::fclose(file);
  EXPECT_EQ(k.method, written.method);
  EXPECT_EQ(k.minCutoff, written.minCutoff);
  EXPECT_EQ(k.maxCutoff, written.maxCutoff);
  EXPECT_EQ(k.minPoints, 3);
  EXPECT_EQ(k.searchType, 1);
  EXPECT_EQ(k.maxPerOctant, 4);
  EXPECT_EQ(k.drift[7], 1);
  EXPECT_TRUE(ui.messages.empty());
}

TEST(KrigingDataTest, CopiesShareNothing) {
  EKrigingData source;
  source.searchRadius = 7;
  source.structures.push_back(std::make_unique<EVariogramStructure>());
  source.expVariograms.push_back(std::make_unique<EExpVariogram>());
  source.expVariograms[0]->gammaValues = {1, 2};
  EKrigingData copy = source;
  copy = copy;  // self-assignment keeps the record
  ASSERT_EQ(copy.structures.size(), 1u);
  ASSERT_EQ(copy.expVariograms.size(), 1u);
  EXPECT_NE(copy.structures[0].get(), source.structures[0].get());
  // Growing the copy's list shows that the variograms are separate objects too, not just separate
  // pointers.
  copy.expVariograms[0]->gammaValues.push_back(3);
  EXPECT_EQ(source.expVariograms[0]->gammaValues.size(), 2u);
  EXPECT_EQ(copy.searchRadius, 7);
  EXPECT_EQ(krExpVariogramName(3, KR_LOG_SEMIVARIOGRAM), "logsemivariogram_3");
  EXPECT_EQ(krExpVariogramName(1, 9), "");
}

// Builds a record with one structure and no experimental variogram; the anisotropies keep their
// defaults. For KR_POWER the range argument serves as the exponent.
EKrigingData oneStructure(int model, double nugget, double contribution, double range) {
  EKrigingData data;
  auto s = std::make_unique<EVariogramStructure>();
  s->modelType = model, s->nugget = nugget, s->contribution = contribution, s->range = range;
  data.structures.push_back(std::move(s));
  return data;
}

TEST(VariogramModelTest, DisplayCurveAndEstimatorCovariance) {
  const EKrigingData data = oneStructure(KR_EXPONENTIAL, 1, 3, 10);
  const std::vector<double> lags = krModelCurveAbscissae(data);
  // The 100 lags are evenly spaced up to 4 x 10 = 40, so the first is 40 / 100 = 0.4.
  EXPECT_NEAR(lags[0], 0.4, 1e-12);   // no variogram: 4 x the range, from 0.01 on
  EXPECT_NEAR(lags[99], 40.0, 1e-9);
  const std::vector<double> curve = iniDrawModelVariograms(data, lags, 0);
  // The display curve is almost flat at four ranges. A plain exp(-h / range) would still be 3
  // exp(-4), about 0.055, short of 4, so the display and the covariance below scale the range
  // differently.
  EXPECT_NEAR(curve[99], 4.0, 1e-4);  // nugget once plus the contribution
  EXPECT_LT(curve[0], curve[50]);

  krCovarianceModel model;
  // The estimator's type codes are one higher than the KR_ codes, hence the + 1 below.
  model.count = 1, model.nugget = 1, model.partialSills = {2}, model.ranges = {10},
  model.modelTypes = {KR_EXPONENTIAL + 1};
  krRotationTable table;
  // Zero angles and anisotropies of 1 leave distances unchanged; krCovariance takes its metric
  // from this table, so it must be filled first.
  krSetRotation(0, 0, 0, 1, 1, 0, table);
  // At zero distance the nugget counts: 1 + 2 = 3. Ten units away it drops out and only the
  // partial sill decays.
  EXPECT_DOUBLE_EQ(krCovariance({0, 0, 0}, {0, 0, 0}, model, table, true), 3.0);
  EXPECT_NEAR(krCovariance({0, 0, 0}, {10, 0, 0}, model, table, false), 2.0 * std::exp(-1.0), 1e-7);
}

TEST(VariogramModelTest, ModelValuesByCode) {
  const std::vector<double> lags = {5.0, 10.0, 20.0};
  struct Case {
    const char* name;
    int model;
    double range, contribution, nugget;
    // One value per lag. Spherical at lag 5 of range 10: 1.5 x 0.5 - 0.5 x 0.125 = 0.6875, times 2
    // gives 1.375. The Gaussian range 0.0005 is above the 1e-6 passed below, but its square,
    // 2.5e-7, is not.
    std::vector<double> expected;
  } cases[] = {
      {"spherical at and past its range gives c", KR_SPHERICAL, 10, 2, 0, {2 * (0.75 - 0.0625), 2, 2}},
      {"spherical of range 0 gives c everywhere", KR_SPHERICAL, 0, 2, 0, {2, 2, 2}},
      {"power of exponent 0 gives c", KR_POWER, 0, 3, 0, {3, 3, 3}},
      {"gaussian below the tolerance adds nothing", KR_GAUSSIAN, 0.0005, 3, 0, {0, 0, 0}},
      {"unknown code adds only the nugget", 7, 10, 5, 0.5, {0.5, 0.5, 0.5}},
  };
  for (const Case& c : cases) {
    std::vector<double> values(3, 0.0);
    iniAddVariogramModelValues(c.model, lags, values, c.range, c.contribution, 1e-6, c.nugget);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(values[k], c.expected[k], 1e-12) << c.name << " at " << lags[k];
  }
}

TEST(VariogramChartTest, SeriesAndTheirLooks) {
  EKrigingData data = oneStructure(KR_SPHERICAL, 0, 2, 10);
  data.structures[0]->anis1 = 0.5;
  data.structures[0]->anis2 = 0.5;
  // The second variogram is hidden and must not appear in either list of expected names.
  for (int visible : {1, 0}) {
    auto v = std::make_unique<EExpVariogram>();
    v->name = visible ? "semivariogram_1" : "hidden";
    v->visible = visible;
    v->distances = {1, 2}, v->gammaValues = {0.5, 1.5};
    data.expVariograms.push_back(std::move(v));
  }
  struct Case {
    // A plane has no second anisotropy curve, so 2D gives three series and 3D four.
    bool is2D;
    std::vector<std::string> names;
  } cases[] = {
      {true, {"semivariogram_1", "Model var.", "Model var.-anis1"}},
      {false, {"semivariogram_1", "Model var.", "Model var.-anis1", "Model var.-anis2"}},
  };
  for (const Case& c : cases) {
    const EPlotChart chart = krVariogramChart(data, c.is2D);
    ASSERT_EQ(chart.series.size(), c.names.size()) << c.is2D;
    for (std::size_t i = 0; i < c.names.size(); ++i) EXPECT_EQ(chart.series[i].name, c.names[i]);
    // An experimental variogram: a solid line through its points (subset codes 0 and 7).
    EXPECT_TRUE(chart.series[0].lines && chart.series[0].points);
    EXPECT_EQ(chart.series[0].lineStyle, kPlotSolid);
    EXPECT_EQ(chart.series[0].symbol, kPlotTriangleDown);
    // The model curves: line code 6, no points.
    for (std::size_t i = 1; i < chart.series.size(); ++i) {
      EXPECT_TRUE(chart.series[i].lines);
      EXPECT_FALSE(chart.series[i].points);
      EXPECT_EQ(chart.series[i].lineStyle, kPlotDash);
      EXPECT_EQ(chart.series[i].x.size(), 100u);
    }
  }
  data.structures.clear();
  // The series left is the visible experimental variogram.
  EXPECT_EQ(krVariogramChart(data, true).series.size(), 1u);  // no structure, no model curve
}

TEST(VariogramChartTest, TheDistanceAxisStartsAtZeroWhereverTheFirstLagLies) {
  EKrigingData data;
  auto v = std::make_unique<EExpVariogram>();
  v->name = "semivariogram_1";
  v->distances = {212, 260, 300}, v->gammaValues = {1, 2, 3};
  data.expVariograms.push_back(std::move(v));
  EPlotChart shown;
  // Laying out the chart after SetContents also checks that the axis setting survives that step.
  shown.SetContents(krVariogramChart(data, true));  // as the editor's plot takes it
  const plChartLayout layout = plLayoutChart(shown, 400, 300, plTextMetrics{});
  EXPECT_EQ(layout.x.min, 0.0) << "not the tick below the first lag";
  EXPECT_GE(layout.x.max, 300.0);
}

TEST(KrigingGridTest, SpacingFloorsOnlyZBelowATenth) {
  krKrigingGrid& g = krGetKrigingGrid();
  krResetKrigingGrid();
  g.inKrigCellCounts[2] = 10;
  iniComputeKrigingGridSpacing(0, 100, 5, 5, 0, 0.5);
  // The figures fit a span widened by one cell, then divided by the count n: (100 + 100 / 10) / 10
  // = 11.
  EXPECT_DOUBLE_EQ(g.inKrigCellSpacings[0], 11.0);
  EXPECT_EQ(g.inKrigCellSpacings[1], 0.0);  // one y for all: no floor on x and y
  // (0.5 + 0.05) / 10 = 0.055, which is replaced by 1, not raised to 0.1.
  EXPECT_DOUBLE_EQ(g.inKrigCellSpacings[2], 1.0);  // 0.055 is below 0.1
  g.inKrigCellCounts[2] = 1;
  iniComputeKrigingGridSpacing(0, 1, 0, 1, 0, 0.05);
  // With one cell, (0.05 + 0.05) / 1 = 0.1, so the comparison with 0.1 is strict.
  EXPECT_EQ(g.inKrigCellSpacings[2], 0.1);  // exactly 0.1 stays
  krResetKrigingGrid();
}

}  // namespace
