#pragma once
// Tetrahedra of a Delaunay tetrahedralization over the vertices of a vertex list.
//
// A tetrahedron keeps its four vertices with positive signed volume and its four face neighbours:
// neighbour i lies across face i, the face opposite vertex i, and is null on the hull. A vertex names
// one of its tetrahedra; the others are reached from it across the faces through the vertex, so a
// record carries no per-vertex links (four would be a third of it) and the tetrahedra around a vertex
// are still found without a search of the whole list.
//
// Face f seen from outside runs clockwise starting at vertex (f + 1) mod 4: face 0 is (1, 3, 2), face
// 1 (2, 3, 0), face 2 (3, 1, 0), face 3 (0, 1, 2).
//
// Records come from one module-wide pool: deleted or freed ones wait on a free list for the next
// taNewTetra, and each keeps its pool slot for life. taResetTetraModule returns the pool to the heap.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "base/geom/Point3d.h"
#include "geom/tin/VertexList.h"

// Clockwise order from outside of each face, starting at vertex (f + 1) mod 4.
inline constexpr int kTetraFaceOrder[4][3] = {{1, 3, 2}, {2, 3, 0}, {3, 1, 0}, {0, 1, 2}};

struct tetrarec;

// The four face neighbours of a tetrahedron, kept as pool slots (32 bits each, 0 for none) rather
// than pointers: a run holds some seven records a point, and half the neighbours' bytes were a sixth
// of each.
class TetraNeighbours {
 public:
  // The tetrahedron across face f; null on the hull.
  tetrarec* operator[](int f) const;
  void set(int f, const tetrarec* tetra);
  void clear() { slot_[0] = slot_[1] = slot_[2] = slot_[3] = 0; }
  // The face across which the tetrahedron lies, 4 when it is no neighbour; the slots compared, no
  // record read.
  int faceOf(const tetrarec* tetra) const;

  class iterator {
   public:
    explicit iterator(const std::uint32_t* at) : at_(at) {}
    tetrarec* operator*() const;
    iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator!=(const iterator& other) const { return at_ != other.at_; }

   private:
    const std::uint32_t* at_;
  };
  iterator begin() const { return iterator(slot_); }
  iterator end() const { return iterator(slot_ + 4); }

 private:
  std::uint32_t slot_[4] = {0, 0, 0, 0};
};

struct tetrarec {
  // What the walk and the cavity search read first, together at the front of the record.
  TetraNeighbours neighbor;  // across face i; null on the hull
  vertexrec* vertex[4] = {nullptr, nullptr, nullptr, nullptr};
  int visit = INT_MIN;  // visit stamp, compared with the tetrahedralizer's visit counter
  // The record's slot in the pool, fixed for its life (slot 0 is never handed out, so that 0 names no
  // tetrahedron); the neighbours name each other by it.
  std::uint32_t id = 0;
  double cx = 0.0, cy = 0.0, cz = 0.0, r2 = 0.0;  // circumsphere centre and squared radius
  // Within this of r2 a point's squared distance from the centre does not tell inside from outside
  // (TetraPredicates.h); infinite until the sphere is solved.
  float sphereBand = std::numeric_limits<float>::infinity();
  std::uint32_t prev = 0;    // the slot of the one before in its list (0 at the head), so that deleting never searches the list
  tetrarec* next = nullptr;  // the next tetrahedron of its list (newest first)
};

struct tetralistrec {
  int count = 0;
  tetrarec* head = nullptr;
};

// The record in pool slot `slot`; null for slot 0 (inline: every step of a walk reads a neighbour).
namespace ta_detail {
inline constexpr int kBlockBits = 13;  // records a pool block, as a power of two
extern tetrarec** blocks;             // the pool's blocks by number
}  // namespace ta_detail
inline tetrarec* taTetraAtSlot(std::uint32_t slot) {
  return slot ? ta_detail::blocks[slot >> ta_detail::kBlockBits] + (slot & ((1u << ta_detail::kBlockBits) - 1))
              : nullptr;
}
inline tetrarec* TetraNeighbours::operator[](int f) const { return taTetraAtSlot(slot_[f]); }
inline void TetraNeighbours::set(int f, const tetrarec* tetra) { slot_[f] = tetra ? tetra->id : 0; }
inline int TetraNeighbours::faceOf(const tetrarec* tetra) const {
  const std::uint32_t slot = tetra ? tetra->id : 0;
  return slot_[0] == slot ? 0 : slot_[1] == slot ? 1 : slot_[2] == slot ? 2 : slot_[3] == slot ? 3 : 4;
}
inline tetrarec* TetraNeighbours::iterator::operator*() const { return taTetraAtSlot(*at_); }

// --- Vertex links
// The vertex names the tetrahedron when it names none yet.
void vrLinkTetraToVertex(vertexrec* vertex, tetrarec* tetra);
// When the vertex names the tetrahedron, it names instead a neighbour across a face through it (none
// once the neighbours are unlinked); with leavingStamp, not one carrying that stamp (those go too).
void vrUnlinkTetraFromVertex(vertexrec* vertex, tetrarec* tetra);
void vrUnlinkTetraFromVertex(vertexrec* vertex, tetrarec* tetra, int leavingStamp);
// The tetrahedra around the vertex, reached from the one it names across the linked faces through it;
// empty when it names none. The vector is the caller's, cleared first.
void taTetrasAroundVertex(const vertexrec* vertex, std::vector<tetrarec*>& around);

