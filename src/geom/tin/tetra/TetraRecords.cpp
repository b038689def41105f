/*
 * Owns the pool of tetrahedron records and keeps up their links: lists, neighbours across faces,
 * and one entry tetrahedron per vertex. taNewTetra takes a record from the free list or the pool,
 * the link functions join it to vertices and neighbours, and taDeleteTetra undoes those links
 * before the record is recycled. The tetrahedra around a vertex are not stored but found by
 * crossing faces from its entry, so face searches depend on the neighbour links being right. The
 * pool, free list and location hint are shared by all lists.
 */
#include "geom/tin/tetra/TetraRecords.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <new>
#include <unordered_set>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Tetrahedra.h"
#include "geom/tin/VertexList.h"
#include "geom/tin/tetra/TetraPredicates.h"

namespace {

// Every record ever made, in blocks that never move; slot s is record s % kBlock of block s / kBlock.
// Blocks, not one allocation a record, save the allocator's overhead and keep neighbours close.
constexpr int kBlock = 1 << ta_detail::kBlockBits;
std::vector<std::unique_ptr<tetrarec[]>> tetraRecordsGPool;
// Must hold the same addresses as tetraRecordsGPool in the same order. ta_detail::blocks points at
// its data, so that is set again after every push_back, which may move the array.
std::vector<tetrarec*> gBlockTable;  // the blocks' records, for the look-up by slot
int gPoolSize = 1;                   // slot 0 stands for no tetrahedron
tetrarec* gFreeList = nullptr;
// kFaceAfter[i][j]: the index that follows j on the face where j follows i clockwise from outside.
constexpr int kFaceAfter[4][4] = {{-1, 2, 3, 1}, {3, -1, 0, 2}, {1, 3, -1, 0}, {2, 0, 1, -1}};
tetrarec* gLocationHint = nullptr;

// Position of index i in face f's clockwise order, or -1 when i is not on the face.
int positionOnFace(int face, int index) {
  for (int k = 0; k < 3; ++k)
    if (kTetraFaceOrder[face][k] == index) return k;
  return -1;
}

int indexOf(const tetrarec* tetra, const vertexrec* vertex) {
  for (int i = 0; i < 4; ++i)
    if (tetra->vertex[i] == vertex) return i;
  return 4;
}

}  // namespace

tetrarec** ta_detail::blocks = nullptr;

// Spreads from the vertex's entry tetrahedron, with around serving as both queue and result. Only
// tetrahedra joined to the entry through faces that hold the vertex are found; a vertex without an
// entry gives an empty result.
void taTetrasAroundVertex(const vertexrec* vertex, std::vector<tetrarec*>& around) {
  around.clear();
  if (vertex->tetraLinks) around.push_back(vertex->tetraLinks);
  // Most vertices have a few dozen tetrahedra, for which a scan of those met beats a mark in each
  // record; a far window corner can have thousands, and past the scan's limit a set takes over.
  constexpr std::size_t kScanLimit = 64;
  std::unordered_set<const tetrarec*> met;
  auto seen = [&](const tetrarec* t) {
    // Up to 64 entries are scanned; at 65 the set is filled from around, and from then on each new
    // entry goes into both.
    if (met.empty() && around.size() <= kScanLimit) return std::find(around.begin(), around.end(), t) != around.end();
    if (met.empty()) met.insert(around.begin(), around.end());
    return met.count(t) > 0;
  };
  for (std::size_t k = 0; k < around.size(); ++k) {
    const tetrarec* t = around[k];
    const int i = indexOf(t, vertex);
    if (i == 4) continue;
    for (int f = 0; f < 4; ++f) {
      tetrarec* n = t->neighbor[f];
      // Face i lies opposite the vertex, so crossing it would leave the vertex's tetrahedra.
      if (f == i || !n || seen(n)) continue;
      around.push_back(n);
      if (!met.empty()) met.insert(n);
    }
  }
}

void taInitTetraList(tetralistrec& list) { list = tetralistrec{}; }

