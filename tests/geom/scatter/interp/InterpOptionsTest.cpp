#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <tuple>

#include "core/settings/SettingsStore.h"
#include "data/DataSet.h"
#include "geom/scatter/interp/CurrentInterpOptions.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Reads a card block (after INTERPOPTBEG) into a fresh 2D record.
bool readBlock(const std::string& text, EInterpOptions& options) {
  std::FILE* file = std::tmpfile();
  std::fputs(text.c_str(), file);
  std::rewind(file);
  const bool ok = options.ReadCards(file);
  std::fclose(file);
  return ok;
}

TEST(InterpOptionCards, CardsFollowTheirRules) {
  RecordingUserInterface ui;
  EInterpOptions options(true, false);
  options.time = 3.0;
  ASSERT_TRUE(readBlock("INTERPDATATIME 1 5.0\ninterpmethod 7\nINTERPLOG -3\nINTERPOPTEND\n", options));
  EXPECT_TRUE(options.allTimeSteps);
  EXPECT_EQ(options.time, 3.0);  // the time is read only when not all steps are taken
  EXPECT_EQ(options.method, IN_LINEAR);
  EXPECT_TRUE(options.useLog);
  EXPECT_EQ(options.logMinimum, 1e-6);

  EInterpOptions zeroLog(true, false);
  ASSERT_TRUE(readBlock("INTERPLOG 0\n", zeroLog));  // no INTERPOPTEND before the end: still read
  EXPECT_EQ(zeroLog.logMinimum, 0.0);

  EInterpOptions idw(true, false);
  ASSERT_TRUE(readBlock("INTERPMETHOD 1\nIDWOPTSBEG\nCOMPIDWINTWT 5 0 3 0\nIDWOPTSEND\nINTERPOPTEND\n", idw));
  EXPECT_EQ(idw.idw.interpolationWeights, 1);
  EXPECT_EQ(idw.idw.weightsSubset.nearestCount, 16);  // no subset read
  EXPECT_TRUE(ui.messages.empty());
}

TEST(InterpOptionCards, WrittenCardsReadBackAndBadCardsFail) {
  RecordingUserInterface ui;
  EInterpOptions written(true, false);
  written.scatterSetName = "wells 2";
  written.dataSetName = "conc";
  written.time = 10.0;
  written.useLog = true;
  written.logMinimum = 0.01;
  written.truncate = true;
  written.truncateOption = 1;
  written.truncateMin = -2;
  written.truncateMax = 7.5;
  written.anisotropyRatio = 0.5;
  written.anisotropyAzimuth = 30;
  written.idw.nodalFunction = 0;
  written.idw.useConstantExponent = true;
  written.idw.weightExponent = 3;
  written.idw.weightsSubset.Set(1, 12, 0);
  std::FILE* file = std::tmpfile();
  written.WriteCards(file);
  std::rewind(file);
  std::string first(64, '\0');
  ASSERT_TRUE(std::fgets(first.data(), 64, file));
  EXPECT_STREQ(first.c_str(), "INTERPOPTBEG\n");
  EInterpOptions read(true, false);
  ASSERT_TRUE(read.ReadCards(file));
  std::fclose(file);
  EXPECT_EQ(read.scatterSetName, "wells 2");
  EXPECT_EQ(read.dataSetName, "conc");
  EXPECT_EQ(read.time, 10.0);
  EXPECT_EQ(read.logMinimum, 0.01);
  EXPECT_EQ(read.truncateMax, 7.5);
  EXPECT_EQ(read.anisotropyAzimuth, 30);
  EXPECT_TRUE(read.idw.useConstantExponent);
  EXPECT_EQ(read.idw.weightExponent, 3);
  EXPECT_EQ(read.idw.weightsSubset.nearestOption, 1);
  EXPECT_EQ(read.idw.weightsSubset.nearestCount, 12);
  EXPECT_EQ(read.idw.weightsSubset.searchScheme, 0);

  EInterpOptions bad(true, false);
  EXPECT_FALSE(readBlock("INTERPMETHOD 2\nNOSUCHCARD 1\n", bad));
  EXPECT_EQ(bad.method, 2);  // what was read before the failure stays
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error reading interpolation options.");
  // A failing sub-block is reported by its reader and again by the block's.
  EXPECT_FALSE(readBlock("NNOPTSBEG\nNODFUNC x\n", bad));
  EXPECT_EQ(ui.messages.size(), 3u);
}

// Values with more than six significant digits come back as written: a time that moved would
// match no step of the data set when the options are used again.
TEST(InterpOptionCards, RealValuesKeepTheirDigits) {
  EInterpOptions written(true, false);
  written.dataSetName = "heads";
  written.time = 36524.25;
  written.truncate = true;
  written.truncateOption = 1;
  written.truncateMin = -0.1234567;
  written.truncateMax = 123456.75;
  written.defaultExtrapolation = -9999.125;
  written.anisotropyAzimuth = 33.3333333;
  std::FILE* file = std::tmpfile();
  written.WriteCards(file);
  std::rewind(file);
  char first[64];
  ASSERT_TRUE(std::fgets(first, sizeof first, file));
  EInterpOptions read(true, false);
  ASSERT_TRUE(read.ReadCards(file));
  std::fclose(file);
  EXPECT_EQ(read.time, written.time);
  EXPECT_EQ(read.truncateMin, written.truncateMin);
  EXPECT_EQ(read.truncateMax, written.truncateMax);
  EXPECT_EQ(read.defaultExtrapolation, written.defaultExtrapolation);
  EXPECT_EQ(read.anisotropyAzimuth, written.anisotropyAzimuth);
}

