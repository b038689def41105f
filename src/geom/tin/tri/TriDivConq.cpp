#include "geom/tin/tri/TriDivConq.h"

#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "geom/tin/tri/TriMerge.h"
#include "geom/tin/tri/TriFastPredicates.h"
#include "geom/tin/tri/TriSort.h"

namespace {

// An edge held by two bounding triangles.
void triangulateEdge(trivertexrec* const* s, trihandlerec& farLeft, trihandlerec& farRight) {
  trivertexrec* const p[2] = {s[0], s[1]};
  farLeft = triNewTriangle();
  triSetOrigin(farLeft, p[0]);
  triSetDestination(farLeft, p[1]);
  farRight = triNewTriangle();
  triSetOrigin(farRight, p[1]);
  triSetDestination(farRight, p[0]);
  triBond(farLeft, farRight);
  farLeft = triPrevEdge(farLeft);
  farRight = triNextEdge(farRight);
  triBond(farLeft, farRight);
  farLeft = triPrevEdge(farLeft);
  farRight = triNextEdge(farRight);
  triBond(farLeft, farRight);
  farLeft = triPrevEdge(farRight);
}

// Three vertices sorted by x: one triangle and three bounding triangles, or, when collinear, two edges
// and four bounding triangles.
void triangulateTriple(trivertexrec* const* s, trihandlerec& farLeft, trihandlerec& farRight) {
  trivertexrec* const p[3] = {s[0], s[1], s[2]};
  trihandlerec mid = triNewTriangle();
  trihandlerec t1 = triNewTriangle();
  trihandlerec t2 = triNewTriangle();
  trihandlerec t3 = triNewTriangle();
  const double area = triOrientationFiltered(p[0]->xy, p[1]->xy, p[2]->xy);
  if (area == 0.0) {
    triSetOrigin(mid, p[0]);
    triSetDestination(mid, p[1]);
    triSetOrigin(t1, p[1]);
    triSetDestination(t1, p[0]);
    triSetOrigin(t2, p[2]);
    triSetDestination(t2, p[1]);
    triSetOrigin(t3, p[1]);
    triSetDestination(t3, p[2]);
    triBond(mid, t1);
    triBond(t2, t3);
    mid = triNextEdge(mid);
    t1 = triPrevEdge(t1);
    t2 = triNextEdge(t2);
    t3 = triPrevEdge(t3);
    triBond(mid, t3);
    triBond(t1, t2);
    mid = triNextEdge(mid);
    t1 = triPrevEdge(t1);
    t2 = triNextEdge(t2);
    t3 = triPrevEdge(t3);
    triBond(mid, t1);
    triBond(t2, t3);
    farLeft = t1;
    farRight = t2;
    return;
  }
  // mid gets the three vertices counter-clockwise.
  trivertexrec* second = area > 0.0 ? p[1] : p[2];
  trivertexrec* third = area > 0.0 ? p[2] : p[1];
  triSetOrigin(mid, p[0]);
  triSetDestination(t1, p[0]);
  triSetOrigin(t3, p[0]);
  triSetDestination(mid, second);
  triSetOrigin(t1, second);
  triSetDestination(t2, second);
  triSetApex(mid, third);
  triSetOrigin(t2, third);
  triSetDestination(t3, third);
  triBond(mid, t1);
  mid = triNextEdge(mid);
  triBond(mid, t2);
  mid = triNextEdge(mid);
  triBond(mid, t3);
  t1 = triPrevEdge(t1);
  t2 = triNextEdge(t2);
  triBond(t1, t2);
  t1 = triPrevEdge(t1);
  t3 = triPrevEdge(t3);
  triBond(t1, t3);
  t2 = triNextEdge(t2);
  t3 = triPrevEdge(t3);
  triBond(t2, t3);
  farLeft = t1;
  farRight = area > 0.0 ? t2 : triNextEdge(farLeft);
}

// Reads the vertex pool into sort slots, arranges them and rewrites the pool in the arranged order, whose
// halves at every level are the halves of the recursion, so that the merges find the vertices of one
// region close together in memory instead of scattered in reading order; vertices[k] becomes the k-th
// slot. The vertices carry their numbers along. Returns the distinct count; throws std::bad_alloc when
// the work arrays cannot be had.
int arrangeVertices(std::vector<trivertexrec*>& vertices) {
  std::vector<trisortrec> slots;
  slots.reserve(static_cast<std::size_t>(triState.pointCount));
  triPoolRewind(&triState.vertexPool);
  for (int k = 0; k < triState.pointCount; ++k) {
    const trivertexrec* vertex = triNextVertex();
    // A point with no finite place in the plane (a NaN or infinite coordinate) would send the merges round
    // for ever; like a repeated point it keeps its number and joins no triangle.
    if (!std::isfinite(vertex->xy[0]) || !std::isfinite(vertex->xy[1])) continue;
    slots.push_back({{triSortKey(vertex->xy[0]), triSortKey(vertex->xy[1])}, vertex->number});
  }
  std::vector<std::int32_t> arranged;
  const int distinct = triArrangeVertices(slots, arranged);
  vertices.resize(static_cast<std::size_t>(distinct));
  triPoolRewind(&triState.vertexPool);
  for (int k = 0; k < distinct; ++k) {
    const trisortrec& slot = slots[arranged[k]];
    trivertexrec* vertex = triNextVertex();
    vertex->xy[0] = triSortValue(slot.key[0]);
    vertex->xy[1] = triSortValue(slot.key[1]);
    vertex->number = slot.number;
    vertices[k] = vertex;
  }
  return distinct;
}

}  // namespace

void triTriangulateRange(trivertexrec** array, int count, int axis, trihandlerec& farLeft, trihandlerec& farRight) {
  if (count == 2) {
    triangulateEdge(array, farLeft, farRight);
    return;
  }
  if (count == 3) {
    triangulateTriple(array, farLeft, farRight);
    return;
  }
  const int divider = count >> 1;
  trihandlerec innerLeft, innerRight;
  triTriangulateRange(array, divider, 1 - axis, farLeft, innerLeft);
  triTriangulateRange(array + divider, count - divider, 1 - axis, innerRight, farRight);
  triMergeHalves(farLeft, innerLeft, innerRight, farRight, axis);
}

void triDeleteBoundingTriangles(trihandlerec farLeft) {
  trihandlerec edge = farLeft;
  do {
    const trihandlerec dead = triNextEdge(edge);
    edge = triOpposite(triPrevEdge(edge));
    triDissolve(edge);
    edge = triOpposite(dead);
    triKillTriangle(dead.triangle);
  } while (!(edge == farLeft));
}

bool triDivConqDelaunay() {
  std::vector<trivertexrec*> vertices;
  int distinct;
  try {
    distinct = arrangeVertices(vertices);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("triDivConqDelaunay");
    return false;
  }
  if (distinct <= 1) return true;

  trihandlerec farLeft, farRight;
  try {
    triTriangulateRange(vertices.data(), distinct, 0, farLeft, farRight);
  } catch (const TriOutOfMemory&) {
    return false;
  }
  triDeleteBoundingTriangles(farLeft);
  return true;
}
