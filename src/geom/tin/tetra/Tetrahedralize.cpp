#include "geom/tin/tetra/Tetrahedralize.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>
#include <utility>

#include "base/Messages.h"
#include "base/geom/CoordinateCentring.h"
#include "base/geom/Tetrahedra.h"
#include "base/geom/Tolerance.h"
#include "base/progress/Progress.h"
#include "geom/tin/VertexList.h"
#include "geom/tin/tetra/FaceLists.h"
#include "geom/tin/tetra/InsertionOrder.h"
#include "geom/tin/tetra/TetraPredicates.h"
#include "geom/tin/tetra/TetraWalk.h"
#include "geom/tin/tetra/TetraRecords.h"
#include "platform/MessageBoxes.h"

// ---------------------------------------------------------------------------------------------------
// Module state
// ---------------------------------------------------------------------------------------------------
namespace {

int gVisitCounter = INT_MIN + 1;
double gPlaneTol = kDefaultGeometricTolerance;
std::vector<char> gInserted;  // by vertex id, for one run
// By pool slot, the records a run has made (in use or freed again since), whose circumspheres move
// back with the points at its end; empty outside a run.
std::vector<bool> gMadeInRun;
bool gInRun = false;
// Memory ran out in an insertion: the hole it may leave would send the next point's walk round in
// circles, so the run stops.
bool gOutOfMemory = false;

bool isInserted(const vertexrec* v) { return v->id >= 0 && v->id < int(gInserted.size()) && gInserted[v->id]; }
void setInserted(const vertexrec* v, bool on) {
  if (v->id >= 0 && v->id < int(gInserted.size())) gInserted[v->id] = on;
}

// Every coordinate within the plane tolerance.
bool samePoint(const vertexrec* a, const vertexrec* b) {
  return std::fabs(a->x - b->x) <= gPlaneTol && std::fabs(a->y - b->y) <= gPlaneTol &&
         std::fabs(a->z - b->z) <= gPlaneTol;
}

// The exact orientation of the face and the point (TetraPredicates.h): 0 when they are coplanar (a
// face the point is not quite coplanar with makes a thin but sound tetrahedron).
int orientation(vertexrec* const face[3], const vertexrec* v) {
  return taOrientation(taVertexLocation(face[0]), taVertexLocation(face[1]), taVertexLocation(face[2]),
                       taVertexLocation(v));
}

// A new tetrahedron of the four vertices, with its circumsphere, linked into the tetrahedralization.
tetrarec* addTetra(tetralistrec& tetras, vertexrec* a, vertexrec* b, vertexrec* c, vertexrec* d) {
  tetrarec* t = nullptr;
  taNewTetra(tetras, t);
  if (!t) {
    gOutOfMemory = true;
    return nullptr;
  }
  t->vertex[0] = a, t->vertex[1] = b, t->vertex[2] = c, t->vertex[3] = d;
  if (gInRun) {
    if (t->id >= gMadeInRun.size()) gMadeInRun.resize(2 * std::size_t(t->id) + 1);
    gMadeInRun[t->id] = true;
  }
  return t;
}

void finishTetra(tetrarec* t) {
  taComputeCircumsphere(t, gPlaneTol);
  taLinkTetraToVertices(t);
  taLinkAllNeighbors(t);
}

// Links the new tetrahedra around an inserted point to each other and to the tetrahedra outside.
// Two new ones meet on a face through the point and an edge of the old cavity boundary, so they are
// paired through a table of those edges instead of searching around the vertices; only the face
// opposite the point is looked up. The table is reused from insertion to insertion.
class StarLinker {
 public:
  // The table only grows; a new star's generation leaves every older entry empty without a clearing
  // pass over the table.
  void begin(int faces) {
    std::size_t size = 16;
    while (size < std::size_t(faces) * 4) size *= 2;
    if (++generation_ == 0) {  // wrapped round: old entries could pass for new ones
      slots_.assign(slots_.size(), Slot{});
      generation_ = 1;
    }
    if (size > slots_.size()) slots_.assign(size, Slot{});
    mask_ = size - 1;
  }

