/*
 * Boxes are hashed into cubic cells by the constructor, and near() collects candidates from the
 * cells a query box covers. Both turn corners into cell ranges through cellsOf and into map keys
 * through key, so they must share the same origin and cell size. near() writes the stamps and the
 * result list, so a returned reference holds its triangles only until the next query.
 */
#include "geom/solid/setops/TriangleBoxGrid.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

constexpr std::int64_t kMostCellsPerTriangle = 512;
constexpr std::int64_t kMostCellsPerAxis = 1 << 20;

}  // namespace

TriangleBoxGrid::TriangleBoxGrid(const std::vector<std::pair<Point3d, Point3d>>& boxes)
    : stamp_(boxes.size(), 0) {
  Point3d lo{DBL_MAX, DBL_MAX, DBL_MAX}, hi{-DBL_MAX, -DBL_MAX, -DBL_MAX};
  double sizes = 0.0;
  for (const auto& [bmin, bmax] : boxes) {
    lo = {std::min(lo.x, bmin.x), std::min(lo.y, bmin.y), std::min(lo.z, bmin.z)};
    hi = {std::max(hi.x, bmax.x), std::max(hi.y, bmax.y), std::max(hi.z, bmax.z)};
    sizes += std::max({bmax.x - bmin.x, bmax.y - bmin.y, bmax.z - bmin.z});
  }
  if (boxes.empty()) return;
  origin_ = lo;
  const double extent = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z});
  // The second term bounds the cells along an axis to about 2^20; DBL_MIN keeps the divisor above
  // zero when every box is the same single point.
  cell_ = std::max({sizes / static_cast<double>(boxes.size()), extent / kMostCellsPerAxis, DBL_MIN});
  for (int t = 0; t < static_cast<int>(boxes.size()); ++t) {
    const CellRange r = cellsOf(boxes[static_cast<size_t>(t)].first, boxes[static_cast<size_t>(t)].second);
    // A box over 8 x 8 x 8 = 512 cells is still listed in each; 9 x 8 x 8 = 576 sends it to the
    // large list.
    if ((r.hi[0] - r.lo[0] + 1) * (r.hi[1] - r.lo[1] + 1) * (r.hi[2] - r.lo[2] + 1) > kMostCellsPerTriangle) {
      large_.push_back(t);
      continue;
    }
    for (std::int64_t i = r.lo[0]; i <= r.hi[0]; ++i)
      for (std::int64_t j = r.lo[1]; j <= r.hi[1]; ++j)
        for (std::int64_t k = r.lo[2]; k <= r.hi[2]; ++k) cells_[key(i, j, k)].push_back(t);
  }
}

TriangleBoxGrid::CellRange TriangleBoxGrid::cellsOf(const Point3d& lo, const Point3d& hi) const {
  auto cell = [this](double v, double o) {
    const double c = std::floor((v - o) / cell_);
    // Clamped while still a double, since converting an out-of-range value to an integer is
    // undefined.
    return static_cast<std::int64_t>(std::clamp(c, -1.0, static_cast<double>(kMostCellsPerAxis) + 1));
  };
  return {{cell(lo.x, origin_.x), cell(lo.y, origin_.y), cell(lo.z, origin_.z)},
          {cell(hi.x, origin_.x), cell(hi.y, origin_.y), cell(hi.z, origin_.z)}};
}

std::uint64_t TriangleBoxGrid::key(std::int64_t i, std::int64_t j, std::int64_t k) {
  // Cells run from -1 to 2^20 + 1 on each axis: 21 bits each after the shift by one.
  auto field = [](std::int64_t v) { return static_cast<std::uint64_t>(v + 1) & 0x3FFFFF; };
  return field(i) << 44 | field(j) << 22 | field(k);
}

const std::vector<int>& TriangleBoxGrid::near(const Point3d& lo, const Point3d& hi) {
  found_.clear();
  // Stamp 0 means never returned, so when the counter wraps the stamps are cleared and numbering
  // restarts at 1.
  if (++query_ == 0) std::fill(stamp_.begin(), stamp_.end(), 0), query_ = 1;
  auto take = [this](int t) {
    if (stamp_[static_cast<size_t>(t)] == query_) return;
    stamp_[static_cast<size_t>(t)] = query_;
    found_.push_back(t);
  };
  for (int t : large_) take(t);
  const CellRange r = cellsOf(lo, hi);
  const std::int64_t cells = (r.hi[0] - r.lo[0] + 1) * (r.hi[1] - r.lo[1] + 1) * (r.hi[2] - r.lo[2] + 1);
  if (cells > static_cast<std::int64_t>(cells_.size())) {
    // A box wider than the occupied cells: walking the cells is cheaper than walking the box.
    for (const auto& [k, members] : cells_) {
      (void)k;
      // No cell is tested against the box here, so every listed triangle becomes a candidate.
      for (int t : members) take(t);
    }
  } else {
    for (std::int64_t i = r.lo[0]; i <= r.hi[0]; ++i)
      for (std::int64_t j = r.lo[1]; j <= r.hi[1]; ++j)
        for (std::int64_t k = r.lo[2]; k <= r.hi[2]; ++k)
          if (auto cell = cells_.find(key(i, j, k)); cell != cells_.end())
            for (int t : cell->second) take(t);
  }
  // Hash map order is unspecified; sorting makes the result independent of it.
  std::sort(found_.begin(), found_.end());
  return found_;
}
