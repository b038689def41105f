/*
 * Keeps a doubly linked, counted vertex list together with the state that depends on it: cached
 * extents, the mark that the datasets match the vertices, and an elevation flag shared by all
 * lists. Vertices come from the record arena, are linked at either end and leave through one
 * function that deselects them before freeing. The neighbour queries read the triangle links hung
 * on the vertices, so those must be in place first. Ids follow list order only after
 * vrNumberVertices; adding, moving and deleting can leave gaps or repeats.
 */
#include "geom/tin/VertexList.h"

#include <algorithm>
#include <cfloat>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "base/memory/RecordArena.h"
#include "data/DataSetLifecycle.h"
#include "geom/tin/TinLinks.h"
#include "geom/tin/TriangleRecords.h"

namespace {

// One flag for every list: work on any of them raises it, and it stays up until
// vrSetElevationUpdateFlag lowers it.
bool elevationUpdate = false;
int (*defaultMaterialSource)() = nullptr;

// Drops every dataset built from the vertices, since their value arrays no longer match them.
void dropDataSets(vertexlistrec& list) {
  list.dataSetsCurrent = false;
  fnDeleteFunctionList(list.scalars);
  fnDeleteFunctionList(list.vectors);
  list.changed = true;
  elevationUpdate = true;
}

// The vertex must belong to this list, as head, tail and count are corrected on that assumption.
// It is not freed, and triangles using it are not touched.
void unlink(vertexlistrec& list, vertexrec& vertex) {
  list.extentsCached = false;
  if (vertex.prev) vertex.prev->next = vertex.next;
  else list.head = vertex.next;
  if (vertex.next) vertex.next->prev = vertex.prev;
  else list.tail = vertex.prev;
  vertex.next = vertex.prev = nullptr;
  --list.count;
}

// Both pointers are overwritten, so the vertex must be out of any other list. In an empty list it
// becomes the tail as well.
void pushFront(vertexlistrec& list, vertexrec& vertex) {
  list.extentsCached = false;
  vertex.prev = nullptr;
  vertex.next = list.head;
  if (list.head) list.head->prev = &vertex;
  else list.tail = &vertex;
  list.head = &vertex;
  ++list.count;
}

// A vertex leaves the vertex selection before it is freed, so the selection never holds a freed one.
void destroyVertex(vertexrec* vertex) {
  if (vertex->flags & VERTEX_SELECTED) vrSetVertexSelected(*vertex, false);
  // Pairs with arNewRecord in vrAddVertex; the record belongs to the arena and not to plain
  // delete.
  arDeleteRecord(vertex);
}

void freeVertices(vertexlistrec& list) {
  vertexrec* v = list.head;
  while (v) {
    // Read before the vertex is freed, because its next pointer goes with it.
    vertexrec* next = v->next;
    destroyVertex(v);
    v = next;
  }
  list.head = list.tail = nullptr;
  list.count = 0;
  list.extentsCached = false;
}

}  // namespace

vertexlistrec::~vertexlistrec() { freeVertices(*this); }

void vriInitVertex(vertexrec& vertex) {
  // Overwrites the whole record, list pointers and triangle links included, so it is meant for a
  // vertex that hangs in no list.
  vertex = vertexrec{};
  vertex.materialId = vrGetDefaultMaterialId();
}

// Forgets the vertices without freeing them; a list that still owns some must go through
// vrFreeVertexList first.
void vrInitVertexList(vertexlistrec& list) {
  list.dataSetsCurrent = false;
  list.reservedFlag = false;
  list.scalars.Clear();
  list.vectors.Clear();
  list.count = 0;
  list.head = list.tail = nullptr;
  list.extentsCached = false;
  list.changed = false;
}

bool vrAddVertex(vertexlistrec& list, vertexrec*& vertex, bool append) {
  vertex = arNewRecord<vertexrec>();
  vertex->materialId = vrGetDefaultMaterialId();
  // Appending to an empty list finds no tail and takes the other branch, where pushFront sets head
  // and tail alike.
  vertexrec* last = append ? list.tail : nullptr;
  if (last) {
    last->next = vertex;
    vertex->prev = last;
    list.tail = vertex;
    ++list.count;
    list.extentsCached = false;
  } else {
    pushFront(list, *vertex);
  }
  // The count already includes the new vertex. After deletions the id can repeat: with 1, 2, 3 and
  // vertex 1 deleted, the next vertex is 3 again.
  vertex->id = list.count;
  // Existing datasets are kept and only marked as no longer matching the vertices.
  list.dataSetsCurrent = false;
  list.changed = true;
  elevationUpdate = true;
  return true;
}

void vrFreeVertexList(vertexlistrec& list) {
  list.dataSetsCurrent = false;
  // The list ends up empty and unchanged, and the elevation flag is left alone, which is why
  // dropDataSets is not used here.
  list.changed = false;
  fnDeleteFunctionList(list.scalars);
  fnDeleteFunctionList(list.vectors);
  freeVertices(list);
}

