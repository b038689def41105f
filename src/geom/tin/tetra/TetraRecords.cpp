#include "geom/tin/tetra/TetraRecords.h"

#include <memory>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Tetrahedra.h"
#include "geom/tin/VertexList.h"

namespace {

// Clockwise order from outside of each face, starting at vertex (f + 1) mod 4.
constexpr int kFaceOrder[4][3] = {{1, 3, 2}, {2, 3, 0}, {3, 1, 0}, {0, 1, 2}};

// Every record ever made, in blocks that never move; slot s is record s % kBlock of block s / kBlock.
// Blocks, not one allocation a record, save the allocator's overhead and keep neighbours close.
constexpr int kBlock = 4096;
std::vector<std::unique_ptr<tetrarec[]>> gPool;
int gPoolSize = 0;
tetrarec* gFreeList = nullptr;
int gNextId = 0;
// kFaceAfter[i][j]: the index that follows j on the face where j follows i clockwise from outside.
constexpr int kFaceAfter[4][4] = {{-1, 2, 3, 1}, {3, -1, 0, 2}, {1, 3, -1, 0}, {2, 0, 1, -1}};
tetrarec* gLocationHint = nullptr;

// Position of index i in face f's clockwise order, or -1 when i is not on the face.
int positionOnFace(int face, int index) {
  for (int k = 0; k < 3; ++k)
    if (kFaceOrder[face][k] == index) return k;
  return -1;
}

int indexOf(const tetrarec* tetra, const vertexrec* vertex) {
  for (int i = 0; i < 4; ++i)
    if (tetra->vertex[i] == vertex) return i;
  return 4;
}

}  // namespace

void vrLinkTetraToVertex(vertexrec* vertex, tetrarec* tetra, int i) {
  tetralinkrec& node = tetra->link[i];
  node.setIndex(i);
  node.next = vertex->tetraLinks;
  if (node.next) node.next->setAt(&node.next);
  node.setAt(&vertex->tetraLinks);
  vertex->tetraLinks = &node;
}

void vrUnlinkTetraFromVertex(vertexrec* vertex, tetrarec* tetra) {
  int i = indexOf(tetra, vertex);
  if (i == 4) return;
  tetralinkrec& node = tetra->link[i];
  // A list cleared wholesale (vrClearTetraLinks) leaves `at` behind: it no longer points here.
  tetralinkrec** at = node.at();
  if (!at || *at != &node) return;
  *at = node.next;
  if (node.next) node.next->setAt(at);
  node.setAt(nullptr);
  node.next = nullptr;
}

void taInitTetraList(tetralistrec& list) { list = tetralistrec{}; }

void taNewTetra(tetralistrec& list, tetrarec*& tetra) {
  tetra = nullptr;
  if (gFreeList) {
    tetra = gFreeList;
    gFreeList = gFreeList->next;
  } else {
    if (gPoolSize == int(gPool.size()) * kBlock) {
      auto block = std::unique_ptr<tetrarec[]>(new (std::nothrow) tetrarec[kBlock]);
      if (!block) {
        utOutOfMemory("taNewTetra");
        return;
      }
      gPool.push_back(std::move(block));
    }
    const int slot = gPoolSize++;
    tetra = &gPool[slot / kBlock][slot % kBlock];
  }
  *tetra = tetrarec{};
  tetra->id = gNextId++;
  tetra->next = list.head;
  if (list.head) list.head->prev = tetra;
  list.head = tetra;
  ++list.count;
}

void taLinkTetraToVertices(tetrarec* tetra) {
  for (int i = 0; i < 4; ++i) vrLinkTetraToVertex(tetra->vertex[i], tetra, i);
}

void taUnlinkTetraFromVertices(tetrarec* tetra) {
  for (int i = 0; i < 4; ++i)
    if (tetra->vertex[i]) vrUnlinkTetraFromVertex(tetra->vertex[i], tetra);
}

void taLinkFaceNeighbor(tetrarec* tetra, int face) {
  vertexrec* v[3];
  taGetFaceVertices(tetra, face, v);
  // The other tetrahedron sees the same face the other way round.
  tetrarec* other = taTetraFromFace(v[2], v[1], v[0]);
  tetra->neighbor[face] = other;
  if (!other) return;
  int back = taGetFaceFromVertices(other, v[2], v[1], v[0]);
  if (back >= 0) other->neighbor[back] = tetra;
}

void taLinkAllNeighbors(tetrarec* tetra) {
  for (int face = 0; face < 4; ++face) taLinkFaceNeighbor(tetra, face);
}

void taUnlinkFaceNeighbor(tetrarec* tetra, int face) {
  tetrarec* other = tetra->neighbor[face];
  if (!other) return;
  for (tetrarec*& back : other->neighbor)
    if (back == tetra) back = nullptr;
  tetra->neighbor[face] = nullptr;
}

