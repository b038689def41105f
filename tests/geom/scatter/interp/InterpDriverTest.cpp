// The driver over a scatter set read from a card file: values per target and step, log values,
// excluded targets, and the warnings of a missing source.
#include <vector>

#include "geom/scatter/interp/InterpDriver.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "io/datafiles/scatter/ScatterFilesFixture.h"

namespace {

class InterpDriverTest : public ScatterFilesTest {
 protected:
  void SetUp() override {
    ScatterFilesTest::SetUp();
    // z = x + 2y + 1 on a 3 x 3 grid, as two datasets: "head" and "positive" (a copy of head).
    read2D(write("grid.xy",
                 "SCAT2D\nXYD 9 grid 2 head positive\n0 0 1 1\n1 0 2 2\n2 0 3 3\n0 1 3 3\n1 1 4 4\n2 1 5 5\n"
                 "0 2 5 5\n1 2 6 6\n2 2 7 7\n"));
    options.method = IN_LINEAR;
  }
  EInterpOptions options{true, false};
};

TEST_F(InterpDriverTest, LinearValuesLogBackTransformAndExclusions) {
  std::vector<double> targets = {0.5, 0.5, 0, 1.5, 1.25, 0, 9, 9, 0};
  std::vector<unsigned char> excluded = {0, 1, 0};
  options.defaultExtrapolation = -1;
  sciInterpRequest request;
  request.targets = &targets;
  request.excluded = &excluded;
  request.showProgress = false;
  sciInterpResults results;
  bool abort = true;
  ASSERT_TRUE(sciInterpolateToPoints(request, options, results, abort));
  ASSERT_FALSE(abort);
  ASSERT_EQ(results.steps, 1);
  ASSERT_EQ(results.values[0].size(), 3u);
  EXPECT_NEAR(results.values[0][0], 0.5 + 1 + 1, 1e-5);
  EXPECT_EQ(results.values[0][1], -1.0f);  // excluded: the default value as it is
  EXPECT_EQ(results.values[0][2], -1.0f);  // outside the points' hull
  EXPECT_TRUE(results.errors.empty());
  EXPECT_EQ(results.max[0][0], results.values[0][0]);
  EXPECT_EQ(results.min[0][0], -1.0f);

  sciFreeInterpScalarArrays(results);
  options.useLog = true;
  options.defaultExtrapolation = 0;
  request.excluded = nullptr;
  ASSERT_TRUE(sciInterpolateToPoints(request, options, results, abort));
  // Log-linear between the corners, raised back: 10^((log 1 + log 2 + log 3 + log 4) / 4) at (0.5, 0.5)...
  EXPECT_GT(results.values[0][0], 0.0f);
  EXPECT_LT(results.values[0][0], 2.5f);
  EXPECT_FLOAT_EQ(results.values[0][2], 1e-6f);  // outside: log10 of the minimum, raised back
}

TEST_F(InterpDriverTest, MissingSourcesWarnAndMakeNothing) {
  std::vector<double> targets = {0.5, 0.5, 0};
  sciInterpRequest request;
  request.targets = &targets;
  request.showProgress = false;
  sciInterpResults results;
  bool abort = false;
  options.dataSetName = "head";
  options.time = 10.0;  // the steady dataset has no step at 10
  EXPECT_FALSE(sciInterpolateToPoints(request, options, results, abort));
  EXPECT_EQ(results.steps, 0);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "No data defined for data set head. Cannot continue.");

  scResetScatterModule();
  options.scatterSetName.clear();
  EXPECT_FALSE(sciInterpolateToPoints(request, options, results, abort));
  EXPECT_EQ(ui.messages.back().text, "No scatter set. Can not continue.");
}

TEST_F(InterpDriverTest, DefaultDatasetNames) {
  options.method = IN_IDW;
  options.idw.nodalFunction = 1;
  EXPECT_EQ(options.GetDefaultDataSetName(), "positive_idw_grad");
  options.useLog = true;
  EXPECT_EQ(options.GetDefaultDataSetName(), "positive_idw_grad_log");
  EXPECT_EQ(options.scatterSetName, "grid");
}

TEST_F(InterpDriverTest, TooFewPointsStopTheRunAndFreeTheResults) {
  read2D(write("two.xy", "SCAT2D\nXYD 2 two 1 head\n0 0 1\n1 0 2\n"));
  options.scatterSetName = "two";
  std::vector<double> targets = {0.5, 0, 0};
  sciInterpRequest request;
  request.targets = &targets;
  request.showProgress = false;
  sciInterpResults results;
  bool abort = false;
  ASSERT_TRUE(sciInterpolateToPoints(request, options, results, abort));
  EXPECT_TRUE(abort);
  EXPECT_TRUE(results.values.empty());
}

TEST_F(InterpDriverTest, OutsideCallersGetTheAbortFlagAsZeroOrOne) {
  read2D(write("two.xy", "SCAT2D\nXYD 2 two 1 head\n0 0 1\n1 0 2\n"));
  const struct {
    const char* set;
    unsigned char expected;  // 1: stopped (too few points)
  } cases[] = {{"grid", 0}, {"two", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    options.scatterSetName = c.set;
    std::vector<double> targets = {0.5, 0.5, 0};
    sciInterpRequest request;
    request.targets = &targets;
    request.showProgress = false;
    sciInterpResults results;
    unsigned char abort = 7;
    ASSERT_TRUE(scInterpolateToPoints(request, options, results, abort));
    EXPECT_EQ(abort, c.expected);
    EXPECT_EQ(results.values.empty(), c.expected == 1);
  }
}

}  // namespace
