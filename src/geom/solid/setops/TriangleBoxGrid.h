#pragma once
// A sparse grid of the boxes of a set of triangles, for finding the triangles whose boxes may meet a
// given box. The cell is about the mean triangle size, so a triangle sits in a few cells and a query
// looks at a few cells; a triangle much larger than the cells goes to a list every query returns.
// Building and each query cost about the number of triangles found.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/geom/Point3d.h"

class TriangleBoxGrid {
 public:
  // boxes holds each triangle's minimum and maximum corner, in triangle order.
  explicit TriangleBoxGrid(const std::vector<std::pair<Point3d, Point3d>>& boxes);
  // The triangles whose boxes may meet [lo, hi], in ascending order, each once.
  const std::vector<int>& near(const Point3d& lo, const Point3d& hi);

 private:
  struct CellRange {
    std::int64_t lo[3], hi[3];
  };
  CellRange cellsOf(const Point3d& lo, const Point3d& hi) const;
  static std::uint64_t key(std::int64_t i, std::int64_t j, std::int64_t k);

  Point3d origin_;
  double cell_ = 1.0;
  std::unordered_map<std::uint64_t, std::vector<int>> cells_;
  std::vector<int> large_;        // triangles in too many cells to list in each
  std::vector<unsigned> stamp_;   // per triangle: the query that last returned it
  unsigned query_ = 0;
  std::vector<int> found_;
};
