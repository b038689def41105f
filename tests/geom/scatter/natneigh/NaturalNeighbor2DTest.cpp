/*
 * Runs the 2D natural neighbour interpolator on small or seeded random point sets and compares its
 * estimates with fields whose value is known everywhere. A fixture test sets the options, sets up
 * the run, asks for estimates and frees the run. Options, tolerance and progress window are global
 * state, so the fixture resets them around each test. The Thiessen area tests bypass the
 * interpolator: they triangulate points themselves and check that the cells add up to the area of
 * the window that clips them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Tolerance.h"
#include "base/progress/Progress.h"
#include "geom/scatter/natneigh/NaturalNeighbor2D.h"
#include "geom/scatter/natneigh/NaturalNeighborOptions.h"
#include "geom/scatter/natneigh/PlanarTriangulation.h"
#include "geom/scatter/natneigh/ThiessenAreas.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Drops range and position, but keeps the visible state, because setVisible has to hand back the
// previous one: starting hidden, setVisible(true) returns false and a second setVisible(true)
// returns true.
class SilentProgressControl : public ProgressControl {
 public:
  void setRange(int, int) override {}
  void setPosition(int) override {}
  bool setVisible(bool v) override { return std::exchange(visible_, v); }

 private:
  bool visible_ = false;
};

// A linear field is what gradient nodal functions can reproduce without error, so the expected
// estimate is known at any target, not just at data points: plane(50, 25) = 100 - 75 + 5 = 30.
double plane(double x, double y) { return 2.0 * x - 3.0 * y + 5.0; }

class NaturalNeighbor2DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    nbResetOptions();
    utResetProgress();
    utSetProgressWindow(&control);
  }
  // The order matters: freeing the run puts back the tolerance that was in force before it, so
  // gmResetTolerance has to come after the free or its effect could be overwritten. Tests that
  // have already freed their run pass through here too, so the free must accept being called
  // twice.
  void TearDown() override {
    nbFreeNaturalNeighborInterpolation();
    nbResetOptions();
    // The control is a member of the fixture and dies with it, so the global pointer must be
    // cleared here.
    utSetProgressWindow(nullptr);
    utResetProgress();
    gmResetTolerance();
  }

  // n random points in [0, 100] x [0, 50] with values on the plane.
  void samplePlane(int n, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    // Clearing first lets a test sample more than once; otherwise the second sample would be added
    // to the first.
    points.clear(), values.clear();
    for (int i = 0; i < n; ++i) {
      // Braces evaluate their items from left to right, so x always takes the first draw and y the
      // second. With parentheses the order would be open and the same seed could give other
      // points.
      Point3d p{100 * u(random), 50 * u(random), 0};
      points.push_back(p);
      values.push_back(plane(p.x, p.y));
    }
  }

  bool statusShown(const std::string& prefix) const {
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test:
    // a text that merely contains the prefix further on does not count.
    for (const auto& s : ui.statusTexts)
      if (s.text.rfind(prefix, 0) == 0) return true;
    return false;
  }

  RecordingUserInterface ui;
  SilentProgressControl control;
  std::vector<Point3d> points;
  std::vector<double> values;
};

}  // namespace

TEST_F(NaturalNeighbor2DTest, DataPointsGiveTheirOwnValueExactlyWhateverTheNodalFunction) {
  points = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {4, 6, 0}, {7, 3, 0}};
  values = {1.5, -2.25, 3.125, 8.0, 0.75, 4.5};
  for (int nodal : {NB_CONSTANT, NB_GRADIENT}) {
    SCOPED_TRACE(nodal);
    nbSetNodalFunction(nodal);
    nbSetExtrapolateBeyondHull(false);
    ASSERT_TRUE(nbSetUpNaturalNeighborInterpolation(points, values, nullptr, true, {}));
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_EQ(nbNaturalNeighbor2D(points[i].x, points[i].y), values[i]);
      // gmTolerance is read after the set-up, which changes it, so the shift is half of the run's
      // own tolerance. For the points at x = 10 it steps just off the hull, and the data value
      // must still win over the outside value.
      EXPECT_EQ(nbNaturalNeighbor2D(points[i].x + 0.5 * gmTolerance, points[i].y), values[i]);
    }
    nbFreeNaturalNeighborInterpolation();
  }
}

TEST_F(NaturalNeighbor2DTest, OutsideTheHullWithoutExtrapolationGivesTheOutsideValue) {
  samplePlane(30, 3);
  nbSetExtrapolateBeyondHull(false);
  struct Case {
    const char* name;
    double defaultValue;
    bool log;
    double minLog;
    double expected;
  };
  // With log on, the default value is ignored and the result is log10 of minLog: 1e-4 gives -4,
  // not -999.
  const Case cases[] = {
      {"default value", -999.0, false, 1e-10, -999.0},
      {"log10 of the minimum under log", -999.0, true, 1e-4, -4.0},
  };
  ASSERT_TRUE(nbSetUpNaturalNeighborInterpolation(points, values, nullptr, true, {}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The outside value is changed after the set-up, so it has to be read at each estimate rather
    // than fixed when the run starts.
    nbSetOutsideHullValue(c.defaultValue, c.log, c.minLog);
    EXPECT_DOUBLE_EQ(nbNaturalNeighbor2D(-20, 25), c.expected);
    EXPECT_DOUBLE_EQ(nbNaturalNeighbor2D(50, 80), c.expected);
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(NaturalNeighbor2DTest, GradientsFromAllPointsReproduceAPlaneInsideTheHull) {
  samplePlane(200, 11);
  nbSetNodalFunction(NB_GRADIENT);
  nbSetNodalFunctionSource(NB_FROM_ALL);
  nbSetExtrapolateBeyondHull(false);
  ASSERT_TRUE(nbSetUpNaturalNeighborInterpolation(points, values, nullptr, true, {}));
  std::mt19937 random(5);
  // Scaled by the box, these draws keep x in [20, 80] and y in [10, 40], away from the ragged
  // border of the hull, where a target could fall outside and get the outside value.
  std::uniform_real_distribution<double> u(0.2, 0.8);
  for (int i = 0; i < 200; ++i) {
    double x = 100 * u(random), y = 50 * u(random);
    EXPECT_NEAR(nbNaturalNeighbor2D(x, y), plane(x, y), 1e-8) << x << ", " << y;
  }
}

TEST_F(NaturalNeighbor2DTest, WithExtrapolationTheWindowCornersCoverEveryTarget) {
  samplePlane(50, 17);
  // The data's box is [0, 100] x [0, 50], so the window is [-10, 110] x [-5, 55].
  const Point3d box[] = {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}};
  // Random points would stop short of the box, so the first four are replaced by its corners. That
  // makes the window exact: 10% of 100 is 10 and 10% of 50 is 5.
  for (int k = 0; k < 4; ++k) points[k] = box[k], values[k] = plane(box[k].x, box[k].y);
  nbSetNodalFunction(NB_GRADIENT);
  nbSetExtrapolateBeyondHull(true);
  int estimates = 0;
  auto estimate = [&](double x, double y) {
    ++estimates;
    return plane(x, y);
  };
  ASSERT_TRUE(nbSetUpNaturalNeighborInterpolation(points, values, nullptr, true, estimate));
  // The estimate function is asked once for each window corner, and the four corners join the 50
  // data points in the count.
  EXPECT_EQ(estimates, 4);
  EXPECT_EQ(nbPointCount2D(), 54);
  // Just inside the widened window (10% beyond the data) the plane still comes back.
  EXPECT_NEAR(nbNaturalNeighbor2D(-8, -4), plane(-8, -4), 1e-6);
  EXPECT_NEAR(nbNaturalNeighbor2D(105, 52), plane(105, 52), 1e-6);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(NaturalNeighbor2DTest, TargetsOnTheEdgeOfAWindowWithNoMarginStayInside) {
  samplePlane(50, 23);
  nbSetNodalFunction(NB_GRADIENT);
  nbSetExtrapolateBeyondHull(true);
  nbSetBoundingWindowPercent(0.0);
  ASSERT_TRUE(nbSetUpNaturalNeighborInterpolation(points, values, nullptr, true,
                                                  [](double x, double y) { return plane(x, y); }));
  // The limits start far beyond the data, so the first point replaces all four. With no margin the
  // window is this box itself.
  double low[2] = {1e300, 1e300}, high[2] = {-1e300, -1e300};
  for (const Point3d& p : points) {
    low[0] = std::min(low[0], p.x), low[1] = std::min(low[1], p.y);
    high[0] = std::max(high[0], p.x), high[1] = std::max(high[1], p.y);
  }
  // The jitter pushes about half of these past the window's edges; each must still come back.
  for (int k = 0; k <= 40; ++k) {
    // s runs from 0 to 1 in steps of 1/40, so k = 0 and k = 40 put targets on the box's corners
    // and the others lie along its four sides.
    const double s = k / 40.0;
    const double x = low[0] + s * (high[0] - low[0]), y = low[1] + s * (high[1] - low[1]);
    for (const auto& [px, py] : {std::pair{x, low[1]}, std::pair{x, high[1]}, std::pair{low[0], y}, std::pair{high[0], y}})
      EXPECT_NEAR(nbNaturalNeighbor2D(px, py), plane(px, py), 1e-4) << px << " " << py;
  }
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().front();
}

TEST_F(NaturalNeighbor2DTest, CollinearCandidatesFailTheGradientFit) {
  points = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {5, 5, 0}};
  values = {1, 2, 3, 4, 5};
  nbSetNodalFunction(NB_GRADIENT);
  nbSetNodalFunctionSource(NB_FROM_CLOSEST);
  nbSetNumClosestPoints(2);  // the point itself and one other: a line
  // Taken before the set-up, which changes the tolerance. A set-up that fails must also be
  // followed by the free, and that has to bring this value back.
  const double before = gmTolerance;
  EXPECT_FALSE(nbSetUpNaturalNeighborInterpolation(points, values, nullptr, true, {}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Failed computing gradients!  Try increasing number of closest neighbors in Natural Neighbor options.");
  nbFreeNaturalNeighborInterpolation();
  EXPECT_EQ(gmTolerance, before);
}

TEST_F(NaturalNeighbor2DTest, TheRunSetsTheToleranceAndTheCleanUpRestoresIt) {
  samplePlane(20, 23);
  gmTolerance = 4e-7;
  ASSERT_TRUE(nbSetUpNaturalNeighborInterpolation(points, values, nullptr, true, {}));
  EXPECT_NE(gmTolerance, 4e-7);
  nbNaturalNeighbor2D(50, 25);
  nbFreeNaturalNeighborInterpolation();
  EXPECT_EQ(gmTolerance, 4e-7);
  // A second free must not restore anything again or disturb the tolerance.
  nbFreeNaturalNeighborInterpolation();
  EXPECT_EQ(gmTolerance, 4e-7);
}

TEST_F(NaturalNeighbor2DTest, NodalFunctionProgressShowsOnlyAboveAHundredPoints) {
  // Options outlive the free, so setting the nodal function once covers both runs below.
  nbSetNodalFunction(NB_GRADIENT);
  for (auto [n, shown] : {std::pair{100, false}, std::pair{101, true}}) {
    SCOPED_TRACE(n);
    // Texts pile up in the recorder, so without this a message from one run could be counted for
    // the next.
    ui.statusTexts.clear();
    samplePlane(n, 29);
    ASSERT_TRUE(nbSetUpNaturalNeighborInterpolation(points, values, nullptr, true, {}));
    EXPECT_EQ(statusShown("Computing nodal functions"), shown);
    nbFreeNaturalNeighborInterpolation();
  }
}

TEST(ThiessenAreas, CellsOfARegularGridAreTheCellAreaInsideAndBoundedOnTheHull) {
  // A 6 x 5 grid of spacing 2 x 3: Delaunay ties everywhere (cocircular squares).
  std::vector<Point3d> points;
  // Vertex i + 6 * j lies at (2i, 3j), so index 2 * 6 + 2 = 14 below is the interior point (4, 6).
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i < 6; ++i) points.push_back({2.0 * i, 3.0 * j, 0});
  PlanarTriangulation tri;
  ASSERT_TRUE(gmTriangulatePoints(points, tri));
  const Point3d lo{-1, -1.5, 0}, hi{11, 13.5, 0};  // half a cell beyond the grid
  double total = 0.0;
  for (int v = 0; v < int(points.size()); ++v) total += nbiThiessenArea(tri, v, lo, hi);
  EXPECT_NEAR(nbiThiessenArea(tri, 2 * 6 + 2, lo, hi), 6.0, 1e-12);  // interior vertex
  EXPECT_NEAR(nbiThiessenArea(tri, 0, lo, hi), 6.0, 1e-12);          // hull corner, clipped by the window
  EXPECT_NEAR(total, 12.0 * 15.0, 1e-9);                             // the cells tile the window
}

TEST(ThiessenAreas, CellsOfScatteredPointsTileTheWindow) {
  // A window beyond the hull (open cells, hull bisectors) and one cutting into it (closed cells with
  // circumcentres outside): either way the cells tile it.
  std::mt19937 random(3);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  std::vector<Point3d> points;
  for (int i = 0; i < 80; ++i) points.push_back({100 * u(random), 50 * u(random), 0});
  PlanarTriangulation tri;
  ASSERT_TRUE(gmTriangulatePoints(points, tri));
  const std::pair<Point3d, Point3d> windows[] = {{{-20, -10, 0}, {130, 65, 0}}, {{10, 5, 0}, {90, 45, 0}}};
  for (const auto& [lo, hi] : windows) {
    double total = 0.0;
    for (int v = 0; v < int(points.size()); ++v) {
      const double area = nbiThiessenArea(tri, v, lo, hi);
      // In the second window some cells can lie wholly outside; they must give zero, not a
      // negative area that the sum could hide.
      EXPECT_GE(area, 0.0);
      total += area;
    }
    EXPECT_NEAR(total, (hi.x - lo.x) * (hi.y - lo.y), 1e-7) << lo.x;
  }
}

TEST(ThiessenAreas, AHullEdgeFacingARightAngleBoundsItsCellsOnItsBisector) {
  // The circumcentre of a triangle right-angled opposite a hull edge is that edge's midpoint, so the
  // two give no direction of their own: the bisector is the perpendicular through the midpoint.
  struct Case {
    const char* name;
    std::vector<Point3d> points;
    Point3d lo, hi;
    std::vector<double> areas;  // empty: only the tiling is checked
  };
  // In the square the centre keeps the diamond |x - 1| + |y - 1| <= 1 of area 2. The window has
  // area 16, so each corner gets (16 - 2) / 4 = 3.5.
  const Case cases[] = {
      {"square with its centre", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {1, 1, 0}}, {-1, -1, 0}, {3, 3, 0},
       {3.5, 3.5, 3.5, 3.5, 2.0}},
      {"one right triangle", {{0, 0, 0}, {2, 0, 0}, {1, 1, 0}}, {-1, -1, 0}, {3, 3, 0}, {}},
      {"right triangle under a peak", {{0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {1, 3, 0}}, {-1, -1, 0}, {3, 4, 0}, {}},
  };
  for (const Case& c : cases) {
    PlanarTriangulation tri;
    ASSERT_TRUE(gmTriangulatePoints(c.points, tri)) << c.name;
    double total = 0.0;
    for (int v = 0; v < int(c.points.size()); ++v) {
      const double area = nbiThiessenArea(tri, v, c.lo, c.hi);
      if (!c.areas.empty()) {
        EXPECT_NEAR(area, c.areas[size_t(v)], 1e-9) << c.name << ", vertex " << v;
      }
      total += area;
    }
    EXPECT_NEAR(total, (c.hi.x - c.lo.x) * (c.hi.y - c.lo.y), 1e-9) << c.name;
  }
}

namespace {

double quadratic(double x, double y) { return 0.02 * x * x - 0.03 * x * y + 0.05 * y * y - x + 2 * y + 1; }

}  // namespace

TEST_F(NaturalNeighbor2DTest, QuadraticNodalFunctionsReproduceAQuadraticWhereGradientsCannot) {
  samplePlane(300, 31);
  for (std::size_t i = 0; i < points.size(); ++i) values[i] = quadratic(points[i].x, points[i].y);
  nbSetExtrapolateBeyondHull(false);
  struct Case {
    int nodal, source;
    double tolerance;  // of the largest error inside the hull
    bool exact;
  };
  const Case cases[] = {{NB_QUADRATIC, NB_FROM_ALL, 1e-6, true},
                        {NB_QUADRATIC, NB_FROM_CLOSEST, 1e-6, true},
                        {NB_GRADIENT, NB_FROM_ALL, 1e-3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nodal * 10 + c.source);
    nbSetNodalFunction(c.nodal);
    nbSetNodalFunctionSource(c.source);
    nbSetNumClosestPoints(20);
    ASSERT_TRUE(nbSetUpNaturalNeighborInterpolation(points, values, nullptr, true, {}));
    double largest = 0.0;
    // Reseeding for each case gives all three the same 200 targets, so their largest errors can be
    // compared.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> u(0.2, 0.8);
    for (int i = 0; i < 200; ++i) {
      double x = 100 * u(random), y = 50 * u(random);
      largest = std::max(largest, std::fabs(nbNaturalNeighbor2D(x, y) - quadratic(x, y)));
    }
    // This checks both ways: the quadratic fits must stay below their tolerance, and the gradient
    // fit must miss by at least 1e-3. Without that miss the field would not tell the two apart.
    EXPECT_EQ(largest < c.tolerance, c.exact) << largest;
    nbFreeNaturalNeighborInterpolation();
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(NaturalNeighbor2DTest, TooFewCandidatesFailTheQuadraticFit) {
  samplePlane(20, 37);
  nbSetNodalFunction(NB_QUADRATIC);
  nbSetNodalFunctionSource(NB_FROM_CLOSEST);
  // A quadratic in x and y has six coefficients. Even with the point's own value fixing one, five
  // remain, and two weighted neighbours cannot settle them.
  nbSetNumClosestPoints(4);  // the point, two others and the farthest, which weighs nothing
  EXPECT_FALSE(nbSetUpNaturalNeighborInterpolation(points, values, nullptr, true, {}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Failed computing quadratics!  Try increasing number of closest neighbors in Natural Neighbor options.");
}

TEST_F(NaturalNeighbor2DTest, StolenThiessenAreasWeighAsCircumcircleCoordinatesInside) {
  samplePlane(80, 41);
  // Both kinds of weights reproduce a linear field, so plane values would agree even if the
  // weights differed. A quadratic under the constant nodal function exposes the weights
  // themselves.
  for (std::size_t i = 0; i < points.size(); ++i) values[i] = quadratic(points[i].x, points[i].y);
  nbSetNodalFunction(NB_CONSTANT);
  nbSetExtrapolateBeyondHull(false);
  std::mt19937 random(43);
  std::uniform_real_distribution<double> u(0.3, 0.7);
  std::vector<Point3d> targets;
  for (int i = 0; i < 40; ++i) targets.push_back({100 * u(random), 50 * u(random), 0});
  std::vector<double> circumcircle;
  ASSERT_TRUE(nbSetUpNaturalNeighborInterpolation(points, values, nullptr, true, {}));
  for (const Point3d& p : targets) circumcircle.push_back(nbNaturalNeighbor2D(p.x, p.y));
  nbFreeNaturalNeighborInterpolation();

  // The mode is switched between runs, after the free and before the next set-up; the other
  // options carry over, so only the weights differ.
  nbSetSibsonMode(1);
  ASSERT_TRUE(nbSetUpNaturalNeighborInterpolation(points, values, nullptr, true, {}));
  for (std::size_t i = 0; i < targets.size(); ++i)
    EXPECT_NEAR(nbNaturalNeighbor2D(targets[i].x, targets[i].y), circumcircle[i], 1e-7) << i;
  // The triangulation is as it was: the first target again gives the same value.
  EXPECT_NEAR(nbNaturalNeighbor2D(targets[0].x, targets[0].y), circumcircle[0], 1e-7);
  EXPECT_EQ(nbPointCount2D(), 80);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(NaturalNeighbor2DTest, StealingBeyondTheHullBlendsTheHullVertices) {
  samplePlane(60, 47);
  nbSetSibsonMode(1);
  nbSetNodalFunction(NB_GRADIENT);
  nbSetNodalFunctionSource(NB_FROM_ALL);
  nbSetExtrapolateBeyondHull(true);
  // Extrapolation is on but no estimate function is given: in this mode no window corners are
  // added, which the count of 60 confirms.
  ASSERT_TRUE(nbSetUpNaturalNeighborInterpolation(points, values, nullptr, true, {}));
  const double inside = nbNaturalNeighbor2D(50, 25);
  // Gradient planes of a plane are the plane: whatever the weights, the blend keeps it.
  for (const Point3d& p : {Point3d{-5, 25, 0}, Point3d{104, 10, 0}, Point3d{50, 53, 0}})
    EXPECT_NEAR(nbNaturalNeighbor2D(p.x, p.y), plane(p.x, p.y), 1e-6) << p.x << ", " << p.y;
  // Exact equality is meant: the targets outside the hull must leave the triangulation as they
  // found it, so the same target repeats the same arithmetic.
  EXPECT_EQ(nbNaturalNeighbor2D(50, 25), inside);
  EXPECT_EQ(nbPointCount2D(), 60);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(NaturalNeighbor2DTest, StealingNextToADataPointAndNearlyOnItsEdgesStaysBounded) {
  // The targets lie within 4e-5 of a data point, almost on the line of two of its Delaunay edges: the
  // thin triangles they make with those edges must not be dropped, or the fans' links break and the
  // Thiessen areas walk without end. The generator's raw output keeps the points the same everywhere.
  struct Case {
    unsigned seed;
    int count;
    double x, y;
  } cases[] = {{1, 200, 0.62971739363203882, 0.074258413688454358},
               {2, 200, 0.70075237533073864, 0.85228107188468605},
               {2, 200, 0.52406680863005783, 0.3228742157395017}};
  nbSetNodalFunction(NB_CONSTANT);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    std::mt19937 random(c.seed);
    points.clear(), values.clear();
    for (int i = 0; i < c.count; ++i) {
      // The generator returns 32-bit integers, so dividing by 2^32 maps them to [0, 1). Its
      // sequence is fixed by the standard, while that of uniform_real_distribution is not. The x
      // is drawn before the y.
      const double x = random() / 4294967296.0, y = random() / 4294967296.0;
      points.push_back({x, y, 0}), values.push_back(plane(x, y));
    }
    // Inside the hull the stolen areas weigh as the circumcircle coordinates do.
    double expected[2];
    for (int mode : {0, 1}) {
      nbSetSibsonMode(mode);
      ASSERT_TRUE(nbSetUpNaturalNeighborInterpolation(points, values, nullptr, true, {}));
      expected[mode] = nbNaturalNeighbor2D(c.x, c.y);
      nbFreeNaturalNeighborInterpolation();
    }
    EXPECT_NEAR(expected[1], expected[0], 1e-7);
  }
  EXPECT_TRUE(ui.messages.empty());
}
