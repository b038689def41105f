/*
 * Builds and grows linked lists of the faces that bound a cavity, drawing the records from one
 * shared pool. A list starts either from a flood over the hull faces a point sees or from the
 * outside faces of a given set of tetrahedra; faAddToFacelist then pushes it outward through the
 * tetrahedra whose spheres hold the point. The visit key on the tetrahedra and the marks on hull
 * faces keep these searches from examining the same thing twice.
 */
#include "geom/tin/tetra/FaceLists.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "geom/tin/VertexList.h"
#include "geom/tin/tetra/TetraPredicates.h"
#include "geom/tin/tetra/TetraRecords.h"

namespace {

// Head of the free records, chained through next; a record is either here or in a caller's list.
facerec* gPool = nullptr;

// faGetNextFaceAtEdge's table: kNextFace[corner][face], -1 where the face does not hold the corner.
constexpr int kNextFace[4][4] = {{-1, 3, 1, 2}, {2, -1, 3, 0}, {3, 0, -1, 1}, {1, 2, 0, -1}};

// Side of the point relative to the plane of face f of the tetrahedron, decided exactly: 1 the
// tetrahedron's side, -1 the other, 0 on the plane.
int sideOf(const tetrarec* tetra, int face, const Point3d& point) {
  vertexrec* nodes[3];
  taGetFaceVertices(tetra, face, nodes);
  return -taOrientation(taVertexLocation(nodes[0]), taVertexLocation(nodes[1]), taVertexLocation(nodes[2]), point);
}

// A pooled face with the given nodes, tetrahedron and index; null after an out-of-memory report.
facerec* makeFace(vertexrec* a, vertexrec* b, vertexrec* c, tetrarec* tetra, int index) {
  facerec* face = nullptr;
  if (!faNewFace(face)) return nullptr;
  face->node[0] = a, face->node[1] = b, face->node[2] = c;
  face->tetra = tetra;
  face->faceIndex = index;
  return face;
}

}  // namespace

bool faNewFace(facerec*& face) {
  if (gPool) {
    face = gPool;
    gPool = gPool->next;
  } else {
    face = new (std::nothrow) facerec;
    if (!face) {
      utOutOfMemory("faNewFace");
      return false;
    }
  }
  *face = facerec{};
  return true;
}

void faFreeFace(facerec*& face) {
  if (!face) return;
  // next now belongs to the pool, so a caller walking a list must step past the record before
  // freeing it.
  face->next = gPool;
  gPool = face;
  face = nullptr;
}

void faFreeFacelist(facerec*& list) {
  while (list) {
    facerec* face = list;
    list = list->next;
    faFreeFace(face);
  }
}

void faFreeFacePool() {
  // Records still in a caller's list are not reached from here; they must go back to the pool
  // first.
  while (gPool) {
    facerec* face = gPool;
    gPool = gPool->next;
    delete face;
  }
}

int faGetNextFaceAtEdge(const tetrarec* tetra, const vertexrec* node, int face) {
  int corner = 4;
  for (int i = 0; i < 4; ++i)
    if (tetra->vertex[i] == node) corner = i;
  // Repeated calls circle the corner: at corner 0, face 1 leads to 3, 3 to 2 and 2 back to 1. A
  // node that is no corner leaves corner at 4 and yields no face.
  int next = corner < 4 && face >= 0 && face < 4 ? kNextFace[corner][face] : -1;
  if (next < 0) {
    utMessage(MSG_WARNING, "failure in faGetNextFaceAtEdge()\n");
    return kNoFace;
  }
  return next;
}

bool faWalkToHullFace(tetrarec* tetra, int face, const vertexrec* node, tetrarec*& hullTetra, int& hullFace) {
  int g = faGetNextFaceAtEdge(tetra, node, face);
  tetrarec* t = tetra;
  // Each step turns by one tetrahedron around the edge; more steps than records means a broken ring.
  for (int steps = taPoolSize(); g != kNoFace && t->neighbor[g]; --steps) {
    if (steps < 0) return false;
    tetrarec* n = t->neighbor[g];
    int h = taAdjacentTetraFace(t, n);
    // An answer of 4 is no face index: n does not share a face with t, and the walk gives up. The
    // outputs are written only on success.
    if (h == 4) return false;
    t = n;
    g = faGetNextFaceAtEdge(n, node, h);
  }
  if (g == kNoFace) return false;
  hullTetra = t;
  hullFace = g;
  return true;
}

void faHullFaceMarks::clear() {
  count_ = 0;
  if (++generation_ == 0) {  // wrapped round: old entries could pass for new ones
    slots_.assign(slots_.size(), Slot{});
    generation_ = 1;
  }
}

bool faHullFaceMarks::mark(const tetrarec* tetra, int face) {
  // The table stays at most half full, so a probe always meets an empty slot. With 64 slots, the
  // call that finds 32 entries doubles it to 128. Sizes remain powers of two, which the mask in
  // insert needs.
  if (2 * (count_ + 1) > slots_.size()) {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    // insert counts the entries again as it moves them; those of older generations are left
    // behind.
    count_ = 0;
    for (const Slot& slot : old)
      if (slot.generation == generation_) insert(slot.key);
  }
  return insert(reinterpret_cast<std::uintptr_t>(tetra) | std::uintptr_t(face));
}

bool faHullFaceMarks::insert(std::uintptr_t key) {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = std::size_t((key * 0x9E3779B97F4A7C15ULL) >> 32) & mask;; at = (at + 1) & mask) {
    Slot& slot = slots_[at];
    // Nothing is removed within a generation, so the first slot of another generation proves that
    // the key is absent.
    if (slot.generation != generation_) {
      slot = {key, generation_};
      ++count_;
      return true;
    }
    if (slot.key == key) return false;
  }
}

