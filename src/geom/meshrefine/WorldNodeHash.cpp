#include "geom/meshrefine/WorldNodeHash.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "base/memory/HugePageAllocator.h"
#include "base/numerics/HashTables.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshrefine/RefineRollback.h"
#include "geom/meshrefine/RefinementOptions.h"

namespace {

constexpr int kCellsPerAxis = 1023;
constexpr double kToleranceFraction = 0.0001;
constexpr double kMinExtent = 1e-6;
constexpr double kWorldNodeHashGrowth = 1.2;
constexpr int kFetchBatch = 32;

// A flat table probed linearly: a pass makes millions of lookups, and one slot read (then the
// location it names) costs far less than walking bucket chains through three arrays. A slot holds
// 1 + entry index (0 when empty) and a tag of the entry's cell, so the entries of other cells in a
// probe run are passed over without reading their locations. Entries are only appended, and only the
// newest are taken back, so clearing a slot never cuts another entry's probe run. An entry's location
// is its node's: a node is made at its point or entered at its place, and no pass moves a node while
// the hash is in use.
struct Slot {
  std::uint32_t tag;
  std::uint32_t entry;
};

// A node, the first to claim its place, and its location. The points a split looks up were mostly
// made by its neighbours shortly before: kept here in the order they were made, their locations are
// near each other, where in the node records they lay among the elements' traffic.
struct Entry {
  Point3d location;
  noderec* node;
};

// Freeing the hash empties both arrays but keeps their storage for the next pass, as the node and
// element stores keep their blocks: the arrays run to tens of megabytes on a large mesh, and on a
// virtual machine the first touch of fresh pages cost a large pass about as much as its lookups.
struct WorldNodeHash {
  std::vector<Slot, HugePageAllocator<Slot>> slots;  // a power of two long, at least the capacity, at most 3/4 full
  std::vector<Entry, HugePageAllocator<Entry>> entries;
  std::size_t capacity = 0;  // entries before the table grows
  Point3d minima;
  double scale[3] = {1, 1, 1};  // cells per unit along each axis
  double tolerance = 0.0;
};

WorldNodeHash world;

meshrec& meshOf(bool is3D) { return is3D ? me3DMesh() : me2DMesh(); }

int countSelected(const meshrec& mesh) {
  int count = 0;
  for (const elementrec* e = mesh.elements.head; e; e = e->next)
    if (e->flags & ELEMENT_SELECTED) ++count;
  return count;
}

int wantedTableSize(const meshrec& mesh, bool is3D) {
  long long size = mrElementsToRefine == 1 ? (is3D ? 99LL : 22LL) * countSelected(mesh)
                                           : mesh.nodes.numNodes + (is3D ? 12LL : 3LL) * mesh.elements.count;
  return static_cast<int>(std::clamp<long long>(size, 1, INT_MAX / 2));
}

// The grid of 1023 cells per axis over the box of the mesh's nodes, and the tolerance: 1e-4 of the
// largest extent, a cell's width apart; a flat extent counts as 1.
void takeNodeBox(const nodelistrec& nodes) {
  Point3d lo{DBL_MAX, DBL_MAX, DBL_MAX}, hi{-DBL_MAX, -DBL_MAX, -DBL_MAX};
  if (!nodes.first) lo = hi = Point3d{};
  for (const noderec* n = nodes.first.get(); n; n = n->next.get()) {
    lo = {std::min(lo.x, n->x), std::min(lo.y, n->y), std::min(lo.z, n->z)};
    hi = {std::max(hi.x, n->x), std::max(hi.y, n->y), std::max(hi.z, n->z)};
  }
  double extents[3] = {hi.x - lo.x, hi.y - lo.y, hi.z - lo.z};
  for (double& e : extents) {
    e = std::fabs(e);
    if (e < kMinExtent) e = 1.0;
  }
  world.minima = lo;
  for (int a = 0; a < 3; ++a) world.scale[a] = kCellsPerAxis / extents[a];
  world.tolerance = std::max({extents[0], extents[1], extents[2]}) * kToleranceFraction / kCellsPerAxis;
}

double component(const Point3d& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

int cellOf(double c, int axis) { return static_cast<int>((c - component(world.minima, axis)) * world.scale[axis]); }

// The cell's tag; its low bits are the slot its probe run starts from.
std::uint32_t cellTag(const int cells[3]) {
  std::uint64_t h = static_cast<std::uint32_t>(cells[0]) ^
                    (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cells[1])) << 21) ^
                    (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cells[2])) << 42);
  h *= 0x9E3779B97F4A7C15ull;
  return static_cast<std::uint32_t>(h >> 32);
}

