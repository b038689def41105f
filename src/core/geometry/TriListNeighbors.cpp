#include "core/geometry/TriListNeighbors.h"

#include <cstddef>
#include <unordered_map>
#include <utility>

#include "core/geometry/TriList.h"

void flGetTrilistNeighbors(trilistrec* list) {
  if (!list) return;
  // Each edge, by its two point indexes, with the first triangle that holds it and that triangle's
  // edge; hashed, as iso-surfaces of fine grids hold millions of triangles.
  struct Holder {
    int triangle, edge;
  };
  std::unordered_map<long long, Holder> edges;
  edges.reserve(static_cast<std::size_t>(list->numTriangles) * 2);
  const auto key = [](int a, int b) {
    if (a > b) std::swap(a, b);
    return static_cast<long long>(a) << 32 | static_cast<unsigned>(b);
  };
  for (int t = 0; t < list->numTriangles; ++t)
    for (int& link : list->triangles[static_cast<std::size_t>(t)].neighbor) link = 0;
  for (int t = 0; t < list->numTriangles; ++t) {
    trianglerec& triangle = list->triangles[static_cast<std::size_t>(t)];
    if (triangle.type < 0 || triangle.type > 3) continue;
    for (int e : {2, 0, 1}) {
      auto [it, added] = edges.try_emplace(key(triangle.corner[e], triangle.corner[(e + 1) % 3]), Holder{t, e});
      if (added) continue;
      const Holder& first = it->second;
      if (first.triangle == t) continue;  // a collapsed triangle meets its own edge again
      triangle.neighbor[e] = first.triangle + 1;
      list->triangles[static_cast<std::size_t>(first.triangle)].neighbor[first.edge] = t + 1;
    }
  }
}