bool faBuildHorizonFacelist(facerec*& list, const Point3d& point, tetrarec* tetra, int face, faHullFaceMarks& marks) {
  // An explicit stack in place of recursion: a large hull would otherwise nest as deep as it is wide.
  std::vector<std::pair<tetrarec*, int>> pending{{tetra, face}};
  while (!pending.empty()) {
    auto [t, f] = pending.back();
    pending.pop_back();
    vertexrec* nodes[3];
    taGetFaceVertices(t, f, nodes);
    facerec* record = makeFace(nodes[0], nodes[1], nodes[2], t, f);
    if (!record) return false;
    // Records go in front of what the list already holds, so the caller must pass a valid or null
    // head.
    record->next = list;
    list = record;
    for (vertexrec* node : nodes) {
      tetrarec* hull = nullptr;
      int hullFace = -1;
      if (!faWalkToHullFace(t, f, node, hull, hullFace)) continue;
      // Marking comes before the side test, so a face the point does not see is also tested only
      // once.
      if (!marks.mark(hull, hullFace)) continue;
      // A face coplanar with the point gives 0 and stops the flood, as does one turned away.
      if (sideOf(hull, hullFace, point) < 0) pending.push_back({hull, hullFace});
    }
  }
  return true;
}

bool faBuildCavityFacelist(facerec*& list, tetrarec* const* set, int count, const Point3d& point, int key) {
  // The old head is overwritten, not freed.
  list = nullptr;
  for (int s = 0; s < count; ++s) {
    tetrarec* t = set[s];
    for (int f = 0; f < 4; ++f) {
      vertexrec* nodes[3];
      taGetFaceVertices(t, f, nodes);
      tetrarec* n = t->neighbor[f];
      // A face between two tetrahedra of the set has the key on both sides and is inner, so it is
      // left out. A hull face coplanar with the point would span a flat tetrahedron with it.
      bool keep = n ? n->visit != key
                    : taOrientation(taVertexLocation(nodes[0]), taVertexLocation(nodes[1]), taVertexLocation(nodes[2]),
                                    point) != 0;
      if (!keep) continue;
      facerec* record = makeFace(nodes[0], nodes[1], nodes[2], n, n ? taAdjacentTetraFace(t, n) : -1);
      if (!record) return false;
      record->next = list;
      list = record;
    }
  }
  return true;
}

bool faAddToFacelist(facerec*& list, tetralistrec& tetras, const Point3d& point, int key, tetralistrec* removed) {
  std::vector<tetrarec*> gone;
  bool ok = true;
  facerec* tail = list;
  while (tail && tail->next) tail = tail->next;
  facerec* kept = nullptr;  // the last face kept before the current one
  facerec* current = list;
  while (current) {
    tetrarec* t = current->tetra;
    // A face on the hull, or one whose tetrahedron was already examined and kept, stays as
    // boundary.
    if (!t || t->visit == key) {
      kept = current;
      current = current->next;
      continue;
    }
    // Set before the sphere test, so a tetrahedron reached through several faces is tested once
    // and, if it stays, all those faces stay.
    t->visit = key;
    if (!taPointInSphere(t, point)) {
      kept = current;
      current = current->next;
      continue;
    }
    int c = current->faceIndex;
    for (int k = 1; k <= 3; ++k) {
      // Steps through the three faces other than the entry face: for c = 2 these are 3, 0 and 1.
      int f = (c + k) % 4;
      vertexrec* nodes[3];
      taGetFaceVertices(t, f, nodes);
      tetrarec* n = t->neighbor[f];
      if (sideOf(t, f, point) <= 0) continue;
      // The face towards a tetrahedron already removed lies inside the cavity.
      if (n && std::find(gone.begin(), gone.end(), n) != gone.end()) continue;
      facerec* record = makeFace(nodes[2], nodes[1], nodes[0], n, n ? taAdjacentTetraFace(t, n) : -1);
      if (!record) {
        ok = false;
        break;
      }
      (tail ? tail->next : list) = record;
      // New faces join at the end, so the loop reaches them later and the cavity grows until no
      // listed face leads further.
      tail = record;
    }
    // The faces behind t can only be this one and later ones: t was not visited before.
    for (facerec** at = kept ? &kept->next : &list; *at;) {
      if ((*at)->tetra != t) {
        at = &(*at)->next;
        continue;
      }
      facerec* dropped = *at;
      *at = dropped->next;
      faFreeFace(dropped);
    }
    // The old tail may have been among the records just freed, so the end is sought again from the
    // last face known to be kept.
    for (tail = kept ? kept : list; tail && tail->next;) tail = tail->next;
    if (removed) {
      tetrarec* copy = nullptr;
      taNewTetra(*removed, copy);
      if (copy) {
        std::copy(std::begin(t->vertex), std::end(t->vertex), copy->vertex);
        // The copy receives corners and sphere but no neighbour links.
        copy->cx = t->cx, copy->cy = t->cy, copy->cz = t->cz, copy->r2 = t->r2, copy->sphereBand = t->sphereBand;
      }
    }
    gone.push_back(t);
    if (!ok) break;
    // current was freed above, as its tetra was t; the walk resumes after the last kept face.
    current = kept ? kept->next : list;
  }
  // Deletion waits until the growth has ended, because the search in gone compares these
  // addresses. It also runs after a failed allocation.
  for (tetrarec* t : gone) taDeleteTetra(tetras, t);
  return ok;
}
