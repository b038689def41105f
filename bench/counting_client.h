#pragma once
// A triangulation client over a point array for the benchmarks: it keeps only a count and checksum of
// the triangles, so that the measurement is the triangulator's own work.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/geom/Point3d.h"
#include "geom/tin/ETriangulateClient.h"

class CountingClient : public ETriangulateClient {
 public:
  explicit CountingClient(const std::vector<Point3d>& points) : points_(points) {}
  int GetCurrentPointIndex() override { return cursor_ + 1; }
  void GetCurrentPoint(Point3d& point) override { point = points_[cursor_]; }
  int GetNumPoints() override { return static_cast<int>(points_.size()); }
  void NextPoint() override { ++cursor_; }
  void Finish() override {}
  void PrepareVertexArray() override {}
  void AddTriangle(int i, int j, int k) override {
    ++triangles;
    checksum += static_cast<std::uint64_t>(i) * 3 + static_cast<std::uint64_t>(j) * 5 + static_cast<std::uint64_t>(k);
  }
  std::size_t triangles = 0;
  std::uint64_t checksum = 0;

 private:
  const std::vector<Point3d>& points_;
  int cursor_ = 0;
};
