/*
 * Sets up and walks the shared triangle store; triInitTrianglePool comes before any triangle is
 * made, and triPoolRewind before a traversal.
 */
#include "geom/tin/tri/TriMesh.h"

TriState triState;

void triDummyInit() {
  tritrianglerec& dummy = triState.dummy;
  for (int i = 0; i < 3; ++i) {
    dummy.neighbour[i] = reinterpret_cast<std::uintptr_t>(&dummy);
    dummy.vertex[i] = nullptr;
  }
}

bool triInitTrianglePool() {
  if (!triPoolInit(&triState.trianglePool, TRI_POINTER_WORDS, 4, sizeof(tritrianglerec), triItemsPerBlock)) {
    return false;
  }
  triDummyInit();
  return true;
}

void triKillTriangle(tritrianglerec* triangle) {
  triangle->vertex[0] = nullptr;
  triangle->vertex[1] = nullptr;
  triangle->vertex[2] = nullptr;
  // The free link overwrites only the first word, neighbour[0], so the emptied vertex slots
  // survive for triNextTriangle to skip the item by.
  triPoolDealloc(&triState.trianglePool, triangle);
}

tritrianglerec* triNextTriangle() {
  for (;;) {
    auto* triangle = static_cast<tritrianglerec*>(triPoolNext(&triState.trianglePool));
    if (!triangle || triangle->vertex[0]) return triangle;
  }
}

trivertexrec* triNextVertex() { return static_cast<trivertexrec*>(triPoolNext(&triState.vertexPool)); }