// Leaves the datasets alone. Triangles with this vertex as a corner keep their pointer to it, so
// they have to be deleted or re-cornered beforehand.
void vriDeleteVertex(vertexlistrec& list, vertexrec*& vertex) {
  if (!vertex) return;
  unlink(list, *vertex);
  destroyVertex(vertex);
  vertex = nullptr;
}

bool vrDeleteVertex(vertexlistrec& list, vertexrec*& vertex, int flags) {
  if (!vertex) return false;
  // The first drop lowers dataSetsCurrent, so deleting a hundred vertices in a row drops the
  // datasets once.
  if ((flags & VR_DELETE_DATASETS) && list.dataSetsCurrent) dropDataSets(list);
  // Without this bit the vertex still leaves the selection, in destroyVertex just before it is
  // freed.
  if ((flags & VR_DELETE_UNSELECT) && (vertex->flags & VERTEX_SELECTED)) vrSetVertexSelected(*vertex, false);
  vriDeleteVertex(list, vertex);
  return true;
}

void vrDeleteVertexById(vertexlistrec& list, int id) {
  // A linear search that stops at the first match, so with repeated ids the one nearest the head
  // goes. An unknown id changes nothing, the datasets included.
  vertexrec* v = list.head;
  while (v && v->id != id) v = v->next;
  if (!v) return;
  if (list.dataSetsCurrent) dropDataSets(list);
  vriDeleteVertex(list, v);
}

void vrMoveVertex(vertexrec* vertex, vertexlistrec& source, vertexlistrec* destination) {
  if (!vertex) return;
  // With a null destination the vertex ends up in no list and is the caller's to keep. Its id
  // stays the same either way.
  unlink(source, *vertex);
  if (destination) pushFront(*destination, *vertex);
}

int vrAppendVertexList(vertexlistrec& destination, vertexlistrec& source) {
  const int moved = source.count;
  if (moved == 0 || !source.head) return 0;
  // Both lists keep a tail, so joining takes constant time. Ids are not renumbered: two lists
  // numbered 1..n then hold each of those ids twice.
  if (vertexrec* last = destination.tail) {
    last->next = source.head;
    source.head->prev = last;
    destination.tail = source.tail;
    destination.count += moved;
    destination.extentsCached = false;
  } else {
    // An empty destination takes over the source's whole state. Datasets and cached extents remain
    // valid because they describe exactly the same vertices.
    destination.dataSetsCurrent = source.dataSetsCurrent;
    destination.reservedFlag = source.reservedFlag;
    destination.scalars = std::move(source.scalars);
    destination.vectors = std::move(source.vectors);
    destination.count = moved;
    destination.head = source.head;
    destination.tail = source.tail;
    destination.extentsCached = source.extentsCached;
    std::copy(std::begin(source.cachedExtents), std::end(source.cachedExtents), destination.cachedExtents);
    destination.changed = source.changed;
  }
  // The source must let go of the chain, or its destructor would free vertices that the
  // destination now owns.
  source.head = source.tail = nullptr;
  source.count = 0;
  source.extentsCached = false;
  return moved;
}

void vrForgetExtents(vertexlistrec& list) { list.extentsCached = false; }

void vrNumberVertices(vertexlistrec& list) {
  int id = 0;
  for (vertexrec* v = list.head; v; v = v->next) v->id = ++id;
}

void vrReverseVertexList(vertexlistrec& list) {
  // The old head becomes the tail and has to be saved before the loop moves head. As next and prev
  // are swapped, the walk goes on through prev.
  list.tail = list.head;
  vertexrec* v = list.head;
  while (v) {
    std::swap(v->next, v->prev);
    if (!v->prev) list.head = v;
    v = v->prev;
  }
}

void vrSortVertexList(vertexlistrec& list) {
  std::vector<vertexrec*> order;
  try {
    // The clamp keeps a negative count from turning into an enormous size.
    order.reserve(static_cast<std::size_t>(std::max(list.count, 0)));
  } catch (const std::bad_alloc&) {
    utOutOfMemory("vrSortVertexList");
    return;
  }
  bool sorted = true;
  for (vertexrec* v = list.head; v; v = v->next) {
    if (!order.empty() && v->id < order.back()->id) sorted = false;
    order.push_back(v);
  }
  // An empty or single-vertex list also counts as sorted, so front and back below have something
  // to return.
  if (sorted) return;
  // Vertices with equal ids come out in no particular order, as std::sort is not stable.
  std::sort(order.begin(), order.end(), [](const vertexrec* a, const vertexrec* b) { return a->id < b->id; });
  for (std::size_t i = 0; i < order.size(); ++i) {
    order[i]->prev = i ? order[i - 1] : nullptr;
    order[i]->next = i + 1 < order.size() ? order[i + 1] : nullptr;
  }
  list.head = order.front();
  list.tail = order.back();
}

