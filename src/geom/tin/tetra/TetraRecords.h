#pragma once
// Tetrahedra of a Delaunay tetrahedralization over the vertices of a vertex list.
//
// A tetrahedron keeps its four vertices with positive signed volume and its four face neighbours:
// neighbour i lies across face i, the face opposite vertex i, and is null on the hull. Like the TIN
// triangles, every tetrahedron embeds one link node per vertex, chained into that vertex's tetrahedron
// list, so the tetrahedra around a vertex are found without search and neighbours are found (and
// linked) through those lists whatever order the tetrahedra are made in.
//
// Face f seen from outside runs clockwise starting at vertex (f + 1) mod 4: face 0 is (1, 3, 2), face
// 1 (2, 3, 0), face 2 (3, 1, 0), face 3 (0, 1, 2).
//
// Records come from one module-wide pool: deleted or freed ones wait on a free list for the next
// taNewTetra, and each keeps its pool slot for life. taResetTetraModule returns the pool to the heap.
#include <climits>
#include <cstddef>
#include <cstdint>

#include "base/geom/Point3d.h"
#include "geom/tin/VertexList.h"

struct tetrarec;

// One node of a vertex's tetrahedron list, embedded in the tetrahedron as its link i. `at` is the
// pointer that points at this node (the vertex's head or the node before), so a node leaves its list in
// constant time. The node keeps no pointer to its tetrahedron: i, in the two low bits of the word that
// holds `at` (a pointer's, always clear), locates the record, four pointers a tetrahedron less.
struct tetralinkrec {
  tetralinkrec* next = nullptr;

  std::uintptr_t atAndIndex = 0;  // `at`, null while the node is in no list, and the index i

  static constexpr std::uintptr_t kIndexBits = 3;
  tetralinkrec** at() const { return reinterpret_cast<tetralinkrec**>(atAndIndex & ~kIndexBits); }
  void setAt(tetralinkrec** at) { atAndIndex = reinterpret_cast<std::uintptr_t>(at) | (atAndIndex & kIndexBits); }
  void setIndex(int i) { atAndIndex = (atAndIndex & ~kIndexBits) | std::uintptr_t(i); }
  // The tetrahedron the node sits in.
  tetrarec* tetra() const;
};

struct tetrarec {
  // What the walk and the cavity search read first, together at the front of the record.
  tetrarec* neighbor[4] = {nullptr, nullptr, nullptr, nullptr};  // across face i; null on the hull
  vertexrec* vertex[4] = {nullptr, nullptr, nullptr, nullptr};
  double cx = 0.0, cy = 0.0, cz = 0.0, r2 = 0.0;  // circumsphere centre and squared radius
  int visit = INT_MIN;  // visit stamp, compared with the tetrahedralizer's visit counter
  int id = 0;           // from a program-wide counter that is never reset
  tetrarec* next = nullptr;  // the next tetrahedron of its list (newest first)
  tetrarec* prev = nullptr;  // the one before, so that deleting never searches the list
  tetralinkrec link[4];  // link i sits in vertex i's tetrahedron list
};
static_assert(alignof(tetralinkrec*) > tetralinkrec::kIndexBits, "a link's index fits below its pointer's bits");

inline tetrarec* tetralinkrec::tetra() const {
  const tetralinkrec* first = this - (atAndIndex & kIndexBits);
  return reinterpret_cast<tetrarec*>(reinterpret_cast<std::uintptr_t>(first) - offsetof(tetrarec, link));
}

struct tetralistrec {
  int count = 0;
  tetrarec* head = nullptr;
};

// --- Vertex links
// Pushes link i of the tetrahedron at the head of the vertex's list.
void vrLinkTetraToVertex(vertexrec* vertex, tetrarec* tetra, int i);
// Takes the tetrahedron's node out of the vertex's list; nothing when the vertex is not one of its
// corners or the node is in no list.
void vrUnlinkTetraFromVertex(vertexrec* vertex, tetrarec* tetra);

