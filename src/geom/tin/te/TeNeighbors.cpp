/*
 * Pairs triangles by shared edge in two passes over a hash table. The first files up to two users
 * of each edge under a key that ignores its direction, the second looks each edge up again and
 * writes the other user.
 */
#include "geom/tin/te/TeNeighbors.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "geom/tin/te/TeTriangles.h"

namespace {

std::uint64_t edgeKey(int a, int b) {
  const auto lo = static_cast<std::uint32_t>(std::min(a, b)), hi = static_cast<std::uint32_t>(std::max(a, b));
  return (static_cast<std::uint64_t>(lo) << 32) | hi;
}

}  // namespace

void teBuildNeighbors(const std::vector<int>& triangles, int count, const std::vector<int>& types,
                      std::vector<int>& neighbors) {
  neighbors.assign(3 * static_cast<size_t>(count), 0);
  // The first two triangles met on each edge; a third one on the same edge is not a neighbour of theirs.
  std::unordered_map<std::uint64_t, std::pair<int, int>> users;
  users.reserve(3 * static_cast<size_t>(count));
  for (int t = 0; t < count; ++t)
    for (int k = 0; k < 3; ++k) {
      const size_t at = 3 * static_cast<size_t>(t);
      auto [entry, fresh] = users.try_emplace(edgeKey(triangles[at + k], triangles[at + (k + 1) % 3]), t, -1);
      // The test against t keeps a triangle that uses one edge twice from becoming its own
      // neighbour.
      if (!fresh && entry->second.second < 0 && entry->second.first != t) entry->second.second = t;
    }
  for (int t = 0; t < count; ++t)
    for (int k = 0; k < 3; ++k) {
      const size_t at = 3 * static_cast<size_t>(t);
      const auto& [first, second] = users.at(edgeKey(triangles[at + k], triangles[at + (k + 1) % 3]));
      // A third triangle on the edge gets a reference to the first one, which does not refer back.
      const int other = first == t ? second : first;
      if (other < 0) continue;
      // The sign follows t's own type, so the two sides of an edge can differ in sign.
      neighbors[at + k] = (teEdgeIsFree(types.data(), t, k) ? 1 : -1) * (other + 1);
    }
}