void vrClearTriangleLinks(vertexlistrec& list) {
  // Only the list heads are nulled; the nodes sit inside the triangles and keep their old next
  // until they are linked again.
  for (vertexrec* v = list.head; v; v = v->next) v->triangleLinks = nullptr;
}

void vrClearTetraLinks(vertexlistrec& list) {
  for (vertexrec* v = list.head; v; v = v->next) v->tetraLinks = nullptr;
}

bool vrVerticesConnected(const vertexrec* v, const vertexrec* w) {
  for (const trianglelinkrec* l = v->triangleLinks; l; l = l->next) {
    const tintrianglerec* t = l->triangle;
    const int i = trVertexIndex(t, v);
    // The two offsets pass over v itself, so asking about v and v gives false, as does a vertex
    // without triangles.
    if (t->corner[(i + 1) % 3] == w || t->corner[(i + 2) % 3] == w) return true;
  }
  return false;
}

vertexnoderec* vrBuildNeighborVertexList(const vertexrec* v) {
  vertexnoderec* chain = nullptr;
  const auto insert = [&chain](vertexrec* w) {
    for (const vertexnoderec* n = chain; n; n = n->next) {
      // Neighbouring triangles share a corner: six triangles around an interior vertex offer
      // twelve corners but only six distinct neighbours.
      if (n->vertex == w) return;
    }
    auto* node = new (std::nothrow) vertexnoderec{chain, w};
    if (!node) {
      utOutOfMemory("vriInsertVertex");
      // Out of memory loses this neighbour only; the walk goes on and the chain may come back
      // incomplete.
      return;
    }
    chain = node;
  };
  for (const trianglelinkrec* l = v->triangleLinks; l; l = l->next) {
    const tintrianglerec* t = l->triangle;
    const int i = trVertexIndex(t, v);
    insert(t->corner[(i + 1) % 3]);
    insert(t->corner[(i + 2) % 3]);
  }
  // The nodes are the caller's, to be released with vrFreeNeighborVertexList, which leaves the
  // vertices alone. Null when v has no triangles.
  return chain;
}

void vrFreeNeighborVertexList(vertexnoderec*& chain) {
  while (chain) {
    vertexnoderec* next = chain->next;
    delete chain;
    chain = next;
  }
}

void vrGetVertexListExtents(double& minX, double& minY, double& minZ, double& minScalar, double& maxX, double& maxY,
                            double& maxZ, double& maxScalar, const vertexlistrec& list, double percent) {
  utWaitCursor(1);
  const vertexrec* first = list.head;
  // Starting from the first vertex gives an empty list all zeros instead of reversed limits.
  minX = maxX = first ? first->x : 0.0;
  minY = maxY = first ? first->y : 0.0;
  minZ = maxZ = first ? first->z : 0.0;
  minScalar = maxScalar = first ? first->scalarValue : 0.0;
  for (const vertexrec* v = first; v; v = v->next) {
    minX = std::min(minX, v->x), maxX = std::max(maxX, v->x);
    minY = std::min(minY, v->y), maxY = std::max(maxY, v->y);
    minZ = std::min(minZ, v->z), maxZ = std::max(maxZ, v->z);
    minScalar = std::min(minScalar, double(v->scalarValue)), maxScalar = std::max(maxScalar, double(v->scalarValue));
  }
  const auto widen = [percent](double& low, double& high) {
    // The margin is a percentage of the range at each end: 0 to 200 with 5 percent becomes -10 to
    // 210. A flat range stays flat, and the scalar range is not widened.
    const double margin = percent * (high - low) * 0.01;
    low -= margin;
    high += margin;
  };
  widen(minX, maxX);
  widen(minY, maxY);
  widen(minZ, maxZ);
  utWaitCursor(0);
}

void vrGetXYZExtents(const vertexlistrec& list, Point3d& min, Point3d& max) {
  // For an empty list min and max keep the caller's values, where vrGetVertexListExtents would
  // return zeros.
  if (!list.head) return;
  min = {DBL_MAX, DBL_MAX, DBL_MAX};
  max = {-DBL_MAX, -DBL_MAX, -DBL_MAX};
  for (const vertexrec* v = list.head; v; v = v->next) {
    min = {std::min(min.x, v->x), std::min(min.y, v->y), std::min(min.z, v->z)};
    max = {std::max(max.x, v->x), std::max(max.y, v->y), std::max(max.z, v->z)};
  }
}

void vrGetVertexXYZ(Point3d& point, const vertexrec& vertex) { point = {vertex.x, vertex.y, vertex.z}; }

void vrSetElevationUpdateFlag(bool on) { elevationUpdate = on; }
bool vrGetElevationUpdateFlag() { return elevationUpdate; }

void vrSetDefaultMaterialSource(int (*defaultMaterialId)()) { defaultMaterialSource = defaultMaterialId; }
// The source is asked on each call, so a changed default reaches the next new vertex; without a
// source the material is 1.
int vrGetDefaultMaterialId() { return defaultMaterialSource ? defaultMaterialSource() : 1; }
