/*
 * Reorders the points in place before they are inserted. ttSortForInsertion shuffles them, gives
 * each a key for its cell in a grid over the bounding box, and sorts by key within rounds cut from
 * the back. The keys are worked out once, ahead of the sorts, and carried beside the pointers.
 */
#include "geom/tin/tetra/InsertionOrder.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>

#include "geom/tin/VertexList.h"

namespace {

constexpr int kBits = 21;  // per axis, so that three fit a 64-bit key

// The bits of v spread to every third place.
std::uint64_t spread(std::uint64_t v) {
  v &= 0x1fffff;
  v = (v | v << 32) & 0x1f00000000ffffULL;
  v = (v | v << 16) & 0x1f0000ff0000ffULL;
  v = (v | v << 8) & 0x100f00f00f00f00fULL;
  v = (v | v << 4) & 0x10c30c30c30c30c3ULL;
  v = (v | v << 2) & 0x1249249249249249ULL;
  return v;
}

struct Box {
  double lo[3], scale[3];
};

Box boxOf(const std::vector<vertexrec*>& points) {
  double lo[3] = {points[0]->x, points[0]->y, points[0]->z}, hi[3] = {lo[0], lo[1], lo[2]};
  for (const vertexrec* v : points) {
    const double c[3] = {v->x, v->y, v->z};
    for (int a = 0; a < 3; ++a) lo[a] = std::min(lo[a], c[a]), hi[a] = std::max(hi[a], c[a]);
  }
  Box box{};
  for (int a = 0; a < 3; ++a) {
    box.lo[a] = lo[a];
    // The largest coordinate maps to 2^21 - 1 = 2097151, the highest value spread keeps. A flat
    // axis gets scale 0, which avoids a division by zero and gives that axis no say in the key.
    box.scale[a] = hi[a] > lo[a] ? ((1 << kBits) - 1) / (hi[a] - lo[a]) : 0.0;
  }
  return box;
}

std::uint64_t mortonKey(const Box& box, const vertexrec* v) {
  const double c[3] = {v->x, v->y, v->z};
  std::uint64_t key = 0;
  for (int a = 0; a < 3; ++a) key |= spread(std::uint64_t((c[a] - box.lo[a]) * box.scale[a])) << a;
  return key;
}

}  // namespace

void ttSortForInsertion(std::vector<vertexrec*>& points) {
  if (points.size() < 2) return;
  std::mt19937_64 random(20031);
  std::shuffle(points.begin(), points.end(), random);
  const Box box = boxOf(points);
  std::vector<std::pair<std::uint64_t, vertexrec*>> keyed(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) keyed[i] = {mortonKey(box, points[i]), points[i]};
  // Rounds from the back: the last half, the quarter before it, ..., and what is left at the front.
  auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
  std::size_t end = keyed.size();
  while (end > 0) {
    // With 200 points the rounds are [100, 200), [50, 100) and [0, 50): a stretch of 64 or fewer
    // is not cut again.
    const std::size_t begin = end > 64 ? end / 2 : 0;
    std::sort(keyed.begin() + begin, keyed.begin() + end, byKey);
    end = begin;
  }
  for (std::size_t i = 0; i < points.size(); ++i) points[i] = keyed[i].second;
}
