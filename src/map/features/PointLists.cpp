/*
 * Flattens linked feature records into vectors. An arc becomes start node, vertices and end node;
 * a loop is strung together from the arcs of its side list; a polygon is its outside loop plus its
 * holes. The same templates produce coordinates or record pointers, depending on the conversion
 * passed in. The single-ring form starts from the coordinate loops and splices in one hole per
 * round. An arc that fails comes back empty, and the loop builder turns that into an exception
 * again, so a polygon is returned whole or not at all.
 */
#include "map/features/PointLists.h"

#include <cfloat>
#include <cmath>
#include <new>
#include <string>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "map/features/FeatureRecords.h"

namespace {

Point3d coordinates(const fpointrec* p) { return {p->x, p->y, p->z}; }
// The identity conversion: the vectors then hold pointers to the existing records, not copies.
fpointrec* record(fpointrec* p) { return p; }

// The arc's sequence in one form; empty after a report under the routine's name.
template <typename Entry, typename Convert>
std::vector<Entry> arcSequence(const farcrec* arc, Convert convert, const char* routine) {
  std::vector<Entry> out;
  try {
    // Only a starting capacity; longer arcs grow the vector in the second block. The suffix 1 or 2
    // in the report tells which of the two allocations failed.
    out.reserve(20);
  } catch (const std::bad_alloc&) {
    utOutOfMemory((std::string(routine) + " 1").c_str());
    return {};
  }
  try {
    // Both nodes must be set. A successful sequence has at least two entries, even for a closed
    // arc, whose node then stands at both ends, so an empty vector can only mean failure.
    out.push_back(convert(arc->startNode));
    for (const fvertexlink* link = arc->vertices; link; link = link->next) out.push_back(convert(link->vertex));
    out.push_back(convert(arc->endNode));
  } catch (const std::bad_alloc&) {
    utOutOfMemory((std::string(routine) + " 2").c_str());
    return {};
  }
  return out;
}

// Appends one loop from its sides: each arc's points but the last in the walking direction.
template <typename Entry, typename Sequence>
void appendLoop(const farcsiderec* side, std::vector<Entry>& loop, Sequence sequence) {
  for (; side; side = side->next) {
    if (!side->arc) continue;
    const std::vector<Entry> points = sequence(side->arc);
    // The arc routine has already reported the failure. Throwing makes polygonLoops give up the
    // polygon instead of returning a loop with a gap.
    if (points.empty()) throw std::bad_alloc();
    // The point left out is the first one of the next arc. Arcs A-B-C and C-D-A, both walked
    // along, give A B and C D; if the second is stored as A-D-C and walked against, the reverse
    // range again gives C D and drops A.
    if (side->direction == kSideAlong)
      loop.insert(loop.end(), points.begin(), points.end() - 1);
    else
      loop.insert(loop.end(), points.rbegin(), points.rend() - 1);
  }
}

template <typename Loops, typename Sequence>
std::unique_ptr<Loops> polygonLoops(const fpolyrec* polygon, Sequence sequence, const char* routine) {
  std::unique_ptr<Loops> loops(new (std::nothrow) Loops);
  const std::string name(routine);
  if (!loops) {
    utOutOfMemory((name + " (outside poly)").c_str());
    return nullptr;
  }
  try {
    appendLoop(polygon->outside, loops->outside, sequence);
  } catch (const std::bad_alloc&) {
    utOutOfMemory((name + " (outside poly)").c_str());
    return nullptr;
  }
  try {
    for (const finsidelooprec* hole = polygon->insideLoops; hole; hole = hole->next) {
      // Added before its sides are read, so a hole without any arc still takes a place, as an
      // empty loop.
      loops->inside.emplace_back();
      appendLoop(hole->sides, loops->inside.back(), sequence);
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory((name + " (inside poly)").c_str());
    return nullptr;
  }
  return loops;
}

// Height is ignored. Comparing distances needs no square root; feGetArcLength takes it itself.
double squaredPlanDistance(const Point3d& a, const Point3d& b) {
  const double dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

// Indices of the hole, of the vertex in that hole and of the vertex in the current ring. The ring
// index is valid only until the next splice.
struct Cut {
  std::size_t loop = 0, vertex = 0, ring = 0;
};

// The closest pair of a vertex of a hole not yet joined and a ring vertex; first found on ties.
Cut chooseCut(const std::vector<Point3d>& ring, const std::vector<std::vector<Point3d>>& holes,
              const std::vector<bool>& joined) {
  Cut best;
  double bestDistance = DBL_MAX;
  bool first = true;
  for (std::size_t l = 0; l < holes.size(); ++l) {
    if (joined[l]) continue;
    // Names an unjoined hole even when no distance can be measured because the remaining holes are
    // empty. Otherwise the default would name loop 0 again, and the caller would not get on to the
    // others.
    if (first) best = {l, 0, 0}, first = false;
    for (std::size_t k = 0; k < holes[l].size(); ++k)
      for (std::size_t j = 0; j < ring.size(); ++j) {
        const double d = squaredPlanDistance(holes[l][k], ring[j]);
        if (d < bestDistance) bestDistance = d, best = {l, k, j};
      }
  }
  return best;
}

// Ring points 0..j, hole points k..m-1, hole points 0..k, ring points j..n-1.
std::vector<Point3d> splice(const std::vector<Point3d>& ring, const std::vector<Point3d>& hole, const Cut& cut) {
  // Ring A B C D and hole P Q R, cut at ring 1 and vertex 2, give A B R P Q R B C D: 4 + 3 + 2 = 9
  // points. B and R stand twice because the cut is walked in and back out.
  std::vector<Point3d> out;
  out.reserve(ring.size() + hole.size() + 2);
  out.insert(out.end(), ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(cut.ring) + 1);
  out.insert(out.end(), hole.begin() + static_cast<std::ptrdiff_t>(cut.vertex), hole.end());
  out.insert(out.end(), hole.begin(), hole.begin() + static_cast<std::ptrdiff_t>(cut.vertex) + 1);
  out.insert(out.end(), ring.begin() + static_cast<std::ptrdiff_t>(cut.ring), ring.end());
  return out;
}

// The destructor switches the cursor back on every way out of the scope, early returns and
// exceptions included.
struct WaitCursor {
  WaitCursor() { utWaitCursor(1); }
  ~WaitCursor() { utWaitCursor(0); }
};

}  // namespace

std::vector<Point3d> feGetArcMpoints(const farcrec* arc) {
  return arcSequence<Point3d>(arc, coordinates, "feGetArcMpoints");
}

std::vector<fpointrec*> feGetArcFpoints(const farcrec* arc) {
  return arcSequence<fpointrec*>(arc, record, "feGetArcFpoints");
}

// Earlier contents of the vector are replaced. The count may be null, and it becomes 0 when the
// arc's points could not be had.
void feGetArcFpointVector(const farcrec* arc, std::vector<fpointrec*>& points, int* count) {
  points = feGetArcFpoints(arc);
  points.shrink_to_fit();
  if (count) *count = static_cast<int>(points.size());
}

double feGetArcLength(const farcrec* arc) {
  const std::vector<Point3d> points = feGetArcMpoints(arc);
  double length = 0.0;
  // Starting at 1 makes an empty sequence give length 0.
  for (std::size_t i = 1; i < points.size(); ++i) length += std::sqrt(squaredPlanDistance(points[i - 1], points[i]));
  return length;
}

std::unique_ptr<fpolyloopsrec> feGetPolygonMpointArrays(const fpolyrec* polygon) {
  return polygonLoops<fpolyloopsrec>(polygon, feGetArcMpoints, "feGetPolygonMpointArrays");
}

std::unique_ptr<fpolyloopfptsrec> feGetPolygonFpointArrays(const fpolyrec* polygon) {
  return polygonLoops<fpolyloopfptsrec>(polygon, feGetArcFpoints, "feGetPolygonFpointArrays");
}

void feFreePolygonMpointArrays(std::unique_ptr<fpolyloopsrec>& loops) { loops.reset(); }

std::vector<Point3d> feGetPolygonMpoints(const fpolyrec* polygon) {
  if (polygon->id == 0) return {};
  WaitCursor wait;
  EStatusBarPrompt prompt;
  prompt.Set(("Determining points for polygon " + std::to_string(polygon->id) + "...").c_str());
  const std::unique_ptr<fpolyloopsrec> loops = feGetPolygonMpointArrays(polygon);
  if (!loops) return {};
  try {
    std::vector<Point3d> ring = loops->outside;
    std::vector<bool> joined(loops->inside.size(), false);
    for (std::size_t round = 0; round < loops->inside.size(); ++round) {
      // Chosen afresh each round because the splice shifts the ring's indices. The ring already
      // contains the holes joined so far, so a hole may be cut to another hole instead of to the
      // outside loop.
      const Cut cut = chooseCut(ring, loops->inside, joined);
      // Set before the test for empty loops, so that a skipped hole is not chosen again in the
      // next round.
      joined[cut.loop] = true;
      const std::vector<Point3d>& hole = loops->inside[cut.loop];
      // A hole without points, or a ring without any, has no vertex to cut to.
      if (hole.empty() || ring.empty()) continue;
      ring = splice(ring, hole, cut);
    }
    return ring;
  } catch (const std::bad_alloc&) {
    utOutOfMemory("feGetPolygonMpoints");
    return {};
  }
}

// Both entries of a closed arc are skipped as the arc itself, so a loop made of that one arc gives
// null.
farcrec* feFindPolygonArcAtNode(const farcrec* arc, const fpointrec* node, const fpolyrec* polygon) {
  for (const farcnodelink* link = node->info->arcLinks; link; link = link->next) {
    farcrec* other = link->arc;
    if (other != arc && (other->side1.polygon == polygon || other->side2.polygon == polygon)) return other;
  }
  return nullptr;
}