void taUnlinkAllNeighbors(tetrarec* tetra) {
  for (int face = 0; face < 4; ++face) taUnlinkFaceNeighbor(tetra, face);
}

void taDeleteTetra(tetralistrec& list, tetrarec*& tetra) {
  if (!tetra) return;
  taUnlinkAllNeighbors(tetra);
  taUnlinkTetraFromVertices(tetra);
  taRecycleTetra(list, tetra);
}

void taRecycleTetra(tetralistrec& list, tetrarec*& tetra) {
  if (!tetra) return;
  if (tetra->prev)
    tetra->prev->next = tetra->next;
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

void taResetTetraModule() {
  gFreeList = nullptr;
  gLocationHint = nullptr;
  gPool.clear();
  gPoolSize = 0;
}

tetrarec*& taLocationHint() { return gLocationHint; }

int taPoolSize() { return gPoolSize; }


int taTetraIndex(const tetrarec* tetra, const vertexrec* vertex) {
  int i = indexOf(tetra, vertex);
  if (i == 4) utMessage(MSG_WARNING, "Error: vertex not found on tetra in taTetraIndex");
  return i;
}

tetrarec* taTetraFromFace(const vertexrec* a, const vertexrec* b, const vertexrec* c) {
  for (const tetralinkrec* l = a->tetraLinks; l; l = l->next) {
    tetrarec* t = l->tetra();
    // The node's place in the record is a's index: no search for it.
    const int i = int(l - t->link);
    const int j = indexOf(t, b);
    if (j == 4 || j == i) continue;
    // a, b, c clockwise from outside is face f with a -> b -> c, f being the fourth index.
    const int k = kFaceAfter[i][j];
    if (t->vertex[k] == c) return t;
  }
  return nullptr;
}

int taAdjacentTetraFace(const tetrarec* neighbor, const tetrarec* tetra) {
  for (int face = 0; face < 4; ++face)
    if (tetra->neighbor[face] == neighbor) return face;
  utMessage(MSG_WARNING, "Error: taAdjacentTetraFace() failed");
  return 4;
}

void taGetFaceVertices(const tetrarec* tetra, int face, vertexrec* out[3]) {
  for (int k = 0; k < 3; ++k) out[k] = tetra->vertex[kFaceOrder[face][k]];
}

int taGetFaceFromVertices(const tetrarec* tetra, const vertexrec* a, const vertexrec* b, const vertexrec* c) {
  int i = indexOf(tetra, a), j = indexOf(tetra, b), k = indexOf(tetra, c);
  if (i < 4 && j < 4 && k < 4) {
    int face = taFaceRightOfEdge(i, j);
    if (face >= 0 && kFaceOrder[face][(positionOnFace(face, j) + 1) % 3] == k) return face;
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
  return kFaceOrder[face][(k + step) % 3];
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
    if (k >= 0 && kFaceOrder[face][(k + 1) % 3] == j) return face;
  }
  return -1;
}

tetrarec* taNextTetraAroundEdge(const tetrarec* tetra, const vertexrec* a, const vertexrec* b) {
  if (!tetra) {
    for (const tetralinkrec* l = a->tetraLinks; l; l = l->next)
      if (indexOf(l->tetra(), b) < 4) return l->tetra();
    return nullptr;
  }
  int face = taFaceRightOfEdge(indexOf(tetra, a), indexOf(tetra, b));
  return face < 0 ? nullptr : tetra->neighbor[face];
}

double taTetraVolume(const tetrarec* tetra) {
  return gmTetrahedronVolume(taVertexLocation(tetra->vertex[0]), taVertexLocation(tetra->vertex[1]),
                             taVertexLocation(tetra->vertex[2]), taVertexLocation(tetra->vertex[3]));
}

bool taPointInCircumsphere(const tetrarec* tetra, const Point3d& p, double tol) {
  double dx = p.x - tetra->cx, dy = p.y - tetra->cy, dz = p.z - tetra->cz;
  return dx * dx + dy * dy + dz * dz < tetra->r2 + tol;
}

void taComputeCircumsphere(tetrarec* tetra, double tol) {
  gmComputeCircumsphere(taVertexLocation(tetra->vertex[0]), taVertexLocation(tetra->vertex[1]), taVertexLocation(tetra->vertex[2]),
                        taVertexLocation(tetra->vertex[3]), tetra->cx, tetra->cy, tetra->cz, tetra->r2, tol);
}

void taSolveCircumsphere(tetrarec* tetra) {
  gmSolveCircumsphere(taVertexLocation(tetra->vertex[0]), taVertexLocation(tetra->vertex[1]),
                      taVertexLocation(tetra->vertex[2]), taVertexLocation(tetra->vertex[3]), tetra->cx, tetra->cy,
                      tetra->cz, tetra->r2);
}
