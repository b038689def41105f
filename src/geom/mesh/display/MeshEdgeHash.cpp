/*
 * Builds and draws a list in which each edge of the shown 3D elements appears once. A draw that
 * finds the list dirty first sets up the record array and the buckets, then adds every element's
 * edges, then drops the buckets and trims the array to the records used. Later draws reuse the
 * array until mdSet3DMeshEdgesDirty discards it. The state is global to the file, so there is one
 * list at a time.
 */
#include "geom/mesh/display/MeshEdgeHash.h"

#include <cstdint>
#include <new>
#include <utility>

#include "base/Messages.h"
#include "core/drawing/DrawCallbacks.h"
#include "geom/mesh/display/MeshDrawing.h"
#include "geom/mesh/record/MeshRecord.h"
#include "platform/BusyState.h"
#include "platform/MessageBoxes.h"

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

// The edge array, its free stack and how many records are in use; the buckets only while hashing.
std::vector<mdedgerec> edges;
mdedgerec* freeTop = nullptr;
std::size_t inUse = 0;
std::vector<mdedgerec*> buckets;
// Starts true so that the first draw hashes. The records point at the mesh's nodes without owning
// them, so the list must be marked dirty before a node it uses is freed.
bool edgesDirty = true;

}  // namespace

// Trial division up to half of a; a divisor raises a by one and restarts at 2, because i = 1 is
// incremented by the loop. For example, 8 goes to 9, 10 and then 11. The result is at least 1,
// which keeps the modulo in mdiAddEdge valid.
int mdiEdgeTableSize(int a) {
  if (a < 3) return a < 1 ? 1 : a;
  for (int i = 2; a * 0.5 + 1 > i; ++i)
    if (a % i == 0) ++a, i = 1;
  return a;
}

bool mdiInitEdgeAvailStack(const elementlisttype& list) {
  mdiFreeEdgeHash();
  try {
    // Twelve is the edge count of the largest shape, the 8-node one. The array must not grow while
    // hashing, since the stack and the buckets point into it.
    edges.resize(static_cast<std::size_t>(12) * static_cast<std::size_t>(std::max(list.lastId, 0)));
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mdiInitEdgeAvailStack");
    return false;
  }
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) edges[i].next = &edges[i + 1];
  freeTop = edges.empty() ? nullptr : edges.data();
  inUse = 0;
  return true;
}

bool mdiInitEdgeHashTable(const elementlisttype& list) {
  try {
    buckets.assign(static_cast<std::size_t>(mdiEdgeTableSize(list.lastId)), nullptr);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mdiInitEdgeHashTable");
    return false;
  }
  return true;
}

void mdiAddEdge(noderec* a, noderec* b, int material) {
  // A bitwise AND gives the same key for both directions, so a-b and b-a meet in one bucket.
  const auto key = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(a)) &
                   static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(b));
  mdedgerec*& bucket = buckets[key % buckets.size()];
  for (const mdedgerec* e = bucket; e; e = e->chain)
    if ((e->a == a && e->b == b) || (e->a == b && e->b == a)) return;
  if (++inUse > edges.size() || !freeTop) {
    --inUse;
    ouBeep();
    return utMessage(MSG_WARNING, "Error in hashing. Availstackptr exceeds size malloced.");
  }
  mdedgerec* record = freeTop;
  freeTop = record->next;
  record->chain = bucket;
  bucket = record;
  record->a = a, record->b = b, record->material = material;
}

bool mdiHashElementEdges(const elementlisttype& list) {
  if (!mdiInitEdgeAvailStack(list) || !mdiInitEdgeHashTable(list)) return false;
  for (const elementrec* e = list.head; e; e = e->next) {
    const auto* table = edgesOf(e->numNodes);
    if (!table || !(e->flags & ELEMENT_SHOWN)) continue;
    for (auto [i, j] : *table) mdiAddEdge(e->nodes[static_cast<std::size_t>(i)], e->nodes[static_cast<std::size_t>(j)], e->material);
  }
  std::vector<mdedgerec*>().swap(buckets);
  // Records leave the stack in array order, so the used ones are the first inUse.
  edges.resize(inUse);
  edges.shrink_to_fit();
  for (std::size_t i = 0; i < edges.size(); ++i) {
    // Trimming may move the array, so the links are made anew.
    edges[i].next = i + 1 < edges.size() ? &edges[i + 1] : nullptr;
    edges[i].chain = nullptr;
  }
  freeTop = nullptr;
  return true;
}

const std::vector<mdedgerec>& mdiElementEdges() { return edges; }

void mdiFreeEdgeHash() {
  std::vector<mdedgerec>().swap(edges);
  std::vector<mdedgerec*>().swap(buckets);
  freeTop = nullptr;
  inUse = 0;
}

void mdSet3DMeshEdgesDirty() {
  edgesDirty = true;
  mdiFreeEdgeHash();
  me3DMesh().boundaryListsCurrent = me3DMesh().shellListCurrent = false;
}

void mdDraw3DMeshElementEdges(const elementlisttype& list, bool* aborted) {
  *aborted = false;
  if (edgesDirty) {
    if (!mdiHashElementEdges(list)) return;
    // Cleared only after success, so a failed hashing is tried again at the next draw.
    edgesDirty = false;
  }
  for (const mdedgerec& edge : edges) {
    md3DElementEdgeColor(mdGetMaterialColor(edge.material));
    dpDrawLine({edge.a->x, edge.a->y, edge.a->z}, {edge.b->x, edge.b->y, edge.b->z});
    if ((*aborted = ouEscapePressed() != 0)) return;
  }
}
