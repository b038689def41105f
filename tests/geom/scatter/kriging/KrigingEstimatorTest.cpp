// The kriging estimator over plain vertex lists, the experimental variograms and the editor's
// standard variogram.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/kriging/ExpVariogram.h"
#include "geom/scatter/kriging/KrigingData.h"
#include "geom/scatter/kriging/KrigingEstimator.h"
#include "geom/scatter/kriging/KrigingExtents.h"
#include "geom/scatter/kriging/KrigingOptions.h"
#include "geom/scatter/kriging/VariogramEditorState.h"
#include "geom/scatter/kriging/VariogramModels.h"
#include "platform/RecordingUserInterface.h"
#include "support/SilentProgressBar.h"

namespace {

struct ValuePoint {
  double x, y, value;
};

class KrigingEstimatorTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override {
    krFreeKriging();
    reset();
  }
  static void reset() {
    krGetKrigingOptions() = krigingrec{};
    krWorkingKrigingData() = EKrigingData{};
    krResetKrigingGrid();
  }
  void add(vertexlistrec& list, std::initializer_list<ValuePoint> points) {
    for (const ValuePoint& p : points) {
      vertexrec* v = nullptr;
      vrAddVertex(list, v, true);
      v->x = p.x, v->y = p.y, v->scalarValue = static_cast<float>(p.value);
    }
  }
  // A spherical model of sill 1 and range 20, the search radius 100.
  EKrigingData model() {
    EKrigingData data;
    data.searchRadius = 100;
    auto s = std::make_unique<EVariogramStructure>();
    s->contribution = 1, s->range = 20;
    data.structures.push_back(std::move(s));
    return data;
  }
  bool setUp(vertexlistrec& list, const EKrigingData& data) {
    return krCheckKrigingOptionsFor(&data, true) && krSetupKriging(true, list, &data);
  }

  vertexlistrec vertices;
  RecordingUserInterface ui;
};

TEST_F(KrigingEstimatorTest, TargetOnADataPointReproducesItsValue) {
  add(vertices, {{0, 0, 1}, {10, 0, 5}, {0, 10, 3}, {10, 10, 8}, {4, 7, 2}});
  ASSERT_TRUE(setUp(vertices, model()));
  double variance = -1;
  EXPECT_NEAR(krEstimatePoint(0, variance, 4, 7, 0), 2.0, 1e-6);
  EXPECT_NEAR(variance, 0.0, 1e-6);
  const double between = krEstimatePoint(0, variance, 5, 5, 0);
  EXPECT_GT(between, 1.0);
  EXPECT_LT(between, 8.0);
  EXPECT_GT(variance, 0.0);
}

TEST_F(KrigingEstimatorTest, DriftTermsNeedMoreNeighboursAndSingularSystemsGiveZero) {
  krigingrec& k = krGetKrigingOptions();
  k.method = 0;
  k.drift[KR_DRIFT_X] = 1;  // two equations beside the neighbours
  vertexlistrec two, three;
  add(two, {{0, 0, 1}, {10, 3, 5}});
  add(three, {{0, 0, 1}, {10, 3, 5}, {3, 10, 4}});
  double variance = -1;
  ASSERT_TRUE(setUp(two, model()));
  EXPECT_EQ(krEstimatePoint(0, variance, 5, 5, 0), 0.0);
  EXPECT_EQ(variance, -1);  // untouched
  ASSERT_TRUE(setUp(three, model()));
  EXPECT_NE(krEstimatePoint(0, variance, 5, 5, 0), 0.0);
  EXPECT_NE(variance, -1);

  // z is the same for every neighbour in 2D: the x·z column repeats the x column's pattern.
  k.drift[KR_DRIFT_XZ] = 1;
  add(vertices, {{0, 0, 1}, {10, 0, 5}, {0, 10, 3}, {10, 10, 8}, {4, 7, 2}, {7, 2, 6}});
  ASSERT_TRUE(setUp(vertices, model()));
  for (auto [x, y] : {std::pair{5.0, 5.0}, {4.0, 7.0}, {9.0, 1.0}})
    EXPECT_EQ(krEstimatePoint(0, variance, x, y, 0), 0.0) << x << ", " << y;
}

