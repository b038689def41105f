/*
 * Sorts node pointers into a rectangular grid of buckets by x and y, then answers a nearest-node
 * query by scanning the one bucket the point falls in. The same build and nearest serve both the
 * module-wide grid and locators that carry their own geometry. Geometry and buckets must come from
 * the same build, because bucketOf derives the index from that geometry. The buckets hold plain
 * pointers, so they have to be rebuilt after nodes are moved or freed.
 */
#include "data/NodeBuckets.h"

#include <algorithm>
#include <cmath>

#include "data/NodeList.h"

namespace {

using BucketGrid = NodeGridGeometry;

BucketGrid& grid() {
  static BucketGrid current;
  return current;
}

int clampedIndex(double offset, double size, int count) {
  // A zero size, from nodes that all share one x or y, gives index 0 instead of a division by
  // zero. The clamp works on the double, so a far-off point cannot overflow the cast to int.
  const double index = size > 0 ? std::floor(offset / size) : 0.0;
  return static_cast<int>(std::clamp(index, 0.0, static_cast<double>(count - 1)));
}

int bucketOf(const BucketGrid& g, double x, double y) {
  // The buckets of one x column lie together: with ny = 4, column 2 and row 3 give 2 * 4 + 3 = 11.
  return clampedIndex(x - g.xmin, g.width, g.nx) * g.ny + clampedIndex(y - g.ymin, g.height, g.ny);
}

void build(const std::vector<noderec*>& nodes, bool linkedOnly, BucketGrid& geometry, NodeBuckets& buckets) {
  auto counts = [&](const noderec* n) { return !linkedOnly || n->link; };
  BucketGrid g;
  g.xmin = g.ymin = DBL_MAX;
  g.xmax = g.ymax = -DBL_MAX;
  for (const noderec* n : nodes) {
    if (!counts(n)) continue;
    g.xmin = std::min(g.xmin, n->x), g.xmax = std::max(g.xmax, n->x);
    g.ymin = std::min(g.ymin, n->y), g.ymax = std::max(g.ymax, n->y);
  }
  // The bounds are still inverted when no node counted; collapsing them leaves a single empty
  // bucket.
  if (g.xmin > g.xmax) g.xmin = g.xmax = g.ymin = g.ymax = 0.0;
  const double dx = g.xmax - g.xmin, dy = g.ymax - g.ymin;
  g.xmin -= 0.05 * dx, g.xmax += 0.05 * dx;
  g.ymin -= 0.05 * dy, g.ymax += 0.05 * dy;
  // A zero extent in either direction makes one row or column of buckets.
  if (dx > 0 && dy > 0) {
    const double aspect = dx / dy;
    // For 1000 nodes over an extent twice as wide as high, ny = sqrt(1000 / 20) = 7 and nx = 14,
    // so 98 buckets.
    g.ny = std::max(1, static_cast<int>(std::sqrt(nodes.size() / (10.0 * aspect))));
    g.nx = std::max(1, static_cast<int>(g.ny * aspect));
  }
  g.width = (g.xmax - g.xmin) / g.nx;
  g.height = (g.ymax - g.ymin) / g.ny;
  buckets.assign(static_cast<std::size_t>(g.nx) * g.ny, {});
  for (noderec* n : nodes) {
    if (counts(n)) buckets[bucketOf(g, n->x, n->y)].push_back(n);
  }
  geometry = g;
}

noderec* nearest(const BucketGrid& g, const NodeBuckets& buckets, double x, double y, double z) {
  const std::size_t index = bucketOf(g, x, y);
  // Guards against buckets that were filled for a smaller grid than g, or not filled.
  if (index >= buckets.size()) return nullptr;
  noderec* found = nullptr;
  double best = 3.4028234663852886e38;
  for (noderec* n : buckets[index]) {
    const double d = (n->x - x) * (n->x - x) + (n->y - y) * (n->y - y) + (n->z - z) * (n->z - z);
    if (d < best) best = d, found = n;
  }
  return found;
}

std::vector<noderec*> listed(const nodelistrec* mesh) {
  std::vector<noderec*> nodes;
  for (noderec* n = mesh->first.get(); n; n = n->next.get()) nodes.push_back(n);
  return nodes;
}

}  // namespace

void noBuildNodeBuckets(const std::vector<noderec*>& nodes, bool linkedOnly, NodeBuckets& buckets) {
  if (!nodes.empty()) build(nodes, linkedOnly, grid(), buckets);
}

void noBuildMeshNodeBuckets(const nodelistrec* mesh, bool linkedOnly, NodeBuckets& buckets) {
  if (mesh) noBuildNodeBuckets(listed(mesh), linkedOnly, buckets);
}

noderec* noFindNearestNodeInBucket(const NodeBuckets& buckets, double x, double y, double z) {
  return nearest(grid(), buckets, x, y, z);
}

void noBuildPointLocator(const std::vector<noderec*>& nodes, NodePointLocator& locator, bool linkedOnly) {
  if (!nodes.empty()) build(nodes, linkedOnly, locator.geometry, locator.buckets);
}

void noBuildMeshPointLocator(const nodelistrec* mesh, NodePointLocator& locator) {
  if (mesh) noBuildPointLocator(listed(mesh), locator, false);
}

noderec* noFindNearestNode(const NodePointLocator& locator, double x, double y, double z) {
  return nearest(locator.geometry, locator.buckets, x, y, z);
}

void noGetNodeBucketCounts(int& nx, int& ny) {
  nx = grid().nx;
  ny = grid().ny;
}

void noResetNodeBuckets() { grid() = BucketGrid{}; }