void taNewTetra(tetralistrec& list, tetrarec*& tetra) {
  tetra = nullptr;
  if (gFreeList) {
    tetra = gFreeList;
    gFreeList = gFreeList->next;
  } else {
    if (gPoolSize >= int(tetraRecordsGPool.size()) * kBlock) {
      auto block = std::unique_ptr<tetrarec[]>(new (std::nothrow) tetrarec[kBlock]);
      if (!block) {
        utOutOfMemory("taNewTetra");
        return;
      }
      gBlockTable.push_back(block.get());
      ta_detail::blocks = gBlockTable.data();
      tetraRecordsGPool.push_back(std::move(block));
    }
    const int slot = gPoolSize++;
    tetra = &tetraRecordsGPool[slot / kBlock][slot % kBlock];
    tetra->id = std::uint32_t(slot);
  }
  const std::uint32_t slot = tetra->id;
  *tetra = tetrarec{};
  tetra->id = slot;
  tetra->next = list.head;
  // prev holds a slot number, not a pointer; 0 means no predecessor, which works because slot 0 is
  // never handed out.
  if (list.head) list.head->prev = slot;
  list.head = tetra;
  ++list.count;
}

void vrLinkTetraToVertex(vertexrec* vertex, tetrarec* tetra) {
  if (!vertex->tetraLinks) vertex->tetraLinks = tetra;
}

namespace {

// Hands the vertex's entry on to a neighbour that also holds the vertex, so the neighbour links of
// tetra must still be in place. With skipStamped, neighbours marked as leaving are passed over; if
// no other is found the entry becomes null, and the next tetrahedron linked to the vertex takes
// it.
void unlinkFromVertex(vertexrec* vertex, tetrarec* tetra, bool skipStamped, int stamp) {
  if (!vertex || vertex->tetraLinks != tetra) return;
  vertex->tetraLinks = nullptr;
  const int i = indexOf(tetra, vertex);
  for (int f = 0; f < 4 && !vertex->tetraLinks; ++f) {
    tetrarec* n = tetra->neighbor[f];
    if (f != i && n && !(skipStamped && n->visit == stamp)) vertex->tetraLinks = n;
  }
}

}  // namespace

void vrUnlinkTetraFromVertex(vertexrec* vertex, tetrarec* tetra) { unlinkFromVertex(vertex, tetra, false, 0); }

void vrUnlinkTetraFromVertex(vertexrec* vertex, tetrarec* tetra, int leavingStamp) {
  unlinkFromVertex(vertex, tetra, true, leavingStamp);
}

void taLinkTetraToVertices(tetrarec* tetra) {
  for (vertexrec* v : tetra->vertex) vrLinkTetraToVertex(v, tetra);
}

void taUnlinkTetraFromVertices(tetrarec* tetra) {
  for (vertexrec* v : tetra->vertex) vrUnlinkTetraFromVertex(v, tetra);
}

// Looks for the tetrahedron on the other side and links both ways. The search starts at the entry
// of v[2], so a neighbour not reachable from there is not found and the face is set to null, like
// one on the hull.
void taLinkFaceNeighbor(tetrarec* tetra, int face) {
  vertexrec* v[3];
  taGetFaceVertices(tetra, face, v);
  // The other tetrahedron sees the same face the other way round.
  tetrarec* other = taTetraFromFace(v[2], v[1], v[0]);
  tetra->neighbor.set(face, other);
  if (!other) return;
  int back = taGetFaceFromVertices(other, v[2], v[1], v[0]);
  if (back >= 0) other->neighbor.set(back, tetra);
}

void taLinkAllNeighbors(tetrarec* tetra) {
  for (int face = 0; face < 4; ++face) taLinkFaceNeighbor(tetra, face);
}

// Pairs faces by sorting instead of searching around vertices, so the tetrahedra need no links
// beforehand. Two tetrahedra that share one face give eight entries with seven different keys, and
// the equal pair ends up side by side. Faces without a partner keep the neighbour they had.
void taLinkFacesAmong(const std::vector<tetrarec*>& tetras, const std::vector<std::pair<tetrarec*, int>>& open) {
  struct Face {
    vertexrec* key[3];  // the corners by address, whichever way round the face runs
    tetrarec* tetra;
    int face;
  };
  std::vector<Face> faces;
  faces.reserve(4 * tetras.size() + open.size());
  auto add = [&faces](tetrarec* t, int f) {
    Face face{{}, t, f};
    taGetFaceVertices(t, f, face.key);
    std::sort(std::begin(face.key), std::end(face.key));
    faces.push_back(face);
  };
  for (tetrarec* t : tetras)
    for (int f = 0; f < 4; ++f) add(t, f);
  for (const auto& [t, f] : open) add(t, f);
  auto byKey = [](const Face& a, const Face& b) {
    return std::lexicographical_compare(a.key, a.key + 3, b.key, b.key + 3);
  };
  std::sort(faces.begin(), faces.end(), byKey);
  for (std::size_t k = 0; k + 1 < faces.size(); ++k) {
    const Face& a = faces[k];
    const Face& b = faces[k + 1];
    if (byKey(a, b) || a.tetra == b.tetra) continue;
    a.tetra->neighbor.set(a.face, b.tetra);
    b.tetra->neighbor.set(b.face, a.tetra);
    ++k;
  }
}

