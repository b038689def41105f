#include "geom/solid/setops/SetOpsWorkingSet.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <new>

#include "base/Messages.h"
#include "base/numerics/HashTables.h"
#include "geom/solid/TriList.h"
#include "geom/tin/te/TeTolerance.h"

namespace {

constexpr int kSmallestCapacity = 30;
constexpr double kBoxMargin = 0.001;
constexpr double kSmallestLengthTolerance = 1e-11;
constexpr double kSmallestAngleTolerance = 1e-6;
constexpr double kDefaultEditTolerance = 1e-6;

sgWorkingSet workingSet;

void chainBox(const trilistrec* list, Point3d& lo, Point3d& hi) {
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

Point3d unitNormal(const Point3d& p0, const Point3d& p1, const Point3d& p2) {
  const Point3d u{p1.x - p0.x, p1.y - p0.y, p1.z - p0.z}, v{p2.x - p0.x, p2.y - p0.y, p2.z - p0.z};
  Point3d n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
  const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  if (length > 0) n = {n.x / length, n.y / length, n.z / length};
  return n;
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
        if (merged[static_cast<size_t>(k)] < 0) throw std::bad_alloc();
      }
      tables.corners.insert(tables.corners.end(), merged.begin(), merged.end());
      tables.neighbors.insert(tables.neighbors.end(), 3, 0);
      tables.types.push_back(in.type);
      const Point3d n = unitNormal(w.points[static_cast<size_t>(merged[0])], w.points[static_cast<size_t>(merged[1])],
                                   w.points[static_cast<size_t>(merged[2])]);
      tables.normals.insert(tables.normals.end(), {n.x, n.y, n.z});
      tables.classes.push_back({SG_UNCLASSIFIED, 0});
    }
}

void reserveTables(sgSolidTables& tables, int capacity) {
  const auto n = static_cast<size_t>(capacity);
  tables.corners.reserve(3 * n);
  tables.neighbors.reserve(3 * n);
  tables.types.reserve(n);
  tables.normals.reserve(3 * n);
  tables.classes.reserve(n);
}

bool keptFromA(int operation, unsigned char c) {
  switch (operation) {
    case SG_UNION: return c == SG_OUTSIDE || c == SG_ON_SAME;
    case SG_DIFFERENCE: return c == SG_OUTSIDE || c == SG_ON_OPPOSITE;
    default: return c == SG_INSIDE || c == SG_ON_SAME;
  }
}

bool keptFromB(int operation, unsigned char c) { return c == (operation == SG_UNION ? SG_OUTSIDE : SG_INSIDE); }

// A reversed triangle keeps its type: its inner edges stay in the places the type counts them from.
std::array<int, 3> reversed(const int* c, int type) {
  switch (type) {
    case 1: return {c[2], c[1], c[0]};
    case 2: return {c[1], c[0], c[2]};
    default: return {c[0], c[2], c[1]};
  }
}

}  // namespace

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
  w.workMin = {lo.x - kBoxMargin, lo.y - kBoxMargin, lo.z - kBoxMargin};
  w.workSize = {hi.x - lo.x + 2 * kBoxMargin, hi.y - lo.y + 2 * kBoxMargin, hi.z - lo.z + 2 * kBoxMargin};
  const double largest = std::max({w.workSize.x, w.workSize.y, w.workSize.z});
  w.initialCapacity =
      std::max(kSmallestCapacity, chainCount(a, &trilistrec::numTriangles) + chainCount(b, &trilistrec::numTriangles));
  w.lengthTolerance = std::max(largest / 1e9, kSmallestLengthTolerance);
  w.barycentricTolerance = w.lengthTolerance / (2.0 * w.initialCapacity);
  w.angleTolerance = std::max(std::atan2(1000.0 * w.lengthTolerance, largest), kSmallestAngleTolerance);
  try {
    const int points = chainCount(a, &trilistrec::numPoints) + chainCount(b, &trilistrec::numPoints);
    w.pointHash = utHashTableInit(std::max(1, 2 * points));
    if (!w.pointHash) return 1;  // reported by the hash
    w.pointHash->tolerance = w.lengthTolerance;
    w.points.reserve(static_cast<size_t>(w.pointHash->capacity));
    reserveTables(w.a, w.initialCapacity);
    reserveTables(w.b, w.initialCapacity);
    w.segments.reserve(static_cast<size_t>(w.initialCapacity));
    w.pointList.reserve(10);
  } catch (const std::bad_alloc&) {
    sgiCleanup();
    utOutOfMemory("sgiInitialize");
    return 1;
  }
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

int sgiAssembleResult(int operation, trilistrec& result, const char* routine) {
  const sgWorkingSet& w = workingSet;
  std::vector<std::array<int, 3>> kept;
  std::vector<int> types;
  try {
    for (int t = 0; t < w.a.count(); ++t)
      if (keptFromA(operation, w.a.classes[static_cast<size_t>(t)][0])) {
        const int* c = w.a.triangle(t);
        kept.push_back({c[0], c[1], c[2]});
        types.push_back(w.a.types[static_cast<size_t>(t)]);
      }
    for (int t = 0; t < w.b.count(); ++t)
      if (keptFromB(operation, w.b.classes[static_cast<size_t>(t)][0])) {
        const int type = w.b.types[static_cast<size_t>(t)];
        const int* c = w.b.triangle(t);
        kept.push_back(operation == SG_DIFFERENCE ? reversed(c, type) : std::array<int, 3>{c[0], c[1], c[2]});
        types.push_back(type);
      }
    if (kept.empty()) return 1;
    // Points are numbered in the order the kept triangles first use them.
    std::vector<int> renumber(w.points.size(), -1);
    std::vector<Point3d> points;
    std::vector<trianglerec> triangles(kept.size());
    for (size_t t = 0; t < kept.size(); ++t) {
      for (int k = 0; k < 3; ++k) {
        int& number = renumber[static_cast<size_t>(kept[t][static_cast<size_t>(k)])];
        if (number < 0) {
          number = static_cast<int>(points.size());
          points.push_back(w.points[static_cast<size_t>(kept[t][static_cast<size_t>(k)])]);
        }
        triangles[t].corner[k] = number;
      }
      triangles[t].type = types[t];
    }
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

void sgiCleanup() {
  workingSet.points = {};
  workingSet.pointHash.reset();
  workingSet.a = {};
  workingSet.b = {};
  workingSet.segments = {};
  workingSet.pointList = {};
  teSetTolerance(kDefaultEditTolerance);
}
