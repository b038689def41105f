#pragma once
// Scatter tests start and end with empty set lists and explorer, and with the symbol and colour
// counters at program start; helpers add points.
#include <gtest/gtest.h>

#include <initializer_list>

#include "data/tree/ProjectTree.h"
#include "geom/scatter/ScatterSet.h"
#include "platform/RecordingUserInterface.h"

class ScatterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    scResetScatterModule();
  }
  void TearDown() override {
    scResetScatterModule();
    ptResetTree();
  }

  // Points appended in the given order with ids 1..n and scalar value = z.
  static void addPoints(scatterrec& set, std::initializer_list<Point3d> points) {
    for (const Point3d& p : points) {
      vertexrec* v = nullptr;
      vrAddVertex(set.points, v, true);
      v->x = p.x, v->y = p.y, v->z = p.z;
      v->scalarValue = static_cast<float>(p.z);
    }
  }

  RecordingUserInterface ui;
};
