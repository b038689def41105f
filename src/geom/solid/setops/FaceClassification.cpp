/*
 * Decides for the triangles of two solids whether they lie inside, outside or on the surface of
 * the other. sgiClassifyFaces starts at the intersection segments, where it orders the faces of
 * both solids around the shared edge. Those classes then spread over neighbour links, and a region
 * without a classified neighbour gets its class from a vertical ray test. Everything works on the
 * shared working set, with the class in byte 0 and the ray test's visited mark in byte 1 of a
 * triangle's classes entry. The edges must be done before the spreading, because flooding stops
 * only at triangles that already have a class.
 */
#include "geom/solid/setops/FaceClassification.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

#include "geom/solid/setops/SetOpsVectors.h"
#include "geom/solid/setops/SetOpsWorkingSet.h"
#include "geom/tin/te/TeInsert.h"

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr int kSolidA = 1, kSolidB = 2;

const Point3d& pointOf(int index) { return sgiWorkingSet().points[static_cast<size_t>(index)]; }

sgSolidTables& tablesOf(int solid) { return solid == kSolidA ? sgiWorkingSet().a : sgiWorkingSet().b; }

unsigned char& classOf(sgSolidTables& tables, int t) { return tables.classes[static_cast<size_t>(t)][0]; }
unsigned char& visitedOf(sgSolidTables& tables, int t) { return tables.classes[static_cast<size_t>(t)][1]; }

// The triangle across edge k of t, or -1.
int neighborAcross(const sgSolidTables& tables, int t, int k) {
  // Entries are one-based and may be signed: 5 and -5 both give triangle 4, and 0 gives -1 for an
  // open edge.
  return std::abs(tables.neighbors[3 * static_cast<size_t>(t) + static_cast<size_t>(k)]) - 1;
}

int thirdCornerOf(const sgSolidTables& tables, int t, int a, int b) {
  const int* c = tables.triangle(t);
  for (int k = 0; k < 3; ++k)
    if (c[k] != a && c[k] != b) return c[k];
  // Reached only when each corner is a or b, as in a triangle with a repeated corner.
  return c[0];
}

// Two faces of one edge lie in one half-plane: their third corners coincide or one lies in the
// other's plane.
bool facesCoincide(int a, int b, const sgFaceRecord& first, const sgFaceRecord& last) {
  const double lt = sgiWorkingSet().lengthTolerance;
  if (first.thirdCorner == last.thirdCorner) return true;
  const Point3d& pf = pointOf(first.thirdCorner);
  const Point3d& pl = pointOf(last.thirdCorner);
  if (std::sqrt(sgiDot(sgiSub(pf, pl), sgiSub(pf, pl))) < lt) return true;
  // With a unit normal of the plane through the edge and one third corner, the dot product below
  // is the other corner's distance from that plane. This does not tell the two sides of the edge
  // apart, so callers compare the angles first.
  const Point3d n = sgiUnit(sgiCross(sgiSub(pointOf(b), pointOf(a)), sgiSub(pl, pointOf(a))));
  return std::fabs(sgiDot(sgiSub(pf, pointOf(a)), n)) < lt;
}

unsigned char onSurfaceClass(int sign1, int sign2) { return sign1 == sign2 ? SG_ON_SAME : SG_ON_OPPOSITE; }

// The triangles of the solid at the edge a-b, found from the start triangle: the one holding it and its
// neighbour across it. False when the edge is not in the solid.
bool trianglesAtEdge(sgSolidTables& tables, int a, int b, int start, std::vector<int>& list) {
  int t = start, code = 0;
  if (teFindEdgeTriangle(a, b, t, code, sgiWorkingSet().points.data(), tables.corners.data(), tables.neighbors.data(),
                         tables.normals.data(), tables.count(), tables.types.data()) != 0)
    return false;
  sgiInsertSortedUnique(t, list);
  // The edge code is signed and one-based, so 2 or -2 means edge 1. An open edge gives -1, which
  // the insertion ignores.
  sgiInsertSortedUnique(neighborAcross(tables, t, std::abs(code) - 1), list);
  return true;
}

bool facesDown(const sgSolidTables& tables, int t) { return tables.normal(t).z < 0; }

