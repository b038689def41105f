#pragma once
// Tetrahedra tests start with an empty record pool and a recorder for messages; helpers build point
// sets and check a tetrahedralization against the Delaunay property and its convex hull.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"
#include "base/geom/Tolerance.h"
#include "geom/tin/VertexList.h"
#include "geom/tin/tetra/FaceLists.h"
#include "geom/tin/tetra/TetraCheck.h"
#include "geom/tin/tetra/TetraRecords.h"
#include "platform/RecordingUserInterface.h"

class TetraTest : public ::testing::Test {
 protected:
  void TearDown() override {
    taFreeTetraList(tetras);
    vrClearTetraLinks(vertices);
    faFreeFacePool();
    taResetTetraModule();
  }

  void addPoints(const std::vector<Point3d>& points) {
    for (const Point3d& p : points) {
      vertexrec* v = nullptr;
      vrAddVertex(vertices, v, true);
      v->x = p.x, v->y = p.y, v->z = p.z;
    }
  }

  // The tetrahedra and points of the run before go; the run starts again from these points.
  void restartWith(const std::vector<Point3d>& points) {
    taFreeTetraList(tetras);
    vrClearTetraLinks(vertices);
    vrFreeVertexList(vertices);
    addPoints(points);
  }

  std::vector<std::string> messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : ui.messages) texts.push_back(m.text);
    return texts;
  }

  static std::vector<Point3d> randomPoints(int n, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> coordinate(-50.0, 150.0);
    std::vector<Point3d> points;
    for (int i = 0; i < n; ++i) points.push_back({coordinate(random), coordinate(random), coordinate(random) / 4});
    return points;
  }

  static std::vector<Point3d> lattice(int n, double spacing) {
    std::vector<Point3d> points;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        for (int k = 0; k < n; ++k) points.push_back({1000 + i * spacing, 2000 + j * spacing, k * spacing});
    return points;
  }

  double totalVolume() const {
    double sum = 0.0;
    for (const tetrarec* t = tetras.head; t; t = t->next) sum += taTetraVolume(t);
    return sum;
  }

  // No vertex lies inside a circumsphere by more than a relative margin.
  int circumspheresHoldingVertices() const {
    int bad = 0;
    for (const tetrarec* t = tetras.head; t; t = t->next) {
      for (const vertexrec* v = vertices.head; v; v = v->next) {
        double d2 = (v->x - t->cx) * (v->x - t->cx) + (v->y - t->cy) * (v->y - t->cy) + (v->z - t->cz) * (v->z - t->cz);
        if (d2 < t->r2 * (1 - 1e-9)) ++bad;
      }
    }
    return bad;
  }

  // Tetrahedra whose stored circumsphere misses one of their corners by more than a relative margin.
  int circumspheresOffTheirCorners() const {
    int bad = 0;
    for (const tetrarec* t = tetras.head; t; t = t->next) {
      bool off = false;
      for (const vertexrec* v : t->vertex) {
        double d2 = (v->x - t->cx) * (v->x - t->cx) + (v->y - t->cy) * (v->y - t->cy) + (v->z - t->cz) * (v->z - t->cz);
        off = off || std::fabs(d2 - t->r2) > 1e-9 * t->r2;
      }
      bad += off;
    }
    return bad;
  }

  RecordingUserInterface ui;
  vertexlistrec vertices;
  tetralistrec tetras;
};