TEST(InterpOptions, SettersTransformsAndNames) {
  EInterpOptions threeD(false, false);
  threeD.SetMethod(IN_LINEAR);
  threeD.SetMethod(IN_CLOUGH_TOCHER);
  EXPECT_EQ(threeD.method, IN_IDW);
  threeD.SetMethod(IN_KRIGING);
  EXPECT_EQ(threeD.method, IN_KRIGING);

  EInterpOptions options(true, false);
  options.SetNodalFunction(2);
  EXPECT_EQ(options.GetMethodNames(false), "idw_quad");
  EXPECT_EQ(options.GetMethodNames(true), "Inverse distance weighted, Quadratic");
  options.SetNodalFunction(3);
  EXPECT_EQ(options.idw.nodalFunction, 2);

  double p[3] = {2, 3, 4};
  options.anisotropyAzimuth = 45;
  options.TransformPoints(p, 1);  // ratio 1: identity whatever the azimuth
  EXPECT_DOUBLE_EQ(p[0], 2);
  EXPECT_DOUBLE_EQ(p[1], 3);
  options.anisotropyAzimuth = 0;
  options.anisotropyRatio = 4;
  options.TransformPoints(p, 1);
  EXPECT_DOUBLE_EQ(p[0], 8);
  EXPECT_DOUBLE_EQ(p[1], 3);
  EXPECT_DOUBLE_EQ(p[2], 4);  // z stays in 2D
}

// The clamping bounds of a step: the step's range or the given one, in log space under log
// interpolation, where a bound at or below zero falls back on the log minimum (times ten above).
TEST(InterpOptions, TruncationBoundsFollowTheOptionAndTheLogSpace) {
  functionrec dataSet;
  for (const auto& [time, low, high] : {std::tuple{0.0, 0.0, -5.0}, std::tuple{10.0, 2.0, 8.0}}) {
    dataSet.NewTimeStep();
    const int step = dataSet.GetNumTimesteps() - 1;
    dataSet.SetTime(step, time);
    dataSet.SetTimestepMin(step, low);
    dataSet.SetTimestepMax(step, high);
  }
  struct Case {
    const char* name;
    int truncateOption;
    bool useLog;
    int step;
    double lower, upper;
  } cases[] = {
      {"the step's range", 0, false, 1, 2.0, 8.0},
      {"the given range", 1, false, 1, -2.0, 7.5},
      {"the step's range in log space", 0, true, 1, std::log10(2.0), std::log10(8.0)},
      {"bounds at or below zero in log space", 0, true, 0, -6.0, -5.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EInterpOptions options(true, false);
    options.truncate = true;
    options.truncateOption = c.truncateOption;
    options.truncateMin = -2.0;
    options.truncateMax = 7.5;
    options.useLog = c.useLog;
    inSetTruncationRange(0, 0);
    options.SetTruncationBounds(&dataSet, c.step);
    EXPECT_TRUE(inGet2DVariables().truncate);
    EXPECT_NEAR(inGetTruncationLower(), c.lower, 1e-12);
    EXPECT_NEAR(inGetTruncationUpper(), c.upper, 1e-12);
  }

  EInterpOptions off(true, false);
  inSetTruncationRange(1, 2);
  off.SetTruncationBounds(&dataSet, 1);
  EXPECT_FALSE(inGet2DVariables().truncate);
  EXPECT_EQ(inGetTruncationLower(), 1);  // nothing else changes
  EXPECT_EQ(inGetTruncationUpper(), 2);
}

// A step is found by its time within single-precision relative tolerance; all steps start at 0.
TEST(InterpOptions, TimeStepIndexMatchesTimesWithinSinglePrecision) {
  functionrec dataSet;
  for (double time : {0.0, 10.0}) {
    dataSet.NewTimeStep();
    dataSet.SetTime(dataSet.GetNumTimesteps() - 1, time);
  }
  EInterpOptions options(true, false);
  const struct {
    double time;
    bool allTimeSteps;
    int index;
  } cases[] = {{0.0, false, 0}, {10.0 * (1 + 0x1p-24), false, 1}, {10.001, false, -1}, {10.001, true, 0}};
  for (const auto& c : cases) {
    options.time = c.time;
    options.allTimeSteps = c.allTimeSteps;
    EXPECT_EQ(options.GetTimeStepIndex(&dataSet), c.index) << c.time << " " << c.allTimeSteps;
  }
  EXPECT_EQ(options.GetTimeStepIndex(nullptr), -1);
}

TEST(InterpOptions, ApplyAndGatherMapThe3DMethodCodes) {
  EInterpOptions record(false, false);
  record.method = IN_NATURAL_NEIGHBOR;
  record.natNeigh.closestCount = 40;
  record.Apply();
  EXPECT_EQ(inGet3DMethod(), 1);
  EInterpOptions gathered(false, false);
  gathered.Gather();
  EXPECT_EQ(gathered.method, 1);  // the variable's code comes back unchanged
  record.method = IN_IDW;
  record.idw.weightsSubset.Set(1, 7, 0);
  record.Apply();
  EXPECT_EQ(inGet3DMethod(), 0);
  EXPECT_EQ(inGet3DVariables().idw.weightsCount, 7);
  EXPECT_EQ(inGet3DVariables().idw.weightsSearchScheme, 1);  // 3D keeps no search scheme
}

class InterpSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { stClearSettings(); }
  void TearDown() override {
    stClearSettings();
    inExchange2DInterpolationSettings(2);
    inExchange3DInterpolationSettings(2);
  }
  static void load(const std::string& text) {
    // One file per test: ctest runs the tests of this suite side by side in separate processes.
    const std::string path = ::testing::TempDir() + "/interp-settings-" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
    std::ofstream(path) << text;
    ASSERT_TRUE(stReadSettingsFile(path));
  }
};