// Classifies the unclassified triangles of one solid against the other: flooding from classified
// neighbours, and a ray test where a region has none.
void propagate(sgSolidTables& tables, sgSolidTables& other, bool anySegment) {
  auto rayClass = [&](int t) {
    const Point3d& corner0 = pointOf(tables.triangle(t)[0]);
    return static_cast<unsigned char>(sgiPointInSolid(corner0, other) ? SG_INSIDE : SG_OUTSIDE);
  };
  // Without segments nothing is classified yet, so triangle 0 gets a ray test and passes its class
  // on to its connected part.
  if (!anySegment && tables.count() > 0) sgiFloodClassify(tables, 0, rayClass(0));
  // A pass floods from triangles that have a classified neighbour. When a pass finds none, the
  // remembered triangle belongs to an untouched region and is seeded by a ray test. Each round
  // classifies at least one triangle or returns, so the loop ends.
  for (;;) {
    bool classifiedAny = false;
    int remembered = -1;
    for (int t = 0; t < tables.count(); ++t) {
      if (classOf(tables, t) != SG_UNCLASSIFIED) continue;
      int k = 0;
      for (; k < 3; ++k) {
        const int n = neighborAcross(tables, t, k);
        if (n >= 0 && classOf(tables, n) != SG_UNCLASSIFIED) break;
      }
      if (k == 3) {
        remembered = t;
        continue;
      }
      sgiFloodClassify(tables, t, classOf(tables, neighborAcross(tables, t, k)));
      classifiedAny = true;
    }
    if (classifiedAny) continue;
    if (remembered < 0) return;
    sgiFloodClassify(tables, remembered, rayClass(remembered));
  }
}

}  // namespace

// The first class wins: repeating it is silent, while a different one is reported and dropped.
// Triangles touched by several segments rely on this.
void sgiClassifyTriangle(sgSolidTables& tables, int triangle, unsigned char value) {
  if (triangle < 0) {
    sgiDiagnostic("TRYING TO CLASSIFY A NON-TRIANGLE");
    return;
  }
  unsigned char& current = classOf(tables, triangle);
  if (current == value) return;
  if (current != SG_UNCLASSIFIED) {
    sgiDiagnostic("TRYING TO CHANGE CLASSIFICATION OF TRIANGLE");
    return;
  }
  current = value;
}

void sgiInsertSortedUnique(int value, std::vector<int>& list) {
  if (value < 0) return;
  auto at = std::lower_bound(list.begin(), list.end(), value);
  if (at == list.end() || *at != value) list.insert(at, value);
}

void sgiInsertFaceRecord(std::vector<sgFaceRecord>& records, int triangle, int sign, int solid, int thirdCorner,
                         double angle) {
  // A new record goes behind those of equal angle, so equal faces keep their insertion order,
  // those of solid A before those of B.
  auto at = std::upper_bound(records.begin(), records.end(), angle,
                             [](double value, const sgFaceRecord& r) { return value < r.angle; });
  records.insert(at, {triangle, sign, solid, thirdCorner, angle});
}

// Sorts the faces around the edge by angle, then classifies each one by the next face of the other
// solid, or as lying on the surface when it coincides with an adjacent face. Returns 1 when
// nothing could be decided, otherwise 0.
int sgiClassifyEdgeNeighborhood(int a, int b, const std::vector<int>& aTriangles, const std::vector<int>& bTriangles) {
  // Without faces of both solids the order around the edge says nothing about inside and outside.
  if (aTriangles.empty() || bTriangles.empty()) return 1;
  const sgWorkingSet& w = sgiWorkingSet();
  const Point3d& pa = pointOf(a);
  Point3d e = sgiUnit(sgiSub(pointOf(b), pa));
  const int reference = aTriangles.front();
  const int referenceCorner = thirdCornerOf(w.a, reference, a, b);
  Point3d d = sgiCross(w.a.normal(reference), e);
  // Turns d into the reference face. Flipping e as well keeps d equal to normal x e, so positive
  // angles turn from the face towards the side its normal points to.
  if (sgiDot(d, sgiSub(pointOf(referenceCorner), pa)) < 0) d = sgiScale(d, -1), e = sgiScale(e, -1);
  std::vector<sgFaceRecord> records;
  records.push_back({reference, 1, kSolidA, referenceCorner, 0.0});
  auto addFaces = [&](const std::vector<int>& triangles, int solid, size_t from) {
    const sgSolidTables& tables = tablesOf(solid);
    for (size_t i = from; i < triangles.size(); ++i) {
      const int t = triangles[i];
      const int x = thirdCornerOf(tables, t, a, b);
      const Point3d n = tables.normal(t);
      Point3d q = sgiCross(e, n);  // into the face
      if (sgiDot(q, sgiSub(pointOf(x), pa)) < 0) q = sgiScale(q, -1);
      // Angle from d to q about e, between -pi and pi; a face standing along the reference normal
      // gets pi/2.
      const double angle = std::atan2(sgiDot(sgiCross(d, q), e), sgiDot(d, q));
      // Sign 1 means that the face's normal points towards growing angles, -1 towards shrinking
      // ones. The reference has 1 by construction.
      sgiInsertFaceRecord(records, t, sgiDot(sgiCross(n, e), q) > 0 ? 1 : -1, solid, x, angle);
    }
  };
  addFaces(aTriangles, kSolidA, 1);
  addFaces(bTriangles, kSolidB, 0);

  const size_t n = records.size();
  int pending = 0;
  const sgFaceRecord& first = records.front();
  const sgFaceRecord& last = records.back();
  // The order is circular: faces at -3.1415 and 3.1415 are adjacent though they sit at opposite
  // ends of the list. The pair is tested before the loop so that the first face already knows of
  // its partner through pending.
  if (std::fabs(kTwoPi - (last.angle - first.angle)) < w.angleTolerance && facesCoincide(a, b, first, last)) {
    sgiClassifyTriangle(tablesOf(last.solid), last.triangle, onSurfaceClass(last.sign, first.sign));
    pending = last.sign == first.sign ? 1 : -1;
  }
  for (size_t i = 0; i < n; ++i) {
    const sgFaceRecord& r = records[i];
    const sgFaceRecord& s = records[(i + 1) % n];
    sgSolidTables& tables = tablesOf(r.solid);
    // This face coincides with the one before it. It takes the matching class and is not compared
    // with its own successor.
    if (pending != 0) {
      sgiClassifyTriangle(tables, r.triangle, pending > 0 ? SG_ON_SAME : SG_ON_OPPOSITE);
      pending = 0;
      continue;
    }
    const double gap = std::fabs(s.angle - r.angle);
    // A gap near a full turn also means adjacent, which happens when the last record is compared
    // with the first.
    if ((gap < w.angleTolerance || std::fabs(kTwoPi - gap) < w.angleTolerance) && facesCoincide(a, b, r, s)) {
      sgiClassifyTriangle(tables, r.triangle, onSurfaceClass(r.sign, s.sign));
      pending = r.sign == s.sign ? 1 : -1;
      continue;
    }
    // The next face of the other solid says on which side of it this face lies.
    size_t k = (i + 1) % n;
    while (records[k].solid == r.solid) k = (k + 1) % n;
    // The search ends because both solids have a record here. Example: this face is at 0 and the
    // other solid's next face at 1.2 with sign 1. That normal points on to larger angles, so this
    // face lies behind it and is inside.
    sgiClassifyTriangle(tables, r.triangle, records[k].sign > 0 ? SG_INSIDE : SG_OUTSIDE);
  }
  return 0;
}

