#include <array>
#include <cmath>
#include <random>
#include <string>
#include <utility>

#include "EngineFixture.h"
#include "geom/scatter/interp/ClosestPoints.h"
#include "geom/scatter/interp/Idw2D.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/scatter/interp/NaturalNeighborScheme.h"
#include "geom/scatter/interp/NodalFunctions.h"
#include "geom/scatter/interp/TrianglePatches.h"
#include "geom/scatter/natneigh/BoundingWindow.h"
#include "geom/scatter/natneigh/NaturalNeighborOptions.h"
#include "geom/tin/TinTriangulation.h"
#include "geom/tin/TriangleRecords.h"

namespace {

double plane(double x, double y) { return 2 * x + 3 * y + 1; }

TEST_F(EngineTest, PointCountChecksWarnWithTheirCounts) {
  struct Case {
    int method, nodal, points;
    const char* start;  // empty: the check passes
    int beeps;
  } cases[] = {
      {IN_LINEAR, 1, 2, "Sorry: At least 3 active scattered data points are required to use linear", 0},
      {IN_LINEAR, 1, 3, "", 0},
      {IN_IDW, 1, 3,
       "Sorry: At least 4 active scattered data points are required to use IDW interpolation with gradient", 1},
      {IN_IDW, 2, 5,
       "Sorry: At least 6 active scattered data points are required to use IDW interpolation with quadratic", 1},
      {IN_CLOUGH_TOCHER, 1, 5, "Sorry: At least 6 active scattered data points are required to use clough toucher", 1},
      {7, 1, 50, "Unrecognized interpolation scheme", 1},
      // Natural neighbours: the nodal field is the natural-neighbour nodal function.
      {IN_NATURAL_NEIGHBOR, 0, 3,
       "Sorry: At least 4 active scattered data points are required to use natural neighbor interpolation.", 1},
      {IN_NATURAL_NEIGHBOR, 2, 5, "Sorry: At least 6 active scattered data points are required\nto use natural", 1},
      {IN_NATURAL_NEIGHBOR, 3, 2, "", 0},  // a nodal function outside 0..2 passes
  };
  const int nodalFunction = nbGetNodalFunction();
  for (const Case& c : cases) {
    vertexlistrec list;
    for (int i = 0; i < c.points; ++i) {
      vertexrec* v = nullptr;
      vrAddVertex(list, v, true);
    }
    inSet2DMethod(c.method);
    inGet2DVariables().idw.nodalFunction = c.nodal;
    nbSetNodalFunction(c.nodal);
    ui.messages.clear();
    ui.beeps = 0;
    const bool passed = inCheckInterpolate2D(list, "");
    EXPECT_EQ(passed, std::string(c.start).empty()) << c.start;
    if (!passed) {
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].text.rfind(c.start, 0), 0u) << ui.messages[0].text;
    }
    EXPECT_EQ(ui.beeps, c.beeps) << c.start;
  }
  nbSetNodalFunction(nodalFunction);
  vertexlistrec two;
  vertexrec* v = nullptr;
  vrAddVertex(two, v, true);
  vrAddVertex(two, v, true);
  inSet2DMethod(IN_LINEAR);
  ui.messages.clear();
  inCheckInterpolate2D(two, "the grid");
  EXPECT_EQ(ui.messages.back().text,
            "Sorry: At least 3 active scattered data points are required to use linear interpolation.\nYou only have "
            "2.  The error is occuring in the grid");
}

