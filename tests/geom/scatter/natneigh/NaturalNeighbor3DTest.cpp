#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/geom/Tolerance.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "geom/scatter/natneigh/NaturalNeighbor3D.h"
#include "geom/scatter/natneigh/NaturalNeighborOptions.h"
#include "geom/scatter/natneigh/VisitFlags.h"
#include "geom/scatter/natneigh/VoronoiVolumes.h"
#include "geom/tin/VertexList.h"
#include "geom/tin/tetra/FaceLists.h"
#include "geom/tin/tetra/TetraCheck.h"
#include "geom/tin/tetra/TetraRecords.h"
#include "platform/RecordingUserInterface.h"

namespace {

double linear(double x, double y, double z) { return 1.0 + 0.5 * x - 0.25 * y + 2.0 * z; }

class NaturalNeighbor3DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    nbResetOptions();
    nbSetSibsonMode(1);  // as the 3D runs of the engine
  }
  void TearDown() override {
    nbFreeNaturalNeighborInterpolation3D(tetras, vertices);
    nbResetOptions();
    faFreeFacePool();
    taResetTetraModule();
    gmResetTolerance();
  }

  void add(double x, double y, double z) {
    vertexrec* v = nullptr;
    vrAddVertex(vertices, v, true);
    v->x = x, v->y = y, v->z = z;
    v->scalarValue = float(linear(x, y, z));
  }

  // A 4 x 4 x 4 lattice of spacing 2 with a little random offset on the inner points, so that the
  // interior of the hull is not made of ties only.
  void latticeWithJitter(double offset) {
    std::mt19937 random(13);
    std::uniform_real_distribution<double> u(-offset, offset);
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 4; ++k) {
          bool inner = i > 0 && i < 3 && j > 0 && j < 3 && k > 0 && k < 3;
          add(2.0 * i + (inner ? u(random) : 0), 2.0 * j + (inner ? u(random) : 0), 2.0 * k + (inner ? u(random) : 0));
        }
  }

  std::set<std::array<int, 4>> tetraSignatures() const {
    std::set<std::array<int, 4>> out;
    for (const tetrarec* t = tetras.head; t; t = t->next) {
      std::array<int, 4> ids{t->vertex[0]->id, t->vertex[1]->id, t->vertex[2]->id, t->vertex[3]->id};
      std::sort(ids.begin(), ids.end());
      out.insert(ids);
    }
    return out;
  }

  RecordingUserInterface ui;
  vertexlistrec vertices;
  tetralistrec tetras;
};

}  // namespace