void taUnlinkFaceNeighbor(tetrarec* tetra, int face) {
  tetrarec* other = tetra->neighbor[face];
  if (!other) return;
  for (int f = 0; f < 4; ++f)
    if (other->neighbor[f] == tetra) other->neighbor.set(f, nullptr);
  tetra->neighbor.set(face, nullptr);
}

void taUnlinkAllNeighbors(tetrarec* tetra) {
  for (int face = 0; face < 4; ++face) taUnlinkFaceNeighbor(tetra, face);
}

void taDeleteTetra(tetralistrec& list, tetrarec*& tetra) {
  if (!tetra) return;
  // Vertices come first: handing on their entry uses the neighbour links that the next call
  // clears.
  taUnlinkTetraFromVertices(tetra);
  taUnlinkAllNeighbors(tetra);
  taRecycleTetra(list, tetra);
}

// Takes the record out of its list without touching vertices or neighbours, so those links must
// have been dealt with already. next is read before it is reused to chain the free list.
void taRecycleTetra(tetralistrec& list, tetrarec*& tetra) {
  if (!tetra) return;
  if (tetra->prev)
    taTetraAtSlot(tetra->prev)->next = tetra->next;
  else
    list.head = tetra->next;
  if (tetra->next) tetra->next->prev = tetra->prev;
  --list.count;
  if (gLocationHint == tetra) gLocationHint = nullptr;
  tetra->next = gFreeList;
  gFreeList = tetra;
  tetra = nullptr;
}

void taFreeTetraList(tetralistrec& list) {
  while (list.head) {
    tetrarec* t = list.head;
    list.head = t->next;
    if (gLocationHint == t) gLocationHint = nullptr;
    t->next = gFreeList;
    gFreeList = t;
  }
  list.count = 0;
}

// Frees the memory itself, unlike taFreeTetraList, so no list, vertex or other holder may use a
// record from before the call.
void taResetTetraModule() {
  gFreeList = nullptr;
  gLocationHint = nullptr;
  tetraRecordsGPool.clear();
  gBlockTable.clear();
  ta_detail::blocks = nullptr;
  gPoolSize = 1;
}

tetrarec*& taLocationHint() { return gLocationHint; }

int taPoolSize() { return gPoolSize; }


tetrarec* taPoolBlock(int b, int& size) {
  if (b < 0 || b >= int(tetraRecordsGPool.size())) return nullptr;
  // The last block counts only slots handed out so far: with gPoolSize at kBlock + 5, block 1
  // gives 5. Slot 0 and recycled records are included.
  size = std::min(kBlock, gPoolSize - b * kBlock);
  return tetraRecordsGPool[std::size_t(b)].get();
}


int taTetraIndex(const tetrarec* tetra, const vertexrec* vertex) {
  int i = indexOf(tetra, vertex);
  if (i == 4) utMessage(MSG_WARNING, "Error: vertex not found on tetra in taTetraIndex");
  return i;
}

tetrarec* taTetraFromFace(const vertexrec* a, const vertexrec* b, const vertexrec* c) {
  static std::vector<tetrarec*> around;  // kept from call to call
  taTetrasAroundVertex(a, around);
  for (tetrarec* t : around) {
    // A stale link of a's could name a tetrahedron without a: warned, and no face there.
    const int i = taTetraIndex(t, a);
    if (i == 4) continue;
    const int j = indexOf(t, b);
    if (j == 4 || j == i) continue;
    // a, b, c clockwise from outside is face f with a -> b -> c, f being the fourth index.
    const int k = kFaceAfter[i][j];
    // With a at corner 0 and b at corner 1, k is 2; swapped, they give corner 3, so a face asked
    // for the wrong way round does not match.
    if (t->vertex[k] == c) return t;
  }
  return nullptr;
}