TEST_F(EngineTest, ThreeDimensionalPointCountChecks) {
  enum { IDW = 0, NN = 1 };  // the 3D variable's codes
  struct Case {
    int method, nodal, points;
    const char* message;  // empty: the check passes
  } cases[] = {
      {IDW, 0, 1, ""},
      {IDW, 0, 0, "Error: can't interpolate. No active scattered data points "},
      {IDW, 1, 4,
       "Sorry: At least 5 active scattered data points are required to use IDW interpolation with gradient nodal "
       "functions.  You only have 4"},
      {IDW, 2, 8,
       "Sorry: At least 9 active scattered data points are required to use IDW interpolation with quadratic nodal "
       "functions.  You only have 8"},
      {NN, 1, 4,
       "Sorry: At least 5 active scattered data points are required to use natural neighbor interpolation.  You only "
       "have 4"},
      {NN, 2, 8,
       "Sorry: At least 9 active scattered data points are required to use natural neighbor interpolation with "
       "quadratic nodal functions.  You only have 8"},
      {NN, 3, 2, ""},  // a nodal function outside 0..2 passes
      {5, 0, 50, "Unrecognized interpolation scheme"},
  };
  const int nodalFunction = nbGetNodalFunction();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    vertexlistrec list;
    for (int i = 0; i < c.points; ++i) {
      vertexrec* v = nullptr;
      vrAddVertex(list, v, true);
    }
    inSet3DMethod(c.method);
    inGet3DVariables().idw.nodalFunction = c.nodal;
    nbSetNodalFunction(c.nodal);
    ui.messages.clear();
    ui.beeps = 0;
    const bool passed = inCheckInterpolate3D(list);
    EXPECT_EQ(passed, std::string(c.message).empty());
    if (!passed) {
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].text, c.message);
      EXPECT_EQ(ui.beeps, 1);
    }
  }
  nbSetNodalFunction(nodalFunction);
}

TEST_F(EngineTest, ClassicAndFrankeNielsonWeights) {
  EXPECT_EQ(iniClassicWeight(4.0, 2.0), 0.25);
  EXPECT_DOUBLE_EQ(iniClassicWeight(4.0, 3.0), 1.0 / 8.0);
  EXPECT_EQ(iniClassicWeight(0.0, 2.0), 1e10);
  EXPECT_EQ(iniFrankeNielsonWeight(4.0, 4.0), 0.0);  // the farthest weighs nothing
  EXPECT_EQ(iniFrankeNielsonWeight(4.0, 1e-21), 1e10);

  add({{1, 0, 0, 0}, {0, 2, 0, 1}, {-4, 0, 0, 5}});
  inDimensionVariables& v = inGet2DVariables();
  v.method = IN_IDW;
  v.idw = {};
  v.idw.nodalFunction = 0;
  v.idw.interpolationWeights = 1;
  v.idw.nodalSearchScheme = v.idw.weightsSearchScheme = 0;
  v.idw.useConstantExponent = true;
  ASSERT_TRUE(inSetUpInterpolate2D(vertices, triangles, 1, 0));
  bool failed = true;
  // Weights 1, 1/4, 1/16 at the origin.
  EXPECT_DOUBLE_EQ(inInterpolate2D(0, 0, vertices, triangles, failed, nullptr),
                   (0.25 + 5.0 / 16) / (1 + 0.25 + 1.0 / 16));
  EXPECT_FALSE(failed);
  EXPECT_NEAR(inInterpolate2D(0, 2, vertices, triangles, failed, nullptr), 1.0, 1e-8);  // on a data point

  // Franke-Nielson with the points all at one distance: each gets 1/k.
  v.idw.useConstantExponent = false;
  vertexlistrec ring;
  for (auto [x, y, f] : {std::tuple{1.0, 0.0, 3.0}, {0.0, 1.0, 6.0}, {-1.0, 0.0, 9.0}}) {
    vertexrec* p = nullptr;
    vrAddVertex(ring, p, true);
    p->x = x, p->y = y, p->scalarValue = static_cast<float>(f);
  }
  EXPECT_DOUBLE_EQ(inInterpolate2D(0, 0, ring, triangles, failed, nullptr), 6.0);
}

