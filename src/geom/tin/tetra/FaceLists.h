#pragma once
// Face lists: the boundary of the cavity that inserting a point into a Delaunay tetrahedralization
// opens. A list is a singly linked chain of triangular faces, each remembering the tetrahedron on its
// far side, the one the cavity growth examines next. Face records come from a pool that is never
// trimmed during a run, so repeated insertions allocate nothing once it has grown.
//
// Faces keep their three vertices in the order that makes them clockwise seen from the point being
// inserted's side of the old boundary, so the inserting code joins the point to each face as is.
#include <cstddef>
#include <cstdint>
#include <vector>
#include <climits>

#include "base/geom/Point3d.h"

struct vertexrec;
struct tetrarec;
struct tetralistrec;

struct facerec {
  facerec* next = nullptr;
  vertexrec* node[3] = {nullptr, nullptr, nullptr};
  tetrarec* tetra = nullptr;  // on the far side; null when unset or on the hull
  int faceIndex = -1;         // the face's index in tetra; -1 without one
  int spare = -1;
};

// faGetNextFaceAtEdge's answer for a corner-face pair outside its table; callers treat it as no face.
inline constexpr int kNoFace = INT_MAX;

// A record from the pool (or the heap) with everything unset. Out of memory: "faNewFace", false.
bool faNewFace(facerec*& face);
void faFreeFace(facerec*& face);
// Every record of the list back to the pool, without recursion; the head becomes null.
void faFreeFacelist(facerec*& list);
// Frees every pooled record.
void faFreeFacePool();

// The face after `face` around the corner `node` of the tetrahedron. Face `node` itself or a vertex
// that is no corner: the warning "failure in faGetNextFaceAtEdge()" and kNoFace.
int faGetNextFaceAtEdge(const tetrarec* tetra, const vertexrec* node, int face);
// From face `face` of the tetrahedron, turns around the corner `node` (about the edge the face shares
// with the next face) across neighbours to a face without one. False when a step meets no face.
bool faWalkToHullFace(tetrarec* tetra, int face, const vertexrec* node, tetrarec*& hullTetra, int& hullFace);
// The hull faces one flood over the hull has met, by tetrahedron and face: kept beside the records,
// which would otherwise carry a stamp a face for the few floods a run makes.
class faHullFaceMarks {
 public:
  // Unmarks every face: a new generation leaves the older entries empty without a pass over them.
  void clear();
  // True when the face was not marked yet; it is now.
  bool mark(const tetrarec* tetra, int face);

 private:
  struct Slot {
    std::uintptr_t key = 0;  // the record's address, whose two low bits are clear, and the face
    unsigned generation = 0;
  };
  bool insert(std::uintptr_t key);

  std::vector<Slot> slots_ = std::vector<Slot>(64);
  unsigned generation_ = 1;
  std::size_t count_ = 0;
};

// Pushes face `face` of the tetrahedron (a hull face the point sees) and every hull face connected to
// it across hull edges that the point sees, each once; faces met are marked.
// False after an out-of-memory report (the list holds what was found).
bool faBuildHorizonFacelist(facerec*& list, const Point3d& point, tetrarec* tetra, int face, faHullFaceMarks& marks);
// A new list of the faces of the set (tetrahedra carrying the key) that separate it from the rest,
// each with the tetrahedron beyond it, and of its hull faces not coplanar with the point. False after
// an out-of-memory report.
bool faBuildCavityFacelist(facerec*& list, tetrarec* const* set, int count, const Point3d& point, int key);
// Grows the cavity from the start list: every tetrahedron behind a listed face whose circumsphere
// holds the point (decided exactly, TetraPredicates.h) is removed (copied into `removed` first when it
// is given) and its other faces join the list; the removed tetrahedra are deleted from the tetrahedralization at the end. The list left
// is the boundary of the cavity. False after an out-of-memory report.
bool faAddToFacelist(facerec*& list, tetralistrec& tetras, const Point3d& point, int key, tetralistrec* removed);