  // t joins the point to a boundary face, beyond which lies face `back` of `far` (none on the hull);
  // its maker has left out the faces the point is coplanar with.
  void link(tetrarec* t, const vertexrec* point, tetrarec* far, int back) {
    taSolveCircumsphere(t);
    taLinkTetraToVertices(t);
    for (int f = 0; f < 4; ++f) {
      if (t->vertex[f] == point) {
        linkBeyond(t, f, far, back);
        continue;
      }
      // The face opposite vertex f holds the point and the edge of the other two vertices (kept in
      // scalars: an array here was stored in halves and read whole, which stalled the store buffer).
      const vertexrec* a = nullptr;
      const vertexrec* b = nullptr;
      for (const vertexrec* v : t->vertex)
        if (v != point && v != t->vertex[f]) (a ? b : a) = v;
      pair(t, f, std::min(a, b), std::max(a, b));
    }
  }

 private:
  struct Slot {
    const vertexrec* a = nullptr;
    const vertexrec* b = nullptr;
    tetrarec* tetra = nullptr;  // null once paired
    int face = -1;
    unsigned generation = 0;  // the star the entry belongs to; an older one is empty
  };

  void pair(tetrarec* t, int face, const vertexrec* a, const vertexrec* b) {
    const std::size_t mask = mask_;
    // The addresses' low bits are all alike: a multiplicative mix spreads them over the table.
    const auto key = reinterpret_cast<std::uintptr_t>(a) * 0x9E3779B97F4A7C15ULL ^ reinterpret_cast<std::uintptr_t>(b);
    std::size_t at = std::size_t((key * 0xBF58476D1CE4E5B9ULL) >> 32) & mask;
    for (;; at = (at + 1) & mask) {
      Slot& slot = slots_[at];
      if (slot.generation != generation_) {
        slot = {a, b, t, face, generation_};
        t->neighbor.set(face, nullptr);
        return;
      }
      if (slot.a == a && slot.b == b && slot.tetra) {
        t->neighbor.set(face, slot.tetra);
        slot.tetra->neighbor.set(slot.face, t);
        slot.tetra = nullptr;
        return;
      }
    }
  }

  // The record's tetrahedron when it still has that face open; otherwise (a hull face, say) the
  // search around the face's vertices.
  static void linkBeyond(tetrarec* t, int face, tetrarec* far, int back) {
    if (far && far != t && back >= 0 && back < 4 && !far->neighbor[back] && sameFace(t, face, far, back)) {
      t->neighbor.set(face, far);
      far->neighbor.set(back, t);
      return;
    }
    taLinkFaceNeighbor(t, face);
  }

  static bool sameFace(const tetrarec* t, int face, const tetrarec* u, int back) {
    for (int i = 0; i < 4; ++i) {
      if (i == back) continue;
      bool found = false;
      for (int j = 0; j < 4; ++j) found = found || (j != face && t->vertex[j] == u->vertex[i]);
      if (!found) return false;
    }
    return true;
  }

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  unsigned generation_ = 0;
};

StarLinker gStar;

// A face of the boundary of an interior point's cavity: its corners clockwise seen from the point, and
// face `back` of the tetrahedron `far` beyond it (none on the hull).
struct CavityFace {
  vertexrec* node[3];
  tetrarec* far;
  int back;
};

int countFaces(const facerec* faces) {
  int n = 0;
  for (; faces; faces = faces->next) ++n;
  return n;
}

// Puts the points and the program-wide tolerance back however a run ends. A point whose centred
// coordinates give back its stored ones with the centre added (every point, when the shift is exact)
// gets them so; only any other keeps a copy, which a run of a million points would otherwise hold
// for all of them.
class RunGuard {
 public:
  // The copies are taken before any point moves, so that memory running out for them moves none.
  RunGuard(vertexlistrec& list, const Point3d& centre) : list_(list), centre_(centre), savedTol_(gmTolerance) {
    for (vertexrec* v = list.head; v; v = v->next)
      if (!restores(v->x - centre.x, centre.x, v->x) || !restores(v->y - centre.y, centre.y, v->y) ||
          !restores(v->z - centre.z, centre.z, v->z))
        inexact_.push_back({v, {v->x, v->y, v->z}});
    // By address, for the look-ups of the restore (the run reorders the list).
    std::sort(inexact_.begin(), inexact_.end(), [](const Saved& a, const Saved& b) { return a.vertex < b.vertex; });
    for (vertexrec* v = list.head; v; v = v->next) v->x -= centre.x, v->y -= centre.y, v->z -= centre.z;
    vrForgetExtents(list_);
  }
  ~RunGuard() { restore(); }
  void restore() {
    if (restored_) return;
    restored_ = true;
    // Vertices deleted during the run are no longer in the list, so their entries are never read.
    for (vertexrec* v = list_.head; v; v = v->next) {
      v->x += centre_.x, v->y += centre_.y, v->z += centre_.z;
      if (inexact_.empty()) continue;
      const auto at = std::lower_bound(inexact_.begin(), inexact_.end(), v,
                                       [](const Saved& s, const vertexrec* w) { return s.vertex < w; });
      if (at == inexact_.end() || at->vertex != v) continue;
      v->x = at->location.x, v->y = at->location.y, v->z = at->location.z;
    }
    vrForgetExtents(list_);
    gmTolerance = savedTol_;
    gInserted.clear();
  }
  RunGuard(const RunGuard&) = delete;
  RunGuard& operator=(const RunGuard&) = delete;

