#pragma once
// The triangulator's mesh store: vertex and triangle items in pools, edge handles and the dummy triangle.
//
// Each triangle knows its three vertices and, per edge, the neighbouring triangle together with the
// neighbour's orientation, packed into one word: triangle items are at least 8-byte aligned, so the two
// low bits of the address are free. A handle (triangle, orientation 0..2) names one directed edge: it runs
// from the origin (vertex slot next[o]) to the destination (slot previous[o]), opposite the apex (slot o),
// and its neighbour link is word o. A link to the dummy triangle means that nothing lies on that side.
//
// During the recursion every partial triangulation is wrapped in bounding triangles: triangles with one
// empty vertex slot along the hull. A killed triangle has all three vertex slots empty.
#include <cstdint>

#include "geom/tin/tri/TriPool.h"

// One input point: a 24-byte pool item.
struct trivertexrec {
  double xy[2];         // x, y: the point as the exact tests take it
  std::int32_t number;  // 1-based position in the reading order, set before output
};

struct tritrianglerec {
  std::uintptr_t neighbour[3];  // neighbour triangle address | neighbour orientation, per edge
  trivertexrec* vertex[3];      // vertex slots, null when empty
};

struct trihandlerec {
  tritrianglerec* triangle;
  int orientation;
  bool operator==(const trihandlerec&) const = default;
};

// The module state of the triangulator: one run at a time.
struct TriState {
  tripoolrec vertexPool;
  tripoolrec trianglePool;
  tritrianglerec dummy;  // stands for everything outside the triangulation
  int pointCount = 0;    // points the client announced for the current run
};
extern TriState triState;

// Thrown when the triangle or vertex pool cannot grow; the run that threw delivers no triangles.
struct TriOutOfMemory {};

// =====================================================================================================
// Handle operations
// =====================================================================================================

inline constexpr int triNext[3] = {1, 2, 0};
inline constexpr int triPrevious[3] = {2, 0, 1};

inline trivertexrec* triOrigin(trihandlerec h) { return h.triangle->vertex[triNext[h.orientation]]; }
inline trivertexrec* triDestination(trihandlerec h) { return h.triangle->vertex[triPrevious[h.orientation]]; }
inline trivertexrec* triApex(trihandlerec h) { return h.triangle->vertex[h.orientation]; }
inline void triSetOrigin(trihandlerec h, trivertexrec* v) { h.triangle->vertex[triNext[h.orientation]] = v; }
inline void triSetDestination(trihandlerec h, trivertexrec* v) {
  h.triangle->vertex[triPrevious[h.orientation]] = v;
}
inline void triSetApex(trihandlerec h, trivertexrec* v) { h.triangle->vertex[h.orientation] = v; }

// The next edge counter-clockwise in the same triangle.
inline trihandlerec triNextEdge(trihandlerec h) { return {h.triangle, triNext[h.orientation]}; }
inline trihandlerec triPrevEdge(trihandlerec h) { return {h.triangle, triPrevious[h.orientation]}; }

inline std::uintptr_t triEncode(trihandlerec h) {
  return reinterpret_cast<std::uintptr_t>(h.triangle) | static_cast<std::uintptr_t>(h.orientation);
}

// The same edge seen from the neighbouring triangle, in the opposite direction.
inline trihandlerec triOpposite(trihandlerec h) {
  const std::uintptr_t link = h.triangle->neighbour[h.orientation];
  return {reinterpret_cast<tritrianglerec*>(link & ~std::uintptr_t{3}), static_cast<int>(link & 3)};
}

// Makes h and g neighbours across their edges.
inline void triBond(trihandlerec h, trihandlerec g) {
  h.triangle->neighbour[h.orientation] = triEncode(g);
  g.triangle->neighbour[g.orientation] = triEncode(h);
}

// Links h's edge to the dummy triangle.
inline void triDissolve(trihandlerec h) {
  h.triangle->neighbour[h.orientation] = reinterpret_cast<std::uintptr_t>(&triState.dummy);
}

// =====================================================================================================
// Triangles and vertices
// =====================================================================================================

// Points the dummy triangle's links at itself and empties its vertex slots.
void triDummyInit();
// Initialises the triangle pool and the dummy triangle. False after an out-of-memory report.
bool triInitTrianglePool();
// A new triangle linked to the dummy triangle on all sides, with empty vertex slots, as orientation 0.
// Throws TriOutOfMemory when the pool cannot grow.
inline trihandlerec triNewTriangle() {
  auto* triangle = static_cast<tritrianglerec*>(triPoolAlloc(&triState.trianglePool));
  if (!triangle) throw TriOutOfMemory{};
  const std::uintptr_t outside = reinterpret_cast<std::uintptr_t>(&triState.dummy);
  for (int i = 0; i < 3; ++i) {
    triangle->neighbour[i] = outside;
    triangle->vertex[i] = nullptr;
  }
  return {triangle, 0};
}
// Empties the triangle's vertex slots and returns it to the pool.
void triKillTriangle(tritrianglerec* triangle);
// The next live triangle of the triangle pool's traversal, or null.
tritrianglerec* triNextTriangle();
// The next vertex of the vertex pool's traversal, or null.
trivertexrec* triNextVertex();
