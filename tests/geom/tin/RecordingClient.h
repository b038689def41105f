#pragma once
// A triangulation client over a plain point array that records every call the triangulator makes.
#include <array>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"
#include "geom/tin/ETriangulateClient.h"

class RecordingClient : public ETriangulateClient {
 public:
  explicit RecordingClient(std::vector<Point3d> points) : points_(std::move(points)) {}

  int GetCurrentPointIndex() override { return cursor_ + 1; }
  void GetCurrentPoint(Point3d& point) override {
    point = cursor_ < static_cast<int>(points_.size()) ? points_[cursor_] : Point3d{};
    ++pointReads;
  }
  int GetNumPoints() override { return static_cast<int>(points_.size()); }
  void NextPoint() override {
    if (cursor_ < static_cast<int>(points_.size())) ++cursor_;
  }
  void Finish() override { calls += "F"; }
  void PrepareVertexArray() override { calls += "P"; }
  void AddTriangle(int i, int j, int k) override {
    calls += "A";
    triangles.push_back({i, j, k});
  }

  const std::vector<Point3d>& points() const { return points_; }

  // One letter per call after the reading: P PrepareVertexArray, A AddTriangle, F Finish.
  std::string calls;
  int pointReads = 0;
  std::vector<std::array<int, 3>> triangles;

 private:
  std::vector<Point3d> points_;
  int cursor_ = 0;
};