 private:
  // Bit for bit, so that a negative zero stays one.
  static bool restores(double centred, double shift, double stored) {
    return std::bit_cast<std::uint64_t>(centred + shift) == std::bit_cast<std::uint64_t>(stored);
  }
  struct Saved {
    const vertexrec* vertex;
    Point3d location;
  };
  vertexlistrec& list_;
  Point3d centre_;
  std::vector<Saved> inexact_;
  double savedTol_;
  bool restored_ = false;
};

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Shared building blocks
// ---------------------------------------------------------------------------------------------------
void ttSetPlaneTolerance(double planeTol) { gPlaneTol = planeTol; }
double ttPlaneTolerance() { return gPlaneTol; }

int ttIncrementFlag() {
  if (gVisitCounter == INT_MAX) {
    utMessage(MSG_WARNING, "Error in ttIncrementFlag");
    return gVisitCounter;
  }
  return ++gVisitCounter;
}

bool ttInsideCircumsphere(const tetrarec* t, const Point3d& p) { return taPointInSphere(t, p); }

void ttTetraWithPointInsideCircumsphere(const Point3d& point, tetrarec* tetra, int stamp,
                                        std::vector<tetrarec*>& cavity) {
  // Kept from call to call: one allocation per insertion was a noticeable part of a run.
  static std::vector<tetrarec*> pending;
  pending.assign(1, tetra);
  while (!pending.empty()) {
    tetrarec* t = pending.back();
    pending.pop_back();
    for (tetrarec* u : t->neighbor) {
      if (!u || u->visit == stamp) continue;
      u->visit = stamp;
      if (!taPointInSphere(u, point)) continue;
      cavity.push_back(u);
      pending.push_back(u);
    }
  }
}

namespace {

// Recycles the cavity's tetrahedra: the faces its boundary records are opened on the tetrahedra
// outside, and a corner naming a cavity tetrahedron names one outside across a face through it (or
// none until the star names one). The links among the cavity's own records die with them, so they
// are not undone one by one.
void releaseCavity(tetralistrec& tetras, std::vector<tetrarec*>& cavity, const std::vector<CavityFace>& boundary,
                   int inCavity) {
  for (const CavityFace& f : boundary)
    if (f.far && f.back >= 0 && f.back < 4) f.far->neighbor.set(f.back, nullptr);
  for (tetrarec* t : cavity)
    for (vertexrec* v : t->vertex)
      if (v->tetraLinks == t) vrUnlinkTetraFromVertex(v, t, inCavity);
  for (tetrarec* t : cavity) taRecycleTetra(tetras, t);
}

}  // namespace

void ttInsertInteriorPoint(tetrarec*& tetra, vertexrec* vertex, tetralistrec& tetras) {
  const Point3d p = taVertexLocation(vertex);
  static std::vector<tetrarec*> cavity;  // kept from insertion to insertion, as the star's table
  cavity.assign(1, tetra);
  tetra->visit = ttIncrementFlag();
  ttTetraWithPointInsideCircumsphere(p, tetra, tetra->visit, cavity);
  int inCavity = ttIncrementFlag();
  for (tetrarec* t : cavity) t->visit = inCavity;
  // The boundary in a vector kept from insertion to insertion, not a list of pooled faces: the list's
  // records, scattered over the pool, cost a cache miss each. Taken back to front, as such a list.
  static std::vector<CavityFace> boundary;
  boundary.clear();
  try {
    for (tetrarec* t : cavity)
      for (int f = 0; f < 4; ++f) {
        tetrarec* n = t->neighbor[f];
        if (n && n->visit == inCavity) continue;
        // Filled in place: a face built aside and copied in was stored in parts and read whole,
        // which stalled the stores.
        CavityFace& face = boundary.emplace_back();
        taGetFaceVertices(t, f, face.node);
        face.far = n;
        face.back = n ? n->neighbor.faceOf(t) : -1;
        if (!n && orientation(face.node, vertex) == 0) boundary.pop_back();
      }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("ttInsertInteriorPoint");
    gOutOfMemory = true;
    return;
  }
  releaseCavity(tetras, cavity, boundary, inCavity);
  gStar.begin(int(boundary.size()));
  for (auto f = boundary.rbegin(); f != boundary.rend(); ++f) {
    // The face runs clockwise seen from the point, so (point, 0, 2, 1) has positive volume exactly when
    // the orientation is -1.
    const int side = orientation(f->node, vertex);
    if (side == 0) continue;
    tetrarec* t = addTetra(tetras, vertex, f->node[0], f->node[2], f->node[1]);
    if (!t) break;
    if (side > 0) std::swap(t->vertex[0], t->vertex[1]);
    gStar.link(t, vertex, f->far, f->back);
    tetra = t;
  }
}

namespace {

faHullFaceMarks gHullMarks;  // kept from flood to flood, as the star's table

// A hull face of t that the point sees (strictly beyond its plane), each face examined marked; -1.
int visibleHullFace(tetrarec* t, const Point3d& p) {
  for (int f = 0; f < 4; ++f) {
    if (t->neighbor[f]) continue;
    gHullMarks.mark(t, f);
    if (taPointBeyondFace(t, f, p)) return f;
  }
  return -1;
}

}  // namespace

bool ttInsertExteriorPoint(tetrarec*& tetra, vertexrec* vertex, tetralistrec* keep, tetralistrec& tetras) {
  const Point3d p = taVertexLocation(vertex);
  int stamp = ttIncrementFlag();
  gHullMarks.clear();
  int face = visibleHullFace(tetra, p);
  if (face < 0) {
    utMessage(MSG_WARNING, "failure in ttInsertExteriorPoint()");
    // The walk ended beside the face it should have crossed: any hull face the point sees will do.
    for (tetrarec* t = tetras.head; t && face < 0; t = t->next) {
      face = visibleHullFace(t, p);
      if (face >= 0) tetra = t;
    }
    if (face < 0) return false;
  }
  facerec* faces = nullptr;
  // The faces go back to their pool however the insertion ends, memory running out included.
  struct FaceListRelease {
    facerec*& faces;
    ~FaceListRelease() { faFreeFacelist(faces); }
  } release{faces};
  bool ok = faBuildHorizonFacelist(faces, p, tetra, face, gHullMarks) &&
            faAddToFacelist(faces, tetras, p, stamp, keep);
  gOutOfMemory = gOutOfMemory || !ok;
  if (ok) {
    gStar.begin(countFaces(faces));
    for (const facerec* f = faces; f; f = f->next) {
      if (orientation(f->node, vertex) == 0) continue;
      tetrarec* t = addTetra(tetras, vertex, f->node[0], f->node[1], f->node[2]);
      if (!t) break;
      if (taTetraIsInverted(t)) {
        utMessage(MSG_ERROR, "INVERTED NEW ELEMENT!");
        std::swap(t->vertex[0], t->vertex[1]);
      }
      gStar.link(t, vertex, f->tetra, f->faceIndex);
      tetra = t;
    }
  }
  return ok;
}

// ---------------------------------------------------------------------------------------------------
// The run
// ---------------------------------------------------------------------------------------------------
void ttMoveExtremePointsFirst(vertexlistrec& list, double windowPercent) {
  double lo[4], hi[4];
  vrGetVertexListExtents(lo[0], lo[1], lo[2], lo[3], hi[0], hi[1], hi[2], hi[3], list, windowPercent);
  // x, y, z of each corner: false for the minimum, true for the maximum.
  constexpr bool kCorners[8][3] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 1, 1},
                                   {0, 1, 0}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}};
  Point3d c[8];
  for (int k = 0; k < 8; ++k)
    c[k] = {kCorners[k][0] ? hi[0] : lo[0], kCorners[k][1] ? hi[1] : lo[1], kCorners[k][2] ? hi[2] : lo[2]};
  // One pass for the eight corners: the list of a large run is far from the cache.
  vertexrec* nearest[8] = {};
  double best[8] = {};
  for (vertexrec* v = list.head; v; v = v->next)
    for (int k = 0; k < 8; ++k) {
      const double d =
          (v->x - c[k].x) * (v->x - c[k].x) + (v->y - c[k].y) * (v->y - c[k].y) + (v->z - c[k].z) * (v->z - c[k].z);
      if (!nearest[k] || d < best[k]) nearest[k] = v, best[k] = d;
    }
  std::vector<vertexrec*> chosen;
  for (vertexrec* v : nearest)
    if (v && std::find(chosen.begin(), chosen.end(), v) == chosen.end()) chosen.push_back(v);
  for (vertexrec* v : chosen) vrMoveVertex(v, list, &list);
}