// With every point taking part, the Franke-Nielson radius is the farthest point's distance, wherever
// that point stands in the list: it weighs nothing, and no point beyond the radius gets a weight.
TEST_F(EngineTest, AllPointsGiveTheFarthestOfTheSetNoWeight) {
  add({{1, 0, 0, 0}, {-10, 0, 0, 100}, {0, 2, 0, 0}});
  inDimensionVariables& v = inGet2DVariables();
  v.method = IN_IDW;
  v.idw = {};
  v.idw.nodalFunction = 0;
  v.idw.interpolationWeights = 1;
  v.idw.nodalSearchScheme = v.idw.weightsSearchScheme = 0;
  ASSERT_TRUE(inSetUpInterpolate2D(vertices, triangles, 1, 0));
  bool failed = true;
  EXPECT_DOUBLE_EQ(inInterpolate2D(0, 0, vertices, triangles, failed, nullptr), 0.0);
  EXPECT_FALSE(failed);

  closestrec* selection = nullptr;
  const int k = iniSelectWeightPoints(16, vertices, 0, 0, triangles, selection, failed, false, 0, 0);
  ASSERT_EQ(k, 3);
  EXPECT_EQ(selection[2].distance2, 100.0);  // the farthest went last
}

TEST_F(EngineTest, LinearAndCloughTocherReproduceAPlane) {
  addGrid(5, plane);
  std::mt19937 random(3);
  std::uniform_real_distribution<double> inside(0.1, 3.9);
  for (int method : {IN_LINEAR, IN_CLOUGH_TOCHER}) {
    inSet2DMethod(method);
    ASSERT_TRUE(inCheckInterpolate2D(vertices, ""));
    ASSERT_TRUE(inSetUpInterpolate2D(vertices, triangles, 10, 0));
    for (int i = 0; i < 20; ++i) {
      const double x = inside(random), y = inside(random);
      bool failed = false;
      EXPECT_NEAR(inInterpolate2D(x, y, vertices, triangles, failed, nullptr), plane(x, y), 1e-6) << method;
    }
    inFinishStep2D(&vertices, triangles);
    EXPECT_EQ(triangles.count, 0);
  }
}

TEST_F(EngineTest, CloughTocherTakesCornerValuesAndAgreesAcrossEdges) {
  vertexrec* a = add({0, 0, 0, 1});
  vertexrec* b = add({4, 0, 0, 2});
  vertexrec* c = add({0, 4, 0, -1});
  vertexrec* d = add({5, 5, 0, 3});
  ASSERT_TRUE(inSetupUArray(4));
  const double gradients[4][2] = {{1, -2}, {0.5, 3}, {-1, 1}, {2, 2}};
  int i = 0;
  for (vertexrec* v : {a, b, c, d}) {
    iniCoefficients(*v)[0] = gradients[i][0];
    iniCoefficients(*v)[1] = gradients[i++][1];
  }
  tintrianglerec* left = nullptr;
  tintrianglerec* right = nullptr;
  trNewTriangle(triangles, left);
  left->corner[0] = a, left->corner[1] = b, left->corner[2] = c;
  trNewTriangle(triangles, right);
  right->corner[0] = b, right->corner[1] = d, right->corner[2] = c;
  iniSetUpCloughTocher(left);
  EXPECT_NEAR(iniEvalCloughTocher(4, 0), 2.0, 1e-12);
  // On the shared edge from b to c both patches give one cubic.
  for (double t : {0.2, 0.5, 0.8}) {
    const double x = 4 - 4 * t, y = 4 * t;
    iniSetUpCloughTocher(left);
    const double fromLeft = iniEvalCloughTocher(x, y);
    iniSetUpCloughTocher(right);
    EXPECT_NEAR(iniEvalCloughTocher(x, y), fromLeft, 1e-9) << t;
  }
  EXPECT_EQ(iniCloughTocherRegion(0.1, 0.5), 1);
  EXPECT_EQ(iniCloughTocherRegion(-0.1, 0.5), 2);
  EXPECT_EQ(iniCloughTocherRegion(0.0, -0.5), 0);
}