// Spreads breadth-first over unclassified triangles. Classified ones are neither changed nor
// crossed, so the faces set at the segments act as borders.
void sgiFloodClassify(sgSolidTables& tables, int start, unsigned char value) {
  std::deque<int> work{start};
  while (!work.empty()) {
    const int t = work.front();
    work.pop_front();
    // Several neighbours can queue a triangle before its turn comes; the later copies are dropped
    // here.
    if (classOf(tables, t) != SG_UNCLASSIFIED) continue;
    classOf(tables, t) = value;
    for (int k = 0; k < 3; ++k)
      if (const int n = neighborAcross(tables, t, k); n >= 0 && classOf(tables, n) == SG_UNCLASSIFIED)
        work.push_back(n);
  }
}

// Sends a ray from p upwards in z and returns 1 for an odd number of crossings, 0 for an even one.
// The marks are cleared first because an earlier test leaves them set.
int sgiPointInSolid(const Point3d& p, sgSolidTables& other) {
  const sgWorkingSet& w = sgiWorkingSet();
  for (int t = 0; t < other.count(); ++t) visitedOf(other, t) = 0;
  int crossings = 0;
  for (int t = 0; t < other.count(); ++t) {
    const Point3d n = other.normal(t);
    // Visited triangles were already covered by a hit on a shared edge or corner. Nearly vertical
    // ones are skipped, as the division by n.z below would blow up.
    if (visitedOf(other, t) || std::fabs(n.z) < w.angleTolerance) continue;
    const int location = sgiLocatePointInTriangle(t, other, p);
    if (location == SG_LOC_OUTSIDE) continue;
    const Point3d& p0 = pointOf(other.triangle(t)[0]);
    // Height of the triangle's plane above p. With n = (0.6, 0, 0.8), p0 = (0, 0, 5) and p = (4,
    // 0, 0) it is 5 - 2.4 / 0.8 = 2.
    const double z = p0.z - (n.y * (p.y - p0.y) + n.x * (p.x - p0.x)) / n.z;
    if (z - p.z > -w.lengthTolerance) crossings += sgiCountRayCrossing(t, location, other);
  }
  return crossings % 2;
}