bool ttMakeFirstTetra(vertexlistrec& list, tetralistrec& tetras) {
  vertexrec* v[4] = {nullptr, nullptr, nullptr, nullptr};
  vertexrec* at = list.head;
  for (int i = 0; i < 4 && at; ++i, at = at->next) {
    v[i] = at;
    setInserted(at, true);
  }
  auto spans = [&] {
    return v[3] && !gmTetrahedronIsDegenerate(taVertexLocation(v[0]), taVertexLocation(v[1]), taVertexLocation(v[2]),
                                              taVertexLocation(v[3]), gPlaneTol);
  };
  while (v[3] && !spans()) {
    setInserted(v[3], false);
    v[3] = v[3]->next;
    if (v[3]) setInserted(v[3], true);
  }
  if (!v[3]) {
    for (vertexrec* p : v)
      if (p) setInserted(p, false);
    ouBeep();
    utMessage(MSG_WARNING, "Error: 3D scatter points ill-defined. (All 3D scatter points are co-planar)");
    return false;
  }
  tetrarec* t = addTetra(tetras, v[0], v[1], v[2], v[3]);
  if (!t) return false;
  if (taTetraVolume(t) < 0) std::swap(t->vertex[0], t->vertex[1]);
  finishTetra(t);
  return true;
}

