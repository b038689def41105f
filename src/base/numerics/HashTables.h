#pragma once
// Hash tables that give each distinct node, normal, colour or edge one index while builders add the
// same item many times. The table maps an item to the index of its first occurrence in an item array
// that the caller owns and that grows with the table's entries. Points and normals match within a
// tolerance: the hash is a coarse grid over the items' box, chains are sorted along x so a search stops
// early, and a point near a cell border is looked for in the neighbouring cells too.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/geom/Point3d.h"

struct utHashEntry {
  int next;  // index of the following item in the bucket's chain, -1 at the end
  int key;
};

struct utHashTable {
  int bucketCount = 1;  // a prime
  int count = 0;
  int capacity = 0;  // room reserved in the entries and in the caller's item array
  double tolerance = 0.0001;
  std::vector<int> heads;  // first item of each bucket's chain, -1 when empty
  std::vector<utHashEntry> entries;
};

struct utColor {
  std::uint8_t red = 0, green = 0, blue = 0, spare = 0;
};

struct utEdge {
  int first = 0, second = 0;
};

struct utSegment {
  Point3d first, second;
};

// Searches a point's home cell and then, when the point lies within the tolerance of a cell border,
// the neighbouring cells (single axes first, x before y before z, then their combinations), until
// `search(cells)` gives an index >= 0; -1 when none does. step[a] is the neighbour along axis a
// within the tolerance: -1, 1, or 0 for none.
template <typename Search>
int utSearchCellAndBorderNeighbours(const int home[3], const int step[3], Search search) {
  int index = search(home);
  static constexpr int kNeighbourMasks[] = {1, 2, 4, 3, 5, 6, 7};
  for (int mask : kNeighbourMasks) {
    if (index >= 0) return index;
    int cells[3];
    bool usable = true;
    for (int a = 0; a < 3; ++a) {
      const bool moved = mask & (1 << a);
      usable = usable && (!moved || step[a] != 0);
      cells[a] = home[a] + (moved ? step[a] : 0);
    }
    if (usable) index = search(cells);
  }
  return index;
}

// The largest prime not above the wanted size (1 for a size not above 0) becomes the bucket count and
// the capacity. Null after utOutOfMemory("utHashTableInit").
std::unique_ptr<utHashTable> utHashTableInit(int wantedSize);
// Empties the table, keeping its capacity; the next store fills the item array from the start again.
void utHashTableReset(utHashTable& table);
// Key of a point's grid cell in its box.
int utHashPointKey(const Point3d& p, const Point3d& boxMin, const Point3d& boxSize);

// Append the item and its entry {-1, key}, growing both arrays by 1.2 when full. 0, or 1 after an
// out-of-memory report under the routine's own name (nothing stored).
int utiStoreColor(std::vector<utColor>& items, utHashTable& table, const utColor& item, int key);
int utiStoreEdge(std::vector<utEdge>& items, utHashTable& table, const utEdge& item, int key);
int utiStoreMpoint2(std::vector<Point2d>& items, utHashTable& table, const Point2d& item, int key);
int utiStoreNode(std::vector<Point3d>& items, utHashTable& table, const Point3d& item, int key);
int utiStoreSegment(std::vector<utSegment>& items, utHashTable& table, const Point3d& first, const Point3d& second,
                    int key);

// Releases the table and its arrays (the caller's item array stays); 1 for a null table, else 0.
int utHashTableFree(std::unique_ptr<utHashTable>& table);

// Index of a stored point whose x, y and z each differ from p's by less than the table's tolerance
// (found 1), else of p newly stored (found 0); -1 when out of memory. The tolerance is used as set.
int utHashStorePoint(utHashTable& table, std::vector<Point3d>& points, const Point3d& p, const Point3d& boxSize,
                     const Point3d& boxMin, int& found);
// utHashStorePoint for builders that leave the tolerance alone: a table still at its creation
// tolerance takes the largest box size x 1e-4 / 1023 first.
int utHashStoreNode(utHashTable& table, std::vector<Point3d>& nodes, const Point3d& p, Point3d boxSize,
                    const Point3d& boxMin, int& found);
// The plan-view twin of utHashStorePoint: points match when x and y each differ by less than the
// tolerance, whatever their z.
int utHashStorePoint2D(utHashTable& table, std::vector<Point3d>& points, const Point3d& p, const Point3d& boxSize,
                       const Point3d& boxMin, int& found);
// The mesh refinement's name for the same find-or-store of a location.
inline int utHashFindOrStorePoint(utHashTable& table, std::vector<Point3d>& points, const Point3d& p,
                                  const Point3d& extents, const Point3d& minima, int& found) {
  return utHashStoreNode(table, points, p, extents, minima, found);
}
// The point-merge name of the same find-or-store, used where GIS geometry becomes coverage points:
// the index of the location, found set when an earlier one lay within the tolerance; points[index]
// is the stored copy at which the caller makes its node or vertex.
inline int utHashTableFindOrAdd(utHashTable& table, std::vector<Point3d>& points, const Point3d& location,
                                const Point3d& extents, const Point3d& minima, int& found) {
  return utHashStoreNode(table, points, location, extents, minima, found);
}
// The node of a 2D cell set equal to p within the tolerance in x and y (found 1), else p appended
// (found 0); -1 when out of memory. A tolerance of 0 or less finds nothing. The cells are a quarter
// tolerance wide over the smaller extent (at most 32767 a side); extents below 1e-6 count as 1.
int utHashFindOrAddCellNode(utHashTable& table, std::vector<Point3d>& nodes, const Point3d& p, double width,
                            double height, double xMin, double yMin, int& found);
// The map point of the same cell of a 16383 x 16383 grid over the extents whose x and y differ by
// less than 1e-4 / 16383 of the width and of the height.
int utHashFindOrAddMapPoint(utHashTable& table, std::vector<Point2d>& points, const Point2d& p, double width,
                            double height, double xMin, double yMin, int& found);
// The stored segment with the same ends, in either order, within the tolerance; a table still at its
// creation tolerance takes the largest extent x 1e-4 / 1023 first.
int utHashFindOrAddSegment(utHashTable& table, std::vector<utSegment>& segments, const Point3d& first,
                           const Point3d& second, const Point3d& extents, const Point3d& minima, int& found);
// The same for unit vectors.
int utHashStoreNormal(utHashTable& table, std::vector<Point3d>& normals, const Point3d& n, int& found);
// Only equal colours are merged.
int utHashStoreColor(utHashTable& table, std::vector<utColor>& colours, const utColor& c, int& found);
// Index of a stored equal colour or -1; never stores.
int utHashFindColor(const utHashTable& table, const std::vector<utColor>& colours, const utColor& c, int& found);
// Edges are directed: (a, b) and (b, a) are different edges.
int utHashStoreEdge(utHashTable& table, std::vector<utEdge>& edges, int first, int second, int& found);
