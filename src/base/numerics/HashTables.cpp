/*
 * Turns an item into an integer key, picks a bucket from it and walks that bucket's chain for a
 * match, so that repeated points, normals, colours, segments and edges come back with the index
 * they got first. On a miss the item goes to the end of the caller's array, its entry goes to the
 * same index in the table, and the entry is then linked into the chain. Point-like items take
 * their key from a coarse grid, colours and edges from their own numbers. The table and its item
 * array are one state held in two places, so an array must stay with its table from one call to
 * the next.
 */
#include "base/numerics/HashTables.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <new>

#include "base/Messages.h"

namespace {

constexpr double kCreationTolerance = 0.0001;
constexpr double kNormalToleranceFactor = 0.001955;
constexpr double kColourTolerance = 2.0;
constexpr double kColourCellScale = 4.011764706;
constexpr int kCellsPerAxis = 1023;
constexpr int kMaxCellNodeCells = 32767;
constexpr int kMapPointCells = 16383;
constexpr double kMinBoxSize = 1e-6;

// Trial division up to the square root: a table for a large grid's edges wants tens of millions of
// buckets, where a search down from n / 2 took seconds.
bool isPrime(int n) {
  // Comparing d with n / d keeps the test free of the overflow that d * d could reach near the top
  // of int.
  for (int d = 2; d <= n / d; ++d)
    if (n % d == 0) return false;
  return true;
}

// Combines three cell indices the way the keys always have, in wrapping 32-bit arithmetic.
int combineCells(int ix, int iy, int iz) {
  // The first index moves up ten bits and takes in the second, the result is cut to 22 bits, then
  // moves up ten more for the third. Cells (1, 2, 3) give 1 * 1024 | 2 = 1026, then 1026 * 1024 |
  // 3 = 1050627. An index outside 0 to 1023 spills into its neighbours' bits, which only makes
  // cells share a key: the searches still compare the items themselves.
  std::uint32_t v = ((static_cast<std::uint32_t>(ix) * 1024u | static_cast<std::uint32_t>(iy)) % (1u << 22)) * 1024u |
                    static_cast<std::uint32_t>(iz);
  auto k = static_cast<std::int32_t>(v);
  // The absolute value of INT_MIN does not fit an int, so that one key is mapped to INT_MAX.
  return k == INT_MIN ? INT_MAX : std::abs(k);
}

// The key must not be negative: the remainder would be negative too and index before the start of
// heads.
int bucketOf(const utHashTable& table, int key) { return key % table.bucketCount; }

// Appends the item and an unlinked entry under the same index, table.count before the call. Until
// the caller links that entry into a chain, no search reaches it.
template <class Item>
int storeItem(std::vector<Item>& items, utHashTable& table, const Item& item, int key, const char* routine) {
  try {
    // The item array runs parallel to the entries: after a reset it is filled from the start again.
    if (items.size() != static_cast<std::size_t>(table.count)) items.resize(static_cast<std::size_t>(table.count));
    if (table.count >= table.capacity) {
      // The added 1 lets small tables grow at all: 1.2 * 1 truncates to 1, so a capacity of 1
      // becomes 2, and 5 becomes 7. The capacity is updated only after both reservations succeed.
      int grown = static_cast<int>(1.2 * table.capacity) + 1;
      items.reserve(static_cast<std::size_t>(grown));
      table.entries.reserve(static_cast<std::size_t>(grown));
      table.capacity = grown;
    }
    items.push_back(item);
    table.entries.push_back({-1, key});
    ++table.count;
    return 0;
  } catch (const std::bad_alloc&) {
    // An array longer than the count means the item went in but its entry did not. Taking it out
    // again keeps both arrays the same length.
    if (items.size() > static_cast<std::size_t>(table.count)) items.pop_back();
    utOutOfMemory(routine);
    return 1;
  }
}

// Links a newly stored item into its bucket before the first item that `comesAfter` it, or at the end.
template <class ComesAfter>
void linkSorted(utHashTable& table, int bucket, int index, ComesAfter comesAfter) {
  // The link points at the int that leads to the next item, either the bucket's head or some
  // entry's next field, so inserting at the front needs no case of its own. Storing must be
  // finished before this runs, because growth would move the entries and leave the pointer
  // dangling.
  int* link = &table.heads[bucket];
  while (*link >= 0 && !comesAfter(*link)) link = &table.entries[*link].next;
  table.entries[index].next = *link;
  *link = index;
}

// The key of a plan-view cell: ix in the high bits, iy in the low 15, made non-negative.
int planCellKey(int ix, int iy) {
  // With iy at most 32767 the two indices do not overlap: cell (2, 5) gives 2 * 32768 + 5 = 65541.
  // The largest pair, 32767 and 32767, gives 1073741823 and still fits an int.
  const auto k = static_cast<std::int32_t>(static_cast<std::uint32_t>(ix) * 32768u | static_cast<std::uint32_t>(iy));
  return k == INT_MIN ? INT_MAX : std::abs(k);
}

// Grid of cells for points or unit vectors: the cell index of a coordinate along an axis.
struct Grid {
  // The scale is in cells per unit of length, and the offset is added to a coordinate before
  // scaling. A scale of 0 puts all finite coordinates of that axis in cell 0.
  double min[3], scale[3], offset;
  bool planKey = false;  // keys of plan-view cells instead of three combined indices
  // The cast truncates toward zero, so coordinates less than one cell below the minimum also land
  // in cell 0. With minimum 0 and scale 10.23, a coordinate of 50 gives 511.5 and so cell 511.
  int cell(double c, int axis) const { return static_cast<int>((c - min[axis] + offset) * scale[axis]); }
  int key(const int cells[3]) const {
    return planKey ? planCellKey(cells[0], cells[1]) : combineCells(cells[0], cells[1], cells[2]);
  }
};

// A box size below 1e-6 (a flat or empty box) counts as 1.
double usableSize(double size) {
  size = std::fabs(size);
  return size < kMinBoxSize ? 1.0 : size;
}

double component(const Point3d& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

// The comparisons are strict: a tolerance of 0 matches nothing, not even an identical point, and
// neither does a NaN coordinate.
bool within(const Point3d& a, const Point3d& b, double tol, bool planView) {
  return std::fabs(a.x - b.x) < tol && std::fabs(a.y - b.y) < tol && (planView || std::fabs(a.z - b.z) < tol);
}

// Entry keys are not compared, so an item of another cell that shares the bucket can match too.
// That is harmless, since the tolerance test alone decides. The early stop relies on the chain
// having been built by linkSorted in order of x.
int searchBucket(const utHashTable& table, const std::vector<Point3d>& items, int key, const Point3d& p,
                 bool planView) {
  for (int i = table.heads[bucketOf(table, key)]; i >= 0; i = table.entries[i].next) {
    if (items[i].x - p.x >= table.tolerance) break;  // chains run along ascending x
    if (within(items[i], p, table.tolerance, planView)) return i;
  }
  return -1;
}

// A tolerance reaching past both borders of a cell, or across several cells, needs every cell it covers;
// when those are more than the stored items, the items are read in the order they were stored.
int searchWideTolerance(const utHashTable& table, const std::vector<Point3d>& items, const Point3d& p, const Grid& grid,
                        const int low[3], const int high[3], bool planView) {
  // Three spans multiplied can pass the range of int: 2000 cells along each axis are already
  // 8,000,000,000.
  long long cells = 1;
  for (int a = 0; a < 3; ++a) cells *= high[a] - low[a] + 1;
  if (cells > table.count) {
    // This scan returns the lowest index within the tolerance, while the walk over cells returns
    // the first hit in cell order. With several candidates the two can give different indices.
    for (int i = 0; i < table.count; ++i)
      if (within(items[i], p, table.tolerance, planView)) return i;
    return -1;
  }
  int cell[3];
  for (cell[0] = low[0]; cell[0] <= high[0]; ++cell[0])
    for (cell[1] = low[1]; cell[1] <= high[1]; ++cell[1])
      for (cell[2] = low[2]; cell[2] <= high[2]; ++cell[2])
        if (int index = searchBucket(table, items, grid.key(cell), p, planView); index >= 0) return index;
  return -1;
}

// Finds p in its own cell or, near a cell border, in the neighbouring cells; else stores it. In plan
// view z is neither compared nor part of the key (the grid's z scale is then 0).
int storePoint(utHashTable& table, std::vector<Point3d>& items, const Point3d& p, const Grid& grid, int& found,
               const char* routine, bool planView = false) {
  // For each axis these hold the point's own cell, the neighbour to try, and the cells reached by
  // going one tolerance down and up.
  int home[3], step[3], low[3], high[3];
  bool wide = false;
  for (int a = 0; a < 3; ++a) {
    double c = component(p, a);
    home[a] = grid.cell(c, a);
    low[a] = grid.cell(c - table.tolerance, a);
    high[a] = grid.cell(c + table.tolerance, a);
    // With scale 1, minimum 0 and tolerance 0.1, a coordinate of 4.95 has home 4 and high 5, so
    // the step is 1; 4.05 has low 3 and steps -1; 4.5 stays at 0. One step per axis is enough
    // because a tolerance crossing both borders sets wide instead.
    step[a] = high[a] > home[a] ? 1 : low[a] < home[a] ? -1 : 0;
    wide = wide || high[a] - low[a] > 1;
  }
  int key = grid.key(home);
  found = 1;
  int index = wide ? searchWideTolerance(table, items, p, grid, low, high, planView)
                   : utSearchCellAndBorderNeighbours(home, step, [&](const int cells[3]) {
                       return searchBucket(table, items, grid.key(cells), p, planView);
                     });
  if (index >= 0) return index;
  // Cleared before storing, so found is also 0 when the call returns -1 for lack of memory.
  found = 0;
  if (storeItem(items, table, p, key, routine) != 0) return -1;
  index = table.count - 1;
  // Only a strictly greater x comes after, so a point goes behind stored ones of equal x and the
  // earlier ones are met first.
  linkSorted(table, bucketOf(table, key), index, [&](int other) { return items[other].x > p.x; });
  return index;
}

// The scale spreads a channel's 0 to 255 over 0 to 1023, with 255 landing just on 1023.
// Neighbouring levels are about four cells apart and each index fits its ten bits, so different
// colours get different keys.
int colourKey(const utColor& c) {
  return combineCells(static_cast<int>(c.red * kColourCellScale), static_cast<int>(c.green * kColourCellScale),
                      static_cast<int>(c.blue * kColourCellScale));
}

// The key test already demands equal channels, so the tolerance of 2 beside it does not widen the
// match. The spare byte takes no part: colours that differ only there share an index.
int findColour(const utHashTable& table, const std::vector<utColor>& colours, const utColor& c, int key) {
  for (int i = table.heads[bucketOf(table, key)]; i >= 0; i = table.entries[i].next) {
    const utColor& s = colours[i];
    if (table.entries[i].key == key && std::abs(s.red - c.red) < kColourTolerance &&
        std::abs(s.green - c.green) < kColourTolerance && std::abs(s.blue - c.blue) < kColourTolerance)
      return i;
  }
  return -1;
}

}  // namespace

std::unique_ptr<utHashTable> utHashTableInit(int wantedSize) {
  // The search for a prime runs downward and stops at 1: a wanted size of 10 ends at 7, and 0 or
  // less gives a single bucket, so the remainder in bucketOf never divides by 0.
  int buckets = wantedSize <= 0 ? 1 : wantedSize;
  while (buckets > 1 && !isPrime(buckets)) --buckets;
  try {
    auto table = std::make_unique<utHashTable>();
    table->bucketCount = table->capacity = buckets;
    table->heads.assign(static_cast<std::size_t>(buckets), -1);
    // Only the table's own entries are reserved here. The caller's item array is not known yet and
    // grows as items are stored.
    table->entries.reserve(static_cast<std::size_t>(buckets));
    return table;
  } catch (const std::bad_alloc&) {
    utOutOfMemory("utHashTableInit");
    return nullptr;
  }
}

int utHashTableFree(std::unique_ptr<utHashTable>& table) {
  if (!table) return 1;
  // The caller's pointer is null afterwards, so a second call returns 1 and does no harm.
  table.reset();
  return 0;
}

// The tolerance survives as well, including one derived from an earlier box. Before filling the
// table from a box of another size, the caller has to set it again.
void utHashTableReset(utHashTable& table) {
  table.count = 0;
  table.entries.clear();
  table.heads.assign(table.heads.size(), -1);
}

// The sizes are divided by as given, so none may be 0; utHashFindOrAddSegment passes them through
// usableSize first. In a box from 0 to 100 on all axes, the point (50, 0, 0) lies in cell (511, 0,
// 0) and gets the key 511 * 1048576 = 535822336.
int utHashPointKey(const Point3d& p, const Point3d& boxMin, const Point3d& boxSize) {
  Grid grid{{boxMin.x, boxMin.y, boxMin.z},
            {kCellsPerAxis / boxSize.x, kCellsPerAxis / boxSize.y, kCellsPerAxis / boxSize.z},
            0.0};
  const int cells[3] = {grid.cell(p.x, 0), grid.cell(p.y, 1), grid.cell(p.z, 2)};
  return grid.key(cells);
}

// Like the four functions after it, this only appends. The find-or-store functions link the new
// entry afterwards.
int utiStoreColor(std::vector<utColor>& items, utHashTable& table, const utColor& item, int key) {
  return storeItem(items, table, item, key, "utiStoreColor");
}
int utiStoreEdge(std::vector<utEdge>& items, utHashTable& table, const utEdge& item, int key) {
  return storeItem(items, table, item, key, "utiStoreEdge");
}
int utiStoreMpoint2(std::vector<Point2d>& items, utHashTable& table, const Point2d& item, int key) {
  return storeItem(items, table, item, key, "utiStoreMpoint2");
}
int utiStoreNode(std::vector<Point3d>& items, utHashTable& table, const Point3d& item, int key) {
  return storeItem(items, table, item, key, "utiStoreNode");
}

int utiStoreSegment(std::vector<utSegment>& items, utHashTable& table, const Point3d& first, const Point3d& second,
                    int key) {
  return storeItem(items, table, utSegment{first, second}, key, "utiStoreSegment");
}

// All calls on one table must pass the same box. Another minimum or size would put an equal point
// in another cell, and the stored one could be missed.
int utHashStorePoint(utHashTable& table, std::vector<Point3d>& points, const Point3d& p, const Point3d& boxSize,
                     const Point3d& boxMin, int& found) {
  Grid grid{{boxMin.x, boxMin.y, boxMin.z},
            {kCellsPerAxis / usableSize(boxSize.x), kCellsPerAxis / usableSize(boxSize.y),
             kCellsPerAxis / usableSize(boxSize.z)},
            0.0};
  return storePoint(table, points, p, grid, found, "utiStoreNode");
}

int utHashStoreNode(utHashTable& table, std::vector<Point3d>& nodes, const Point3d& p, Point3d boxSize,
                    const Point3d& boxMin, int& found) {
  // The creation value serves as the mark for "not set", so a caller that sets exactly 0.0001 has
  // it replaced too. A largest size of 10230 gives 10230 * 0.0001 / 1023 = 0.001, a ten-thousandth
  // of a cell on that axis. On an axis more than 10000 times shorter, the tolerance is wider than
  // a cell and storePoint takes its wide search.
  if (table.tolerance == kCreationTolerance)
    table.tolerance = std::max({usableSize(boxSize.x), usableSize(boxSize.y), usableSize(boxSize.z)}) *
                      kCreationTolerance / kCellsPerAxis;
  return utHashStorePoint(table, nodes, p, boxSize, boxMin, found);
}

int utHashStorePoint2D(utHashTable& table, std::vector<Point3d>& points, const Point3d& p, const Point3d& boxSize,
                       const Point3d& boxMin, int& found) {
  Grid grid{{boxMin.x, boxMin.y, 0.0},
            {kCellsPerAxis / usableSize(boxSize.x), kCellsPerAxis / usableSize(boxSize.y), 0.0},
            0.0};
  return storePoint(table, points, p, grid, found, "utiStoreNode", true);
}

int utHashFindOrAddCellNode(utHashTable& table, std::vector<Point3d>& nodes, const Point3d& p, double width,
                            double height, double xMin, double yMin, int& found) {
  width = usableSize(width), height = usableSize(height);
  // Written as a negation so that a NaN tolerance also takes this branch. The nodes stored here
  // are not linked, so a later call with a positive tolerance does not find them.
  if (!(table.tolerance > 0.0)) {  // no duplicates wanted: append without a search
    found = 0;
    if (utiStoreNode(nodes, table, p, 0) != 0) return -1;
    return table.count - 1;
  }
  // For a 100 by 50 area and a tolerance of 0.5 this gives 50 / 2 = 25 cells a side, each 4 by 2,
  // so the tolerance is at most a quarter of a cell. The upper limit keeps iy within the 15 bits
  // planCellKey has for it. A tolerance above a quarter of the smaller extent gives 0 cells, and
  // all nodes then share one cell.
  const double cells = std::min(std::trunc(std::min(width, height) / (4.0 * table.tolerance)), double(kMaxCellNodeCells));
  Grid grid{{xMin, yMin, 0.0}, {cells / width, cells / height, 0.0}, 0.0, true};
  return storePoint(table, nodes, p, grid, found, "utiStoreNode", true);
}

int utHashFindOrAddMapPoint(utHashTable& table, std::vector<Point2d>& points, const Point2d& p, double width,
                            double height, double xMin, double yMin, int& found) {
  width = usableSize(width), height = usableSize(height);
  // These tolerances come from the extents alone and the table's own is not consulted. Each is a
  // ten-thousandth of a cell.
  const double tolX = width * kCreationTolerance / kMapPointCells, tolY = height * kCreationTolerance / kMapPointCells;
  const int key = planCellKey(static_cast<int>((p.x - xMin) / width * kMapPointCells),
                              static_cast<int>((p.y - yMin) / height * kMapPointCells));
  const int bucket = bucketOf(table, key);
  found = 1;
  for (int i = table.heads[bucket]; i >= 0; i = table.entries[i].next) {
    if (points[i].x - p.x >= tolX) break;  // chains run along ascending x
    // The key must agree as well, and no neighbouring cell is tried, so close points on two sides
    // of a cell border remain two entries.
    if (table.entries[i].key == key && std::fabs(points[i].x - p.x) < tolX && std::fabs(points[i].y - p.y) < tolY)
      return i;
  }
  found = 0;
  if (utiStoreMpoint2(points, table, p, key) != 0) return -1;
  const int index = table.count - 1;
  linkSorted(table, bucket, index, [&](int other) { return points[other].x > p.x; });
  return index;
}

int utHashFindOrAddSegment(utHashTable& table, std::vector<utSegment>& segments, const Point3d& first,
                           const Point3d& second, const Point3d& extents, const Point3d& minima, int& found) {
  const Point3d size{usableSize(extents.x), usableSize(extents.y), usableSize(extents.z)};
  if (table.tolerance == kCreationTolerance)
    table.tolerance = std::max({size.x, size.y, size.z}) * kCreationTolerance / kCellsPerAxis;
  // OR gives the same key whichever end comes first, as 5 | 3 and 3 | 5 are both 7, so a reversed
  // segment is looked for in the same bucket.
  const int key = utHashPointKey(first, minima, size) | utHashPointKey(second, minima, size);
  const int bucket = bucketOf(table, key);
  const double tol = table.tolerance;
  found = 1;
  for (int i = table.heads[bucket]; i >= 0; i = table.entries[i].next) {
    const utSegment& s = segments[i];
    if (within(s.first, first, tol, false) && within(s.second, second, tol, false)) return i;
    if (within(s.first, second, tol, false) && within(s.second, first, tol, false)) return i;
  }
  found = 0;
  if (utiStoreSegment(segments, table, first, second, key) != 0) return -1;
  const int index = table.count - 1;
  // Nothing comes after the new segment, so it goes to the end of the chain. The chain has no
  // order in x, which is why the search above runs through all of it.
  linkSorted(table, bucket, index, [](int) { return false; });
  return index;
}

int utHashStoreNormal(utHashTable& table, std::vector<Point3d>& normals, const Point3d& n, int& found) {
  // The result is 1.955e-7, about a ten-thousandth of the 1/511 wide cells set up below.
  if (table.tolerance == kCreationTolerance) table.tolerance = kCreationTolerance * kNormalToleranceFactor;
  // Components run from -1 to 1: cell (c + 1) x 511.
  Grid grid{{0, 0, 0}, {511, 511, 511}, 1.0};
  return storePoint(table, normals, n, grid, found, "utiStoreNode");
}

// A colour is linked in order of red, but findColour does not depend on that order and reads the
// chain to its end if need be.
int utHashStoreColor(utHashTable& table, std::vector<utColor>& colours, const utColor& c, int& found) {
  int key = colourKey(c);
  int index = findColour(table, colours, c, key);
  found = index >= 0;
  if (found) return index;
  if (utiStoreColor(colours, table, c, key) != 0) return -1;
  index = table.count - 1;
  linkSorted(table, bucketOf(table, key), index, [&](int other) { return colours[other].red > c.red; });
  return index;
}

int utHashFindColor(const utHashTable& table, const std::vector<utColor>& colours, const utColor& c, int& found) {
  int index = findColour(table, colours, c, colourKey(c));
  found = index >= 0;
  return index;
}

// Going through uint32_t keeps a negative second number from sign-extending over the half that
// holds the first.
int utHashStoreEdge(utHashTable& table, std::vector<utEdge>& edges, int first, int second, int& found) {
  // Both end numbers in full, mixed so that the edges of a numbered grid or mesh spread over every
  // bucket: a key of their low bits alone sent millions of edges down a few chains.
  std::uint64_t mixed = (std::uint64_t(std::uint32_t(first)) << 32 | std::uint32_t(second)) * 0x9E3779B97F4A7C15ULL;
  mixed ^= mixed >> 29;
  // Dropping 33 of 64 bits leaves 31, so the key is never negative, as bucketOf requires.
  const int key = int(mixed >> 33);
  const int bucket = bucketOf(table, key);
  for (int i = table.heads[bucket]; i >= 0; i = table.entries[i].next) {
    // Different edges may share a key, so the match is made on the end numbers themselves.
    if (edges[i].first == first && edges[i].second == second) {
      found = 1;
      return i;
    }
  }
  found = 0;
  if (utiStoreEdge(edges, table, {first, second}, key) != 0) return -1;
  const int index = table.count - 1;
  // Edges need no order, so the new one becomes the head of its chain without a walk.
  table.entries[index].next = table.heads[bucket];
  table.heads[bucket] = index;
  return index;
}
