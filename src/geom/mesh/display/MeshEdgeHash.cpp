#include "geom/mesh/display/MeshEdgeHash.h"

#include <unordered_map>
#include <utility>

#include "display/DrawCallbacks.h"

namespace {

struct ShapeEdges {
  int nodes;
  std::vector<std::pair<int, int>> edges;
};

const ShapeEdges kShapes[] = {
    {4, {{1, 2}, {2, 3}, {3, 1}, {2, 0}, {0, 3}, {0, 1}}},
    {5, {{0, 3}, {3, 2}, {2, 1}, {1, 0}, {0, 4}, {1, 4}, {2, 4}, {3, 4}}},
    {6, {{0, 2}, {2, 1}, {1, 0}, {3, 4}, {4, 5}, {5, 3}, {1, 4}, {2, 5}, {0, 3}}},
    {8, {{0, 1}, {0, 4}, {1, 5}, {4, 5}, {0, 3}, {1, 2}, {4, 7}, {5, 6}, {3, 2}, {2, 6}, {3, 7}, {7, 6}}},
};

const std::vector<std::pair<int, int>>* edgesOf(int nodes) {
  for (const ShapeEdges& shape : kShapes)
    if (shape.nodes == nodes) return &shape.edges;
  return nullptr;
}

struct EdgeKeyHash {
  size_t operator()(const std::pair<const noderec*, const noderec*>& k) const {
    return std::hash<const void*>()(k.first) * 31 ^ std::hash<const void*>()(k.second);
  }
};

bool edgesDirty = true;
std::vector<meshedgerec> cachedEdges;

}  // namespace

std::vector<meshedgerec> mdiHashElementEdges(const elementlisttype& list) {
  std::vector<meshedgerec> edges;
  std::unordered_map<std::pair<const noderec*, const noderec*>, int, EdgeKeyHash> seen;
  for (const elementrec* e = list.head; e; e = e->next) {
    const auto* table = edgesOf(e->numNodes);
    if (!table || !(e->flags & ELEMENT_SHOWN)) continue;
    for (auto [i, j] : *table) {
      noderec *a = e->nodes[i], *b = e->nodes[j];
      const std::pair<const noderec*, const noderec*> key = a < b ? std::pair(a, b) : std::pair(b, a);
      if (seen.emplace(key, 0).second) edges.push_back({a, b, e->material});
    }
  }
  return edges;
}

void mdSet3DMeshEdgesDirty() { edgesDirty = true; }

void mdDraw3DMeshElementEdges(const elementlisttype& list) {
  if (edgesDirty) {
    cachedEdges = mdiHashElementEdges(list);
    edgesDirty = false;
  }
  for (const meshedgerec& edge : cachedEdges)
    dpDrawLine({edge.a->x, edge.a->y, edge.a->z}, {edge.b->x, edge.b->y, edge.b->z});
}
