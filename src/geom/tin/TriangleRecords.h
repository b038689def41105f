#pragma once
// TIN triangles. A TIN's surface is a doubly linked list of triangles whose corners are vertices of
// its vertex list. No neighbour pointers are stored: every triangle embeds one link node per corner,
// chained into that corner's triangle list, and the neighbour across an edge is found by walking the
// list of one of its ends. Creating, deleting and re-shaping triangles thus allocates nothing beyond
// the triangle, and adjacency costs the number of triangles around one vertex.
//
// Triangles run counter-clockwise in plan view; edge i runs from corner i to corner (i + 1) mod 3.
// Two triangles are neighbours when they hold the same edge in opposite directions.
//
// (The record is named tintrianglerec: the triangle-list geometry of solids already owns the
// name trianglerec.)
#include "base/geom/Point3d.h"

struct vertexrec;
struct vertexlistrec;
struct tintrianglerec;

// One node of a vertex's triangle list, embedded in the triangle.
struct trianglelinkrec {
  trianglelinkrec* next = nullptr;
  tintrianglerec* triangle = nullptr;
};

// Triangle flag bits.
enum : unsigned char { TRIANGLE_SELECTED = 0x4 };

struct tintrianglerec {
  tintrianglerec* next = nullptr;  // null at the tail
  tintrianglerec* prev = nullptr;  // null at the head
  vertexrec* corner[3] = {nullptr, nullptr, nullptr};
  trianglelinkrec link[3];  // link k sits in corner k's triangle list
  int id = 0;               // count + 1 at creation; 1..n in list order after trRenumberTriangles
  unsigned char workMask = 0;  // scratch bits; each algorithm sets or clears them before use
  int reserved = 0;
  unsigned char flags = 0;
};

// The list owns its triangles.
struct trianglelistrec {
  int count = 0;
  tintrianglerec* head = nullptr;
};

// --- Records and lists
// Every field zero, links pointing back at the triangle.
void trInitTriangle(tintrianglerec& triangle);
// A new triangle with null corners and id count + 1, pushed at the head. Out of memory: reported,
// triangle null, list unchanged.
void trNewTriangle(trianglelistrec& list, tintrianglerec*& triangle);
// Unlinks the triangle from the list, frees and nulls it; the corners' link lists are not touched,
// the point-location hint is cleared when it is this triangle. Nothing for null.
void trDeleteTriangle(trianglelistrec& list, tintrianglerec*& triangle);
// The same, first unlinking the triangle from each corner that is set.
void trDeleteTriangleAndUnlink(trianglelistrec& list, tintrianglerec*& triangle);
// Hangs the source's chain behind the destination's; returns the number moved, the source empty.
int trAppendTriangleList(trianglelistrec& destination, trianglelistrec& source);
void trReverseTriangleList(trianglelistrec& list);

// --- Corner links
// The corner index of the vertex (which must be a corner), 0 for a null triangle. Inline: every
// neighbour lookup calls it for each triangle around a vertex.
inline int trVertexIndex(const tintrianglerec* triangle, const vertexrec* vertex) {
  if (!triangle) return 0;
  if (triangle->corner[1] == vertex) return 1;
  if (triangle->corner[2] == vertex) return 2;
  return 0;
}
// Pushes link k of the triangle at the head of the vertex's list; nothing for null.
void trLinkTriangleToVertex(vertexrec* vertex, tintrianglerec* triangle, int k);
// Removes the first node of the vertex's list that belongs to the triangle; nothing when absent.
void trUnlinkTriangleFromVertex(vertexrec& vertex, const tintrianglerec* triangle);
// Links into corners 0, 1, 2 (skipping null corners); returns the triangle.
tintrianglerec* trLinkTriangleToVertices(tintrianglerec* triangle);
// Unlinks from all three corners, which must be set; nothing for null.
void trUnlinkTriangleFromVertices(tintrianglerec* triangle);
// Swaps corners 1 and 2; the link nodes stay in their lists.
void trReverseTriangle(tintrianglerec& triangle);
void trTriangleCentroid(Point3d& point, const tintrianglerec& triangle);

// --- Adjacency (through the corners' link lists)
// The neighbour across edge i, or null.
tintrianglerec* trAdjacentTriangle(const tintrianglerec* t, int i);
// The edge of t whose neighbour is n (n must be a neighbour of t).
int trNeighborEdgeIndex(const tintrianglerec* t, const tintrianglerec* n);
// The edge of n that faces t (n must be a neighbour of t).
int trNeighborEdgeIndexFrom(const tintrianglerec* n, const tintrianglerec* t);
// Start and end corner of the edge of t shared with its neighbour n.
void trSharedEdgeVertices(const tintrianglerec* t, const tintrianglerec* n, vertexrec*& a, vertexrec*& b);
// The neighbour across the edge that leaves v, or arrives at v; null for a null t.
tintrianglerec* trAdjacentTriangleFromVertex(const tintrianglerec* t, const vertexrec* v);
tintrianglerec* trAdjacentTriangleToVertex(const tintrianglerec* t, const vertexrec* v);
// The triangle of v in which w follows v (left of the directed edge v to w), or null.
tintrianglerec* trTriangleWithEdge(const vertexrec* v, const vertexrec* w);
// True with the triangle when some triangle of v has w as a corner; false leaves the last triangle
// examined (untouched when v has none).
bool trFindTriangleWithVertices(const vertexrec* v, const vertexrec* w, tintrianglerec*& triangle);
int trCountBoundaryEdges(const trianglelistrec& list);
// Doubled plan area by the shoelace formula, positive counter-clockwise.
double trSignedArea2(const tintrianglerec& triangle);