TEST_F(NaturalNeighbor3DTest, DataPointsAreExactAndOutsideGivesTheOutsideValue) {
  latticeWithJitter(0.3);
  nbSetNodalFunction(NB_CONSTANT);
  nbSetExtrapolateBeyondHull(false);
  nbSetOutsideHullValue(-1.0, false, 1e-10);
  ASSERT_TRUE(nbSetUp3DNaturalNeighborInterpolation(vertices, tetras, nullptr));
  for (const vertexrec* v = vertices.head; v; v = v->next)
    EXPECT_EQ(nbNaturalNeighbor3D(v->x, v->y, v->z, vertices, tetras), double(v->scalarValue));
  EXPECT_EQ(nbNaturalNeighbor3D(-3, 1, 1, vertices, tetras), -1.0);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(NaturalNeighbor3DTest, GradientsReproduceALinearFieldAndEvaluationsLeaveTheTetrahedraAlone) {
  latticeWithJitter(0.3);
  nbSetNodalFunction(NB_GRADIENT);
  nbSetNodalFunctionSource(NB_FROM_ALL);
  nbSetExtrapolateBeyondHull(true);
  ASSERT_TRUE(nbSetUp3DNaturalNeighborInterpolation(vertices, tetras, nullptr));
  const auto before = tetraSignatures();
  const Point3d inside[] = {{1.1, 2.3, 3.7}, {3.3, 0.4, 5.1}, {5.5, 5.2, 0.9}};
  for (const Point3d& p : inside) EXPECT_NEAR(nbNaturalNeighbor3D(p.x, p.y, p.z, vertices, tetras), linear(p.x, p.y, p.z), 1e-6);
  EXPECT_EQ(tetraSignatures(), before);
  // Outside the hull with extrapolation on: the point is joined to the hull for one evaluation.
  double outside = nbNaturalNeighbor3D(7.0, 3.0, 3.0, vertices, tetras);
  EXPECT_NEAR(outside, linear(7.0, 3.0, 3.0), 1e-6);
  EXPECT_EQ(tetraSignatures(), before);
  EXPECT_TRUE(taCheckTetrahedralization(tetras).empty());
  EXPECT_TRUE(ui.messages.empty());
}

// Grid or mesh nodes on the planes of the data's box lie a rounding off the hull faces there: the
// point joined to such a face for one evaluation makes a flat tetrahedron, which is no error of the
// user's. Each target gets the field's value and no message, inside or a rounding outside, whether or
// not the run extrapolates.
TEST_F(NaturalNeighbor3DTest, TargetsARoundingOffAHullFaceGetTheirValueWithoutAMessage) {
  latticeWithJitter(0.3);  // hull faces on the planes 0 and 6 of each axis
  nbSetNodalFunction(NB_GRADIENT);
  nbSetNodalFunctionSource(NB_FROM_ALL);
  const Point3d onFaces[] = {{0.0, 1.3, 2.7}, {6.0, 3.1, 4.4}, {2.5, 0.0, 0.7}, {1.0, 1.0, 6.0}, {0.0, 2.0, 3.0}};
  for (bool extrapolate : {false, true}) {
    nbSetExtrapolateBeyondHull(extrapolate);
    ASSERT_TRUE(nbSetUp3DNaturalNeighborInterpolation(vertices, tetras, nullptr));
    const auto before = tetraSignatures();
    for (double offset : {1e-14, -1e-14, 1e-11, -1e-11})
      for (Point3d p : onFaces) {
        (p.x == 0.0 || p.x == 6.0 ? p.x : p.y == 0.0 ? p.y : p.z) += offset;
        SCOPED_TRACE(testing::Message() << extrapolate << " " << p.x << " " << p.y << " " << p.z);
        ui.messages.clear();
        EXPECT_NEAR(nbNaturalNeighbor3D(p.x, p.y, p.z, vertices, tetras), linear(p.x, p.y, p.z), 1e-6);
        EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
      }
    EXPECT_EQ(tetraSignatures(), before);
    EXPECT_TRUE(taCheckTetrahedralization(tetras).empty());
    nbFreeNaturalNeighborInterpolation3D(tetras, vertices);
  }
}

TEST_F(NaturalNeighbor3DTest, AnInteriorLatticeVertexHasTheCellVolumeAndTheToleranceComesBack) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      for (int k = 0; k < 4; ++k) add(2.0 * i, 3.0 * j, 1.0 * k);
  gmTolerance = 2e-6;
  nbSetNodalFunction(NB_CONSTANT);
  ASSERT_TRUE(nbSetUp3DNaturalNeighborInterpolation(vertices, tetras, nullptr));
  nbVoronoiWindow box;  // half a cell beyond the lattice
  ASSERT_TRUE(nbiBuildBoundingBox({-1, -1.5, -0.5}, {7, 10.5, 3.5}, box));
  double total = 0.0;
  for (const vertexrec* v = vertices.head; v; v = v->next) {
    const double volume = nbiVoronoiVolume(v, box);
    total += volume;
    if (v->x == 2 && v->y == 3 && v->z == 1) {
      EXPECT_NEAR(volume, 6.0, 1e-9);  // interior
    }
    if (v->x == 0 && v->y == 0 && v->z == 0) {
      EXPECT_NEAR(volume, 6.0, 1e-9);  // hull corner, cut by the window
    }
    if (v->x == 2 && v->y == 0 && v->z == 1) {
      EXPECT_NEAR(volume, 6.0, 1e-9);  // hull face
    }
  }
  EXPECT_NEAR(total, 8.0 * 12.0 * 4.0, 1e-8);  // the cells fill the window
  nbiFreeBoundingBox(box);
  nbFreeNaturalNeighborInterpolation3D(tetras, vertices);
  EXPECT_EQ(gmTolerance, 2e-6);
}