int taAdjacentTetraFace(const tetrarec* neighbor, const tetrarec* tetra) {
  const int face = tetra->neighbor.faceOf(neighbor);
  if (face < 4) return face;
  utMessage(MSG_WARNING, "Error: taAdjacentTetraFace() failed");
  return 4;
}

int taGetFaceFromVertices(const tetrarec* tetra, const vertexrec* a, const vertexrec* b, const vertexrec* c) {
  int i = indexOf(tetra, a), j = indexOf(tetra, b), k = indexOf(tetra, c);
  if (i < 4 && j < 4 && k < 4) {
    // An ordered edge lies on one face only, so the third corner settles the match: 0, 1, 2 is a
    // face, while 1, 0 runs on to 3, so 1, 0, 2 gives -1.
    int face = taFaceRightOfEdge(i, j);
    if (face >= 0 && kTetraFaceOrder[face][(positionOnFace(face, j) + 1) % 3] == k) return face;
  }
  utMessage(MSG_WARNING, "failure in taGetFaceFromVertices()");
  return -1;
}

namespace {

// The vertex index `step` places on around face f (1 clockwise, 2 counter-clockwise); 0 after the
// warning when the pair is bad.
int nextOnFace(int face, int index, int step, const char* warning) {
  int k = face >= 0 && face < 4 ? positionOnFace(face, index) : -1;
  if (k < 0) {
    utMessage(MSG_WARNING, warning);
    return 0;
  }
  // Two steps forward on a ring of three are one step back: from position 0, (0 + 2) % 3 = 2.
  return kTetraFaceOrder[face][(k + step) % 3];
}

}  // namespace

int taNextCwIndex(int face, int index) {
  return nextOnFace(face, index, 1, "Bad combination of face and index in taNextCwIndex");
}

int taNextCcwIndex(int face, int index) {
  return nextOnFace(face, index, 2, "Bad combination of face and index in taNextCcwIndex");
}

int taFaceRightOfEdge(int i, int j) {
  if (i < 0 || i > 3 || j < 0 || j > 3 || i == j) return -1;
  for (int face = 0; face < 4; ++face) {
    int k = positionOnFace(face, i);
    if (k >= 0 && kTetraFaceOrder[face][(k + 1) % 3] == j) return face;
  }
  return -1;
}

// Called again with the tetrahedron it returned, it turns about the edge in one direction, round
// to the start or to null at the hull; swapping a and b turns the other way. A null tetra asks for
// any tetrahedron on the edge to start from.
tetrarec* taNextTetraAroundEdge(const tetrarec* tetra, const vertexrec* a, const vertexrec* b) {
  if (!tetra) {
    static std::vector<tetrarec*> around;  // kept from call to call
    taTetrasAroundVertex(a, around);
    for (tetrarec* t : around)
      if (indexOf(t, b) < 4) return t;
    return nullptr;
  }
  int face = taFaceRightOfEdge(indexOf(tetra, a), indexOf(tetra, b));
  return face < 0 ? nullptr : tetra->neighbor[face];
}

double taTetraVolume(const tetrarec* tetra) {
  return gmTetrahedronVolume(taVertexLocation(tetra->vertex[0]), taVertexLocation(tetra->vertex[1]),
                             taVertexLocation(tetra->vertex[2]), taVertexLocation(tetra->vertex[3]));
}

void taComputeCircumsphere(tetrarec* tetra, double tol) {
  if (gmTetrahedronIsDegenerate(taVertexLocation(tetra->vertex[0]), taVertexLocation(tetra->vertex[1]),
                                taVertexLocation(tetra->vertex[2]), taVertexLocation(tetra->vertex[3]), tol))
    utMessage(MSG_ERROR, "Badly formed tetrahedron in gmComputeCircumsphere");
  taSolveCircumsphere(tetra);
}

void taSolveCircumsphere(tetrarec* tetra) {
  double centreError = 0.0;
  gmSolveCircumsphere(taVertexLocation(tetra->vertex[0]), taVertexLocation(tetra->vertex[1]),
                      taVertexLocation(tetra->vertex[2]), taVertexLocation(tetra->vertex[3]), tetra->cx, tetra->cy,
                      tetra->cz, tetra->r2, &centreError);
  // The band belongs to this centre and radius, as taPointInSphere compares squared distances with
  // r2 plus or minus it; when a corner moves, all must be solved again. An infinite band fails
  // both comparisons and sends every point to the exact test.
  tetra->sphereBand = taSphereBand(tetra->r2, centreError);
}
