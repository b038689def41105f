/*
 * Keeps one shared hash table of point records so that nearly equal points become one record. A
 * lookup searches the cells around the point and, failing that, takes a pooled record, marks it
 * for checking and appends it to the bucket of its own cell. Clipping later walks the buckets,
 * tests the marked records and clears their marks. The buckets use the records' next links, so a
 * record can be on no other chain while it is here.
 */
#include "base/geom/ManifoldPointTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "base/geom/Tolerance.h"

namespace {

constexpr double kSamePoint = 1e-8;
constexpr double kCellsPerUnit = 1023.0;
// Keeps the truncated coordinate in range; beyond it every point shares a cell, which only costs speed.
constexpr double kCellLimit = 1099511627776.0;  // 2^40

std::array<mnRecord*, kManifoldPointBuckets> gBuckets{};

std::int64_t cellIndex(double c) {
  // Truncation goes towards zero, so cell 0 spans both sides of it: 0.5 gives 511 and -0.0005
  // gives 0.
  double cell = std::trunc(c * kCellsPerUnit);
  // The negated test catches NaN as well as very low values; both are replaced before the cast,
  // which is undefined for NaN and out-of-range numbers.
  if (!(cell > -kCellLimit)) cell = std::isnan(cell) ? 0.0 : -kCellLimit;
  return static_cast<std::int64_t>(std::min(cell, kCellLimit));
}

int bucketOf(std::int64_t ix, std::int64_t iy, std::int64_t iz) {
  // Unsigned arithmetic: the key may wrap, it only has to be the same for the same cell.
  std::uint64_t key = ((static_cast<std::uint64_t>(ix) * 1024u | static_cast<std::uint64_t>(iy)) * 1024u) |
                      static_cast<std::uint64_t>(iz);
  // Cells (1, 2, 3) give key 1050627 and bucket 516. Different cells may share a bucket, so
  // lookups still compare coordinates.
  return static_cast<int>(key % kManifoldPointBuckets);
}

bool samePoint(const Manifold& a, const Manifold& b) {
  for (int i = 0; i < 3; ++i)
    if (!(std::fabs(a.coef[i] - b.coef[i]) < kSamePoint)) return false;
  return true;
}

mnRecord* findInBucket(int bucket, const Manifold& point) {
  for (mnRecord* r = gBuckets[bucket]; r; r = r->next)
    if (samePoint(r->value, point)) return r;
  return nullptr;
}

// A point within kSamePoint of the given one lies in a cell between those of c - kSamePoint and
// c + kSamePoint on each axis: at most two cells per axis.
mnRecord* findNear(const Manifold& point) {
  std::int64_t lo[3], hi[3];
  for (int i = 0; i < 3; ++i) {
    lo[i] = cellIndex(point.coef[i] - kSamePoint);
    hi[i] = cellIndex(point.coef[i] + kSamePoint);
  }
  for (std::int64_t ix = lo[0]; ix <= hi[0]; ++ix)
    for (std::int64_t iy = lo[1]; iy <= hi[1]; ++iy)
      for (std::int64_t iz = lo[2]; iz <= hi[2]; ++iz)
        if (mnRecord* found = findInBucket(bucketOf(ix, iy, iz), point)) return found;
  return nullptr;
}

void appendToBucket(int bucket, mnRecord* point) {
  mnRecord** link = &gBuckets[bucket];
  while (*link) link = &(*link)->next;
  *link = point;
}

bool belowAnyPlane(const mnRecord& point, const mnRecord* planes) {
  for (const mnRecord* plane = planes; plane; plane = plane->next)
    if (!mnPointAbovePlane(point.value, plane->value)) return true;
  return false;
}

}  // namespace

mnRecord* mnFindOrAddPoint(const Manifold& point) {
  // A record found here comes back unchanged: a point already clipped stays inactive and is not
  // marked again.
  if (mnRecord* found = findNear(point)) return found;
  mnRecord* added = mnNewPoint();
  if (!added) return nullptr;
  added->value = point;
  added->value.kind = MN_POINT;
  added->toCheck = true;
  appendToBucket(bucketOf(cellIndex(point.coef[0]), cellIndex(point.coef[1]), cellIndex(point.coef[2])), added);
  return added;
}

void mnClearPointTable() { gBuckets.fill(nullptr); }

void mnReleasePointTable() {
  for (mnRecord*& head : gBuckets) {
    while (head) {
      mnRecord* point = head;
      // Step on first, because freeing overwrites the record's next link.
      head = head->next;
      mnFreePoint(point);
    }
  }
}

void mnClipPoints(const mnRecord* planes, std::span<mnRecord* const, 8> corners) {
  Point3d c0 = mnPointLocation(corners[0]->value), c6 = mnPointLocation(corners[6]->value);
  const double lo[3] = {std::min(c0.x, c6.x) - gmTolerance, std::min(c0.y, c6.y) - gmTolerance,
                        std::min(c0.z, c6.z) - gmTolerance};
  const double hi[3] = {std::max(c0.x, c6.x) + gmTolerance, std::max(c0.y, c6.y) + gmTolerance,
                        std::max(c0.z, c6.z) + gmTolerance};
  auto outsideBox = [&](const mnRecord& p) {
    for (int i = 0; i < 3; ++i)
      if (p.value.coef[i] < lo[i] || p.value.coef[i] > hi[i]) return true;
    return false;
  };
  for (mnRecord* head : gBuckets) {
    for (mnRecord* p = head; p; p = p->next) {
      // A point tested in an earlier call is skipped, whatever planes the chain holds now.
      if (!p->toCheck) continue;
      if (outsideBox(*p) || belowAnyPlane(*p, planes)) p->active = false;
      p->toCheck = false;
    }
  }
  for (mnRecord* corner : corners)
    if (belowAnyPlane(*corner, planes)) corner->active = false;
}