TEST_F(NaturalNeighbor3DTest, AHullCellOutOfMemoryNamesTheFailingStepAndMeasuresNothing) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) add(2.0 * i, 2.0 * j, 2.0 * k);
  nbSetNodalFunction(NB_CONSTANT);
  ASSERT_TRUE(nbSetUp3DNaturalNeighborInterpolation(vertices, tetras, nullptr));
  nbVoronoiWindow box;  // one unit beyond the lattice: the corner cell is 2 x 2 x 2
  ASSERT_TRUE(nbiBuildBoundingBox({-1, -1, -1}, {5, 5, 5}, box));
  const vertexrec* corner = vertices.head;
  ASSERT_NEAR(nbiVoronoiVolume(corner, box), 8.0, 1e-9);
  std::set<std::string> reported;
  for (long n = 1;; ++n) {
    ui.messages.clear();
    failAllocationAfter(n);
    const double volume = nbiVoronoiVolume(corner, box);
    const bool failed = allocationFailed();
    failAllocationAfter(0);
    if (!failed) break;
    EXPECT_EQ(volume, 0.0) << n;
    for (const MessageBoxRequest& m : ui.messages)
      for (const char* step : {"nbiDefineInteriorVoronoiPlane", "nbiIntersectLines", "nbBoundaryVoronoiVolume"})
        if (m.text.find(step) != std::string::npos) reported.insert(step);
  }
  EXPECT_TRUE(reported.count("nbiDefineInteriorVoronoiPlane"));
  EXPECT_TRUE(reported.count("nbiIntersectLines"));
  EXPECT_NEAR(nbiVoronoiVolume(corner, box), 8.0, 1e-9);  // the window is whole again
  nbiFreeBoundingBox(box);
}

TEST_F(NaturalNeighbor3DTest, VoronoiCellsOfScatteredPointsFillTheWindow) {
  // Random points, a window well beyond their hull (open cells cut by the sides) and one that cuts
  // into it (interior cells with circumcentres outside).
  std::mt19937 random(5);
  std::uniform_real_distribution<double> u(0.0, 10.0);
  for (int i = 0; i < 60; ++i) add(u(random), u(random), 0.5 * u(random));
  nbSetNodalFunction(NB_CONSTANT);
  ASSERT_TRUE(nbSetUp3DNaturalNeighborInterpolation(vertices, tetras, nullptr));
  const std::pair<Point3d, Point3d> windows[] = {{{-3, -2, -4}, {14, 12, 9}}, {{1, 1, 1}, {9, 9, 4}}};
  for (const auto& [lo, hi] : windows) {
    nbVoronoiWindow box;
    ASSERT_TRUE(nbiBuildBoundingBox(lo, hi, box));
    double total = 0.0;
    for (const vertexrec* v = vertices.head; v; v = v->next) {
      const double volume = nbiVoronoiVolume(v, box);
      EXPECT_GE(volume, 0.0);
      total += volume;
    }
    EXPECT_NEAR(total, (hi.x - lo.x) * (hi.y - lo.y) * (hi.z - lo.z), 1e-6) << lo.x;
    nbiFreeBoundingBox(box);
  }
}

TEST_F(NaturalNeighbor3DTest, FewerPointsThanTheClosestCountLowerItForThisRunOnly) {
  latticeWithJitter(0.3);
  nbSetNodalFunction(NB_GRADIENT);
  nbSetNodalFunctionSource(NB_FROM_CLOSEST);
  nbSetNumClosestPoints(500);
  ASSERT_TRUE(nbSetUp3DNaturalNeighborInterpolation(vertices, tetras, nullptr));
  EXPECT_EQ(nbGetNumClosestPoints(), 500);
}