std::size_t slotMask() { return world.slots.size() - 1; }

bool within(const Point3d& location, const Point3d& p) {
  return std::fabs(location.x - p.x) < world.tolerance && std::fabs(location.y - p.y) < world.tolerance &&
         std::fabs(location.z - p.z) < world.tolerance;
}

void homeCells(const Point3d& p, int cells[3]) {
  for (int a = 0; a < 3; ++a) cells[a] = cellOf(component(p, a), a);
}

// Index of the entry within the tolerance of p among those whose home cell has the tag, else -1.
int searchRun(std::uint32_t tag, const Point3d& p) {
  for (std::size_t at = tag & slotMask();; at = (at + 1) & slotMask()) {
    const Slot slot = world.slots[at];
    if (slot.entry == 0) return -1;
    if (slot.tag == tag && within(world.entries[slot.entry - 1].location, p)) return static_cast<int>(slot.entry - 1);
  }
}

int searchCell(const int cells[3], const Point3d& p) { return searchRun(cellTag(cells), p); }

// Where a point is looked for: its home cell, the neighbouring cell within the tolerance along each
// axis (step -1 or 1, 0 when none), and its home cell's tag.
struct PointPlace {
  int home[3];
  int step[3];
  std::uint32_t tag;
};

PointPlace placeOf(const Point3d& p) {
  PointPlace place;
  for (int a = 0; a < 3; ++a) {
    const double c = component(p, a);
    place.home[a] = cellOf(c, a);
    place.step[a] = cellOf(c + world.tolerance, a) > place.home[a]   ? 1
                    : cellOf(c - world.tolerance, a) < place.home[a] ? -1
                                                                     : 0;
  }
  place.tag = cellTag(place.home);
  return place;
}

// The lookups of a call read slots far apart in a large table, and waiting for each in turn was most
// of a pass: the places of a batch of points are taken first and their home slots asked for together.
void placeBatch(const Point3d* points, int n, PointPlace* places) {
  for (int i = 0; i < n; ++i) {
    places[i] = placeOf(points[i]);
    __builtin_prefetch(&world.slots[places[i].tag & slotMask()]);
  }
}

// Index of the entry of p's location, else -1; near a cell border the neighbouring cells count too.
int findEntry(const Point3d& p, const PointPlace& place) {
  // Most points lie clear of their cell's borders: only their home cell, whose tag is known, is searched.
  if ((place.step[0] | place.step[1] | place.step[2]) == 0) return searchRun(place.tag, p);
  return utSearchCellAndBorderNeighbours(place.home, place.step,
                                         [&p](const int cells[3]) { return searchCell(cells, p); });
}

std::uint32_t tagOfEntry(std::size_t index) {
  int cells[3];
  homeCells(world.entries[index].location, cells);
  return cellTag(cells);
}

// The slot of entry `index` in the run of its home cell's tag, or the first empty one there.
std::size_t slotOf(std::size_t index, std::uint32_t tag) {
  std::size_t at = tag & slotMask();
  while (world.slots[at].entry != 0 && world.slots[at].entry != index + 1) at = (at + 1) & slotMask();
  return at;
}

void placeEntry(std::size_t index, std::uint32_t tag) {
  world.slots[slotOf(index, tag)] = {tag, static_cast<std::uint32_t>(index + 1)};
}

// The capacity a pass asks for is a generous estimate (a large 2D pass fills little more than half of
// it), so the table is sized to hold it at most full and grows by the load it actually reaches: every
// slot more is zeroed by every pass.
std::size_t slotCountFor(std::size_t capacity) {
  std::size_t count = 1024;
  while (count < capacity) count *= 2;
  return count;
}

bool slotsLoaded() { return world.entries.size() >= world.slots.size() / 4 * 3; }

// Room for `capacity` entries. Throws std::bad_alloc, leaving the table as it was.
void reserveFor(std::size_t capacity) {
  world.entries.reserve(capacity);
  const std::size_t slotCount = slotCountFor(capacity);
  if (slotCount != world.slots.size()) {
    world.slots.assign(slotCount, Slot{0, 0});
    for (std::size_t i = 0; i < world.entries.size(); ++i) placeEntry(i, tagOfEntry(i));
  }
  world.capacity = capacity;
}

