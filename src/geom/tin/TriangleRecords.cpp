/*
 * Creates, links and deletes triangles and answers who lies next to whom. A triangle lives in two
 * structures at once: the doubly linked triangle list that owns it, and the link chains of its
 * three corner vertices, into which its embedded nodes are hung. Adjacency is read from those
 * chains alone, so a new triangle has no neighbours until its corners are set and linked, and a
 * triangle must leave the chains before its memory goes. The edge lookups also count on consistent
 * counter-clockwise corners.
 */
#include "geom/tin/TriangleRecords.h"

#include <new>
#include <utility>

#include "base/Messages.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinLinks.h"
#include "geom/tin/TriangleListHelpers.h"
#include "geom/tin/VertexList.h"

void trInitTriangle(tintrianglerec& triangle) {
  triangle = tintrianglerec{};
  // The assignment above has nulled the back pointers, and the vertex chains can reach a triangle
  // only through them.
  for (trianglelinkrec& link : triangle.link) link.triangle = &triangle;
}

void trNewTriangle(trianglelistrec& list, tintrianglerec*& triangle) {
  triangle = new (std::nothrow) tintrianglerec;
  if (!triangle) {
    utOutOfMemory("trNewTriangle");
    return;
  }
  trInitTriangle(*triangle);
  // The id follows the count, so ids can repeat after deletions: with 1, 2, 3 and triangle 1
  // deleted, the next one is 3 again until the list is renumbered.
  triangle->id = list.count + 1;
  trInsertTriangleAtHead(triangle, &list);
  ++list.count;
}

void trDeleteTriangle(trianglelistrec& list, tintrianglerec*& triangle) {
  if (!triangle) return;
  // The hint is compared while the pointer is still valid; left alone, it would point at freed
  // memory.
  if (tnGetPointLocationHint() == triangle) tnClearPointLocationHint();
  if (triangle->prev) triangle->prev->next = triangle->next;
  else list.head = triangle->next;
  if (triangle->next) triangle->next->prev = triangle->prev;
  // The triangle selection never holds a freed triangle.
  if (triangle->flags & TRIANGLE_SELECTED) trSetTriangleSelected(*triangle, false);
  delete triangle;
  triangle = nullptr;
  --list.count;
}

void trDeleteTriangleAndUnlink(trianglelistrec& list, tintrianglerec*& triangle) {
  if (!triangle) return;
  for (vertexrec* corner : triangle->corner) {
    if (corner) trUnlinkTriangleFromVertex(*corner, triangle);
  }
  trDeleteTriangle(list, triangle);
}

int trAppendTriangleList(trianglelistrec& destination, trianglelistrec& source) {
  if (!source.head) return 0;
  const int moved = source.count;
  // The list keeps no tail pointer, so the destination is walked to its end; appending a short
  // list to a long one costs the length of the long one.
  tintrianglerec* last = destination.head;
  while (last && last->next) last = last->next;
  if (last) {
    last->next = source.head;
    source.head->prev = last;
  } else {
    destination.head = source.head;
  }
  destination.count += moved;
  // Only the source's head and count are reset, since its triangles now belong to the destination.
  // Their ids are not changed.
  trInitTriangleList(source);
  return moved;
}

void trReverseTriangleList(trianglelistrec& list) {
  tintrianglerec* t = list.head;
  while (t) {
    std::swap(t->next, t->prev);
    // After the swap the old next stands in prev, so the walk advances through prev. The node
    // whose new prev is null was the tail and becomes the head.
    if (!t->prev) list.head = t;
    t = t->prev;
  }
}

// Link k must not hang in a chain already, because its next is overwritten. Corner k itself is not
// set here.
void trLinkTriangleToVertex(vertexrec* vertex, tintrianglerec* triangle, int k) {
  if (!vertex || !triangle) return;
  trianglelinkrec& link = triangle->link[k];
  link.triangle = triangle;
  link.next = vertex->triangleLinks;
  vertex->triangleLinks = &link;
}

void trUnlinkTriangleFromVertex(vertexrec& vertex, const tintrianglerec* triangle) {
  // Walking the address of each pointer lets the first node be removed like any other, without a
  // special case for the vertex's list head.
  for (trianglelinkrec** l = &vertex.triangleLinks; *l; l = &(*l)->next) {
    if ((*l)->triangle == triangle) {
      *l = (*l)->next;
      return;
    }
  }
}