namespace {

// The point takes the corner's place in every tetrahedron around it, the corner left unlinked.
void takeCornerPlace(vertexrec* corner, vertexrec* point) {
  static std::vector<tetrarec*> around;  // kept from call to call, as the cavity
  taTetrasAroundVertex(corner, around);
  for (tetrarec* t : around) {
    for (vertexrec*& v : t->vertex)
      if (v == corner) v = point;
    taSolveCircumsphere(t);
  }
  point->tetraLinks = corner->tetraLinks;
  corner->tetraLinks = nullptr;
  setInserted(point, true);
  setInserted(corner, false);
}

}  // namespace

void ttiInsertPoints(tetralistrec& tetras, vertexlistrec& list) {
  EProgress progress;
  progress.Begin("Tesselating Mesh Nodes ...", 0.01);
  tetrarec* current = tetras.head;
  std::vector<vertexrec*> order;
  // Each point's place in the list, by id: of two that coincide, the one listed first stays, whichever
  // the insertion order reaches first.
  std::vector<int> listed(gInserted.size(), -1);
  int place = 0;
  for (vertexrec* v = list.head; v; v = v->next, ++place) {
    if (v->id >= 0 && v->id < int(listed.size())) listed[v->id] = place;
    if (!isInserted(v)) order.push_back(v);
  }
  auto listedFirst = [&](const vertexrec* a, const vertexrec* b) {
    const bool known = a->id >= 0 && a->id < int(listed.size()) && b->id >= 0 && b->id < int(listed.size());
    return known && listed[a->id] < listed[b->id];
  };
  ttSortForInsertion(order);
  const int n = int(order.size());
  int i = 0;
  for (vertexrec* v : order) {
    if (!current || gOutOfMemory) break;
    ++i;
    bool outside = false;
    ttWalkToTetraExact(current, taVertexLocation(v), outside);
    vertexrec* repeated = nullptr;
    for (vertexrec* corner : current->vertex)
      if (!repeated && samePoint(corner, v)) repeated = corner;
    if (repeated) {
      vertexrec* later = v;
      if (listedFirst(v, repeated)) {
        takeCornerPlace(repeated, v);
        later = repeated;
      }
      vrDeleteVertex(list, later, VR_DELETE_DATASETS);
    } else {
      setInserted(v, true);
      if (outside)
        ttInsertExteriorPoint(current, v, nullptr, tetras);
      else
        ttInsertInteriorPoint(current, v, tetras);
    }
    progress.Update(double(i) / n);
  }
  progress.Update(1.0);
  progress.End();
}

