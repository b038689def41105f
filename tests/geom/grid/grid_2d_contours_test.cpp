// Contours of the 2D grid: the cell gradients from the cells around, and the tracing over the cells.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GridFixture.h"
#include "ProgressCounter.h"
#include "base/Messages.h"
#include "geom/grid/CellGradientFit.h"
#include "geom/grid/Grid2DContours.h"
#include "geom/grid/GridContourBuffers.h"
#include "geom/grid/GridLocation.h"
#include "platform/UserInterface.h"

namespace {

struct GradientCase {
  const char* name;
  double value;
  std::vector<cellneighbour> around;
  double gu, gv;
};

TEST(CellGradientFit, GradientFromTheCellsAround) {
  const GradientCase cases[] = {
      {"no neighbour", 5.0, {}, 1e-20, 1e-20},
      {"one neighbour of equal value", 5.0, {{10.0, 0.0, 5.0, 100.0}}, 0.0, 0.0},
      {"one neighbour above", 5.0, {{10.0, 0.0, 7.0, 100.0}}, 0.2, 0.0},
      {"two neighbours on a plane", 1.0, {{10.0, 0.0, 3.0, 100.0}, {0.0, 10.0, 4.0, 100.0}}, 0.2, 0.3},
      {"all on one line", 1.0, {{10.0, 0.0, 2.0, 100.0}, {20.0, 0.0, 3.0, 400.0}, {-10.0, 0.0, 0.0, 100.0}}, 0.0, 0.0},
      {"eight around a plane",
       0.0,
       {{10, 0, 10, 100},
        {-10, 0, -10, 100},
        {0, 10, 20, 100},
        {0, -10, -20, 100},
        {10, 10, 30, 200},
        {-10, -10, -30, 200},
        {20, 0, 20, 400},
        {0, 20, 40, 400}},
       1.0,
       2.0},
  };
  for (const GradientCase& c : cases) {
    double gu = -1.0, gv = -1.0;
    gdiFitCellGradient(c.value, c.around, gu, gv);
    EXPECT_NEAR(gu, c.gu, 1e-12) << c.name;
    EXPECT_NEAR(gv, c.gv, 1e-12) << c.name;
  }
}

class Grid2DContoursTest : public GridFixture {
 protected:
  bool traceShowedProgress(int ni, int nj) {
    build2D(ni, nj);
    ShownCounter bar;
    utSetProgressWindow(&bar);
    bool abort = false;
    gdiTrace2DGridContours(&abort);
    utSetProgressWindow(nullptr);
    daDelete2DGridData();
    return bar.shown > 0;
  }
};

TEST_F(Grid2DContoursTest, ProgressIsShownPastTwoThousandCells) {
  EXPECT_FALSE(traceShowedProgress(40, 50));
  EXPECT_TRUE(traceShowedProgress(41, 50));
}

TEST_F(Grid2DContoursTest, ALoneActiveCellGetsTheTinyGradientAndNeighboursAPlane) {
  build2D(3, 3);
  // Values on the plane 0.1 x + 0.2 y through the cell centroids.
  std::vector<float> values;
  for (int id = 1; id <= 9; ++id) {
    Point3d c;
    geGet2DCellCentroid(&c, id);
    values.push_back(static_cast<float>(0.1 * c.x + 0.2 * c.y));
  }
  gdiCompute2DCellGradients(values.data(), 0);
  const grid2dcontourbuffers& b = gd2DGridContourBuffers;
  ASSERT_EQ(b.gradientU.size(), 9u);
  for (int id = 0; id < 9; ++id) {
    EXPECT_NEAR(b.gradientU[id], 0.1, 1e-5) << id;
    EXPECT_NEAR(b.gradientV[id], 0.2, 1e-5) << id;
  }
  EXPECT_EQ(ge2DGrid().layerContoursBuilt, 1);
  daDelete2DGridData();
  build2D(1, 1);
  const float one = 4.0f;
  gdiCompute2DCellGradients(&one, 0);
  EXPECT_FLOAT_EQ(gd2DGridContourBuffers.gradientU[0], 1e-20f);
  EXPECT_FLOAT_EQ(gd2DGridContourBuffers.gradientV[0], 1e-20f);
}

}  // namespace