// The node becomes the entry of its location (whose home cell has the tag), the table growing by 1.2
// when full, and to twice the slots at the latest when they are 3/4 full. 1 when it cannot grow.
int storeEntry(noderec* node, std::uint32_t tag) {
  if (world.entries.size() >= world.capacity || slotsLoaded()) {
    std::size_t grown = static_cast<std::size_t>(kWorldNodeHashGrowth * static_cast<double>(world.capacity)) + 1;
    if (slotsLoaded()) grown = std::max(grown, world.slots.size() + 1);
    try {
      reserveFor(grown);
    } catch (const std::bad_alloc&) {
      return 1;
    }
  }
  world.entries.push_back({{node->x, node->y, node->z}, node});
  placeEntry(world.entries.size() - 1, tag);
  return 0;
}

}  // namespace

int mriSetUpWorldNodesHashing(bool is3D) {
  mriFreeWorldNodesHashing();
  meshrec& mesh = meshOf(is3D);
  try {
    reserveFor(static_cast<std::size_t>(wantedTableSize(mesh, is3D)));
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mriSetUpWorldNodesHashing");
    mriFreeWorldNodesHashing();
    return 1;
  }
  takeNodeBox(mesh.nodes);
  return 0;
}

int mriEnterNodeInWorldHash(noderec* node) {
  const Point3d location{node->x, node->y, node->z};
  const PointPlace place = placeOf(location);
  if (findEntry(location, place) >= 0) return 0;
  return storeEntry(node, place.tag);
}

int mriHashNewPoints(noderec** nodes, const Point3d* points, int n, bool is3D) {
  meshrec& mesh = meshOf(is3D);
  ERefineRollback rollback(mesh);
  PointPlace places[kFetchBatch];
  for (int i = 0; i < n; ++i) {
    if (i % kFetchBatch == 0) placeBatch(points + i, std::min(n - i, kFetchBatch), places);
    const int index = findEntry(points[i], places[i % kFetchBatch]);
    if (index >= 0) {
      nodes[i] = world.entries[static_cast<std::size_t>(index)].node;
      // The caller reads the node next (its elements' centroids and links), often long after its maker.
      __builtin_prefetch(nodes[i]);
      continue;
    }
    try {
      noderec* node = noNewListNode(&mesh.nodes, false, true);
      node->x = points[i].x, node->y = points[i].y, node->z = points[i].z;
      nodes[i] = node;
    } catch (const std::bad_alloc&) {
      utOutOfMemory("mriHashNewPoints");
      return 1;
    }
    if (storeEntry(nodes[i], places[i % kFetchBatch].tag) != 0) {
      utOutOfMemory("mriHashNewPoints");
      return 1;
    }
  }
  rollback.Commit();
  return 0;
}

void mriPrefetchHashSlots(const Point3d* points, int n) {
  if (world.slots.empty()) return;
  for (int i = 0; i < n; ++i) {
    int cells[3];
    homeCells(points[i], cells);
    __builtin_prefetch(&world.slots[cellTag(cells) & slotMask()]);
  }
}

int mriEnterNodeListInWorldHash(const nodelistrec& list) {
  noderec* batch[kFetchBatch];
  Point3d points[kFetchBatch];
  PointPlace places[kFetchBatch];
  for (noderec* node = list.first.get(); node;) {
    int n = 0;
    for (; node && n < kFetchBatch; node = node->next.get(), ++n) {
      batch[n] = node;
      points[n] = {node->x, node->y, node->z};
    }
    placeBatch(points, n, places);
    for (int i = 0; i < n; ++i)
      if (findEntry(points[i], places[i]) < 0 && storeEntry(batch[i], places[i].tag) != 0) return 1;
  }
  return 0;
}

int mriHashMeshNodes() {
  if (mriSetUpWorldNodesHashing(true) != 0) return 1;
  if (mriEnterNodeListInWorldHash(me3DMesh().nodes) != 0) {
    utOutOfMemory("mriRefineAll3DElementsFine");
    mriFreeWorldNodesHashing();
    return 1;
  }
  return 0;
}

int mriFreeWorldNodesHashing() {
  world.slots.clear();
  world.entries.clear();
  world.capacity = 0;
  world.minima = {};
  std::fill(std::begin(world.scale), std::end(world.scale), 1.0);
  world.tolerance = 0.0;
  return 0;
}

int mriWorldHashEntryCount() { return static_cast<int>(world.entries.size()); }

void mriForgetWorldHashEntriesFrom(int count) {
  const std::size_t keep = static_cast<std::size_t>(std::max(count, 0));
  while (world.entries.size() > keep) {
    const std::size_t newest = world.entries.size() - 1;
    world.slots[slotOf(newest, tagOfEntry(newest))] = {0, 0};
    world.entries.pop_back();
  }
}
