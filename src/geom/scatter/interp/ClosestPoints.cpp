#include "geom/scatter/interp/ClosestPoints.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Lines.h"
#include "base/geom/TinAccess.h"
#include "base/geom/TinHull.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"

namespace {

constexpr double kEmptyDistance = std::numeric_limits<double>::max();
constexpr int kMarkResetLimit = 2000000000;
constexpr int kInitialRingCapacity = 300;

std::vector<closestrec> closestVertices;
int closestSize = -1;  // the n of the last sizing; -1 forces a reallocation

std::vector<double> coefficients;

std::vector<int> rings[2];  // rings[0] the current ring, rings[1] the next one (ring index positions)
int ringCapacity = kInitialRingCapacity;

tintrianglerec* searchStart = nullptr;
int searchStartIndex = -1;  // searchStart among the ring index's triangles, -1 when not known
int searchCounter = 1;
int searchBase = 0;

// The triangulation's adjacency in flat arrays, built when a search run starts: a ring step reads the
// neighbours, coordinates and marks of contiguous entries instead of chasing every vertex's triangle
// links (the pointer chasing took most of an interpolation's time). Positions follow a Z-order curve
// over the points, so that neighbours in the plane are mostly neighbours in memory. The coordinates,
// the neighbour ranges and each kind of mark lie in arrays of their own: a layer's step over its
// nodes' neighbours reads marks sixteen to a cache line, and the coordinates of its new nodes only.
struct RingNode {
  double x, y;
};

// A triangle as the walk to a target reads it: its corners' positions and the triangle across each
// edge (corner k to k + 1) as trAdjacentTriangle gives it, -1 for none. Walking these instead of the
// triangle records and their corners' link lists spares a cache miss at nearly every step.
struct RingTriangle {
  int corner[3];
  int neighbour[3];
};

struct RingIndex {
  std::vector<RingNode> nodes;     // by position
  std::vector<vertexrec*> vertex;  // by position
  std::vector<int> adjacent;
  // By position, one more at the end: the neighbours of p are adjacent[firstAdjacent[p]] up to
  // adjacent[firstAdjacent[p + 1]].
  std::vector<int> firstAdjacent;
  std::vector<int> marks;          // by position, against searchBase and the levels
  std::vector<int> layerMarks;     // by position, == the layer cache's stamp when in its layers
  std::vector<int> positionById;   // by vertex id, -1 for none
  int count = 0;
  // The vertices' triangles, grouped by their lowest corner position: those of position p from
  // firstTriangle[p] up to firstTriangle[p + 1].
  std::vector<RingTriangle> triangles;
  std::vector<tintrianglerec*> triangleRecord;
  std::vector<int> firstTriangle;
  std::vector<int> hullTriangles;  // the triangles with an edge on the hull
  bool walkable = false;  // every corner and neighbour of the triangles is in the index
};

RingIndex ringIndex;

// The breadth-first layers of the last local search's start triangle: the layers depend only on the
// triangle's corners and the adjacency, so the next targets in the same triangle (a grid row's nodes
// mostly are) replay them, in the same order, instead of walking the adjacency and its marks again.
// Deeper layers are added when a target needs them.
struct CachedNode {
  double x, y;
  int position;
};

struct LayerCache {
  int corners[3] = {-1, -1, -1};
  int triangle = -1;  // the start triangle among the index's triangles, -1 when not known
  int searches = 0;   // from this start triangle
  bool valid = false;
  std::vector<CachedNode> nodes;  // layer after layer, each in the order the walk reaches them
  int size = 0;                   // the nodes in use
  std::vector<int> layerEnd;      // one past each layer's last node
  int stamp = 0;                  // against the index's layerMarks
};

LayerCache layerCache;

// The layers of earlier start triangles, by triangle index modulo kShelfSize: the next row of a grid
// crosses most of the triangles the row before it crossed, and takes their layers back instead of
// building them again. Positions only; their coordinates are read again when taken back.
struct ShelvedLayers {
  int triangle = -1;
  std::vector<int> positions;  // layer after layer
  std::vector<int> layerEnd;
};

constexpr int kShelfSize = 1024;
std::vector<ShelvedLayers> shelf;

void invalidateLayerCache() {
  layerCache.valid = false;
  for (ShelvedLayers& s : shelf) s.triangle = -1;
}

// Keeps the layers in use on the shelf, over those of another triangle in their place; only those
// that served more than one target: a triangle that held one is mostly small and seldom met again,
// and shelving every one cost more than the layers taken back spared.
void shelveLayers() {
  const LayerCache& c = layerCache;
  if (!c.valid || c.triangle < 0 || c.searches < 2) return;
  try {
    if (shelf.empty()) shelf.resize(kShelfSize);
    ShelvedLayers& s = shelf[static_cast<size_t>(c.triangle % kShelfSize)];
    s.positions.resize(static_cast<size_t>(c.size));
    for (int i = 0; i < c.size; ++i) s.positions[static_cast<size_t>(i)] = c.nodes[static_cast<size_t>(i)].position;
    s.layerEnd = c.layerEnd;
    s.triangle = c.triangle;
  } catch (const std::bad_alloc&) {  // the shelf only spares work: without it the layers are built
    std::vector<ShelvedLayers>().swap(shelf);
  }
}

int positionOf(const vertexrec* v) {
  const size_t id = static_cast<size_t>(v->id);
  return v->id >= 0 && id < ringIndex.positionById.size() ? ringIndex.positionById[id] : -1;
}

// The 32-bit Z-order key of a point quantised to 16 bits per axis in the box.
uint32_t zOrderKey(double x, double y, double x0, double y0, double sx, double sy) {
  auto spread = [](uint32_t v) {
    v = (v | (v << 8)) & 0x00FF00FFu;
    v = (v | (v << 4)) & 0x0F0F0F0Fu;
    v = (v | (v << 2)) & 0x33333333u;
    return (v | (v << 1)) & 0x55555555u;
  };
  const auto qx = static_cast<uint32_t>(std::clamp((x - x0) * sx, 0.0, 65535.0));
  const auto qy = static_cast<uint32_t>(std::clamp((y - y0) * sy, 0.0, 65535.0));
  return spread(qx) | (spread(qy) << 1);
}

// The triangle's position among the index's triangles; -1 when it is not there.
int triangleIndexOf(const tintrianglerec* t) {
  const RingIndex& r = ringIndex;
  int owner = r.count;
  for (const vertexrec* corner : t->corner) {
    const int p = corner ? positionOf(corner) : -1;
    if (p < 0) return -1;
    owner = std::min(owner, p);
  }
  for (int k = r.firstTriangle[static_cast<size_t>(owner)]; k < r.firstTriangle[static_cast<size_t>(owner) + 1]; ++k)
    if (r.triangleRecord[static_cast<size_t>(k)] == t) return k;
  return -1;
}

// The triangles of the vertices' links, each under its lowest corner, then their neighbours.
void buildRingTriangles() {
  RingIndex& r = ringIndex;
  r.triangles.clear();
  r.triangleRecord.clear();
  r.hullTriangles.clear();
  r.firstTriangle.assign(static_cast<size_t>(r.count) + 1, 0);
  r.walkable = true;
  for (int i = 0; i < r.count; ++i) {
    const int first = static_cast<int>(r.triangles.size());
    r.firstTriangle[static_cast<size_t>(i)] = first;
    for (const trianglelinkrec* link = r.vertex[static_cast<size_t>(i)]->triangleLinks; link; link = link->next) {
      tintrianglerec* t = link->triangle;
      RingTriangle flat{{-1, -1, -1}, {-1, -1, -1}};
      int owner = r.count;
      for (int k = 0; k < 3; ++k) {
        flat.corner[k] = t->corner[k] ? positionOf(t->corner[k]) : -1;
        if (flat.corner[k] < 0) r.walkable = false;
        owner = std::min(owner, flat.corner[k]);
      }
      // A triangle with a repeated corner is in that corner's links more than once.
      if (owner != i || std::find(r.triangleRecord.begin() + first, r.triangleRecord.end(), t) != r.triangleRecord.end())
        continue;
      r.triangles.push_back(flat);
      r.triangleRecord.push_back(t);
    }
  }
  r.firstTriangle[static_cast<size_t>(r.count)] = static_cast<int>(r.triangles.size());
  if (!r.walkable) return;
  for (size_t k = 0; k < r.triangles.size(); ++k)
    for (int e = 0; e < 3; ++e)
      if (const tintrianglerec* s = trAdjacentTriangle(r.triangleRecord[k], e)) {
        r.triangles[k].neighbour[e] = triangleIndexOf(s);
        if (r.triangles[k].neighbour[e] < 0) r.walkable = false;
      }
  for (size_t k = 0; k < r.triangles.size(); ++k) {
    const int* neighbour = r.triangles[k].neighbour;
    if (neighbour[0] < 0 || neighbour[1] < 0 || neighbour[2] < 0) r.hullTriangles.push_back(static_cast<int>(k));
  }
}

// The hull triangles of the flat index as the TIN helpers see a triangulation, so that the nearest
// hull edge is sought among them only.
class HullTriangleAccess : public trTinAccess {
 public:
  int triangleCount() const override { return static_cast<int>(ringIndex.hullTriangles.size()); }
  int triangleVertex(int triangle, int i) const override { return flat(triangle).corner[i]; }
  int adjacentTriangle(int triangle, int edge) const override { return flat(triangle).neighbour[edge]; }
  int vertexCount() const override { return ringIndex.count; }
  Point3d vertexLocation(int vertex) const override {
    const RingNode& node = ringIndex.nodes[static_cast<size_t>(vertex)];
    return {node.x, node.y, 0.0};
  }
  float vertexValue(int) const override { return 0.0f; }
  // The searches never edit the triangulation.
  void setTriangleVertex(int, int, int) override {}