TEST_F(KrigingEstimatorTest, OctantLimitAppliesWhateverTheSearchType) {
  krGetKrigingOptions().maxPerOctant = 1;
  // Two points in each of the four quadrants around (0, 0).
  add(vertices, {{1, 1, 1}, {2, 2, 1}, {-1, 1, 2}, {-2, 2, 2}, {-1, -1, 3}, {-2, -2, 3}, {1, -1, 4}, {2, -2, 4}});
  ASSERT_TRUE(setUp(vertices, model()));
  double variance = 0;
  krEstimatePoint(0, variance, 0, 0, 0);
  EXPECT_EQ(krLastNeighbourCount(), 4);
}

TEST_F(KrigingEstimatorTest, UnsafeOptionsAndDataAreRefused) {
  struct Case {
    const char* name;
    void (*prepare)(krigingrec&, EKrigingData&);
    const char* message;
    bool is2D = true;
  } cases[] = {
      {"no points to use", [](krigingrec& k, EKrigingData&) { k.maxPoints = 0; },
       "The maximum number of points to use for kriging is less than one."},
      {"zero anisotropy", [](krigingrec&, EKrigingData& d) { d.structures[0]->anis1 = 0; },
       "One of the anisotropies equals zero."},
      {"zero second anisotropy in 3D", [](krigingrec&, EKrigingData& d) { d.structures[0]->anis2 = 0; },
       "One of the anisotropies equals zero.", false},
      {"zero radius", [](krigingrec&, EKrigingData& d) { d.searchRadius = 0; },
       "The search radius is less than or equal to zero."},
      {"no contribution", [](krigingrec&, EKrigingData& d) { d.structures.clear(); },
       "The total contribution is less than or equal tozero."},
      {"crossed cutoffs", [](krigingrec& k, EKrigingData&) { k.minCutoff = 5, k.maxCutoff = 1; },
       "The minimum cutoff value is greater than the maximum cutoff."},
  };
  for (const Case& c : cases) {
    reset();
    EKrigingData data = model();
    c.prepare(krGetKrigingOptions(), data);
    ui.messages.clear();
    EXPECT_FALSE(krCheckKrigingOptionsFor(&data, c.is2D)) << c.name;
    ASSERT_EQ(ui.messages.size(), 1u) << c.name;
    EXPECT_EQ(ui.messages[0].text, c.message) << c.name;
  }
  reset();
  EKrigingData flat = model();
  flat.structures[0]->anis2 = 0;  // a plane has no vertical anisotropy
  EXPECT_TRUE(krCheckKrigingOptionsFor(&flat, true));
  ui.messages.clear();
  EXPECT_FALSE(krCheckKrigingOptionsFor(nullptr, true));
  EXPECT_EQ(ui.messages.back().text, "Problem accessing kriging data for the scatter set");

  // All points on one x: the block size would be 0.
  add(vertices, {{3, 0, 1}, {3, 5, 2}, {3, 9, 4}});
  const EKrigingData data = model();
  EXPECT_FALSE(krSetupKriging(true, vertices, &data));
  EXPECT_NE(ui.messages.back().text.find("Aborting."), std::string::npos);
  double variance = 0;
  EXPECT_EQ(krEstimatePoint(0, variance, 3, 3, 0), 0.0);
}

TEST_F(KrigingEstimatorTest, OnlyTheNearestMaxPointsTakePart) {
  // With or without a non-binding octant limit, the three nearest of eight give the same estimate as
  // those three alone.
  for (int perOctant : {0, 3}) {
    SCOPED_TRACE(perOctant);
    double variance = 0;
    reset();
    krGetKrigingOptions().maxPoints = 3, krGetKrigingOptions().maxPerOctant = perOctant;
    vertexlistrec all, nearest;
    add(all, {{9, 9, 7}, {1, 2, 3}, {-8, 4, 6}, {2, -1, 5}, {7, -9, 2}, {-1, -1, 4}, {-9, -8, 1}, {3, 8, 9}});
    ASSERT_TRUE(setUp(all, model()));
    const double fromAll = krEstimatePoint(0, variance, 0.5, 0.5, 0);
    EXPECT_EQ(krLastNeighbourCount(), 3);
    add(nearest, {{1, 2, 3}, {2, -1, 5}, {-1, -1, 4}});
    ASSERT_TRUE(setUp(nearest, model()));
    EXPECT_NEAR(fromAll, krEstimatePoint(0, variance, 0.5, 0.5, 0), 1e-12);
  }
}