// A quadratic's gradient is linear, so its mid-edge slopes are the means of the corners': given its
// corner values and gradients the patch must be that quadratic in all three sub-triangles, which a
// plane cannot show (every ordinate of a plane lies on it whatever the interior rules).
TEST_F(EngineTest, CloughTocherReproducesAQuadraticInEverySubTriangle) {
  const auto f = [](double x, double y) { return 0.5 * x * x - 1.5 * x * y + 2 * y * y + x - 3 * y + 4; };
  const auto fx = [](double x, double y) { return x - 1.5 * y + 1; };
  const auto fy = [](double x, double y) { return -1.5 * x + 4 * y - 3; };
  const double corners[3][2] = {{1, 0.5}, {6, 1}, {2.5, 5}};
  ASSERT_TRUE(inSetupUArray(3));
  tintrianglerec* t = nullptr;
  trNewTriangle(triangles, t);
  for (int i = 0; i < 3; ++i) {
    const double x = corners[i][0], y = corners[i][1];
    t->corner[i] = add({x, y, 0, f(x, y)});
    iniCoefficients(*t->corner[i])[0] = fx(x, y);
    iniCoefficients(*t->corner[i])[1] = fy(x, y);
  }
  iniSetUpCloughTocher(t);
  // Barycentric samples: the centroid, points near each corner, on each edge and deep in each sub-triangle.
  const double samples[][3] = {{1 / 3.0, 1 / 3.0, 1 / 3.0}, {0.8, 0.1, 0.1}, {0.1, 0.8, 0.1}, {0.1, 0.1, 0.8},
                               {0.5, 0.5, 0.0},             {0.0, 0.3, 0.7}, {0.6, 0.0, 0.4}, {0.45, 0.45, 0.1},
                               {0.1, 0.45, 0.45},           {0.45, 0.1, 0.45}};
  for (const auto& b : samples) {
    const double x = b[0] * corners[0][0] + b[1] * corners[1][0] + b[2] * corners[2][0];
    const double y = b[0] * corners[0][1] + b[1] * corners[1][1] + b[2] * corners[2][1];
    EXPECT_NEAR(iniEvalCloughTocher(x, y), f(x, y), 1e-5) << b[0] << " " << b[1] << " " << b[2];
  }
}

// The blend of the enclosing triangle's corner functions: its weights sum to one anywhere inside a
// scalene triangle (so equal corner functions come out unchanged), on an edge the opposite corner
// takes no part, and at a corner, where the formula has no value, that corner's function is taken.
TEST_F(EngineTest, TheTriangleBlendWeighsOnlyTheCornersThatBoundTheTarget) {
  const double corners[3][2] = {{1, 0.5}, {6, 1}, {2.5, 5}};
  ASSERT_TRUE(inSetupUArray(3));
  tintrianglerec* t = nullptr;
  trNewTriangle(triangles, t);
  for (int i = 0; i < 3; ++i) t->corner[i] = add({corners[i][0], corners[i][1], 0, 5.0});
  iniLoadTriangle(t);
  auto at = [&](double b0, double b1, double b2) {
    return std::pair{b0 * corners[0][0] + b1 * corners[1][0] + b2 * corners[2][0],
                     b0 * corners[0][1] + b1 * corners[1][1] + b2 * corners[2][1]};
  };
  for (const auto& b : {std::array{0.2, 0.3, 0.5}, {0.6, 0.1, 0.3}, {0.05, 0.9, 0.05}}) {
    const auto [x, y] = at(b[0], b[1], b[2]);
    EXPECT_NEAR(iniTriangleBlendGradient(t, x, y), 5.0, 1e-12) << b[0] << " " << b[1];
  }

  // Corners 0 and 1 get gradient planes; on their edge the blend must not move when corner 2 does.
  const double gradients[3][2] = {{1, -2}, {0.5, 3}, {0, 0}};
  for (int i = 0; i < 3; ++i) {
    iniCoefficients(*t->corner[i])[0] = gradients[i][0];
    iniCoefficients(*t->corner[i])[1] = gradients[i][1];
  }
  const auto [ex, ey] = at(0.3, 0.7, 0.0);
  const double onEdge = iniTriangleBlendGradient(t, ex, ey);
  t->corner[2]->scalarValue = -40.0f;
  iniCoefficients(*t->corner[2])[0] = 7.0;
  iniCoefficients(*t->corner[2])[1] = -9.0;
  EXPECT_NEAR(iniTriangleBlendGradient(t, ex, ey), onEdge, 1e-12);
  EXPECT_NE(onEdge, 5.0);  // the corners' gradient planes do take part

  EXPECT_NEAR(iniTriangleBlendGradient(t, corners[1][0], corners[1][1]), 5.0, 1e-9);
  EXPECT_NEAR(iniTriangleBlendGradient(t, corners[2][0], corners[2][1]), -40.0, 1e-9);
}