// Works in the xy projection. Height matters only in the box test, which rejects a triangle wholly
// below p because the upward ray cannot meet it.
int sgiLocatePointInTriangle(int triangle, const sgSolidTables& tables, const Point3d& p) {
  const double t = sgiWorkingSet().lengthTolerance;
  const int* c = tables.triangle(triangle);
  const Point3d& p0 = pointOf(c[0]);
  const Point3d& p1 = pointOf(c[1]);
  const Point3d& p2 = pointOf(c[2]);
  if (p.x < std::min({p0.x, p1.x, p2.x}) - t || p.x > std::max({p0.x, p1.x, p2.x}) + t ||
      p.y < std::min({p0.y, p1.y, p2.y}) - t || p.y > std::max({p0.y, p1.y, p2.y}) + t ||
      p.z > std::max({p0.z, p1.z, p2.z}) + t)
    return SG_LOC_OUTSIDE;
  // Each value is the cross product of an edge with the vector to p, so its sign tells the side of
  // the edge and near zero means on its line.
  const double f0 = (p1.x - p0.x) * (p.y - p0.y) - (p.x - p0.x) * (p1.y - p0.y);
  const double f1 = (p.y - p1.y) * (p2.x - p1.x) - (p.x - p1.x) * (p2.y - p1.y);
  const double f2 = (p0.x - p2.x) * (p.y - p2.y) - (p.x - p2.x) * (p0.y - p2.y);
  // Two set bits name the corner their edges share: edges 0 and 1 meet at corner 1, so 3 gives
  // SG_LOC_CORNER1.
  const int bits = (std::fabs(f0) < t ? 1 : 0) | (std::fabs(f1) < t ? 2 : 0) | (std::fabs(f2) < t ? 4 : 0);
  switch (bits) {
    case 1: return SG_LOC_EDGE0;
    case 2: return SG_LOC_EDGE1;
    case 4: return SG_LOC_EDGE2;
    case 3: return SG_LOC_CORNER1;
    case 5: return SG_LOC_CORNER0;
    case 6: return SG_LOC_CORNER2;
    case 7: return SG_LOC_DEGENERATE;
    default: break;
  }
  // Either common sign will do, since a triangle can be wound both ways when seen from above.
  const bool allPositive = f0 > 0 && f1 > 0 && f2 > 0, allNegative = f0 < 0 && f1 < 0 && f2 < 0;
  return allPositive || allNegative ? SG_LOC_INSIDE : SG_LOC_OUTSIDE;
}

int sgiCountRayCrossing(int triangle, int location, sgSolidTables& tables) {
  visitedOf(tables, triangle) = 1;
  const bool down = facesDown(tables, triangle);
  if (location == SG_LOC_INSIDE) return 1;
  // The subtractions here and below turn a location into an index, so the edge and corner
  // constants must each be consecutive.
  if (location >= SG_LOC_EDGE0 && location <= SG_LOC_EDGE2) {
    // The neighbour shares the hit: counted here once, as a crossing unless the surface folds back.
    const int n = neighborAcross(tables, triangle, location - SG_LOC_EDGE0);
    if (n < 0) return 1;
    visitedOf(tables, n) = 1;
    return facesDown(tables, n) == down ? 1 : 0;
  }
  if (location < SG_LOC_CORNER0 || location > SG_LOC_CORNER2) return 0;
  const int corner = tables.triangle(triangle)[location - SG_LOC_CORNER0];
  int current = triangle;
  // Walks around the corner from triangle to triangle. Coming back to the start with all faces
  // turned the same way up or down counts as one crossing; an open edge or a face turned the other
  // way gives 0. The step limit stops a walk that never returns.
  for (int steps = 0; steps < tables.count(); ++steps) {
    const int* c = tables.triangle(current);
    const int k = c[0] == corner ? 0 : c[1] == corner ? 1 : 2;
    const int n = neighborAcross(tables, current, k);
    if (n < 0) return 0;
    if (n == triangle) return 1;
    visitedOf(tables, n) = 1;
    if (facesDown(tables, n) != down) return 0;
    current = n;
  }
  return 0;
}

int sgiClassifyFaces() {
  sgWorkingSet& w = sgiWorkingSet();
  for (sgSegment& segment : w.segments) {
    // aTag is both the start triangle for the search in solid A and, once set to -1 below, the
    // mark of a finished segment.
    if (segment.aTag < 0) continue;
    std::vector<int> aTriangles, bTriangles;
    if (!trianglesAtEdge(w.a, segment.lower, segment.higher, segment.aTag, aTriangles) ||
        !trianglesAtEdge(w.b, segment.lower, segment.higher, segment.bTriangle, bTriangles)) {
      sgiDiagnostic("EDGE UNFOUND IN SOLID-SEND SOLIDS TO TORB");
      return 1;
    }
    segment.aTag = -1;
    if (sgiClassifyEdgeNeighborhood(segment.lower, segment.higher, aTriangles, bTriangles) != 0) return 1;
  }
  const bool anySegment = !w.segments.empty();
  // The order of the two calls does not matter: a ray test against the other solid changes its
  // visited marks but not its classes.
  propagate(w.a, w.b, anySegment);
  propagate(w.b, w.a, anySegment);
  return 0;
}
