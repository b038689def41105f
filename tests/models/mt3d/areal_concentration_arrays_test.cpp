// Distributing the steps of a 2D grid dataset over the stress periods' areal concentration arrays.
#include <gtest/gtest.h>

#include <vector>

#include "TransportFixture.h"
#include "models/modflow/griddata/ArrayControl.h"
#include "models/mt3d/simulation/ArealConcentrationArrays.h"

namespace {

// Feeds mtDistributeStepsOverPeriods two stress-period arrays on a grid of 3 columns and 2 rows
// and checks what it leaves in them. SetUp fills both arrays with 7.0 and the reuse flags start at
// 1, so an untouched array or flag can be told from a written one. The reader that steps() hands
// over computes its six values from the step index, which makes each expected number easy to
// derive.
class ArealConcentrationArraysTest : public TransportFixture {
 protected:
  void SetUp() override {
    TransportFixture::SetUp();
    build3D(3, 2, 1);
    build2D(3, 2);
    arrays.resize(2);
    for (EArrayControl& a : arrays) a.createAndInitCells(7.0, 3, 2);
  }
  // Step k holds k * 10 + the position in every cell.
  static mtgridsteps steps(std::vector<double> times) {
    return {std::move(times), [](int step, std::vector<double>& layer) {
              layer.clear();
              for (int c = 0; c < 6; ++c) layer.push_back(step * 10.0 + c);
              return true;
            }};
  }
  static double at(const EArrayControl& a, int row, int column) {
    double v = 0.0;
    a.GetValue(row, column, v);
    return v;
  }
  std::vector<EArrayControl> arrays;
  std::vector<unsigned char> reuse{1, 1};
};

TEST_F(ArealConcentrationArraysTest, APeriodAtAStepTakesItAndOneBetweenStepsTheInterpolation) {
  // The periods start at times 0 and 5. Cell (1, 2) is position 1 * 3 + 2 = 5, so step 0 holds 5
  // there and step 1 holds 15.
  ASSERT_TRUE(mtDistributeStepsOverPeriods(steps({0.0, 10.0}), {5.0, 5.0}, arrays, reuse));
  EXPECT_EQ(at(arrays[0], 1, 2), 5.0) << "row 2, column 3 of step 0";
  EXPECT_EQ(at(arrays[1], 1, 2), 10.0) << "the mean of 5 and 15";
  EXPECT_EQ(arrays[1].value(), 1.0);
  EXPECT_EQ(reuse, (std::vector<unsigned char>{0, 0}));
}

TEST_F(ArealConcentrationArraysTest, RefusalsChangeNothing) {
  struct Case {
    const char* name;
    std::vector<double> times, lengths;
    bool mismatch;
    const char* message;
  } const cases[] = {
      {"steps past the periods", {100.0}, {10.0, 20.0}, false, "The time steps are all greater than the stress periods."},
      {"steps before them", {-5.0}, {10.0, 20.0}, false, "The stress periods are all greater than the time steps."},
      {"another 2D grid", {0.0, 10.0}, {5.0, 5.0}, true, "2D grid does not match 3D grid.  Operation aborted."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The 2 x 2 grid is not put back afterwards, so this case has to stay last: a case after it
    // would run on the wrong grid.
    if (c.mismatch) {
      daDelete2DGridData();
      build2D(2, 2);
    }
    ui.messages.clear();
    EXPECT_FALSE(mtDistributeStepsOverPeriods(steps(c.times), c.lengths, arrays, reuse));
    EXPECT_EQ(texts(), (std::vector<std::string>{c.message}));
    EXPECT_EQ(at(arrays[0], 0, 0), 7.0);
    EXPECT_EQ(reuse, (std::vector<unsigned char>{1, 1}));
  }
}

}  // namespace