TEST_F(EngineTest, OutsideTheTriangulationAndTruncation) {
  addGrid(3, plane);
  inSet2DMethod(IN_LINEAR);
  inSetDefaultExtrapolation(-7);
  ASSERT_TRUE(inSetUpInterpolate2D(vertices, triangles, 1, 0));
  bool failed = false;
  EXPECT_EQ(inInterpolate2D(10, 10, vertices, triangles, failed, nullptr), -7);
  inGet2DVariables().useLog = true;
  inSetMinimumLogValue(1e-3);
  EXPECT_DOUBLE_EQ(inInterpolate2D(10, 10, vertices, triangles, failed, nullptr), -3);
  inGet2DVariables().useLog = false;

  // Lower above upper: 2D clamps to the lower bound first, so the upper one wins.
  inGet2DVariables().truncate = true;
  inSetTruncationRange(5, 2);
  EXPECT_EQ(inInterpolate2D(1, 1, vertices, triangles, failed, nullptr), 2);
  vertexlistrec one;
  vertexrec* p = nullptr;
  vrAddVertex(one, p, true);
  inGet3DVariables().truncate = true;
  EXPECT_EQ(inInterpolate3D(0, 0, 0, one, nullptr, failed, nullptr), 5);
}

TEST_F(EngineTest, NodalFitsLeaveTheFarthestOutAndFailOnFlat3DSets) {
  // The last (farthest) neighbour does not enter the 2D system.
  vertexrec* n[4];
  for (int i = 0; i < 4; ++i) n[i] = add({double(i + 1), double(i % 2), 0, double(i)});
  closestrec entries[4];
  for (int i = 0; i < 4; ++i) entries[i] = {n[i], n[i]->x * n[i]->x + n[i]->y * n[i]->y};
  DoubleMatrix withValue, without;
  std::vector<double> rhsWith, rhsWithout;
  iniBuildQuadraticSystem(0, 0, 0, entries, 4, withValue, rhsWith);
  n[3]->scalarValue = 1000;
  iniBuildQuadraticSystem(0, 0, 0, entries, 4, without, rhsWithout);
  EXPECT_EQ(rhsWith, rhsWithout);
  EXPECT_EQ(withValue, without);

  // Gradients from triangles: a vertex outside every triangle gets (0, 0).
  vertexlistrec list;
  vertexrec* v[4];
  for (int i = 0; i < 4; ++i) vrAddVertex(list, v[i], true);
  v[1]->x = 1, v[2]->y = 1, v[3]->x = 9, v[3]->y = 9;
  v[1]->scalarValue = 2, v[2]->scalarValue = 3;
  trianglelistrec one;
  tintrianglerec* t = nullptr;
  trNewTriangle(one, t);
  t->corner[0] = v[0], t->corner[1] = v[1], t->corner[2] = v[2];
  trLinkTriangleToVertices(t);
  ASSERT_TRUE(inSetupUArray(4));
  iniCoefficients(*v[3])[0] = 5;
  iniComputeGradientsFromTriangles(list, one);
  EXPECT_NEAR(iniCoefficients(*v[0])[0], 2, 1e-12);
  EXPECT_NEAR(iniCoefficients(*v[0])[1], 3, 1e-12);
  EXPECT_EQ(iniCoefficients(*v[3])[0], 0);
  vrClearTriangleLinks(list);
  trFreeTriangleList(one);

  // Four 3D points in one plane z = const cannot fix a z slope.
  vertexlistrec flat;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}}) {
    vertexrec* p = nullptr;
    vrAddVertex(flat, p, true);
    p->x = x, p->y = y, p->z = 2;
  }
  ASSERT_TRUE(inSetupUArray(4));
  EXPECT_FALSE(iniComputeGlobal3DGradientsAtVertices(flat));
  EXPECT_EQ(ui.messages.back().text,
            "Error computing nodal functions. (Try using more scatter points in your subset definition).");
}

