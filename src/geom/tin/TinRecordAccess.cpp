/*
 * Turns the pointer-linked records of a TIN into plain numbers and back. The constructor walks
 * both lists once and fills, for triangles and for vertices, a vector that leads from number to
 * record and a hash map that leads from record to number. Queries go in through the vectors,
 * follow the records' own pointers, and come back through the maps.
 */
#include "geom/tin/TinRecordAccess.h"

#include "geom/tin/Tin.h"
#include "geom/tin/TinVertexInsertion.h"

namespace {

template <class Record>
int indexOf(const std::unordered_map<const Record*, int>& indexes, const Record* record) {
  // A lookup with find leaves the map unchanged, so an unknown record yields -1 instead of gaining
  // an entry.
  const auto it = indexes.find(record);
  return it == indexes.end() ? -1 : it->second;
}

}  // namespace

ETinRecordAccess::ETinRecordAccess(tinrec& tin) {
  for (tintrianglerec* t = tin.triangles.head; t; t = t->next) {
    // The size is read before the push, so it is the position the record is about to take: 0 for
    // the first.
    triangleIndexes_.emplace(t, static_cast<int>(triangles_.size()));
    triangles_.push_back(t);
  }
  for (vertexrec* v = tin.vertices.head; v; v = v->next) {
    vertexIndexes_.emplace(v, static_cast<int>(vertices_.size()));
    vertices_.push_back(v);
  }
}

int ETinRecordAccess::triangleVertex(int triangle, int i) const {
  return vertexIndex(triangles_[triangle]->corner[i]);
}

// An edge without a neighbour gives a null pointer, which triangleIndex turns into -1.
int ETinRecordAccess::adjacentTriangle(int triangle, int edge) const {
  return triangleIndex(trAdjacentTriangle(triangles_[triangle], edge));
}

Point3d ETinRecordAccess::vertexLocation(int vertex) const {
  const vertexrec& v = *vertices_[vertex];
  return {v.x, v.y, v.z};
}

float ETinRecordAccess::vertexValue(int vertex) const { return vertices_[vertex]->scalarValue; }

void ETinRecordAccess::setTriangleVertex(int triangle, int i, int vertex) {
  trSetTriangleCorner(triangles_[triangle], i, vertices_[vertex]);
}

int ETinRecordAccess::triangleIndex(const tintrianglerec* triangle) const {
  return triangle ? indexOf(triangleIndexes_, triangle) : -1;
}

int ETinRecordAccess::vertexIndex(const vertexrec* vertex) const {
  return vertex ? indexOf(vertexIndexes_, vertex) : -1;
}