// The closest points counted include the point itself, and the farthest of them weighs nothing: the
// origin's three nearest lie on the axes, so four closest leave it two weighted neighbours in the
// plane z = 0 and no gradient, five give it all three. Every other point's fit is sound either way.
TEST_F(NaturalNeighbor3DTest, TheClosestPointsOfAGradientCountThePointItself) {
  const struct {
    int closest;
    bool fitted;
  } cases[] = {{4, false}, {5, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.closest);
    add(0, 0, 0), add(1, 0, 0), add(0, 1.1, 0), add(0, 0, 1.2), add(1.3, 1.3, 1.3), add(3, -1, 2);
    nbSetNodalFunction(NB_GRADIENT);
    nbSetNodalFunctionSource(NB_FROM_CLOSEST);
    nbSetNumClosestPoints(c.closest);
    ui.messages.clear();
    EXPECT_EQ(nbSetUp3DNaturalNeighborInterpolation(vertices, tetras, nullptr), c.fitted);
    if (!c.fitted) {
      ASSERT_FALSE(ui.messages.empty());
      EXPECT_EQ(ui.messages.back().text,
                "Failed computing gradients!  Try increasing number of closest neighbors in Natural Neighbor options.");
    }
    nbFreeNaturalNeighborInterpolation3D(tetras, vertices);
    vrFreeVertexList(vertices);
  }
}

TEST_F(NaturalNeighbor3DTest, QuadraticNodalFunctionsReproduceAQuadraticField) {
  auto field = [](double x, double y, double z) { return 0.3 * x * x - 0.2 * y * z + 0.1 * x * z + z * z - y + 2; };
  latticeWithJitter(0.3);
  for (vertexrec* v = vertices.head; v; v = v->next) v->scalarValue = float(field(v->x, v->y, v->z));
  nbSetNodalFunction(NB_QUADRATIC);
  nbSetNodalFunctionSource(NB_FROM_ALL);
  nbSetExtrapolateBeyondHull(false);
  ASSERT_TRUE(nbSetUp3DNaturalNeighborInterpolation(vertices, tetras, nullptr));
  const Point3d inside[] = {{1.1, 2.3, 3.7}, {3.3, 0.4, 5.1}, {5.5, 5.2, 0.9}, {2.9, 3.1, 3.0}};
  // The values are stored as floats, so the fit is exact to their precision.
  for (const Point3d& p : inside)
    EXPECT_NEAR(nbNaturalNeighbor3D(p.x, p.y, p.z, vertices, tetras), field(p.x, p.y, p.z), 1e-4);
  EXPECT_TRUE(ui.messages.empty());
}

// A vertex on a flat side of the lattice sees its natural neighbours in two planes only, so its
// quadratic cannot be fitted: it keeps the constant nodal function, the run goes on without a message,
// the data are honoured, and near the centre, where every neighbour is fitted, the field is reproduced.
TEST_F(NaturalNeighbor3DTest, QuadraticsFromNaturalNeighboursGoOnPastFitsTheyCannotSolve) {
  auto field = [](double x, double y, double z) { return 0.3 * x * x - 0.2 * y * z + 0.1 * x * z + z * z - y + 2; };
  for (const double offset : {0.0, 0.3}) {
    SCOPED_TRACE(offset);
    latticeWithJitter(offset);
    for (vertexrec* v = vertices.head; v; v = v->next) v->scalarValue = float(field(v->x, v->y, v->z));
    nbSetNodalFunction(NB_QUADRATIC);
    nbSetNodalFunctionSource(NB_FROM_NATURAL_NEIGHBORS);
    nbSetExtrapolateBeyondHull(false);
    ASSERT_TRUE(nbSetUp3DNaturalNeighborInterpolation(vertices, tetras, nullptr));
    EXPECT_TRUE(ui.messages.empty());
    for (const vertexrec* v = vertices.head; v; v = v->next)
      EXPECT_NEAR(nbNaturalNeighbor3D(v->x, v->y, v->z, vertices, tetras), v->scalarValue, 1e-6);
    EXPECT_NEAR(nbNaturalNeighbor3D(2.9, 3.1, 3.0, vertices, tetras), field(2.9, 3.1, 3.0), 1e-4);
    EXPECT_TRUE(std::isfinite(nbNaturalNeighbor3D(5.5, 5.2, 0.9, vertices, tetras)));
    nbFreeNaturalNeighborInterpolation3D(tetras, vertices);
    vrFreeVertexList(vertices);
  }
}