TEST_F(EngineTest, IdwWithGradientsFromQuadraticsIsExactOnAPlane) {
  addGrid(6, plane);
  inDimensionVariables& v = inGet2DVariables();
  v.method = IN_IDW;
  for (int weights : {0, 2}) {
    v.idw.nodalFunction = 1;
    v.idw.interpolationWeights = weights;
    ASSERT_TRUE(inSetUpInterpolate2D(vertices, triangles, 1, 0));
    bool failed = false;
    EXPECT_NEAR(inInterpolate2D(2.3, 1.7, vertices, triangles, failed, nullptr), plane(2.3, 1.7), 1e-6) << weights;
    EXPECT_NEAR(inInterpolate2D(2, 1, vertices, triangles, failed, nullptr), plane(2, 1), 1e-6) << weights;
    inFinishStep2D(&vertices, triangles);
  }
}

TEST_F(EngineTest, QuadraticNodalFitsRecoverAQuadraticAndLeaveSingularVerticesAtZero) {
  // f = 1 + 2x + 3y + x^2/2 + xy + y^2/4: at (x, y) the coefficients of dx, dy, dx^2, dx dy, dy^2.
  auto quadratic = [](double x, double y) { return 1 + 2 * x + 3 * y + 0.5 * x * x + x * y + 0.25 * y * y; };
  addGrid(5, quadratic);
  trTriangulateTinVertices(vertices, triangles);
  inGet2DVariables().idw.nodalCount = 16;
  for (int scheme : {0, 1}) {
    ASSERT_TRUE(inSetupUArray(vertices.count));
    ASSERT_TRUE(iniComputeQuadraticsUsingLeastSquares(vertices, scheme));
    for (const vertexrec* v = vertices.head; v; v = v->next) {
      const double* a = iniCoefficients(*v);
      const double expected[5] = {2 + v->x + v->y, 3 + v->x + 0.5 * v->y, 0.5, 1, 0.25};
      for (int c = 0; c < 5; ++c) EXPECT_NEAR(a[c], expected[c], 1e-6) << "scheme " << scheme << " a" << c + 1;
    }
  }
  vrClearTriangleLinks(vertices);
  trFreeTriangleList(triangles);

  // Points on one line leave every system without a pivot: each vertex keeps zeros, and the fit
  // still succeeds.
  vertexlistrec line;
  for (int i = 0; i < 6; ++i) {
    vertexrec* p = nullptr;
    vrAddVertex(line, p, true);
    p->x = i, p->scalarValue = static_cast<float>(i * i);
  }
  ASSERT_TRUE(inSetupUArray(line.count));
  for (const vertexrec* v = line.head; v; v = v->next) iniCoefficients(*v)[0] = 5;
  ASSERT_TRUE(iniComputePartialsUsingQuadratics(line, 0));
  for (const vertexrec* v = line.head; v; v = v->next)
    EXPECT_EQ(iniCoefficients(*v)[0], 0.0) << "vertex " << v->id;
  vrFreeVertexList(line);
}

}  // namespace