// --- Life cycle
void taInitTetraList(tetralistrec& list);
// A fresh record (pool first) pushed at the head of the list. Out of memory: reported as "taNewTetra"
// and tetra null.
void taNewTetra(tetralistrec& list, tetrarec*& tetra);
// vrLinkTetraToVertex for the four corners.
void taLinkTetraToVertices(tetrarec* tetra);
// vrUnlinkTetraFromVertex for the four corners: called before the neighbours are unlinked, a corner
// keeps a tetrahedron of its own.
void taUnlinkTetraFromVertices(tetrarec* tetra);
// Finds the tetrahedron holding face i the other way round among those reached around the face's last
// vertex and links the two both ways; null neighbour when there is none. Tetrahedra made together
// in any order link with taLinkFacesAmong instead: a vertex's tetrahedra are reached across faces
// already linked.
void taLinkFaceNeighbor(tetrarec* tetra, int face);
void taLinkAllNeighbors(tetrarec* tetra);
// Links the faces the tetrahedra share with each other or with the open faces (tetrahedron, face)
// given, both ways: tetrahedra made together find their neighbours without a walk round a vertex.
void taLinkFacesAmong(const std::vector<tetrarec*>& tetras, const std::vector<std::pair<tetrarec*, int>>& open);
// Clears neighbour i and the neighbour's entry back; nothing on a hull face.
void taUnlinkFaceNeighbor(tetrarec* tetra, int face);
void taUnlinkAllNeighbors(tetrarec* tetra);
// Unlinks vertices and neighbours, then recycles; tetra is null afterwards.
void taDeleteTetra(tetralistrec& list, tetrarec*& tetra);
// Takes the record out of the list onto the free list; clears the location hint when it names it.
void taRecycleTetra(tetralistrec& list, tetrarec*& tetra);
// Every record of the list back to the pool; count 0, head null. The vertices' links are not touched.
void taFreeTetraList(tetralistrec& list);
// Frees the pool (every record must be out of use); a new project calls this.
void taResetTetraModule();

// The number of records the pool has made (in use or free): no walk takes more steps.
int taPoolSize();
// Calls visit on every record of the pool, in use or free, in memory order: a pass over all the
// records of a run without the cache misses of following their list.
template <typename Visit>
void taForEachPooledTetra(Visit visit);

// The tetrahedron at which the last 3D point location ended; recycling it clears it.
tetrarec*& taLocationHint();

// Records [0, size) of block b of the pool; null past the last block.
tetrarec* taPoolBlock(int b, int& size);

template <typename Visit>
void taForEachPooledTetra(Visit visit) {
  int size = 0;
  for (int b = 0; tetrarec* records = taPoolBlock(b, size); ++b)
    for (int i = 0; i < size; ++i) visit(records[i]);
}

// --- Queries (a missing answer warns, as each says, and returns the value given)
// Index 0-3 of the vertex; "Error: vertex not found on tetra in taTetraIndex" and 4 when absent.
int taTetraIndex(const tetrarec* tetra, const vertexrec* vertex);
// Among a's tetrahedra, the one with a face whose clockwise order from outside is a, b, c; null.
tetrarec* taTetraFromFace(const vertexrec* a, const vertexrec* b, const vertexrec* c);
// The face of tetra across which neighbor lies; "Error: taAdjacentTetraFace() failed" and 4.
int taAdjacentTetraFace(const tetrarec* neighbor, const tetrarec* tetra);
// The three vertices of face f, clockwise seen from outside (inline: the cavity code reads every face).
inline void taGetFaceVertices(const tetrarec* tetra, int face, vertexrec* out[3]) {
  for (int k = 0; k < 3; ++k) out[k] = tetra->vertex[kTetraFaceOrder[face][k]];
}
// The face whose clockwise order is a rotation of (a, b, c); "failure in taGetFaceFromVertices()", -1.
int taGetFaceFromVertices(const tetrarec* tetra, const vertexrec* a, const vertexrec* b, const vertexrec* c);
// The next vertex index around face f; a bad pair warns and gives 0.
int taNextCcwIndex(int face, int index);
int taNextCwIndex(int face, int index);
// The face on which j follows i clockwise from outside; -1 for equal or invalid indices.
int taFaceRightOfEdge(int i, int j);
// With a tetrahedron: its neighbour across the face beside the directed edge a -> b (repeated calls
// turn around the edge). Without: the first tetrahedron around a that also has b. Null when none.
tetrarec* taNextTetraAroundEdge(const tetrarec* tetra, const vertexrec* a, const vertexrec* b);

// Signed volume of the tetrahedron from its vertices' coordinates.
double taTetraVolume(const tetrarec* tetra);
// A vertex's coordinates as a point (inline: every side test of a run reads corners through it).
inline Point3d taVertexLocation(const vertexrec* vertex) { return {vertex->x, vertex->y, vertex->z}; }
// Computes the circumsphere and its band (TetraPredicates.h) from the vertices' coordinates into the record.
void taComputeCircumsphere(tetrarec* tetra, double tol);
// As taComputeCircumsphere without the degenerate-tetrahedron report, for a tetrahedron already tested.
void taSolveCircumsphere(tetrarec* tetra);
