/*
 * Maps each edge to the triangles holding it, then reads the map back to give each triangle its
 * neighbours; a null list is left alone.
 */
#include "geom/solid/TriListNeighbors.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "geom/solid/TriList.h"

void flGetTrilistNeighbors(trilistrec* list) {
  if (!list) return;
  // Each edge, by its two point indexes in ascending order, with the triangles that hold it.
  std::map<std::pair<int, int>, std::vector<int>> holders;
  for (int t = 0; t < list->numTriangles; ++t) {
    const int* c = list->triangles[static_cast<size_t>(t)].corner;
    // Sorting the indexes lets triangles that run along an edge in opposite directions share one
    // key: 7-3 and 3-7 both become (3, 7).
    for (int e = 0; e < 3; ++e) holders[std::minmax(c[e], c[(e + 1) % 3])].push_back(t);
  }
  for (int t = 0; t < list->numTriangles; ++t) {
    trianglerec& triangle = list->triangles[static_cast<size_t>(t)];
    for (int e = 0; e < 3; ++e) {
      const std::vector<int>& around = holders[std::minmax(triangle.corner[e], triangle.corner[(e + 1) % 3])];
      const auto other = std::find_if(around.begin(), around.end(), [t](int n) { return n != t; });
      // Stored one-based so that 0 can mean no neighbour; among several others, the
      // lowest-numbered triangle wins.
      triangle.neighbor[e] = other == around.end() ? 0 : *other + 1;
    }
  }
}
