/*
 * Finds the segments where triangles of A and B meet, then cuts both triangulations along them.
 * The search pairs A triangles with nearby B triangles, turns each meeting into point pairs and
 * stores these in the working set's segment table, sorted by point index. The cutting walks that
 * table twice, first for B and then for A: each record is taken out, forced as a chain of edges,
 * and its pieces are stored back, so the run over A starts from the pieces the run over B left.
 * Records name triangles by index, so the search has to be complete before any triangle is split.
 */
#include "geom/solid/setops/IntersectionCurves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>

#include "base/Messages.h"
#include "base/geom/Barycentric.h"
#include "base/numerics/HashTables.h"
#include "geom/solid/setops/SetOpsVectors.h"
#include "geom/solid/setops/SetOpsWorkingSet.h"
#include "geom/solid/setops/TriangleBoxGrid.h"
#include "geom/tin/te/ForceEdges.h"
#include "geom/tin/te/TeInsert.h"

namespace {

// ---------------------------------------------------------------------------------------------------
// Triangles of the working set

void cornersOf(const sgSolidTables& tables, int t, Point3d out[3]) {
  const int* c = tables.triangle(t);
  for (int k = 0; k < 3; ++k) out[k] = sgiWorkingSet().points[static_cast<size_t>(c[k])];
}

// The corner of t nearest to p: the reference corner of the distance tests.
int nearestCorner(const Point3d t[3], const Point3d& p) {
  // Squared distances order the corners just as well as true ones. On a tie the later corner wins:
  // three equal distances give 2.
  const double d0 = sgiDot(sgiSub(t[0], p), sgiSub(t[0], p));
  const double d1 = sgiDot(sgiSub(t[1], p), sgiSub(t[1], p));
  const double d2 = sgiDot(sgiSub(t[2], p), sgiSub(t[2], p));
  if (d0 < d1) return d2 > d0 ? 0 : 2;
  return d1 < d2 ? 1 : 2;
}

Point3d barycentric(const sgTriangleFrame& f, const Point3d& p) {
  Point3d w;
  gmBarycentricWeights(p, f.origin, f.coef, f.axis, w);
  return w;
}

Point3d pointAt(const Point3d t[3], const double* w) {
  Point3d p;
  gmBarycentricCombine(t[0], t[1], t[2], {w[0], w[1], w[2]}, p);
  return p;
}

// Edge e of triangle b clipped to triangle a (frame fa): the clip's result, and for 0 to 3 the two
// ends (clipped ends from their coordinates, the others the corners themselves).
int clipEdge(const Point3d a[3], const sgTriangleFrame& fa, const Point3d b[3], int e, Point3d& p, Point3d& q) {
  const Point3d& from = b[e];
  const Point3d& to = b[(e + 1) % 3];
  const Point3d u = barycentric(fa, from), v = barycentric(fa, to);
  double ends[6] = {u.x, u.y, u.z, v.x, v.y, v.z};
  const int r = sgiClipSegmentToTriangle(ends);
  if (r < 0) return r;
  // The clip result is read as two bits, 1 for a moved first end and 2 for a moved second end. An
  // end that did not move keeps its corner's own coordinates, free of the rounding that a trip
  // through the weights would add.
  p = r & 1 ? pointAt(a, ends) : from;
  q = r & 2 ? pointAt(a, ends + 3) : to;
  return r;
}

// Up to two points of triangle t on the plane its corners have the signed distances s from: edges
// that cross it strictly give their crossing, corners within the tolerance give themselves (once).
int pointsOnPlane(const Point3d t[3], const double s[3], double tolerance, Point3d out[2]) {
  int n = 0;
  int cornerTaken[2] = {-1, -1};
  auto takeCorner = [&](int k) {
    if (n < 2 && cornerTaken[0] != k && cornerTaken[1] != k) cornerTaken[n] = k, out[n++] = t[k];
  };
  // With distances 2, -1, -1 and a small tolerance, edge 0 crosses at 2 / (2 + 1), two thirds of
  // the way from corner 0; edge 1 has no change of sign; edge 2 crosses one third of the way from
  // corner 2. A triangle that touches the plane with one corner gives a single point.
  for (int i = 0; i < 3 && n < 2; ++i) {
    const int j = (i + 1) % 3;
    const double si = std::fabs(s[i]), sj = std::fabs(s[j]);
    // Both ends must be clear of the tolerance; otherwise the near corner itself is taken, so no
    // extra point arises right beside a corner.
    if (s[i] * s[j] < 0 && si > tolerance && sj > tolerance) {
      out[n++] = sgiAdd(t[i], sgiScale(sgiSub(t[j], t[i]), si / (si + sj)));
      continue;
    }
    if (si <= tolerance) takeCorner(i);
    if (sj <= tolerance) takeCorner(j);
  }
  return n;
}

double component(const Point3d& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

// The overlap of B's chord (points 0, 1) and A's chord (points 2, 3) along their common line.
int overlapOfChords(const Point3d points[4], Point3d out[2]) {
  double spread[3];
  for (int axis = 0; axis < 3; ++axis) {
    double lo = component(points[0], axis), hi = lo;
    for (int k = 1; k < 4; ++k) lo = std::min(lo, component(points[k], axis)), hi = std::max(hi, component(points[k], axis));
    spread[axis] = hi - lo;
  }
  // The four points lie on one line up to the tolerance, so sorting them by the coordinate with
  // the widest spread puts them in their order along that line.
  const int axis = spread[0] > spread[1] && spread[2] < spread[0] ? 0 : spread[1] > spread[2] ? 1 : 2;
  std::array<int, 4> order{0, 1, 2, 3};
  std::stable_sort(order.begin(), order.end(),
                   [&](int l, int r) { return component(points[l], axis) < component(points[r], axis); });
  // The two smallest from one triangle: its chord ends before the other's begins.
  if ((order[0] < 2) == (order[1] < 2)) return SG_NO_INTERSECTION;
  // The two middle points bound the overlap. With B's chord from 0 to 5 and A's from 3 to 9 the
  // order is B, A, B, A and the result runs from 3 to 5; with B's from 0 to 2 the first two are
  // both B's and nothing overlaps. Chords that merely touch can give two equal points, which
  // storeBetween drops.
  out[0] = points[order[1]];
  out[1] = points[order[2]];
  return SG_CROSSING;
}

// ---------------------------------------------------------------------------------------------------
// The segment table

int storeSegment(int p, int q, int aTag, int bTriangle, bool crossing, bool& inserted) {
  inserted = false;
  std::vector<sgSegment>& segments = sgiWorkingSet().segments;
  // Ends go in ascending order and the search compares nothing but the two indices, so the same
  // edge met by several triangle pairs, in whichever direction, finds the one record.
  const sgSegment record{std::min(p, q), std::max(p, q), aTag, bTriangle, crossing};
  auto at = std::lower_bound(segments.begin(), segments.end(), record, [](const sgSegment& l, const sgSegment& r) {
    return l.lower != r.lower ? l.lower < r.lower : l.higher < r.higher;
  });
  const auto position = static_cast<int>(at - segments.begin());
  if (at != segments.end() && at->lower == record.lower && at->higher == record.higher) {
    if (at->aTag < 0 && aTag > 0) at->aTag = aTag, at->bTriangle = bTriangle, at->crossing = crossing;
    return position;
  }
  try {
    // Growth by a fifth rounds down to nothing for small tables: 4 * 1.2 is cut to 4. The size + 1
    // guarantees room for the new record.
    if (segments.size() == segments.capacity())
      segments.reserve(std::max(segments.size() + 1, static_cast<size_t>(static_cast<double>(segments.capacity()) * 1.2)));
    segments.insert(segments.begin() + position, record);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("sgiStoreSegment");
    return -1;
  }
  inserted = true;
  // The position holds until the next insertion or deletion, as records behind it shift.
  return position;
}

int storePoint(const Point3d& p) {
  sgWorkingSet& w = sgiWorkingSet();
  int found = 0;
  return utHashStoreNode(*w.pointHash, w.points, p, w.workSize, w.workMin, found);
}

// Stores the segment between two new points; false when a store failed.
bool storeBetween(const Point3d& from, const Point3d& to, int aTag, int bTriangle, bool crossing, bool& stored) {
  const int p = storePoint(from), q = storePoint(to);
  if (p < 0 || q < 0) return false;
  // Ends that merge into one point leave no segment. That is a success, but stored stays as it
  // was, so the caller can tell that nothing was added.
  if (p == q) return true;
  stored = true;
  return sgiStoreSegment(p, q, aTag, bTriangle, crossing) >= 0;
}

// Triangles a and b in one plane: the parts of b's edges inside a, or a's own edges when a lies in b.
bool storeCoplanarSegments(int i, const Point3d a[3], const sgTriangleFrame& fa, int j, const Point3d b[3],
                           const Point3d& nb) {
  // Coplanar segments carry a negative tag: triangle 0 becomes -1 and triangle 4 becomes -5. The
  // offset of one keeps triangle 0 apart from its crossing tag; cutSolid reverses it.
  const int tag = -1 - i;
  bool stored = false;
  for (int e = 0; e < 3; ++e) {
    Point3d p, q;
    if (clipEdge(a, fa, b, e, p, q) < 0) continue;
    if (!storeBetween(p, q, tag, j, false, stored)) return false;
  }
  if (stored) return true;
  const sgTriangleFrame fb = sgiTriangleFrame(b, nb);
  const double inside = -sgiWorkingSet().barycentricTolerance;
  for (int k = 0; k < 3; ++k) {
    const Point3d w = barycentric(fb, a[k]);
    // A weight below zero means beyond an edge of b, so one such corner shows that a does not lie
    // in b. Nothing failed, hence true.
    if (w.x <= inside || w.y <= inside || w.z <= inside) return true;
  }
  for (int k = 0; k < 3; ++k)
    if (!storeBetween(a[k], a[(k + 1) % 3], tag, j, false, stored)) return false;
  return true;
}

std::vector<std::pair<Point3d, Point3d>> triangleBoxes(const sgSolidTables& tables) {
  std::vector<std::pair<Point3d, Point3d>> boxes(static_cast<size_t>(tables.count()));
  for (int t = 0; t < tables.count(); ++t) {
    Point3d c[3];
    cornersOf(tables, t, c);
    boxes[static_cast<size_t>(t)] = {{std::min({c[0].x, c[1].x, c[2].x}), std::min({c[0].y, c[1].y, c[2].y}),
                                      std::min({c[0].z, c[1].z, c[2].z})},
                                     {std::max({c[0].x, c[1].x, c[2].x}), std::max({c[0].y, c[1].y, c[2].y}),
                                      std::max({c[0].z, c[1].z, c[2].z})}};
  }
  return boxes;
}

// Loaded normals are either unit length or zero, for a triangle without area, so the squared
// length is about 1 or exactly 0 and any limit between them separates the two.
bool hasLength(const Point3d& n) { return sgiDot(n, n) > 0.5; }

// ---------------------------------------------------------------------------------------------------
// Cutting

// Cuts one solid along every segment: B uses the segments' B triangles, A their A tags. Pieces stored
// behind the cursor are done; pieces stored ahead of it are visited in turn.
int cutSolid(sgSolidTables& tables, bool cuttingB) {
  sgWorkingSet& w = sgiWorkingSet();
  size_t cursor = 0;
  while (cursor < w.segments.size()) {
    // A copy is needed, because the record is erased at once and later insertions move the table's
    // contents. After the erasure the cursor already stands on the next record, which is why the
    // continue below does not advance it.
    const sgSegment record = w.segments[cursor];
    sgiDeleteSegment(static_cast<int>(cursor));
    try {
      // The insertions receive plain pointers into the tables and cannot enlarge them, so the room
      // has to exist beforehand.
      tables.makeRoomForSplit();
    } catch (const std::bad_alloc&) {
      utOutOfMemory("sgiBuildAndClassifyNeighborhoods");
      return 1;
    }
    // A negative tag is decoded here: -5 gives A triangle 4 again.
    const int start = cuttingB ? record.bTriangle : record.aTag < 0 ? -1 - record.aTag : record.aTag;
    const int first = teInsertPoint(tables.used, tables.corners.data(), tables.neighbors.data(), tables.types.data(),
                                    tables.normals.data(), w.points.data(), start, record.lower);
    const int second = first < 0 ? -1
                                 : teInsertPoint(tables.used, tables.corners.data(), tables.neighbors.data(),
                                                 tables.types.data(), tables.normals.data(), w.points.data(), first,
                                                 record.higher);
    if (second < 0) {
      // The record has already left the table, so a segment dropped while B is cut is not used for
      // A either. The run goes on with the next one.
      sgiDiagnostic("segment dropped: its end could not be inserted");
      continue;
    }
    // The list goes in with the two ends and is read back as a chain: if 3, 7 returns as 3, 5, 7,
    // the pieces 3-5 and 5-7 are stored.
    w.pointList.assign({record.lower, record.higher});
    int found = second;
    if (teForceSwap(w.pointList, found, w.points.data(), tables.corners.data(), tables.neighbors.data(),
                    tables.types.data(), tables.normals.data(), tables.used, record.crossing) != 0)
      return 1;
    for (size_t k = 0; k + 1 < w.pointList.size(); ++k) {
      bool inserted = false;
      // Each run replaces the triangle of the solid it cuts by the one found and hands the other
      // solid's entry on. The A tag therefore survives the run over B, and the run over A needs it
      // as its starting triangle.
      const int at = cuttingB ? storeSegment(w.pointList[k], w.pointList[k + 1], record.aTag, found, record.crossing,
                                             inserted)
                              : storeSegment(w.pointList[k], w.pointList[k + 1], found, record.bTriangle,
                                             record.crossing, inserted);
      if (at < 0) return 1;
      // A piece stored at or before the cursor pushes the next unvisited record up by one, and the
      // cursor follows. With the cursor at 4, a segment that comes back whole lands at 4 again and
      // the cursor moves to 5; without this step it would be cut over and over. A piece stored at
      // 6 is still ahead and gets its turn.
      if (inserted && static_cast<size_t>(at) <= cursor) ++cursor;
    }
  }
  return 0;
}

}  // namespace

sgTriangleFrame sgiTriangleFrame(const Point3d t[3], const Point3d& normal) {
  sgTriangleFrame f;
  gmBarycentricSetup(t[0], t[1], t[2], normal, f.origin, f.coef, f.axis, true);
  return f;
}

// Compares extents alone, so a triangle that passes close by a corner of the box still gives 1. It
// serves as a quick filter before the exact tests.
int sgiTriangleOverlapsBox(const Point3d& boxMin, const Point3d& boxMax, const Point3d t[3]) {
  const double tolerance = sgiWorkingSet().lengthTolerance;
  for (int axis = 0; axis < 3; ++axis) {
    const double lo = std::min({component(t[0], axis), component(t[1], axis), component(t[2], axis)});
    const double hi = std::max({component(t[0], axis), component(t[1], axis), component(t[2], axis)});
    if (component(boxMin, axis) - hi > tolerance || lo - component(boxMax, axis) > tolerance) return 0;
  }
  return 1;
}

Point3d sgiTriangleCentroid(const Point3d t[3]) { return sgiScale(sgiAdd(sgiAdd(t[0], t[1]), t[2]), 1.0 / 3.0); }

int sgiClipSegmentToTriangle(double ends[6]) {
  const double t = sgiWorkingSet().barycentricTolerance;
  const std::array<double, 6> given{ends[0], ends[1], ends[2], ends[3], ends[4], ends[5]};
  double* a = ends;
  double* b = ends + 3;
  auto negative = [t](const double* c, int k) { return c[k] < -t; };
  auto nearZero = [t](const double* c, int k) { return std::fabs(c[k]) < t; };
  auto anyNegative = [&](const double* c) { return negative(c, 0) || negative(c, 1) || negative(c, 2); };
  // True when one end is beyond an edge and the other is beyond or on that same edge. A segment
  // running along the edge, with both weights near zero, is not rejected.
  auto outsideAnEdge = [&] {
    for (int k = 0; k < 3; ++k)
      if ((nearZero(a, k) && negative(b, k)) || (negative(a, k) && (nearZero(b, k) || negative(b, k)))) return true;
    return false;
  };
  // Clipping works in place, so a late rejection has to put the given ends back. The first test
  // below can return directly, as nothing has moved yet.
  auto reject = [&] {
    std::copy(given.begin(), given.end(), ends);
    return -1;
  };
  if (outsideAnEdge()) return -1;
  if (!anyNegative(a) && !anyNegative(b)) return 0;
  int result = 0;
  // Moves end `from` toward end `to` onto the edges it lies beyond.
  auto clipEnd = [&](double* from, const double* to) {
    for (int k = 0; k < 3; ++k) {
      if (!negative(from, k)) continue;
      // A weight changes linearly along the segment: from -0.25 to 0.75 it reaches zero at 0.25 /
      // 1.0, a quarter of the way. A share above 1 would place the edge beyond the other end.
      const double s = std::fabs(from[k] / (to[k] - from[k]));
      if (s > 1) return false;
      for (int m = 0; m < 3; ++m) from[m] += s * (to[m] - from[m]);
      // Set exactly, so that rounding cannot leave the end slightly outside the edge it was just
      // moved to.
      from[k] = 0.0;
      // Checked again after each move, because a segment passing outside a corner shows itself
      // only once the end sits on one edge and the other end lies beyond it.
      if (outsideAnEdge()) return false;
    }
    return true;
  };
  if (anyNegative(a)) {
    if (!clipEnd(a, b)) return reject();
    result = 1;
    if (!anyNegative(b)) return result;
  }
  // The second end is clipped against the first end's new place, which lies on the same line.
  // Adding 2 gives 2 when the second end alone moved and 3 when both did.
  if (!clipEnd(b, a)) return reject();
  result += 2;
  if (anyNegative(a) || anyNegative(b)) return reject();
  return result;
}

int sgiIntersectTriangles(const Point3d a[3], const Point3d& na, const Point3d b[3], const Point3d& nb,
                          const sgTriangleFrame& fa, Point3d out[2]) {
  const sgWorkingSet& w = sgiWorkingSet();
  const double lt = w.lengthTolerance;
  // Any point of a plane would serve as the reference; a near corner keeps the differences small
  // and with them the rounding error.
  const Point3d refA = a[nearestCorner(a, sgiTriangleCentroid(b))];
  const Point3d refB = b[nearestCorner(b, sgiTriangleCentroid(a))];
  double sb[3], sa[3], largest = 0.0;
  for (int k = 0; k < 3; ++k) {
    sb[k] = sgiDot(sgiSub(b[k], refA), na);
    sa[k] = sgiDot(sgiSub(a[k], refB), nb);
    largest = std::max({largest, std::fabs(sb[k]), std::fabs(sa[k])});
  }
  // All six corners lie within the tolerance of the other plane. The normals then decide: a dot
  // product near 1 means the same facing, near -1 opposite facing. Anything between can come from
  // triangles so small that even a tilted one stays within the tolerance.
  if (largest < lt) {
    const double c = sgiDot(na, nb);
    if (1 - c < w.angleTolerance) return SG_COPLANAR_SAME;
    if (std::fabs(1 + c) < w.angleTolerance) return SG_COPLANAR_OPPOSITE;
    sgiDiagnostic("nearly coplanar, but tolerance problem");
    return SG_NO_INTERSECTION;
  }
  // With a length tolerance of 1e-6 this covers largest distances from 1e-6 up to 1e-4. The
  // normals are not compared here, so the code is SG_COPLANAR_SAME whatever the facing; the
  // segment search treats both coplanar codes alike.
  if (largest < 100 * lt) {
    bool missing = false, touching = false;
    for (int e = 0; e < 3; ++e) {
      Point3d p, q;
      const int r = clipEdge(a, fa, b, e, p, q);
      if (r < 0) missing = true;
      if (r <= 0) continue;
      if (std::fabs(sgiDot(sgiSub(p, refA), na)) > lt || std::fabs(sgiDot(sgiSub(q, refA), na)) > lt) break;
      touching = true;
    }
    if (missing) return SG_NO_INTERSECTION;
    if (touching) return SG_COPLANAR_SAME;
  }
  Point3d chords[4];
  // B's chord must fill places 0 and 1 and A's places 2 and 3, as overlapOfChords tells the
  // triangles apart by these indices. Fewer than two points means that a triangle misses the
  // other's plane or touches it at one corner.
  if (pointsOnPlane(b, sb, lt, chords) < 2 || pointsOnPlane(a, sa, lt, chords + 2) < 2) return SG_NO_INTERSECTION;
  return overlapOfChords(chords, out);
}

int sgiStoreSegment(int p, int q, int aTag, int bTriangle, bool crossing) {
  bool inserted = false;
  return storeSegment(p, q, aTag, bTriangle, crossing, inserted);
}

void sgiDeleteSegment(int position) {
  std::vector<sgSegment>& segments = sgiWorkingSet().segments;
  segments.erase(segments.begin() + position);
}

int sgiFindIntersectionSegments() {
  sgWorkingSet& w = sgiWorkingSet();
  const double lt = w.lengthTolerance;
  // Built once from the uncut triangles of B; the numbers it returns are used directly as B
  // triangle indices.
  TriangleBoxGrid nearB(triangleBoxes(w.b));
  for (int i = 0; i < w.a.count(); ++i) {
    Point3d a[3];
    cornersOf(w.a, i, a);
    const Point3d na = w.a.normal(i);
    if (!sgiTriangleOverlapsBox(w.minB, w.maxB, a) || !hasLength(na)) continue;
    const sgTriangleFrame fa = sgiTriangleFrame(a, na);
    // The query box is widened by the tolerance, so that B triangles which only touch this one are
    // found too.
    const Point3d lo{std::min({a[0].x, a[1].x, a[2].x}) - lt, std::min({a[0].y, a[1].y, a[2].y}) - lt,
                     std::min({a[0].z, a[1].z, a[2].z}) - lt};
    const Point3d hi{std::max({a[0].x, a[1].x, a[2].x}) + lt, std::max({a[0].y, a[1].y, a[2].y}) + lt,
                     std::max({a[0].z, a[1].z, a[2].z}) + lt};
    for (int j : nearB.near(lo, hi)) {
      Point3d b[3], crossing[2];
      cornersOf(w.b, j, b);
      const Point3d nb = w.b.normal(j);
      if (!hasLength(nb)) continue;
      switch (sgiIntersectTriangles(a, na, b, nb, fa, crossing)) {
        case SG_CROSSING: {
          bool stored = false;
          if (!storeBetween(crossing[0], crossing[1], i, j, true, stored)) return 1;
          break;
        }
        case SG_COPLANAR_SAME:
        case SG_COPLANAR_OPPOSITE:
          if (!storeCoplanarSegments(i, a, fa, j, b, nb)) return 1;
          break;
        default: break;
      }
    }
  }
  return 0;
}

int sgiCutTriangulations() {
  // Each run leaves its own solid's triangle in the records, so after both runs every surviving
  // piece names a triangle of the cut A and one of the cut B.
  sgWorkingSet& w = sgiWorkingSet();
  if (cutSolid(w.b, true) != 0) return 1;
  return cutSolid(w.a, false);
}
