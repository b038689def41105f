/*
 * Checks dmSmoothDEM on grids put directly into the global import state, without any file. Each
 * test sets the global smoothing options, smooths, and reads the elevations back from the same
 * cells; the fixture restores both around each test. A smoothed cell is a quarter its own
 * elevation and three quarters the weighted mean of its neighbours, held within a limit of a
 * reference elevation. Expected values are worked by hand or come from a plain loop in the last
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "io/datafiles/dem/import/DemImportState.h"
#include "io/datafiles/dem/import/DemSmoothing.h"
#include "platform/RecordingUserInterface.h"

namespace {

class DemSmoothingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dmClearDEMData();
    dmSmoothingOptions() = DemSmoothingOptions{};
  }
  void TearDown() override {
    dmClearDEMData();
    dmSmoothingOptions() = DemSmoothingOptions{};
  }
  // A grid of the elevations (columns of rows south to north); NaN leaves a cell without a value.
  static void makeGrid(const std::vector<std::vector<float>>& columns, double dx = 1.0, double dy = 1.0) {
    // The outer index runs west to east and the inner south to north, as in the state. There must
    // be at least one column, and all must be equally long. The stored elevations are left alone,
    // so a second grid in one test meets those of the first.
    demimportrec& state = dmDEMImportState();
    state.ncols = static_cast<int>(columns.size());
    state.nrows = static_cast<int>(columns.front().size());
    state.dx = dx, state.dy = dy;
    state.cells.assign(columns.size(), std::vector<demcellrec>(columns.front().size()));
    for (std::size_t i = 0; i < columns.size(); ++i)
      for (std::size_t j = 0; j < columns[i].size(); ++j)
        if (!std::isnan(columns[i][j])) state.cells[i][j] = {columns[i][j], 1u};
  }
  static float at(int i, int j) { return dmDEMImportState().cells[i][j].elevation; }
  RecordingUserInterface ui;
};

TEST_F(DemSmoothingTest, TheDefaultsLowerASpikeByTheLimitAndLeaveFlatGroundAlone) {
  makeGrid({{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 10, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}});
  dmSmoothDEM();
  // Smoothing alone would take the spike to about a quarter of its height; the default limit of
  // 0.5 stops it at 9.5.
  EXPECT_FLOAT_EQ(at(2, 2), 9.5f);
  EXPECT_FLOAT_EQ(at(1, 2), 0.5f) << "the neighbour rises by the limit";
  EXPECT_FLOAT_EQ(at(0, 0), 0.0f);
  EXPECT_EQ(dmDEMImportState().storedElevations.size(), 25u);

  // Size 5 is wider than the three rows, so the filter overhangs both edges at once. The stored
  // elevations of the 5 by 5 grid must be replaced too, or the limit would hold the cells near 0.
  for (int size : {3, 5}) {
    makeGrid({{7, 7, 7}, {7, 7, 7}, {7, 7, 7}, {7, 7, 7}});
    dmSmoothingOptions().filterSize = size;
    dmSmoothingOptions().iterationCount = 3;
    dmSmoothDEM();
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 3; ++j) EXPECT_FLOAT_EQ(at(i, j), 7.0f) << size << " " << i << " " << j;
  }
  EXPECT_TRUE(ui.messages.empty()) << "narrow grids smooth without a message";
}

TEST_F(DemSmoothingTest, WeightsFollowTheInverseSquareDistanceOfTheNeighboursThatHoldValues) {
  // A huge limit keeps the clamp from hiding the weighted mean.
  dmSmoothingOptions().maxElevationChange = 1e9;
  // Inverse squared distances to the east, north and diagonal neighbours: 2 * 2 = 4, 3 * 3 = 9,
  // and 4 + 9 = 13. The corner cell is smoothed first, so its neighbours still hold their original
  // values.
  const float e = 1.0f / 4, n = 1.0f / 9, d = 1.0f / 13;  // dx 2, dy 3
  const struct {
    const char* name;
    std::vector<std::vector<float>> grid;
    float expected;  // of the south-west corner cell
  } cases[] = {
      {"corner", {{0, 10}, {20, 30}}, 0.75f * (20 * e + 10 * n + 30 * d) / (e + n + d)},
      {"a neighbour without a value",
       {{0, NAN}, {20, 30}},
       (0.75f * (20 * e + 30 * d) / (e + n + d)) / (0.25f + 0.75f * (e + d) / (e + n + d))},
      {"a lone cell", {{5}}, 5.0f},
      {"one row", {{0}, {8}}, 0.75f * 8},
  };
  for (const auto& c : cases) {
    makeGrid(c.grid, 2.0, 3.0);
    dmSmoothDEM();
    EXPECT_NEAR(at(0, 0), c.expected, 1e-4) << c.name;
  }
}

TEST_F(DemSmoothingTest, TheLimitCountsFromTheStoredOrTheCurrentElevations) {
  // Three passes each want to lower the peak by more than 0.5. Measured from the stored elevations
  // the total stays at 0.5; measured from the current ones each pass takes its own step, 10 to 9.5
  // to 9 to 8.5.
  const struct {
    bool store;
    float reached;
  } cases[] = {{true, 9.5f}, {false, 8.5f}};
  for (const auto& c : cases) {
    makeGrid({{0, 0, 0}, {0, 10, 0}, {0, 0, 0}});
    dmSmoothingOptions().storeElevations = c.store;
    dmSmoothingOptions().iterationCount = 3;
    dmSmoothDEM();
    EXPECT_FLOAT_EQ(at(1, 1), c.reached) << c.store;
    // The second case starts with the first one's stored elevations, so smoothing without storing
    // has to empty them.
    EXPECT_EQ(dmDEMImportState().storedElevations.empty(), !c.store);
  }
  makeGrid({{0, 0}, {0, 10}});
  dmSmoothingOptions().iterationCount = 0;
  dmSmoothDEM();
  EXPECT_FLOAT_EQ(at(1, 1), 10.0f);
}

TEST_F(DemSmoothingTest, EveryCellTakesTheCurrentValuesOfItsNeighboursInsideTheGrid) {
  // A plain in-place weighted mean, column by column, as the reference: the interior cells, the
  // boundary cells and those next to a cell without a value must agree with it alike. The grid is
  // large enough for columns to be smoothed several at a time.
  const double dx = 2.0, dy = 3.0;
  const int ncols = 13, nrows = 30;
  const struct {
    int size;
    double limit;
    bool hole;  // one cell without a value
  } cases[] = {{3, 1e9, false}, {5, 1e9, false}, {3, 0.5, false}, {3, 1e9, true}, {5, 0.5, true}};
  for (const auto& c : cases) {
    std::vector<std::vector<float>> grid(ncols, std::vector<float>(nrows));
    for (int i = 0; i < ncols; ++i)
      for (int j = 0; j < nrows; ++j) grid[i][j] = static_cast<float>((i * 37 + j * 11) % 17);
    if (c.hole) grid[7][12] = NAN;
    std::vector<std::vector<float>> expected = grid;
    const int half = c.size / 2;
    for (int i = 0; i < ncols; ++i)
      for (int j = 0; j < nrows; ++j) {
        if (std::isnan(grid[i][j])) continue;
        double sum = 0.0, present = 0.0, total = 0.0;
        for (int a = -half; a <= half; ++a)
          for (int b = -half; b <= half; ++b) {
            // Positions outside the grid do not count towards the total weight, while a neighbour
            // inside it without a value does; the division below then makes up for its missing
            // share.
            if ((a == 0 && b == 0) || i + a < 0 || i + a >= ncols || j + b < 0 || j + b >= nrows) continue;
            const double w = 1.0 / ((a * dx) * (a * dx) + (b * dy) * (b * dy));
            total += w;
            if (!std::isnan(grid[i + a][j + b])) sum += w * expected[i + a][j + b], present += w;
          }
        const double smoothed = (0.25 * expected[i][j] + 0.75 * sum / total) / (0.25 + 0.75 * present / total);
        // Written back at once, so cells further north and east see this new value, while the
        // limit still counts from the original grid. Smoothing columns side by side must keep this
        // order of dependence to agree.
        expected[i][j] = static_cast<float>(std::clamp(smoothed, grid[i][j] - c.limit, grid[i][j] + c.limit));
      }
    makeGrid(grid, dx, dy);
    dmSmoothingOptions().filterSize = c.size;
    dmSmoothingOptions().maxElevationChange = c.limit;
    dmSmoothDEM();
    for (int i = 0; i < ncols; ++i)
      for (int j = 0; j < nrows; ++j)
        if (!c.hole || i != 7 || j != 12) {
          EXPECT_NEAR(at(i, j), expected[i][j], 1e-4) << c.size << " " << c.limit << " " << c.hole << " " << i << " " << j;
        }
  }
}

}  // namespace
