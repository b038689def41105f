#include "core/geometry/TriListNeighbors.h"

#include <cstddef>
#include <unordered_map>
#include <utility>

#include "core/geometry/TriList.h"

void flGetTrilistNeighbors(trilistrec* list) {
  if (!list) return;
  // Each edge, by its two point indexes, with the first triangle that holds it (and that triangle's edge)
  // and the second; hashed, as iso-surfaces of fine grids hold millions of triangles.
  struct Holders {
    int first, firstEdge, second;
  };
  std::unordered_map<long long, Holders> edges;
  edges.reserve(static_cast<std::size_t>(list->numTriangles) * 2);
  const auto key = [](int a, int b) {
    if (a > b) std::swap(a, b);
    return static_cast<long long>(a) << 32 | static_cast<unsigned>(b);
  };
  for (int t = 0; t < list->numTriangles; ++t) {
    trianglerec& triangle = list->triangles[static_cast<std::size_t>(t)];
    for (int e = 0; e < 3; ++e) {
      triangle.neighbor[e] = 0;
      auto [it, added] = edges.try_emplace(key(triangle.corner[e], triangle.corner[(e + 1) % 3]), Holders{t, e, -1});
      if (added) continue;
      // The first holder's neighbour is the second; every later holder's is the first.
      Holders& h = it->second;
      if (h.first == t) continue;  // a collapsed triangle meets its own edge again
      triangle.neighbor[e] = h.first + 1;
      if (h.second < 0) {
        h.second = t;
        list->triangles[static_cast<std::size_t>(h.first)].neighbor[h.firstEdge] = t + 1;
      }
    }
  }
}