tintrianglerec* trLinkTriangleToVertices(tintrianglerec* triangle) {
  if (!triangle) return nullptr;
  for (int k = 0; k < 3; ++k) trLinkTriangleToVertex(triangle->corner[k], triangle, k);
  return triangle;
}

void trUnlinkTriangleFromVertices(tintrianglerec* triangle) {
  if (!triangle) return;
  for (vertexrec* corner : triangle->corner) trUnlinkTriangleFromVertex(*corner, triangle);
}

void trReverseTriangle(tintrianglerec& triangle) { std::swap(triangle.corner[1], triangle.corner[2]); }

void trTriangleCentroid(Point3d& point, const tintrianglerec& triangle) {
  point = {0, 0, 0};
  for (const vertexrec* c : triangle.corner) {
    point.x += c->x / 3.0;
    point.y += c->y / 3.0;
    point.z += c->z / 3.0;
  }
}

tintrianglerec* trAdjacentTriangle(const tintrianglerec* t, int i) {
  const vertexrec* a = t->corner[i];
  const vertexrec* b = t->corner[(i + 1) % 3];
  // For t = (A, B, C) and edge 0, from A to B, the neighbour holds the edge as B to A. So among
  // B's triangles the one wanted is that in which A follows B; a hull edge finds none.
  for (const trianglelinkrec* l = b->triangleLinks; l; l = l->next) {
    tintrianglerec* s = l->triangle;
    if (s == t) continue;
    if (s->corner[(trVertexIndex(s, b) + 1) % 3] == a) return s;
  }
  return nullptr;
}

int trNeighborEdgeIndex(const tintrianglerec* t, const tintrianglerec* n) {
  for (int i = 0; i < 3; ++i) {
    if (trAdjacentTriangle(t, i) == n) return i;
  }
  return -1;
}

int trNeighborEdgeIndexFrom(const tintrianglerec* n, const tintrianglerec* t) { return trNeighborEdgeIndex(n, t); }

void trSharedEdgeVertices(const tintrianglerec* t, const tintrianglerec* n, vertexrec*& a, vertexrec*& b) {
  const int i = trNeighborEdgeIndex(t, n);
  // Without a shared edge a and b keep what the caller put in them.
  if (i < 0) return;
  a = t->corner[i];
  b = t->corner[(i + 1) % 3];
}

tintrianglerec* trAdjacentTriangleFromVertex(const tintrianglerec* t, const vertexrec* v) {
  return t ? trAdjacentTriangle(t, trVertexIndex(t, v)) : nullptr;
}

tintrianglerec* trAdjacentTriangleToVertex(const tintrianglerec* t, const vertexrec* v) {
  // Edge i ends at corner i + 1, so the edge arriving at v has the index before v's: for v at
  // corner 0 that is (0 + 2) % 3 = 2, from corner 2 to corner 0.
  return t ? trAdjacentTriangle(t, (trVertexIndex(t, v) + 2) % 3) : nullptr;
}

tintrianglerec* trTriangleWithEdge(const vertexrec* v, const vertexrec* w) {
  for (const trianglelinkrec* l = v->triangleLinks; l; l = l->next) {
    tintrianglerec* t = l->triangle;
    if (t->corner[(trVertexIndex(t, v) + 1) % 3] == w) return t;
  }
  return nullptr;
}

bool trFindTriangleWithVertices(const vertexrec* v, const vertexrec* w, tintrianglerec*& triangle) {
  for (const trianglelinkrec* l = v->triangleLinks; l; l = l->next) {
    triangle = l->triangle;
    for (const vertexrec* c : triangle->corner) {
      if (c == w) return true;
    }
  }
  return false;
}

int trCountBoundaryEdges(const trianglelistrec& list) {
  int edges = 0;
  for (const tintrianglerec* t = list.head; t; t = t->next) {
    // Two triangles sharing one edge give 4: six edges, less the shared one seen from both sides.
    for (int i = 0; i < 3; ++i) edges += trAdjacentTriangle(t, i) ? 0 : 1;
  }
  return edges;
}

double trSignedArea2(const tintrianglerec& triangle) {
  const vertexrec& a = *triangle.corner[0];
  const vertexrec& b = *triangle.corner[1];
  const vertexrec& c = *triangle.corner[2];
  // Corners (0,0), (4,0), (0,3) give 4 * 3 - 0 * 0 = 12, twice the area of 6; clockwise order
  // gives -12 and collinear corners 0.
  return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}