namespace {

// The run in coordinates centred on the points' box; memory running out in it throws out.
void tetrateCentred(vertexlistrec& list, tetralistrec& tetras, const Point3d& centre, double windowPercent,
                    int maxId) {
  RunGuard guard(list, centre);
  gmTolerance = gPlaneTol;
  ttMoveExtremePointsFirst(list, windowPercent);
  gInserted.assign(maxId + 1, 0);
  gOutOfMemory = false;
  gMadeInRun.assign(std::size_t(taPoolSize()), false);
  gInRun = true;
  if (ttMakeFirstTetra(list, tetras)) ttiInsertPoints(tetras, list);
  gInRun = false;
  if (gOutOfMemory) {
    gMadeInRun.clear();
    vrClearTetraLinks(list);
    taFreeTetraList(tetras);
    return;
  }
  // The circumspheres move with the points: solving them again in stored coordinates took a tenth of
  // a run and is no nearer, since the centred frame keeps more digits. The run's records are those
  // it marked (free ones among them are reset when reused), taken in memory order.
  guard.restore();
  taForEachPooledTetra([&](tetrarec& t) {
    if (t.id < gMadeInRun.size() && gMadeInRun[t.id]) t.cx += centre.x, t.cy += centre.y, t.cz += centre.z;
  });
  gMadeInRun.clear();
}

}  // namespace

void ttTetrate(vertexlistrec& list, tetralistrec& tetras, double windowPercent) {
  // An empty list still runs, so that it is told to be ill-defined as a list of three points is.
  Point3d lo = list.head ? Point3d{list.head->x, list.head->y, list.head->z} : Point3d{}, hi = lo;
  int maxId = 0;
  for (const vertexrec* v = list.head; v; v = v->next) {
    lo = {std::min(lo.x, v->x), std::min(lo.y, v->y), std::min(lo.z, v->z)};
    hi = {std::max(hi.x, v->x), std::max(hi.y, v->y), std::max(hi.z, v->z)};
    maxId = std::max(maxId, v->id);
  }
  double diagonal =
      std::sqrt((hi.x - lo.x) * (hi.x - lo.x) + (hi.y - lo.y) * (hi.y - lo.y) + (hi.z - lo.z) * (hi.z - lo.z));
  ttSetPlaneTolerance(diagonal / 1e10);
  const Point3d centre{gmExactCentringShift(lo.x, hi.x), gmExactCentringShift(lo.y, hi.y),
                       gmExactCentringShift(lo.z, hi.z)};
  try {
    tetrateCentred(list, tetras, centre, windowPercent, maxId);
  } catch (const std::bad_alloc&) {
    // The run's guard has put the points and the tolerance back; its half-made tetrahedra go.
    gInRun = false;
    gMadeInRun.clear();
    vrClearTetraLinks(list);
    taFreeTetraList(tetras);
    utOutOfMemory("ttTetrate");
  }
}
