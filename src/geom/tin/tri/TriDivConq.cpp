#include "geom/tin/tri/TriDivConq.h"

#include <cstdint>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "geom/tin/tri/TriMerge.h"
#include "geom/tin/tri/TriFastPredicates.h"
#include "geom/tin/tri/TriSort.h"

namespace {

bool samePoint(const trisortrec& a, const trisortrec& b) { return a.xy[0] == b.xy[0] && a.xy[1] == b.xy[1]; }

// Keeps the first of every run of coincident vertices in the sorted array; returns the distinct count.
int dropDuplicates(trisortrec* array, int count) {
  int kept = 0;
  for (int j = 1; j < count; ++j) {
    if (!samePoint(array[j], array[kept])) array[++kept] = array[j];
  }
  return kept + 1;
}

// An edge held by two bounding triangles.
void triangulateEdge(const trisortrec* s, trihandlerec& farLeft, trihandlerec& farRight) {
  trivertexrec* const p[2] = {s[0].vertex, s[1].vertex};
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
void triangulateTriple(const trisortrec* s, trihandlerec& farLeft, trihandlerec& farRight) {
  trivertexrec* const p[3] = {s[0].vertex, s[1].vertex, s[2].vertex};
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

// Rewrites the vertex pool in the order of the arranged array, whose halves at every level are the halves
// of the recursion, so that the merges find the vertices of one region close together in memory instead of
// scattered in reading order. The vertices carry their numbers along. Only an optimisation: skipped when
// the temporary array of numbers cannot be had.
void gatherVertices(trisortrec* array, int count) {
  std::vector<std::int32_t> numbers;
  try {
    numbers.resize(static_cast<std::size_t>(count));
  } catch (const std::bad_alloc&) {
    return;
  }
  for (int k = 0; k < count; ++k) numbers[k] = array[k].vertex->number;
  triPoolRewind(&triState.vertexPool);
  for (int k = 0; k < count; ++k) {
    trivertexrec* vertex = triNextVertex();
    vertex->xy[0] = array[k].xy[0];
    vertex->xy[1] = array[k].xy[1];
    vertex->number = numbers[k];
    array[k].vertex = vertex;
  }
}

}  // namespace

void triTriangulateRange(trisortrec* array, int count, int axis, trihandlerec& farLeft, trihandlerec& farRight) {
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
  std::vector<trisortrec> sorted;
  try {
    sorted.resize(static_cast<std::size_t>(triState.pointCount));
  } catch (const std::bad_alloc&) {
    utOutOfMemory("triDivConqDelaunay");
    return false;
  }
  triPoolRewind(&triState.vertexPool);
  for (trisortrec& slot : sorted) {
    trivertexrec* vertex = triNextVertex();
    slot = {{vertex->xy[0], vertex->xy[1]}, vertex};
  }

  triSortVertices(sorted.data(), triState.pointCount);
  const int distinct = dropDuplicates(sorted.data(), triState.pointCount);
  if (distinct == 1) return true;

  const int divider = distinct >> 1;
  if (distinct - divider >= 2) {
    if (divider >= 2) triAlternateCuts(sorted.data(), divider, 1);
    triAlternateCuts(sorted.data() + divider, distinct - divider, 1);
  }
  gatherVertices(sorted.data(), distinct);
  trihandlerec farLeft, farRight;
  try {
    triTriangulateRange(sorted.data(), distinct, 0, farLeft, farRight);
  } catch (const TriOutOfMemory&) {
    return false;
  }
  triDeleteBoundingTriangles(farLeft);
  return true;
}
