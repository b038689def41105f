#include "geom/meshrefine/WorldNodeHash.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <memory>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "base/numerics/HashTables.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshrefine/RefineRollback.h"
#include "geom/meshrefine/RefinementOptions.h"

namespace {

struct WorldNodeHash {
  std::unique_ptr<utHashTable> table;
  std::vector<Point3d> points;  // one per table entry
  std::vector<noderec*> nodes;  // the node that first claimed entry i's location
  Point3d minima, extents;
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
  return static_cast<int>(std::min<long long>(size, INT_MAX / 2));
}

void takeNodeBox(const nodelistrec& nodes) {
  Point3d lo{DBL_MAX, DBL_MAX, DBL_MAX}, hi{-DBL_MAX, -DBL_MAX, -DBL_MAX};
  for (const noderec* n = nodes.first.get(); n; n = n->next.get()) {
    lo = {std::min(lo.x, n->x), std::min(lo.y, n->y), std::min(lo.z, n->z)};
    hi = {std::max(hi.x, n->x), std::max(hi.y, n->y), std::max(hi.z, n->z)};
  }
  world.minima = lo;
  world.extents = {hi.x - lo.x, hi.y - lo.y, hi.z - lo.z};
}

// Index of the location's entry; -1 when out of memory.
int findOrStore(const Point3d& p, int& found) {
  return utHashFindOrStorePoint(*world.table, world.points, p, world.extents, world.minima, found);
}

}  // namespace

int mriSetUpWorldNodesHashing(bool is3D) {
  mriFreeWorldNodesHashing();
  meshrec& mesh = meshOf(is3D);
  world.table = utHashTableInit(wantedTableSize(mesh, is3D));
  if (!world.table) return 1;
  try {
    world.points.reserve(static_cast<std::size_t>(world.table->capacity));
    world.nodes.reserve(static_cast<std::size_t>(world.table->capacity));
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mriSetUpWorldNodesHashing");
    mriFreeWorldNodesHashing();
    return 1;
  }
  takeNodeBox(mesh.nodes);
  return 0;
}

int mriEnterNodeInWorldHash(noderec* node) {
  int found = 0;
  const int index = findOrStore({node->x, node->y, node->z}, found);
  if (index < 0) return 1;
  if (found) return 0;
  try {
    world.nodes.push_back(node);
  } catch (const std::bad_alloc&) {
    mriForgetWorldHashEntriesFrom(index);
    return 1;
  }
  return 0;
}

int mriHashNewPoints(noderec** nodes, const Point3d* points, int n, bool is3D) {
  meshrec& mesh = meshOf(is3D);
  ERefineRollback rollback(mesh);
  for (int i = 0; i < n; ++i) {
    int found = 0;
    const int index = findOrStore(points[i], found);
    if (index < 0) return 1;
    if (found) {
      nodes[i] = world.nodes[static_cast<std::size_t>(index)];
      continue;
    }
    try {
      world.nodes.push_back(nullptr);
      noderec* node = noNewListNode(&mesh.nodes, false, true);
      node->x = points[i].x, node->y = points[i].y, node->z = points[i].z;
      world.nodes.back() = nodes[i] = node;
    } catch (const std::bad_alloc&) {
      utOutOfMemory("mriHashNewPoints");
      return 1;
    }
  }
  rollback.Commit();
  return 0;
}

int mriHashMeshNodes() {
  if (mriSetUpWorldNodesHashing(true) != 0) return 1;
  for (noderec* node = me3DMesh().nodes.first.get(); node; node = node->next.get()) {
    if (mriEnterNodeInWorldHash(node) != 0) {
      utOutOfMemory("mriRefineAll3DElementsFine");
      mriFreeWorldNodesHashing();
      return 1;
    }
  }
  return 0;
}

int mriFreeWorldNodesHashing() {
  world = WorldNodeHash{};
  return 0;
}

int mriWorldHashEntryCount() { return world.table ? world.table->count : 0; }

void mriForgetWorldHashEntriesFrom(int count) {
  if (!world.table || count >= world.table->count) return;
  utHashForgetPointsFrom(*world.table, world.points, count);
  world.nodes.resize(static_cast<std::size_t>(count));
}
