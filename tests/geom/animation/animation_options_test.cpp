/*
 * Covers how the animation options are reset, read, written and prepared for a film. The two
 * exchange functions take 0 to read from the settings store, 1 to write to it and 2 to restore
 * defaults, and they work on shared options, so the fixture resets them after each test. The
 * remaining tests use local option records to check which data set drives the frames and how the
 * film gets its file name.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/settings/SettingsStore.h"
#include "geom/animation/AnimationOpts.h"
#include "geom/animation/AnimationSettings.h"
#include "geom/xsect/XSectDisplayOptions.h"
#include "plots/animation/FlowTrace.h"
#include "StepsDataSet.h"

namespace {

class AnimationSettingsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    stClearSettings();
    std::filesystem::remove(path);
    flExchangeFilmLoopOptions(2);
    flExchangeFlowTraceOptions(2);
  }
  void readSettings(const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read back.
    std::ofstream(path) << text;
    ASSERT_TRUE(stReadSettingsFile(path));
  }
  // The process id in the name keeps test processes that run at the same time from sharing a file.
  std::string path =
      (std::filesystem::temp_directory_path() / ("animation_settings_test-" + std::to_string(getpid()) + ".txt"))
          .string();
};

TEST_F(AnimationSettingsTest, DefaultsOfBothSections) {
  // Values that differ from the defaults go in first, so the checks below show that the reset
  // really replaced them.
  flFilmLoopOptions.numberOfFrames = 40;
  flFilmLoopOptions.keyViews.resize(2);
  flExchangeFilmLoopOptions(2);
  flExchangeFlowTraceOptions(2);
  const EAnimationOpts& o = flFilmLoopOptions;
  EXPECT_EQ(o.numberOfFrames, 12);
  EXPECT_EQ(o.framesPerSecond, 10);
  EXPECT_EQ(o.transientOrSteady, 1);
  EXPECT_EQ(o.timeInterval, 1.0);
  EXPECT_FALSE(o.displayClock || o.capAbove || o.capBelow);
  EXPECT_EQ(o.velocityScale, 1.0) << "the record's own flow-trace value";
  EXPECT_TRUE(o.keyViews.empty()) << "a new project starts without the last one's key views";
  EXPECT_EQ(flGetVelocityScale(), 0.906308);
  EXPECT_EQ(flGetParticleDensity(), 2.0);
  EXPECT_EQ(flGetDecayRate(), 0.5);
  EXPECT_EQ(flGetMaxDMagnitude(), 1.0);
  EXPECT_FALSE(xsDisplayOptions().gridFlowTrace.IsOn() || xsDisplayOptions().meshFlowTrace.IsOn());
}

// The counts 0 and -3 are refused and leave the defaults 12 and 10. Keys missing from the text,
// such as the particle density, also keep their defaults.
TEST_F(AnimationSettingsTest, ReadingReplacesStoredKeysAndRefusesCountsBelowOne) {
  readSettings(
      "[Film Loop Options]\nNumber Of Frames=0\nFrames Per Second=-3\nDisplay Clock=1\nTime Interval=2.5\n"
      "[Flow Trace Options]\nVelocity Scale=2.25\nGrid Flow Trace Status=1\n");
  flExchangeFilmLoopOptions(0);
  flExchangeFlowTraceOptions(0);
  EXPECT_EQ(flFilmLoopOptions.numberOfFrames, 12);
  EXPECT_EQ(flFilmLoopOptions.framesPerSecond, 10);
  EXPECT_TRUE(flFilmLoopOptions.displayClock);
  EXPECT_EQ(flFilmLoopOptions.timeInterval, 2.5);
  EXPECT_EQ(flGetVelocityScale(), 2.25);
  EXPECT_EQ(flGetParticleDensity(), 2.0);
  EXPECT_TRUE(xsDisplayOptions().gridFlowTrace.IsOn());
  EXPECT_FALSE(xsDisplayOptions().meshFlowTrace.IsOn());
}

TEST_F(AnimationSettingsTest, WrittenSectionsReadBack) {
  flFilmLoopOptions.numberOfFrames = 30;
  flFilmLoopOptions.capBelow = true;
  flSetDecayRate(0.75);
  xsDisplayOptions().meshFlowTrace.SetOn(1);
  ASSERT_TRUE(stOpenTextExport(path));
  flExchangeFilmLoopOptions(1);
  flExchangeFlowTraceOptions(1);
  stCloseSettings();
  EXPECT_EQ(flGetDecayRate(), 0.75) << "writing leaves the flow trace's values";
  // Defaults go back in between writing and reading, so the 30 frames checked below can only have
  // come from the file.
  flExchangeFilmLoopOptions(2);
  flExchangeFlowTraceOptions(2);
  ASSERT_TRUE(stReadSettingsFile(path));
  flExchangeFilmLoopOptions(0);
  flExchangeFlowTraceOptions(0);
  EXPECT_EQ(flFilmLoopOptions.numberOfFrames, 30);
  EXPECT_TRUE(flFilmLoopOptions.capBelow);
  EXPECT_EQ(flGetDecayRate(), 0.75);
  EXPECT_TRUE(xsDisplayOptions().meshFlowTrace.IsOn());
}

// Driver 0 is the scalar set, 1 the vector set and 2 both. Both drive only when all their step
// times agree: a step at 2.5 instead of 2 leaves the scalar set as driver. With different steps a
// previous choice of the vector set stays, while a previous "both" falls back to the scalar set. A
// set with one step cannot drive.
TEST(DriverDataSet, FollowsTheDataSetsWithMoreThanOneStep) {
  StepsDataSet four = StepsDataSet::AtTimes({0, 1, 2, 3});
  StepsDataSet sameFour = StepsDataSet::AtTimes({0, 1, 2, 3});
  StepsDataSet otherFour = StepsDataSet::AtTimes({0, 1, 2.5, 3});
  StepsDataSet three = StepsDataSet::AtTimes({5, 6, 9});
  StepsDataSet one = StepsDataSet::AtTimes({0});
  const struct {
    const char* name;
    EDataSet *scalar, *vector;
    int previous, driver;
    bool follow;
    int steady;
    double begin, end;
  } cases[] = {
      {"same steps", &four, &sameFour, 0, 2, true, 1, 0, 3},
      {"one step time differs", &four, &otherFour, 0, 0, false, 1, 0, 3},
      {"vector alone", nullptr, &three, 0, 1, false, 1, 5, 9},
      {"scalar of one step", &one, &three, 0, 1, false, 1, 5, 9},
      {"both again after both", &four, &three, 2, 0, false, 1, 0, 3},
      {"previous vector stays", &four, &three, 1, 1, false, 1, 5, 9},
      {"nothing transient", &one, &one, 2, 0, false, 1, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EAnimationOpts o;
    o.drivingDataSet = c.previous;
    o.transientOrSteady = 0;
    // The -1 marks a range nobody has set. A driver replaces it with its first and last times, 5
    // and 9 for the set of three steps; with no driver it stays, and the options switch from
    // transient to steady.
    o.beginTime = o.endTime = -1;
    o.ChooseDriverDataSet(c.scalar, c.vector, true);
    EXPECT_EQ(o.drivingDataSet, c.driver);
    EXPECT_EQ(o.scalarFollowsFrames, c.follow);
    EXPECT_EQ(o.vectorFollowsFrames, c.follow);
    if (c.begin == -1) { EXPECT_EQ(o.transientOrSteady, 1); }
    EXPECT_EQ(o.beginTime, c.begin);
    EXPECT_EQ(o.endTime, c.end);
  }
}

TEST(InitForModule, EmptyFilmNameBecomesTheStartFolderFilm) {
  // The start path is shared by the whole program, so it is saved here and put back at the end.
  const std::string saved = stGetStartPath();
  stSetStartPath("/opt/zelt/start.zpr");
  EAnimationOpts o;
  o.InitForModule();
  EXPECT_EQ(o.filmFileName, "/opt/zelt/kvx.avi");
  // A name the user has chosen survives a second call, because only an empty one is filled in.
  o.filmFileName = "/tmp/mine.avi";
  o.InitForModule();
  EXPECT_EQ(o.filmFileName, "/tmp/mine.avi");
  EXPECT_FALSE(o.dataSetAvailable || o.animateDataSet || o.flowTraceAvailable);
  stSetStartPath(saved);
}

}  // namespace