 private:
  static const RingTriangle& flat(int triangle) {
    return ringIndex.triangles[static_cast<size_t>(ringIndex.hullTriangles[static_cast<size_t>(triangle)])];
  }
};

// The hull triangle nearest to a point outside the triangulation; fallback when none faces it.
int nearestHullTriangle(double x, double y, int fallback) {
  int hullTriangle = -1, edge = 0;
  trNearestHullEdge(HullTriangleAccess(), x, y, hullTriangle, edge);
  return hullTriangle < 0 ? fallback : ringIndex.hullTriangles[static_cast<size_t>(hullTriangle)];
}

// Positions in Z-order, then each vertex's distinct neighbours across its triangles' edges, in the
// order its triangle links give them, and the flat triangles. False after an out-of-memory report.
bool buildRingIndex(const vertexlistrec& vertices) {
  RingIndex& r = ringIndex;
  invalidateLayerCache();
  searchStartIndex = -1;
  try {
    int largestId = 0;
    double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    r.vertex.clear();
    for (vertexrec* v = vertices.head; v; v = v->next) {
      if (v->id < 0) continue;
      largestId = std::max(largestId, v->id);
      x0 = std::min(x0, v->x), x1 = std::max(x1, v->x), y0 = std::min(y0, v->y), y1 = std::max(y1, v->y);
      r.vertex.push_back(v);
    }
    r.count = static_cast<int>(r.vertex.size());
    const double sx = x1 > x0 ? 65535.0 / (x1 - x0) : 0.0, sy = y1 > y0 ? 65535.0 / (y1 - y0) : 0.0;
    std::vector<std::pair<uint32_t, vertexrec*>> keyed;
    keyed.reserve(r.vertex.size());
    for (vertexrec* v : r.vertex) keyed.push_back({zOrderKey(v->x, v->y, x0, y0, sx, sy), v});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    r.positionById.assign(static_cast<size_t>(largestId) + 1, -1);
    r.nodes.assign(static_cast<size_t>(r.count), RingNode{0.0, 0.0});
    r.firstAdjacent.assign(static_cast<size_t>(r.count) + 1, 0);
    r.marks.assign(static_cast<size_t>(r.count), 0);
    r.layerMarks.assign(static_cast<size_t>(r.count), 0);
    for (int i = 0; i < r.count; ++i) {
      vertexrec* v = keyed[static_cast<size_t>(i)].second;
      r.vertex[static_cast<size_t>(i)] = v;
      r.positionById[static_cast<size_t>(v->id)] = i;
      r.nodes[static_cast<size_t>(i)].x = v->x;
      r.nodes[static_cast<size_t>(i)].y = v->y;
    }
    r.adjacent.clear();
    for (int i = 0; i < r.count; ++i) {
      r.firstAdjacent[static_cast<size_t>(i)] = static_cast<int>(r.adjacent.size());
      const vertexrec* v = r.vertex[static_cast<size_t>(i)];
      for (const trianglelinkrec* link = v->triangleLinks; link; link = link->next) {
        const tintrianglerec* t = link->triangle;
        const int k = trVertexIndex(t, v);
        for (int j = 1; j <= 2; ++j) {
          const int w = positionOf(t->corner[(k + j) % 3]);
          if (w < 0 || r.marks[static_cast<size_t>(w)] == i + 1) continue;
          r.marks[static_cast<size_t>(w)] = i + 1;
          r.adjacent.push_back(w);
        }
      }
    }
    r.firstAdjacent[static_cast<size_t>(r.count)] = static_cast<int>(r.adjacent.size());
    std::fill(r.marks.begin(), r.marks.end(), 0);
    buildRingTriangles();
  } catch (const std::bad_alloc&) {
    utOutOfMemory("iniResetSearchMarks");
    ringIndex = RingIndex{};
    return false;
  }
  return true;
}

double planDistance2(const RingNode& node, double x, double y) {
  const double dx = node.x - x, dy = node.y - y;
  return dx * dx + dy * dy;
}

double planDistance2(const vertexrec* v, double x, double y) {
  const double dx = v->x - x, dy = v->y - y;
  return dx * dx + dy * dy;
}

double spaceDistance2(const vertexrec* v, double x, double y, double z) {
  const double dx = v->x - x, dy = v->y - y, dz = v->z - z;
  return dx * dx + dy * dy + dz * dz;
}

// Inserts before the first entry farther than d, when d beats the last of the n entries.
void insertAscending(closestrec* array, int n, vertexrec* vertex, double d) {
  if (n <= 0 || !(d < array[n - 1].distance2)) return;
  int i = 0;
  while (array[i].distance2 <= d) ++i;
  for (int j = n - 1; j > i; --j) array[j] = array[j - 1];
  array[i] = {vertex, d};
}

void resetMarksWhenOverflowing() {
  if (searchCounter <= kMarkResetLimit) return;
  std::fill(ringIndex.marks.begin(), ringIndex.marks.end(), 0);
  searchCounter = 1;
  searchBase = 1;
}

bool reached(int position) { return ringIndex.marks[static_cast<size_t>(position)] >= searchBase; }

// iniWalkToTriangle over the flat triangles: the same tests in the same order reach the same
// triangle. limit: the most steps; last: the triangle the walk stopped at.
int walkRingTriangles(int start, int limit, double x, double y, int& last) {
  const RingTriangle* triangles = ringIndex.triangles.data();
  const RingNode* nodes = ringIndex.nodes.data();
  int t = start;
  last = t;
  for (int steps = 0; steps <= limit; ++steps) {
    const RingTriangle& triangle = triangles[t];
    int beyond = -1;
    for (int i = 0; i < 3 && beyond < 0; ++i) {
      const RingNode& a = nodes[triangle.corner[i]];
      const RingNode& b = nodes[triangle.corner[(i + 1) % 3]];
      const RingNode& c = nodes[triangle.corner[(i + 2) % 3]];
      if (!gmPointOnSideOfLineG({a.x, a.y, 0}, {b.x, b.y, 0}, {c.x, c.y, 0}, x, y)) beyond = i;
    }
    if (beyond < 0) return t;
    t = triangle.neighbour[beyond];
    if (t < 0) return -1;
    last = t;
  }
  return -1;
}

// The walk's start among the flat triangles: the last search's triangle, else the list's first;
// -1 when the flat triangles cannot be walked from it.
int flatSearchStart(const trianglelistrec& triangles) {
  const RingIndex& r = ringIndex;
  if (!r.walkable) return -1;
  if (!searchStart) return triangles.head ? triangleIndexOf(triangles.head) : -1;
  if (searchStartIndex >= 0 && static_cast<size_t>(searchStartIndex) < r.triangleRecord.size() &&
      r.triangleRecord[static_cast<size_t>(searchStartIndex)] == searchStart)
    return searchStartIndex;
  return triangleIndexOf(searchStart);
}

// Heap on indexes 1..n, farthest at the root.
void siftDown(closestrec* heap, int n, int i) {
  for (;;) {
    const int left = 2 * i;
    if (left > n) return;
    int child = left + 1 <= n ? left + 1 : left;
    if (heap[left].distance2 > heap[child].distance2) child = left;
    if (!(heap[i].distance2 < heap[child].distance2)) return;
    std::swap(heap[i], heap[child]);
    i = child;
  }
}

// A candidate as a ring step enters it; true when the heap changed.
bool offerToHeap(closestrec* heap, int n, int& heapCount, vertexrec* vertex, double d) {
  if (heapCount > n) {
    if (!(d < heap[1].distance2)) return false;
    heap[1] = {vertex, d};
    siftDown(heap, n, 1);
    return true;
  }
  heap[heapCount++] = {vertex, d};
  if (heapCount > n) {
    for (int i = n / 2; i >= 1; --i) siftDown(heap, n, i);
  }
  return true;
}

// Appends to ring 0 (the current one) or 1 (the next one), doubling both rings when full.
bool appendToRing(int which, int& count, int position) {
  if (count >= ringCapacity) {
    try {
      ringCapacity *= 2;
      rings[0].resize(ringCapacity);
      rings[1].resize(ringCapacity);
    } catch (const std::bad_alloc&) {
      utOutOfMemory("iniInsertNextLevelNeighbors");
      iniFreeRingArrays();
      return false;
    }
  }
  rings[which][count++] = position;
  return true;
}

// Moves the heap's 1..k filled entries to 0..k-1 with the farthest last (whether or not the heap
// filled up, so the weights can trust the last entry) and ends them with an empty entry.
int finishHeap(closestrec* heap, int heapCount, int n) {
  const int k = std::min(heapCount - 1, n);
  if (k <= 0) {
    heap[0] = {nullptr, kEmptyDistance};
    return 0;
  }
  int farthest = 1;
  for (int i = 2; i <= k; ++i)
    if (heap[i].distance2 > heap[farthest].distance2) farthest = i;
  std::swap(heap[farthest], heap[k]);
  for (int i = 0; i < k; ++i) heap[i] = heap[i + 1];
  heap[k] = {nullptr, kEmptyDistance};
  return k;
}

// Runs ring steps from the ring already in rings[0] until one changes nothing.
void expandRings(int n, int& ringCount, closestrec* heap, int& heapCount, double x, double y, int quadrant) {
  for (;;) {
    const int level = searchCounter;
    const bool changed = iniInsertNextLevelNeighbors(n, level, ringCount, heap, heapCount, x, y, quadrant);
    std::swap(rings[0], rings[1]);
    ++searchCounter;
    if (!changed || ringCount == 0) return;
  }
}

// Starts a search: a new base and level from the counter.
int beginSearch() {
  resetMarksWhenOverflowing();
  ++searchCounter;
  searchBase = searchCounter;
  return searchCounter;
}

// Starts the layers of the triangle with these corner positions (-1: not in the index): those on the
// shelf for it (triangle: its index among the index's triangles, -1 when not known), else layer 0
// with the distinct corners. False after an out-of-memory report.
bool startLayers(const int (&corners)[3], int triangle) {
  LayerCache& c = layerCache;
  shelveLayers();
  try {
    // Every vertex enters the layers at most once, so the node array is sized once for the index
    // (one more for the scratch entry addLayer writes past the last); sized afresh (a new index, or
    // a cache dropped after running out of memory), it starts the stamps again.
    const bool fresh = c.nodes.size() != static_cast<size_t>(ringIndex.count) + 1;
    if (fresh) c.nodes.resize(static_cast<size_t>(ringIndex.count) + 1);
    if (fresh || c.stamp >= kMarkResetLimit) {
      std::fill(ringIndex.layerMarks.begin(), ringIndex.layerMarks.end(), 0);
      c.stamp = 0;
    }
    ++c.stamp;
    c.size = 0;
    const ShelvedLayers* shelved =
        triangle >= 0 && !shelf.empty() && shelf[static_cast<size_t>(triangle % kShelfSize)].triangle == triangle
            ? &shelf[static_cast<size_t>(triangle % kShelfSize)]
            : nullptr;
    if (shelved) {
      for (const int p : shelved->positions) {
        const RingNode& node = ringIndex.nodes[static_cast<size_t>(p)];
        ringIndex.layerMarks[static_cast<size_t>(p)] = c.stamp;
        c.nodes[static_cast<size_t>(c.size++)] = {node.x, node.y, p};
      }
      c.layerEnd = shelved->layerEnd;
    } else {
      for (const int p : corners) {
        if (p < 0) continue;
        const RingNode& node = ringIndex.nodes[static_cast<size_t>(p)];
        if (ringIndex.layerMarks[static_cast<size_t>(p)] == c.stamp) continue;
        ringIndex.layerMarks[static_cast<size_t>(p)] = c.stamp;
        c.nodes[static_cast<size_t>(c.size++)] = {node.x, node.y, p};
      }
      c.layerEnd.assign(1, c.size);
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("iniFindClosestLocal");
    c = LayerCache{};
    return false;
  }
  std::copy(std::begin(corners), std::end(corners), std::begin(c.corners));
  c.triangle = triangle;
  c.searches = 0;
  c.valid = true;
  return true;
}

// Adds the next layer: the neighbours of the last layer's nodes not in the layers yet, in the order
// of the last layer and of each node's neighbours. False after an out-of-memory report.
bool addLayer() {
  LayerCache& c = layerCache;
  // Locals, so that the compiler keeps them in registers across the stores to the marks.
  const RingNode* nodes = ringIndex.nodes.data();
  const int* adjacent = ringIndex.adjacent.data();
  const int* firstAdjacent = ringIndex.firstAdjacent.data();
  int* layerMarks = ringIndex.layerMarks.data();
  CachedNode* layers = c.nodes.data();
  const int stamp = c.stamp;
  const size_t count = c.layerEnd.size();
  const int begin = count >= 2 ? c.layerEnd[count - 2] : 0, end = c.layerEnd[count - 1];
  int size = c.size;
  for (int i = begin; i < end; ++i) {
    const int v = layers[i].position;
    for (int a = firstAdjacent[v], last = firstAdjacent[v + 1]; a < last; ++a) {
      // Its position written whether or not it is new, and kept only when it is: whether a
      // neighbour is already in the layers is a coin toss, and a mispredicted branch costs more
      // than the store.
      const int w = adjacent[a];
      const bool fresh = layerMarks[w] != stamp;
      layerMarks[w] = stamp;
      layers[size].position = w;
      size += fresh;
    }
  }
  // The coordinates of the new nodes only: most neighbours visited were in the layers already.
  for (int i = end; i < size; ++i) {
    const RingNode& node = nodes[layers[i].position];
    layers[i].x = node.x, layers[i].y = node.y;
  }
  c.size = size;
  try {
    c.layerEnd.push_back(size);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("iniInsertNextLevelNeighbors");
    c = LayerCache{};
    return false;
  }
  return true;
}

// Offers layer's nodes (those in the quadrant, -1 any) to the heap; true when the heap changed.
bool offerLayer(int layer, closestrec* heap, int n, int& heapCount, double x, double y, int quadrant) {
  const LayerCache& c = layerCache;
  vertexrec* const* vertexAt = ringIndex.vertex.data();
  const CachedNode* nodes = c.nodes.data();
  const int begin = layer > 0 ? c.layerEnd[static_cast<size_t>(layer) - 1] : 0;
  const int end = c.layerEnd[static_cast<size_t>(layer)];
  bool changed = false;
  int i = begin;
  for (; i < end && heapCount <= n; ++i) {  // filling the heap
    const CachedNode& node = nodes[i];
    if (quadrant != -1 && !iniIsInQuadrant(x, y, quadrant, vertexAt[node.position])) continue;
    const double dx = node.x - x, dy = node.y - y;
    offerToHeap(heap, n, heapCount, vertexAt[node.position], dx * dx + dy * dy);
    changed = true;
  }
  if (i == end) return changed;
  // A full heap: only a candidate nearer than its root replaces it. Few are, so without a quadrant
  // the candidates are measured four at a time and a block with none nearer is passed over whole.
  double farthest = heap[1].distance2;
  constexpr int kBlock = 4;
  for (; quadrant == -1 && i + kBlock <= end; i += kBlock) {
    double d[kBlock];
    bool nearer = false;
    for (int k = 0; k < kBlock; ++k) {
      const double dx = nodes[i + k].x - x, dy = nodes[i + k].y - y;
      d[k] = dx * dx + dy * dy;
      nearer |= d[k] < farthest;
    }
    if (!nearer) continue;
    for (int k = 0; k < kBlock; ++k) {
      if (!(d[k] < farthest)) continue;
      heap[1] = {vertexAt[nodes[i + k].position], d[k]};
      siftDown(heap, n, 1);
      farthest = heap[1].distance2;
      changed = true;
    }
  }
  for (; i < end; ++i) {
    const CachedNode& node = nodes[i];
    const double dx = node.x - x, dy = node.y - y;
    const double d = dx * dx + dy * dy;
    if (quadrant != -1 && !iniIsInQuadrant(x, y, quadrant, vertexAt[node.position])) continue;
    if (!(d < farthest)) continue;
    heap[1] = {vertexAt[node.position], d};
    siftDown(heap, n, 1);
    farthest = heap[1].distance2;
    changed = true;
  }
  return changed;
}

}  // namespace

void iniSetEmpty(closestrec* entries, int n) {
  for (int i = 0; i < n; ++i) entries[i] = {nullptr, kEmptyDistance};
}

// --- Shared arrays

bool iniInitializeClosestVertices(int n) {
  if (n == closestSize) return true;
  try {
    closestVertices.assign(static_cast<size_t>(std::max(n, 0)) + 1, closestrec{});
  } catch (const std::bad_alloc&) {
    utOutOfMemory("iniInitializeClosestVertices");
    iniFreeClosestVertices();
    return false;
  }
  closestSize = n;
  return true;
}

void iniForceClosestReallocation() { closestSize = -1; }

void iniFreeClosestVertices() {
  std::vector<closestrec>().swap(closestVertices);
  closestSize = -1;
}

closestrec* iniGetClosestVertices() { return closestVertices.empty() ? nullptr : closestVertices.data(); }

bool inSetupUArray(int n) {
  if (n <= 0) return true;
  try {
    coefficients.assign(static_cast<size_t>(n) * IN_COEFFICIENTS_PER_VERTEX, 0.0);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("inSetupUArray");
    return false;
  }
  return true;
}

bool inResizeUArray(int n) {
  try {
    coefficients.resize(static_cast<size_t>(std::max(n, 0)) * IN_COEFFICIENTS_PER_VERTEX, 0.0);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("inResizeUArray");
    return false;
  }
  return true;
}

void inFreeUArray() { std::vector<double>().swap(coefficients); }

double* inGetUArray() { return coefficients.empty() ? nullptr : coefficients.data(); }

double* iniCoefficients(const vertexrec& vertex) {
  static double none[IN_COEFFICIENTS_PER_VERTEX];
  const size_t start = static_cast<size_t>(vertex.id - 1) * IN_COEFFICIENTS_PER_VERTEX;
  if (vertex.id < 1 || start + IN_COEFFICIENTS_PER_VERTEX > coefficients.size()) {
    std::fill(std::begin(none), std::end(none), 0.0);
    return none;
  }
  return coefficients.data() + start;
}

bool iniAllocateRingArrays() {
  try {
    rings[0].resize(ringCapacity);
    rings[1].resize(ringCapacity);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("inInitializeInterpolate2D");
    iniFreeRingArrays();
    return false;
  }
  return true;
}

void iniFreeRingArrays() {
  std::vector<int>().swap(rings[0]);
  std::vector<int>().swap(rings[1]);
}

void iniClearSearchStart() {
  searchStart = nullptr;
  searchStartIndex = -1;
}
tintrianglerec*& iniSearchStart() { return searchStart; }

void iniResetSearchMarks(vertexlistrec& vertices) {
  buildRingIndex(vertices);
  searchCounter = 1;
  searchBase = 1;
}

std::vector<vertexrec*> iniVerticesInSearchOrder(const vertexlistrec& vertices) {
  std::vector<vertexrec*> order(ringIndex.vertex);
  for (vertexrec* v = vertices.head; v; v = v->next)
    if (positionOf(v) < 0) order.push_back(v);
  return order;
}

// --- Quadrants and octants

bool iniIsInQuadrant(double x, double y, int quadrant, const vertexrec* vertex) {
  const double dx = vertex->x - x, dy = vertex->y - y;
  switch (quadrant) {
    case 0:
      return dx > 0 && dy > 0;
    case 1:
      return dx > 0 && dy < 0;
    case 2:
      return dx < 0 && dy > 0;
    case 3:
      return dx < 0 && dy < 0;
    default:
      utMessage(MSG_WARNING, "Error in iniIsInQuadrant");
      return false;
  }
}

int iniOctantOf(double x, double y, double z, const vertexrec* vertex) {
  const double dx = vertex->x - x, dy = vertex->y - y, dz = vertex->z - z;
  if (dx == 0 || dy == 0 || dz == 0) return 1;
  return 1 + (dx < 0 ? 4 : 0) + (dy < 0 ? 2 : 0) + (dz < 0 ? 1 : 0);
}

// --- Exhaustive searches

void iniInsertClosest(closestrec* array, int n, vertexrec* vertex, double x, double y) {
  insertAscending(array, n, vertex, planDistance2(vertex, x, y));
}

void iniFindClosestVertices(const vertexlistrec& vertices, double x, double y, int n, closestrec* array) {
  iniSetEmpty(array, n);
  for (vertexrec* v = vertices.head; v; v = v->next) iniInsertClosest(array, n, v, x, y);
}

void iniFindClosestToVertex(closestrec* array, const vertexlistrec& vertices, const vertexrec* vertex, int n) {
  iniSetEmpty(array, n);
  for (vertexrec* v = vertices.head; v; v = v->next)
    if (v != vertex) iniInsertClosest(array, n, v, vertex->x, vertex->y);
}

void iniFindClosest3D(const vertexlistrec& vertices, double x, double y, double z, int n, closestrec* array) {
  iniSetEmpty(array, n);
  for (vertexrec* v = vertices.head; v; v = v->next) insertAscending(array, n, v, spaceDistance2(v, x, y, z));
}

namespace {

int countFilled(const closestrec* block, int n) {
  int filled = 0;
  while (filled < n && block[filled].vertex) ++filled;
  return filled;
}

// The fill-up block: every vertex not chosen yet, nearest first, into the places left.
int fillUpRemaining(const vertexlistrec& vertices, double x, double y, int total, int filled, closestrec* array) {
  if (filled >= total) return filled;
  std::unordered_set<const vertexrec*> chosen;
  for (int i = 0; i < filled; ++i) chosen.insert(array[i].vertex);
  closestrec* block = array + filled;
  const int room = total - filled;
  for (vertexrec* v = vertices.head; v; v = v->next)
    if (!chosen.count(v)) iniInsertClosest(block, room, v, x, y);
  return filled + countFilled(block, room);
}

}  // namespace

int iniFindClosestPerQuadrant(const vertexlistrec& vertices, double x, double y, int n, closestrec* array) {
  iniSetEmpty(array, 4 * n);
  int filled = 0;
  for (int quadrant = 0; quadrant < 4; ++quadrant) {
    closestrec* block = array + filled;
    for (vertexrec* v = vertices.head; v; v = v->next)
      if (iniIsInQuadrant(x, y, quadrant, v)) iniInsertClosest(block, n, v, x, y);
    filled += countFilled(block, n);
  }
  return fillUpRemaining(vertices, x, y, 4 * n, filled, array);
}

int iniFindClosestPerOctant(const vertexlistrec& vertices, double x, double y, double z, int n, closestrec* array) {
  const int total = 8 * n;
  iniSetEmpty(array, total);
  if (n <= 0) return 0;
  std::vector<closestrec> candidates(static_cast<size_t>(8) * total);
  iniSetEmpty(candidates.data(), 8 * total);
  for (vertexrec* v = vertices.head; v; v = v->next) {
    closestrec* block = candidates.data() + static_cast<size_t>(iniOctantOf(x, y, z, v) - 1) * total;
    insertAscending(block, total, v, spaceDistance2(v, x, y, z));
  }
  int merged = 0;
  for (int r = 0; r < total && merged < total; ++r) {
    for (int octant = 0; octant < 8 && merged < total; ++octant) {
      const closestrec& candidate = candidates[static_cast<size_t>(octant) * total + r];
      if (!candidate.vertex) continue;
      insertAscending(array, merged + 1, candidate.vertex, candidate.distance2);
      ++merged;
    }
  }
  return merged;
}

// --- Local searches

bool iniInsertNextLevelNeighbors(int n, int level, int& ringCount, closestrec* heap, int& heapCount, double x, double y,
                                 int quadrant) {
  bool changed = false;
  int nextCount = 0;
  // Locals, so that the compiler keeps them in registers across the stores to the marks.
  const RingNode* nodes = ringIndex.nodes.data();
  const int* adjacent = ringIndex.adjacent.data();
  const int* firstAdjacent = ringIndex.firstAdjacent.data();
  int* marks = ringIndex.marks.data();
  vertexrec* const* vertexAt = ringIndex.vertex.data();
  const int* ring = rings[0].data();
  int* next = rings[1].data();
  int capacity = ringCapacity;
  const int base = searchBase;
  for (int i = 0; i < ringCount; ++i) {
    const int v = ring[i];
    if (marks[v] != level) continue;
    for (int a = firstAdjacent[v], end = firstAdjacent[v + 1]; a < end; ++a) {
      const int w = adjacent[a];
      const RingNode& node = nodes[w];
      if (marks[w] >= base) continue;
      marks[w] = level + 1;
      if (nextCount < capacity) {
        next[nextCount++] = w;
      } else {  // a full ring doubles both rings
        if (!appendToRing(1, nextCount, w)) return false;
        ring = rings[0].data(), next = rings[1].data(), capacity = ringCapacity;
      }
      vertexrec* corner = vertexAt[w];
      if (quadrant != -1 && !iniIsInQuadrant(x, y, quadrant, corner)) continue;
      if (offerToHeap(heap, n, heapCount, corner, planDistance2(node, x, y))) changed = true;
    }
  }
  ringCount = nextCount;
  return changed;
}

int iniFindClosestLocal(trianglelistrec& triangles, vertexlistrec& vertices, double x, double y, int n,
                        closestrec* array, int quadrant) {
  if (n <= 0) return 0;
  if (ringIndex.count != vertices.count && !buildRingIndex(vertices)) return 0;
  int corners[3];
  if (const int start = flatSearchStart(triangles); start >= 0) {
    int last = -1;
    int t = walkRingTriangles(start, triangles.count, x, y, last);
    // Outside: the walk stops at the hull wherever it crossed it, maybe on the far side of the set.
    if (t < 0) t = nearestHullTriangle(x, y, last);
    searchStart = ringIndex.triangleRecord[static_cast<size_t>(t)];
    searchStartIndex = t;
    std::copy(std::begin(ringIndex.triangles[static_cast<size_t>(t)].corner),
              std::end(ringIndex.triangles[static_cast<size_t>(t)].corner), corners);
  } else {
    tintrianglerec* last = nullptr;
    tintrianglerec* t = iniWalkToTriangle(triangles, searchStart, x, y, last);
    if (!t) t = last;
    if (!t) {
      array[0] = {nullptr, kEmptyDistance};
      return 0;
    }
    searchStart = t;
    searchStartIndex = -1;
    for (int k = 0; k < 3; ++k) corners[k] = positionOf(t->corner[k]);
  }
  LayerCache& c = layerCache;
  if (!c.valid || !std::equal(std::begin(corners), std::end(corners), std::begin(c.corners))) {
    if (!startLayers(corners, searchStartIndex)) return 0;
  }
  ++c.searches;
  int heapCount = 1;
  offerLayer(0, array, n, heapCount, x, y, quadrant);
  // Layer after layer until one changes nothing.
  for (int layer = 1;; ++layer) {
    if (static_cast<size_t>(layer) == c.layerEnd.size() && !addLayer()) break;
    if (!offerLayer(layer, array, n, heapCount, x, y, quadrant)) break;
  }
  return finishHeap(array, heapCount, n);
}

void iniFindClosestToVertexLocal(int n, vertexlistrec& vertices, vertexrec* vertex, closestrec* array) {
  if (n <= 0) return;
  iniSetEmpty(array, n + 1);
  if (rings[0].size() < static_cast<size_t>(ringCapacity) && !iniAllocateRingArrays()) return;
  if (ringIndex.count != vertices.count && !buildRingIndex(vertices)) return;
  const int p = positionOf(vertex);
  if (p < 0) return;
  const int level = beginSearch();
  RingIndex& r = ringIndex;
  r.marks[static_cast<size_t>(p)] = level;
  int heapCount = 1, ringCount = 0;
  const double x = vertex->x, y = vertex->y;
  for (int a = r.firstAdjacent[static_cast<size_t>(p)], end = r.firstAdjacent[static_cast<size_t>(p) + 1]; a < end;
       ++a) {
    const int w = r.adjacent[static_cast<size_t>(a)];
    const RingNode& node = r.nodes[static_cast<size_t>(w)];
    if (reached(w)) continue;
    r.marks[static_cast<size_t>(w)] = level;
    if (!appendToRing(0, ringCount, w)) return;
    offerToHeap(array, n, heapCount, r.vertex[static_cast<size_t>(w)], planDistance2(node, x, y));
  }
  expandRings(n, ringCount, array, heapCount, x, y, -1);
  finishHeap(array, heapCount, n);
}

int iniFindClosestPerQuadrantLocal(trianglelistrec& triangles, vertexlistrec& vertices, double x, double y, int n,
                                   closestrec* array) {
  iniSetEmpty(array, 4 * n);
  int filled = 0;
  for (int quadrant = 0; quadrant < 4; ++quadrant)
    filled += iniFindClosestLocal(triangles, vertices, x, y, n, array + filled, quadrant);
  return fillUpRemaining(vertices, x, y, 4 * n, filled, array);
}

int iniSelectWeightPoints(int n, vertexlistrec& vertices, double x, double y, trianglelistrec& triangles,
                          closestrec*& array, bool& failed, bool useSubset, int nearestOption, int searchScheme) {
  failed = false;
  const int count = vertices.count;
  auto size = [&](int entries) {
    if (iniInitializeClosestVertices(entries)) {
      array = iniGetClosestVertices();
      return true;
    }
    failed = true;
    array = nullptr;
    return false;
  };
  if (!useSubset) {
    if (!size(count)) return 0;
    int i = 0, farthest = 0;
    for (vertexrec* v = vertices.head; v && i < count; v = v->next, ++i) {
      array[i] = {v, planDistance2(v, x, y)};
      if (array[i].distance2 > array[farthest].distance2) farthest = i;
    }
    if (i > 0) std::swap(array[farthest], array[i - 1]);
    return i;
  }
  if (nearestOption == 0) {
    const int m = std::min(n, count);
    if (!size(m)) return 0;
    if (searchScheme == 0) {
      iniFindClosestVertices(vertices, x, y, m, array);
      return m;
    }
    return iniFindClosestLocal(triangles, vertices, x, y, m, array, -1);
  }
  if (!size(4 * n)) return 0;
  if (searchScheme == 0) return iniFindClosestPerQuadrant(vertices, x, y, n, array);
  return iniFindClosestPerQuadrantLocal(triangles, vertices, x, y, n, array);
}

tintrianglerec* iniWalkToTriangle(trianglelistrec& triangles, tintrianglerec* start, double x, double y,
                                  tintrianglerec*& last) {
  tintrianglerec* t = start ? start : triangles.head;
  last = t;
  for (int steps = 0; t && steps <= triangles.count; ++steps) {
    int beyond = -1;
    for (int i = 0; i < 3 && beyond < 0; ++i) {
      const vertexrec* a = t->corner[i];
      const vertexrec* b = t->corner[(i + 1) % 3];
      const vertexrec* c = t->corner[(i + 2) % 3];
      if (!gmPointOnSideOfLineG({a->x, a->y, 0}, {b->x, b->y, 0}, {c->x, c->y, 0}, x, y)) beyond = i;
    }
    if (beyond < 0) return t;
    tintrianglerec* next = trAdjacentTriangle(t, beyond);
    if (!next) return nullptr;
    t = next;
    last = t;
  }
  return nullptr;
}
