/*
 * Keeps the single working set of the set operations: it derives tolerances and table sizes from
 * the operands, loads their triangles over one merged point table, and copies the triangles an
 * operation keeps into the result. sgiInitialize must come before sgiLoadTriangles, which relies
 * on the hash and on the rows reserved there. Between loading and assembling, other code cuts the
 * tables and fills in the class of each triangle, and that class decides what is kept. sgiCleanup
 * empties the tables and resets the tolerance shared with the triangulation routines;
 * sgiInitialize calls it first, so leftovers of an earlier run do not mix in.
 */
#include "geom/solid/setops/SetOpsWorkingSet.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <new>

#include "base/Messages.h"
#include "base/numerics/HashTables.h"
#include "core/geometry/TriList.h"
#include "geom/solid/setops/SetOpsVectors.h"
#include "geom/tin/te/TeTolerance.h"

namespace {

constexpr int kSmallestCapacity = 30;
constexpr double kBoxMargin = 0.001;
constexpr double kSmallestLengthTolerance = 1e-11;
constexpr double kSmallestAngleTolerance = 1e-6;
constexpr double kDefaultEditTolerance = 1e-6;

sgWorkingSet workingSet;

void chainBox(const trilistrec* list, Point3d& lo, Point3d& hi) {
  // A chain without points leaves this inverted box. It has no effect when joined with a real one,
  // since every minimum and maximum then comes from the other.
  lo = {DBL_MAX, DBL_MAX, DBL_MAX}, hi = {-DBL_MAX, -DBL_MAX, -DBL_MAX};
  for (; list; list = list->next)
    for (int i = 0; i < list->numPoints; ++i) {
      const Point3d& p = list->points[static_cast<size_t>(i)];
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
}

int chainCount(const trilistrec* list, int trilistrec::*count) {
  int total = 0;
  for (; list; list = list->next) total += list->*count;
  return total;
}

void loadChain(const trilistrec* list, sgSolidTables& tables) {
  sgWorkingSet& w = workingSet;
  for (; list; list = list->next)
    for (int t = 0; t < list->numTriangles; ++t) {
      const trianglerec& in = list->triangles[static_cast<size_t>(t)];
      std::array<int, 3> merged{};
      for (int k = 0; k < 3; ++k) {
        int found = 0;
        merged[static_cast<size_t>(k)] = utHashStoreNode(*w.pointHash, w.points,
                                                         list->points[static_cast<size_t>(in.corner[k])],
                                                         w.workSize, w.workMin, found);
        // A failed store is turned into the exception that sgiLoadTriangles catches, so both kinds
        // of memory failure end in one report.
        if (merged[static_cast<size_t>(k)] < 0) throw std::bad_alloc();
      }
      // No growth is needed here: each solid's table was sized for the triangles of both operands
      // together.
      const auto at = static_cast<size_t>(tables.used++);
      std::copy(merged.begin(), merged.end(), tables.corners.begin() + static_cast<std::ptrdiff_t>(3 * at));
      tables.types[at] = in.type;
      const Point3d& p0 = w.points[static_cast<size_t>(merged[0])];
      // The normal comes from the merged points, not the given ones. If merging makes two corners
      // equal, the cross product is zero and so is the normal; the triangle keeps its row, but the
      // intersection search passes over it.
      const Point3d n = sgiUnit(sgiCross(sgiSub(w.points[static_cast<size_t>(merged[1])], p0),
                                         sgiSub(w.points[static_cast<size_t>(merged[2])], p0)));
      tables.normals[3 * at] = n.x, tables.normals[3 * at + 1] = n.y, tables.normals[3 * at + 2] = n.z;
    }
}

bool keptFromA(int operation, unsigned char c) {
  switch (operation) {
    case SG_UNION: return c == SG_OUTSIDE || c == SG_ON_SAME;
    // Where the solids touch back to back, a's face still bounds the difference. Where the faces
    // look the same way, b removes the material behind a's face, and the face goes with it.
    case SG_DIFFERENCE: return c == SG_OUTSIDE || c == SG_ON_OPPOSITE;
    default: return c == SG_INSIDE || c == SG_ON_SAME;
  }
}

// B's faces on the surface of A are never kept. A face common to both solids can thus enter the
// result only once, from A.
bool keptFromB(int operation, unsigned char c) { return c == (operation == SG_UNION ? SG_OUTSIDE : SG_INSIDE); }

// A reversed triangle keeps its type: its inner edges stay in the places the type counts them from.
std::array<int, 3> reversed(const int* c, int type) {
  // Each case swaps two corners, which turns the triangle over and leaves one edge in its place:
  // edge 2 for type 1, edge 0 for type 2 and edge 1 for the rest. Corners 4, 5, 6 of type 1 become
  // 6, 5, 4, and the edge between 6 and 4 is still the last.
  switch (type) {
    case 1: return {c[2], c[1], c[0]};
    case 2: return {c[1], c[0], c[2]};
    default: return {c[0], c[2], c[1]};
  }
}

}  // namespace

void sgSolidTables::resize(int capacity) {
  const auto n = static_cast<size_t>(capacity);
  corners.resize(3 * n);
  neighbors.resize(3 * n);
  types.resize(n);
  normals.resize(3 * n);
  // Rows already present keep their class; only the added ones start as unclassified.
  classes.resize(n, {SG_UNCLASSIFIED, 0});
}

void sgSolidTables::makeRoomForSplit() {
  // With a capacity of 30 and 27 used, 31 exceeds 30 and the tables grow to 36. For small tables a
  // fifth may be less than four rows, and then used + 4 decides. Growing can move the tables, so
  // pointers into them must be fetched afterwards.
  if (used + 4 > capacity()) resize(std::max(used + 4, static_cast<int>(capacity() * 1.2)));
}

sgWorkingSet::sgWorkingSet() = default;
sgWorkingSet::~sgWorkingSet() = default;

sgWorkingSet& sgiWorkingSet() { return workingSet; }

int sgiInitialize(const trilistrec* a, const trilistrec* b) {
  sgiCleanup();
  sgWorkingSet& w = workingSet;
  chainBox(a, w.minA, w.maxA);
  chainBox(b, w.minB, w.maxB);
  const Point3d lo{std::min(w.minA.x, w.minB.x), std::min(w.minA.y, w.minB.y), std::min(w.minA.z, w.minB.z)};
  const Point3d hi{std::max(w.maxA.x, w.maxB.x), std::max(w.maxA.y, w.maxB.y), std::max(w.maxA.z, w.maxB.z)};
  // The margin keeps points on the border strictly inside the work box and gives a flat operand a
  // size of at least 0.002 on each axis.
  w.workMin = {lo.x - kBoxMargin, lo.y - kBoxMargin, lo.z - kBoxMargin};
  w.workSize = {hi.x - lo.x + 2 * kBoxMargin, hi.y - lo.y + 2 * kBoxMargin, hi.z - lo.z + 2 * kBoxMargin};
  const double largest = std::max({w.workSize.x, w.workSize.y, w.workSize.z});
  w.initialCapacity =
      std::max(kSmallestCapacity, chainCount(a, &trilistrec::numTriangles) + chainCount(b, &trilistrec::numTriangles));
  // An extent of 1000 gives 1e-6; the lower limit takes over for extents below 0.01.
  w.lengthTolerance = std::max(largest / 1e9, kSmallestLengthTolerance);
  // Divided by twice the capacity: 1e-6 with room for 50 triangles gives 1e-8.
  w.barycentricTolerance = w.lengthTolerance / (2.0 * w.initialCapacity);
  // While the length tolerance is a fixed share of the extent, this angle comes to about 1e-6 and
  // the lower limit decides. For smaller models it grows: an extent of 0.004 has the tolerance
  // 1e-11, and 1e-8 / 0.004 gives 2.5e-6.
  w.angleTolerance = std::max(std::atan2(1000.0 * w.lengthTolerance, largest), kSmallestAngleTolerance);
  try {
    const int points = chainCount(a, &trilistrec::numPoints) + chainCount(b, &trilistrec::numPoints);
    // Asks for twice as many places as there are points, and at least one, so that empty operands
    // still get a table.
    w.pointHash = utHashTableInit(std::max(1, 2 * points));
    if (!w.pointHash) return 1;  // reported by the hash
    w.pointHash->tolerance = w.lengthTolerance;
    w.points.reserve(static_cast<size_t>(w.pointHash->capacity));
    w.a.resize(w.initialCapacity);
    w.b.resize(w.initialCapacity);
    w.segments.reserve(static_cast<size_t>(w.initialCapacity));
    w.pointList.reserve(10);
  } catch (const std::bad_alloc&) {
    sgiCleanup();
    utOutOfMemory("sgiInitialize");
    return 1;
  }
  // The triangulation routines hold a tolerance of their own, which must match this one during the
  // cutting. It is set last, once nothing can fail any more.
  teSetTolerance(w.lengthTolerance);
  return 0;
}

int sgiLoadTriangles(const trilistrec* a, const trilistrec* b) {
  try {
    loadChain(a, workingSet.a);
    loadChain(b, workingSet.b);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("sgiLoadTriangles");
    return 1;
  }
  return 0;
}

namespace {

// Copies the A and B triangles the tests keep into the empty result, B's reversed when asked.
template <class KeepA, class KeepB>
int assemble(KeepA keepA, KeepB keepB, bool reverseB, trilistrec& result, const char* routine) {
  const sgWorkingSet& w = workingSet;
  std::vector<std::array<int, 3>> kept;
  std::vector<int> types;
  try {
    for (int t = 0; t < w.a.count(); ++t)
      if (keepA(w.a.classes[static_cast<size_t>(t)][0])) {
        const int* c = w.a.triangle(t);
        kept.push_back({c[0], c[1], c[2]});
        types.push_back(w.a.types[static_cast<size_t>(t)]);
      }
    for (int t = 0; t < w.b.count(); ++t)
      if (keepB(w.b.classes[static_cast<size_t>(t)][0])) {
        const int type = w.b.types[static_cast<size_t>(t)];
        const int* c = w.b.triangle(t);
        kept.push_back(reverseB ? reversed(c, type) : std::array<int, 3>{c[0], c[1], c[2]});
        types.push_back(type);
      }
    // Nothing kept counts as a failure, with no message, and the result has not been touched.
    if (kept.empty()) return 1;
    // Points are numbered in the order the kept triangles first use them.
    std::vector<int> renumber(w.points.size(), -1);
    std::vector<Point3d> points;
    std::vector<trianglerec> triangles(kept.size());
    for (size_t t = 0; t < kept.size(); ++t) {
      for (int k = 0; k < 3; ++k) {
        // Kept triangles 9, 4, 7 and 4, 9, 2 become 0, 1, 2 and 1, 0, 3. Points that no kept
        // triangle uses are left behind.
        int& number = renumber[static_cast<size_t>(kept[t][static_cast<size_t>(k)])];
        if (number < 0) {
          number = static_cast<int>(points.size());
          points.push_back(w.points[static_cast<size_t>(kept[t][static_cast<size_t>(k)])]);
        }
        triangles[t].corner[k] = number;
      }
      triangles[t].type = types[t];
    }
    // The result is filled only after everything that can run out of memory, so a failure leaves
    // it empty.
    result.points = std::move(points);
    result.triangles = std::move(triangles);
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    return 1;
  }
  result.numPoints = static_cast<int>(result.points.size());
  result.numTriangles = static_cast<int>(result.triangles.size());
  return 0;
}

}  // namespace

int sgiAssembleResult(int operation, trilistrec& result, const char* routine) {
  // In a difference the kept B faces line the hollow cut into A. They are reversed because the
  // remaining material lies on their other side.
  return assemble([operation](unsigned char c) { return keptFromA(operation, c); },
                  [operation](unsigned char c) { return keptFromB(operation, c); }, operation == SG_DIFFERENCE, result,
                  routine);
}

int sgiAssembleSectionResult(trilistrec& result) {
  // Faces lying on the solid's surface count whichever way they look, and the solid itself adds no
  // triangles.
  return assemble([](unsigned char c) { return c == SG_INSIDE || c == SG_ON_SAME || c == SG_ON_OPPOSITE; },
                  [](unsigned char) { return false; }, false, result, "sgPerformCrossSection");
}

void sgiDiagnostic(const std::string& line) { workingSet.diagnostics.push_back(line); }

void sgiCleanup() {
  workingSet.points = {};
  utHashTableFree(workingSet.pointHash);
  workingSet.a = {};
  workingSet.b = {};
  workingSet.segments = {};
  workingSet.diagnostics = {};
  workingSet.pointList = {};
  teSetTolerance(kDefaultEditTolerance);
}