namespace {

TEST_F(EngineTest, NaturalNeighboursJoinTheDispatchAndKeepAPlane) {
  addGrid(6, plane);
  inSet2DMethod(IN_NATURAL_NEIGHBOR);
  EXPECT_FALSE(inSetUpInterpolate2D(vertices, triangles, 1, 0));  // no scheme installed yet
  inInstallNaturalNeighborScheme();
  nbSetNodalFunction(1);
  ASSERT_TRUE(inCheckInterpolate2D(vertices, ""));
  ASSERT_TRUE(inSetUpInterpolate2D(vertices, triangles, 1, 0));
  bool failed = false;
  EXPECT_NEAR(inInterpolate2D(2.3, 1.6, vertices, triangles, failed, nullptr), plane(2.3, 1.6), 1e-6);
  inFinishStep2D(&vertices, triangles);
  inSetSchemeHooks(IN_NATURAL_NEIGHBOR, {});
}

}  // namespace

namespace {

// The window corners take the data's trend: with gradient or quadratic nodal functions fitted to a
// plane, a target far outside the data's hull still gets the plane's value.
TEST_F(EngineTest, TheNaturalNeighbourWindowCornersFollowTheNodalFunctions) {
  addGrid(6, plane);
  inSet2DMethod(IN_NATURAL_NEIGHBOR);
  inInstallNaturalNeighborScheme();
  nbSetExtrapolateBeyondHull(true);
  const int grid2D = 4;
  nbSetTargetExtentsSource([grid2D](int kind, nbTargetExtents& extents) {
    if (kind != grid2D) return false;
    extents = {{0, 0, 0}, {20, 20, 0}};
    return true;
  });
  for (const int nodal : {1, 2}) {
    SCOPED_TRACE(nodal);
    nbSetNodalFunction(nodal);
    ASSERT_TRUE(inSetUpInterpolate2D(vertices, triangles, 1, grid2D));
    bool failed = false;
    EXPECT_NEAR(inInterpolate2D(15, 15, vertices, triangles, failed, nullptr), plane(15, 15), 1e-6);
    inFinishStep2D(&vertices, triangles);
  }
  EXPECT_TRUE(ui.messages.empty());
  nbSetTargetExtentsSource(nullptr);
  inSetSchemeHooks(IN_NATURAL_NEIGHBOR, {});
}

TEST_F(EngineTest, TheTargetsExtentsWidenTheNaturalNeighbourWindow) {
  addGrid(6, plane);  // data over [0, 5]^2: the 10% window ends at 5.5
  inSet2DMethod(IN_NATURAL_NEIGHBOR);
  inInstallNaturalNeighborScheme();
  nbSetNodalFunction(1);
  nbSetExtrapolateBeyondHull(true);
  const int grid2D = 4, scatter2D = 5;
  nbSetTargetExtentsSource([grid2D](int kind, nbTargetExtents& extents) {
    if (kind != grid2D) return false;
    extents = {{0, 0, 0}, {20, 20, 0}};
    return true;
  });
  bool failed = false;
  for (const int kind : {scatter2D, grid2D}) {
    SCOPED_TRACE(kind);
    ui.messages.clear();
    ASSERT_TRUE(inSetUpInterpolate2D(vertices, triangles, 1, kind));
    const double value = inInterpolate2D(15, 15, vertices, triangles, failed, nullptr);
    // Beyond the data's window the point is outside every corner; within the target's it is covered.
    EXPECT_EQ(ui.messages.empty(), kind == grid2D) << value;
    inFinishStep2D(&vertices, triangles);
  }
  nbSetTargetExtentsSource(nullptr);
  inSetSchemeHooks(IN_NATURAL_NEIGHBOR, {});
}

}  // namespace
