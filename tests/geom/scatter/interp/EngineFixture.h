/*
 * Gives each test a fresh vertex list and triangle list between engine start-up and shutdown.
 * Tests fill the list through the add helpers, then pass both lists to the triangulation and
 * searches.
 */
#pragma once
// Engine tests build their own vertex lists: points with values, ids 1..n in list order.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "geom/scatter/interp/CurrentInterpOptions.h"
#include "geom/scatter/interp/InterpEngine.h"
#include "geom/tin/TriangleListHelpers.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"
#include "platform/RecordingUserInterface.h"

struct ValuePoint {
  double x, y, z, value;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    inExchange2DInterpolationSettings(2);
    inExchange3DInterpolationSettings(2);
    inSetTruncationRange(-1e300, 1e300);
    // A failure here skips the test body, but TearDown still runs.
    ASSERT_TRUE(inInitializeInterpolate2D());
  }
  void TearDown() override {
    // Runs while both lists still exist, since members are destroyed only after TearDown.
    inFinishStep2D(&vertices, triangles);
    inEndInterpolate2D();
    inExchange2DInterpolationSettings(2);
    inExchange3DInterpolationSettings(2);
  }

  void add(std::initializer_list<ValuePoint> points) {
    for (const ValuePoint& p : points) add(p);
  }
  vertexrec* add(const ValuePoint& p) {
    vertexrec* v = nullptr;
    vrAddVertex(vertices, v, true);
    v->x = p.x, v->y = p.y, v->z = p.z;
    // Narrowed to float: 0.1 is stored as about 0.100000001.
    v->scalarValue = static_cast<float>(p.value);
    return v;
  }
  // An n x n grid over [0, n-1]^2 with value f(x, y).
  template <class F>
  void addGrid(int n, F f) {
    // x varies fastest: with n = 12 on an empty list, (3, 2) is point 2 * 12 + 3 + 1 = 28.
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) add({double(i), double(j), 0.0, f(double(i), double(j))});
  }

  vertexlistrec vertices;
  trianglelistrec triangles;
  RecordingUserInterface ui;
};