TEST_F(InterpSettingsTest, OlderVerticalAnisotropyLoadsAsItsReciprocal) {
  load("[3D Interpolation Options]\nVertical Anisotropy=4\nInterpolation Method=0\n");
  inExchange3DInterpolationSettings(0);
  EXPECT_DOUBLE_EQ(gInterpOptions3D().zScale, 0.25);
  EXPECT_EQ(gInterpOptions3D().method, IN_IDW);

  load("[3D Interpolation Options]\nVertical Anisotropy=4\nZ Scale=4\nInterpolation Method=2\n");
  inExchange3DInterpolationSettings(0);
  EXPECT_EQ(gInterpOptions3D().method, IN_KRIGING);
  EXPECT_DOUBLE_EQ(gInterpOptions3D().zScale, 1.0);  // kriging keeps its own anisotropy

  // A zero or negative anisotropy has no usable reciprocal: the z scale keeps its default.
  for (const char* anisotropy : {"0", "-2"}) {
    load(std::string("[3D Interpolation Options]\nVertical Anisotropy=") + anisotropy + "\nInterpolation Method=0\n");
    inExchange3DInterpolationSettings(0);
    EXPECT_DOUBLE_EQ(gInterpOptions3D().zScale, 1.0) << anisotropy;
  }
}

TEST_F(InterpSettingsTest, WeightsSubsetKeysKeepTheirStoredMeaningAndHiddenSurvivesReset) {
  gInterpOptions2D().idw.weightsSubset = {1, 12, 0};
  gInterpOptions2D().defaultToHidden = true;
  const std::string path = ::testing::TempDir() + "/interp-settings-out.txt";
  ASSERT_TRUE(stOpenTextExport(path));
  inExchange2DInterpolationSettings(1);
  stCloseSettings();
  ASSERT_TRUE(stReadSettingsFile(path));
  auto value = [](const char* key) {
    const SettingsEntry* entry = stFindValue("2D Subset Definition", key);
    return entry ? entry->value : std::string("missing");
  };
  EXPECT_EQ(value("Interpolation Weights # Of Nearest Points"), "1");
  EXPECT_EQ(value("Interpolation Weights Search Method"), "12");
  EXPECT_EQ(value("Interpolation Weights Nearest Point Option"), "0");

  inExchange2DInterpolationSettings(2);
  EXPECT_TRUE(inGet2DVariables().defaultToHidden);
  EXPECT_EQ(inGet2DVariables().idw.weightsCount, 16);
  inExchange2DInterpolationSettings(0);
  EXPECT_EQ(gInterpOptions2D().idw.weightsSubset.nearestCount, 12);
}

// The settings keep no "default to unloaded": a reset or a read of them leaves the choice the last
// run applied, in 2D as in 3D.
TEST_F(InterpSettingsTest, DefaultToUnloadedSurvivesResetAndRead) {
  struct Case {
    const char* name;
    EInterpOptions& (*options)();
    inDimensionVariables& (*variables)();
    void (*exchange)(int);
  };
  for (const Case& c : {Case{"2D", gInterpOptions2D, inGet2DVariables, inExchange2DInterpolationSettings},
                        Case{"3D", gInterpOptions3D, inGet3DVariables, inExchange3DInterpolationSettings}}) {
    SCOPED_TRACE(c.name);
    EInterpOptions record = c.options();
    record.defaultToUnloaded = true;
    record.Apply();
    c.exchange(2);
    EXPECT_TRUE(c.variables().defaultToUnloaded);
    load("[Other]\nKey=1\n");
    c.exchange(0);
    EXPECT_TRUE(c.options().defaultToUnloaded);
    c.variables().defaultToUnloaded = false;
    c.options().defaultToUnloaded = false;
  }
}

}  // namespace