TEST_F(KrigingEstimatorTest, TheBlockSearchFindsTheNearestUnderAnyEllipsoid) {
  // The search visits the nearest blocks first and stops early; the neighbours must still be the
  // nearest by the search ellipsoid, for targets inside and outside the data, with and without one.
  std::mt19937 random(3);
  std::vector<ValuePoint> data;
  for (int i = 0; i < 300; ++i) data.push_back({random() / 42949672.96, random() / 42949672.96, double(i % 17)});
  // The corners go into both sets: the few nearest alone would span too few blocks to reach a target
  // outside them.
  const ValuePoint corners[] = {{0, 0, 1}, {100, 0, 2}, {0, 100, 3}, {100, 100, 4}};
  data.insert(data.end(), std::begin(corners), std::end(corners));
  const Point3d targets[] = {{50, 50, 0}, {3, 97, 0}, {-20, 40, 0}, {130, -15, 0}};
  struct Ellipsoid {
    double azimuth, anis1;
  } ellipsoids[] = {{0, 1}, {30, 0.25}, {120, 3}};
  for (const Ellipsoid& e : ellipsoids) {
    SCOPED_TRACE(e.azimuth);
    for (const Point3d& t : targets) {
      EKrigingData search = model();
      search.searchRadius = 500, search.searchAzimuth = e.azimuth, search.searchAnis1 = e.anis1;
      krRotationTable metric;
      krSetRotation(e.azimuth, 0, 0, e.anis1, 1, 0, metric);
      std::vector<std::pair<double, ValuePoint>> byDistance;
      for (const ValuePoint& p : data) byDistance.push_back({krSquaredDistance({p.x, p.y, 0}, t, metric, 0), p});
      std::sort(byDistance.begin(), byDistance.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      double estimates[2], variance = 0;
      for (int pass = 0; pass < 2; ++pass) {
        reset();
        krGetKrigingOptions().maxPoints = 8, krGetKrigingOptions().maxPerOctant = 0;
        krWorkingKrigingData() = search;
        vertexlistrec list;
        for (std::size_t i = 0; i < (pass == 0 ? data.size() : 8); ++i)
          add(list, {pass == 0 ? data[i] : byDistance[i].second});
        for (std::size_t i = 8; pass == 1 && i < byDistance.size(); ++i)
          if (byDistance[i].second.x == 0 || byDistance[i].second.x == 100) add(list, {byDistance[i].second});
        ASSERT_TRUE(krSetupKriging(true, list, &search));
        estimates[pass] = krEstimatePoint(0, variance, t.x, t.y, 0);
      }
      EXPECT_NEAR(estimates[0], estimates[1], 1e-9) << t.x << ", " << t.y;
    }
  }
}

TEST_F(KrigingEstimatorTest, TargetsBeyondTheDataStillReachEveryPointInTheRadius) {
  // 25 points on a lattice over [0, 100]², a radius that holds them all from anywhere near, and room
  // for all: a target just outside any side, or a corner, finds every point, as one inside does.
  vertexlistrec lattice;
  for (int i = 0; i <= 4; ++i)
    for (int j = 0; j <= 4; ++j) add(lattice, {{25.0 * i, 25.0 * j, double(i + j)}});
  EKrigingData data = model();
  data.searchRadius = 500;
  ASSERT_TRUE(setUp(lattice, data));
  const Point3d targets[] = {{50, 50, 0}, {-8, 50, 0}, {108, 50, 0}, {50, -8, 0},
                             {50, 108, 0}, {-30, -30, 0}, {140, 125, 0}};
  for (const Point3d& t : targets) {
    double variance = 0;
    krEstimatePoint(0, variance, t.x, t.y, 0);
    EXPECT_EQ(krLastNeighbourCount(), 25) << t.x << ", " << t.y;
  }
}

TEST_F(KrigingEstimatorTest, KilometresAndMetresGiveTheSameEstimates) {
  // Two points 2 m apart: an absolute zero-distance test would merge them in kilometres only.
  const ValuePoint km[] = {{0.1, 0.2, 3}, {0.9, 0.1, 5}, {0.5, 0.5, 4}, {0.502, 0.5, 4.5}, {0.2, 0.8, 1},
                           {0.8, 0.9, 7}, {0.35, 0.6, 2}, {0.65, 0.3, 6}, {0.45, 0.05, 3.5}};
  const Point3d targets[] = {{0.501, 0.51, 0}, {0.3, 0.4, 0}, {0.7, 0.7, 0}, {0.5, 0.5, 0}};
  for (const auto& [nugget, variogram] : {std::pair{0.0, KR_SPHERICAL}, {0.2, KR_EXPONENTIAL}, {0.05, KR_GAUSSIAN}}) {
    SCOPED_TRACE(variogram);
    std::vector<std::pair<double, double>> estimates[2];
    for (double scale : {1.0, 1000.0}) {
      reset();
      vertexlistrec list;
      for (const ValuePoint& p : km) add(list, {{p.x * scale, p.y * scale, p.value}});
      EKrigingData data = model();
      data.searchRadius = 2 * scale;
      data.structures[0]->modelType = variogram, data.structures[0]->range = 0.6 * scale;
      data.structures[0]->nugget = nugget, data.structures[0]->contribution = 1 + nugget;
      ASSERT_TRUE(setUp(list, data));
      for (const Point3d& t : targets) {
        double variance = -1;
        const double estimate = krEstimatePoint(0, variance, t.x * scale, t.y * scale, 0);
        estimates[scale == 1.0 ? 0 : 1].push_back({estimate, variance});
      }
    }
    for (std::size_t i = 0; i < std::size(targets); ++i) {
      EXPECT_NEAR(estimates[0][i].first, estimates[1][i].first, 1e-9 * std::fabs(estimates[1][i].first)) << i;
      EXPECT_NEAR(estimates[0][i].second, estimates[1][i].second, 1e-9 * std::fabs(estimates[1][i].second) + 1e-12) << i;
    }
  }
}

TEST_F(KrigingEstimatorTest, NeverSetRadiusBecomesTheDiagonal) {
  add(vertices, {{0, 0, 1}, {30, 40, 2}});
  krComputeExtents(true, vertices);
  EXPECT_DOUBLE_EQ(krWorkingKrigingData().searchRadius, 50.0);
}

TEST(KrigingSolverTest, PivotsAndReportsSingularColumns) {
  std::vector<double> a = {0, 2, 1, 1}, r = {4, 3}, s;
  EXPECT_EQ(krSolveSystem(a, r, s, 2), 0);  // needs the row exchange
  EXPECT_DOUBLE_EQ(s[0], 1.0);
  EXPECT_DOUBLE_EQ(s[1], 2.0);
  a = {1, 2, 2, 4}, r = {1, 2};
  EXPECT_EQ(krSolveSystem(a, r, s, 2), 2);
  a = {1}, r = {1};
  EXPECT_EQ(krSolveSystem(a, r, s, 1), -1);
}

class ExpVariogramTest : public KrigingEstimatorTest {
 protected:
  scatterrec set{SCATTER_KIND_2D};
  void TearDown() override {
    vrFreeVertexList(set.points);
    KrigingEstimatorTest::TearDown();
  }
};

TEST_F(ExpVariogramTest, TwoPointsGiveTheOriginAndHalfTheSquaredDifference) {
  add(set.points, {{0, 0, 1}, {0, 10, 4}});
  EExpVariogram v;
  v.lagDistance = 10, v.lagTolerance = 5, v.numLags = 10, v.azimuthBandwidth = 100;
  krComputeExpVariogram(&set, true, v);
  ASSERT_EQ(v.pointCount, 2);
  EXPECT_EQ(v.distances[0], 0.0);
  EXPECT_EQ(v.gammaValues[0], 0.0);
  EXPECT_DOUBLE_EQ(v.distances[1], 10.0);
  EXPECT_DOUBLE_EQ(v.gammaValues[1], 4.5);
  EXPECT_DOUBLE_EQ(v.maxGamma, 4.5);

  v.numLags = 0;
  krComputeExpVariogram(&set, true, v);
  EXPECT_EQ(ui.messages.back().text, "There are no lags defined!");
  EXPECT_EQ(v.pointCount, 2);
  v.numLags = -3;  // would leave too few slots
  krComputeExpVariogram(&set, true, v);
  EXPECT_EQ(ui.messages.back().text, "There are no lags defined!");

  v.numLags = 10;
  v.azimuthBandwidth = 0;
  v.azimuth = 90;  // across the pair: nothing passes the bandwidth
  krComputeExpVariogram(&set, true, v);
  EXPECT_EQ(ui.messages.back().text, "There were no points calculated; bad lag parameters!");
  EXPECT_EQ(v.pointCount, 0);
}

// Lags beyond the widest pair of points stay empty, so however many lags are asked for, the curve is
// the one the points' spread allows.
TEST_F(ExpVariogramTest, LagCountsBeyondTheWidestPairGiveTheSameCurve) {
  add(set.points, {{0, 0, 1}, {0, 10, 4}, {0, 30, 2}});
  auto curve = [this](int lags) {
    EExpVariogram v;
    v.lagDistance = 10, v.lagTolerance = 5, v.numLags = lags, v.azimuthBandwidth = 100;
    krComputeExpVariogram(&set, true, v);
    return std::pair{v.distances, v.gammaValues};
  };
  const auto expected = curve(10);
  ASSERT_EQ(expected.first.size(), 4u);  // the origin and the lags 10, 20 and 30
  for (int lags : {3, 1000, INT_MAX, 2000000000}) EXPECT_EQ(curve(lags), expected) << lags;
  EXPECT_TRUE(ui.messages.empty());
}

// Running out of memory at any allocation of a recomputation ends it without a word and leaves the
// variogram's points as they were.
TEST_F(ExpVariogramTest, ARecomputationThatRunsOutOfMemoryKeepsThePoints) {
  add(set.points, {{0, 0, 1}, {0, 10, 4}, {0, 30, 2}});
  EExpVariogram v;
  v.lagDistance = 10, v.lagTolerance = 5, v.azimuthBandwidth = 100;
  krComputeExpVariogram(&set, true, v);
  ASSERT_EQ(v.pointCount, 4);
  const std::vector<double> distances = v.distances, gammas = v.gammaValues;
  v.variogramType = KR_SEMIMADOGRAM;
  long failures = 0;
  for (long n = 1;; ++n) {
    SCOPED_TRACE(n);
    failAllocationAfter(n);
    krComputeExpVariogram(&set, true, v);
    const bool failed = allocationFailed();
    failAllocationAfter(0);
    if (!failed) break;
    ++failures;
    EXPECT_EQ(v.pointCount, 4);
    EXPECT_EQ(v.distances, distances);
    EXPECT_EQ(v.gammaValues, gammas);
  }
  EXPECT_GT(failures, 0);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_NE(v.gammaValues, gammas);  // with memory to spare the new kind is computed
}

// Every point is paired with itself too, so the loop visits n (n + 1) / 2 pairs: the progress
// counts them all and never passes 100%.
TEST_F(ExpVariogramTest, TheProgressOfThePairsEndsAtAHundredPercent) {
  const InstalledSilentProgressBar installed;
  for (int i = 0; i < 10; ++i) add(set.points, {{0, 10.0 * i, double(i % 3)}});
  EExpVariogram v;
  v.lagDistance = 10, v.lagTolerance = 5, v.azimuthBandwidth = 100;
  krComputeExpVariogram(&set, true, v);
  ASSERT_GT(v.pointCount, 0);
  int largest = -1;
  for (const auto& status : ui.statusTexts) {
    const std::size_t open = status.text.rfind(" (");
    ASSERT_NE(open, std::string::npos) << status.text;
    EXPECT_EQ(status.text.substr(0, open), "Performing Kriging calculation...");
    largest = std::max(largest, std::stoi(status.text.substr(open + 2)));
  }
  EXPECT_EQ(largest, 100);
}

TEST_F(ExpVariogramTest, KindsThatSkipPairs) {
  add(set.points, {{0, 0, -1}, {0, 10, 1}, {0, 20, 3}});
  struct Case {
    int type;
    int points;  // retained slots plus the one below (-1 drops the log pairs at lag 20)
  } cases[] = {{KR_PAIRWISE_RELATIVE, 3}, {KR_LOG_SEMIVARIOGRAM, 2}, {KR_SEMIMADOGRAM, 3}};
  for (const Case& c : cases) {
    EExpVariogram v;
    v.variogramType = c.type;
    v.lagDistance = 10, v.lagTolerance = 5, v.azimuthBandwidth = 100;
    krComputeExpVariogram(&set, true, v);
    EXPECT_EQ(v.pointCount, c.points) << c.type;
  }
  // -1 and 1 sum to 0: the pairwise relative variogram leaves that pair out, so lag 10 holds only 1 and 3.
  EExpVariogram v;
  v.variogramType = KR_PAIRWISE_RELATIVE;
  v.lagDistance = 10, v.lagTolerance = 5, v.azimuthBandwidth = 100;
  krComputeExpVariogram(&set, true, v);
  EXPECT_DOUBLE_EQ(v.gammaValues[1], 0.5 * 1.0);  // (2 (3 - 1) / 4)^2 = 1
}

// The coincident pairs of a correlogram correlate perfectly; in 3D a vertical pair counts only in a
// steep dip cone, while in 2D the dip changes nothing.
TEST_F(ExpVariogramTest, CorrelogramOriginAndTheDipCone) {
  const struct Case {
    const char* name;
    bool is2D;
    int type;
    double dip, dipTolerance;
    int points;       // 0: "There were no points calculated; bad lag parameters!"
    double first, last;  // gammaValues at both ends
  } cases[] = {
      // Lag 1 holds (1, 2) and (4, 2), each both ways round: (5 - (9/4)^2) / (19/16) = -1/19.
      {"correlogram", true, KR_CORRELOGRAM, 0, 90, 3, 1.0, -1.0 / 19.0},
      {"2D, flat dip", true, KR_SEMIVARIOGRAM, 0, 10, 3, 0.0, 1.25},
      {"2D, steep dip", true, KR_SEMIVARIOGRAM, 90, 10, 3, 0.0, 1.25},
      {"3D, vertical pair in a steep cone", false, KR_SEMIVARIOGRAM, 90, 10, 2, 0.0, 4.5},
      {"3D, vertical pair outside a flat cone", false, KR_SEMIVARIOGRAM, 0, 10, 0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vrFreeVertexList(set.points);
    ui.messages.clear();
    if (c.is2D) {
      // Pairs at 3 (lag 0), 7 and 10 (lag 1) along y.
      add(set.points, {{0, 0, 1}, {0, 3, 4}, {0, 10, 2}});
    } else {
      add(set.points, {{0, 0, 1}, {0, 0, 4}});
      set.points.head->next->z = 10.0;
    }
    EExpVariogram v;
    v.variogramType = c.type;
    v.lagDistance = 10, v.lagTolerance = 5, v.azimuthBandwidth = 100, v.dipBandwidth = 100;
    v.dip = c.dip, v.dipTolerance = c.dipTolerance;
    krComputeExpVariogram(&set, c.is2D, v);
    ASSERT_EQ(v.pointCount, c.points);
    if (c.points == 0) {
      ASSERT_FALSE(ui.messages.empty());
      EXPECT_EQ(ui.messages.back().text, "There were no points calculated; bad lag parameters!");
      continue;
    }
    EXPECT_NEAR(v.gammaValues.front(), c.first, 1e-9);
    EXPECT_NEAR(v.gammaValues.back(), c.last, 1e-9);
  }
}

TEST_F(ExpVariogramTest, StandardVariogramFitsTheFirstStructure) {
  add(set.points, {{0, 0, 1}, {10, 0, 3}, {0, 10, 2}, {10, 10, 6}, {5, 5, 4}, {20, 5, 1}});
  krComputeExtents(true, set.points);  // the lag distance defaults to the grid's cell size
  krVariogramEditor editor;
  editor.set = &set;
  editor.data.searchRadius = 100;
  krStandardVariogram(editor);
  ASSERT_EQ(editor.data.expVariograms.size(), 1u);
  ASSERT_EQ(editor.data.structures.size(), 1u);
  const EExpVariogram& v = *editor.data.expVariograms[0];
  EXPECT_EQ(v.name, "semivariogram_1");
  ASSERT_GT(v.pointCount, 1);
  EXPECT_DOUBLE_EQ(editor.data.structures[0]->contribution, 0.625 * v.maxGamma);
  EXPECT_DOUBLE_EQ(editor.data.structures[0]->range, 0.75 * v.maxDistance);

  krSetStructureModel(editor, KR_POWER);
  EXPECT_EQ(editor.data.structures[0]->range, 1.0);
  EXPECT_DOUBLE_EQ(editor.data.structures[0]->contribution, 0.0625 * v.maxGamma);

  krVariogramEditor flat;
  scatterrec same{SCATTER_KIND_2D};
  add(same.points, {{0, 0, 2}, {5, 0, 2}});
  flat.set = &same;
  EXPECT_FALSE(krNewExpVariogram(flat, false));
  EXPECT_EQ(ui.messages.back().text, "All data set values are equal. Can not create experimental variogram.");
  vrFreeVertexList(same.points);
}

}  // namespace