// --- Life cycle
void taInitTetraList(tetralistrec& list);
// A fresh record (pool first) pushed at the head of the list. Out of memory: reported as "taNewTetra"
// and tetra null.
void taNewTetra(tetralistrec& list, tetrarec*& tetra);
void taLinkTetraToVertices(tetrarec* tetra);
void taUnlinkTetraFromVertices(tetrarec* tetra);
// Finds the tetrahedron holding face i the other way round (through the vertices' lists) and links
// the two both ways; null neighbour when there is none.
void taLinkFaceNeighbor(tetrarec* tetra, int face);
void taLinkAllNeighbors(tetrarec* tetra);
// Clears neighbour i and the neighbour's entry back; nothing on a hull face.
void taUnlinkFaceNeighbor(tetrarec* tetra, int face);
void taUnlinkAllNeighbors(tetrarec* tetra);
// Unlinks neighbours and vertices, then recycles; tetra is null afterwards.
void taDeleteTetra(tetralistrec& list, tetrarec*& tetra);
// Takes the record out of the list onto the free list; clears the location hint when it names it.
void taRecycleTetra(tetralistrec& list, tetrarec*& tetra);
// Every record of the list back to the pool; count 0, head null. The vertices' links are not touched.
void taFreeTetraList(tetralistrec& list);
// Frees the pool (every record must be out of use); a new project calls this.
void taResetTetraModule();

// The number of records the pool has made (in use or free): no walk takes more steps.
int taPoolSize();

// The tetrahedron at which the last 3D point location ended; recycling it clears it.
tetrarec*& taLocationHint();

// --- Queries (a missing answer warns, as each says, and returns the value given)
// Index 0-3 of the vertex; "Error: vertex not found on tetra in taTetraIndex" and 4 when absent.
int taTetraIndex(const tetrarec* tetra, const vertexrec* vertex);
// Among a's tetrahedra, the one with a face whose clockwise order from outside is a, b, c; null.
tetrarec* taTetraFromFace(const vertexrec* a, const vertexrec* b, const vertexrec* c);
// The face of tetra across which neighbor lies; "Error: taAdjacentTetraFace() failed" and 4.
int taAdjacentTetraFace(const tetrarec* neighbor, const tetrarec* tetra);
// The three vertices of face f, clockwise seen from outside.
void taGetFaceVertices(const tetrarec* tetra, int face, vertexrec* out[3]);
// The face whose clockwise order is a rotation of (a, b, c); "failure in taGetFaceFromVertices()", -1.
int taGetFaceFromVertices(const tetrarec* tetra, const vertexrec* a, const vertexrec* b, const vertexrec* c);
// The next vertex index around face f; a bad pair warns and gives 0.
int taNextCcwIndex(int face, int index);
int taNextCwIndex(int face, int index);
// The face on which j follows i clockwise from outside; -1 for equal or invalid indices.
int taFaceRightOfEdge(int i, int j);
// With a tetrahedron: its neighbour across the face beside the directed edge a -> b (repeated calls
// turn around the edge). Without: the first tetrahedron of a's list that also has b. Null when none.
tetrarec* taNextTetraAroundEdge(const tetrarec* tetra, const vertexrec* a, const vertexrec* b);

// Signed volume of the tetrahedron from its vertices' coordinates.
double taTetraVolume(const tetrarec* tetra);
// A vertex's coordinates as a point (inline: every side test of a run reads corners through it).
inline Point3d taVertexLocation(const vertexrec* vertex) { return {vertex->x, vertex->y, vertex->z}; }
// Squared distance from the circumcentre below the squared radius plus tol.
bool taPointInCircumsphere(const tetrarec* tetra, const Point3d& p, double tol);
// Computes the circumsphere from the vertices' coordinates into the record.
void taComputeCircumsphere(tetrarec* tetra, double tol);
// As taComputeCircumsphere without the degenerate-tetrahedron report, for a tetrahedron already tested.
void taSolveCircumsphere(tetrarec* tetra);