// Among a dozen scattered points most have fewer weighted natural neighbours than the nine terms of a
// quadratic (the farthest weighs nothing), so their systems have no single solution; solved all the
// same they gave nodal functions that sent estimates beyond every data value. Such points keep the
// constant nodal function: every estimate inside the hull then blends the field itself and data values.
TEST_F(NaturalNeighbor3DTest, QuadraticsFromTooFewNaturalNeighboursStayWithinTheData) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> u(0.0, 100.0);
  for (int n = 0; n < 12; ++n) add(u(random), u(random), 0.2 * u(random));
  double lowest = HUGE_VAL, highest = -HUGE_VAL;
  for (const vertexrec* v = vertices.head; v; v = v->next) {
    lowest = std::min(lowest, double(v->scalarValue));
    highest = std::max(highest, double(v->scalarValue));
  }
  nbSetNodalFunction(NB_QUADRATIC);
  nbSetNodalFunctionSource(NB_FROM_NATURAL_NEIGHBORS);
  nbSetExtrapolateBeyondHull(false);
  nbSetOutsideHullValue(lowest, false, 1e-10);
  ASSERT_TRUE(nbSetUp3DNaturalNeighborInterpolation(vertices, tetras, nullptr));
  for (const vertexrec* v = vertices.head; v; v = v->next)
    EXPECT_NEAR(nbNaturalNeighbor3D(v->x, v->y, v->z, vertices, tetras), v->scalarValue, 1e-6);
  std::uniform_real_distribution<double> across(35.0, 65.0), up(8.0, 12.0);
  for (int n = 0; n < 200; ++n) {
    const double x = across(random), y = across(random), z = up(random);
    const double value = nbNaturalNeighbor3D(x, y, z, vertices, tetras);
    EXPECT_GE(value, lowest - 1e-6) << x << " " << y << " " << z;
    EXPECT_LE(value, highest + 1e-6) << x << " " << y << " " << z;
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST(NaturalNeighborVisitFlags, EachCounterStopsAtTheLargestIntWithItsOwnError) {
  RecordingUserInterface ui;
  nbResetVisitFlags(INT_MAX - 1);
  EXPECT_EQ(nbNextVertexFlag(), INT_MAX);
  EXPECT_EQ(nbiNextVertexVisitedFlag(), INT_MAX);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(nbNextVertexFlag(), INT_MAX);
  EXPECT_EQ(nbiNextVertexVisitedFlag(), INT_MAX);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "Error in nbNextVertexFlag");
  EXPECT_EQ(ui.messages[1].text, "Error in nbiNextVertexVisitedFlag");
  nbResetVisitFlags(INT_MIN);
}

TEST_F(NaturalNeighbor3DTest, CircumsphereCoordinatesKeepALinearFieldAndCoverTheWindowWithCorners) {
  latticeWithJitter(0.3);  // the data's box is [0, 6]^3, the 10% window [-0.6, 6.6]^3
  const int count = vertices.count;
  nbSetSibsonMode(0);
  nbSetNodalFunction(NB_GRADIENT);
  nbSetNodalFunctionSource(NB_FROM_ALL);
  nbSetExtrapolateBeyondHull(true);
  int estimates = 0;
  auto estimate = [&estimates](double x, double y, double z) {
    ++estimates;
    return linear(x, y, z);
  };
  ASSERT_TRUE(nbSetUp3DNaturalNeighborInterpolation(vertices, tetras, nullptr, estimate));
  EXPECT_EQ(estimates, 8);
  EXPECT_EQ(vertices.count, count + 8);
  const Point3d inside[] = {{1.1, 2.3, 3.7}, {3.3, 0.4, 5.1}, {5.5, 5.2, 0.9}, {6.4, -0.5, 3.0}};
  for (const Point3d& p : inside)
    EXPECT_NEAR(nbNaturalNeighbor3D(p.x, p.y, p.z, vertices, tetras), linear(p.x, p.y, p.z), 1e-5) << p.x;
  EXPECT_TRUE(ui.messages.empty());
  // Beyond the window even the corners do not reach: the message, and the outside value.
  nbSetOutsideHullValue(-7.0, false, 1e-10);
  EXPECT_EQ(nbNaturalNeighbor3D(9, 3, 3, vertices, tetras), -7.0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Error: Point found outside convex hull of data point using Watson's Natural Neighbor Coordinates.  "
            "It shouldn't do that");
  nbFreeNaturalNeighborInterpolation3D(tetras, vertices);
  EXPECT_EQ(vertices.count, count) << "the corners are gone";
}
