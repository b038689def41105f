#include "geom/tin/Tin.h"

#include <new>
#include <vector>

#include "base/Messages.h"
#include "geom/tin/TriangleListHelpers.h"
#include "geom/tin/VertexDataSets.h"

namespace {

// The copy's triangles, in the reverse of the source's order, with the copies of the source corners;
// false when a triangle could not be made (already reported).
bool copyTriangles(const tinrec& source, tinrec& copy, const std::vector<vertexrec*>& copies) {
  trInitTriangleList(copy.triangles);
  for (const tintrianglerec* s = source.triangles.head; s; s = s->next) {
    tintrianglerec* t = nullptr;
    trNewTriangle(copy.triangles, t);
    if (!t) return false;
    for (int k = 0; k < 3; ++k) t->corner[k] = copies[s->corner[k]->id - 1];
  }
  if (copy.triangles.head && trSignedArea2(*copy.triangles.head) < 0.0) {
    for (tintrianglerec* t = copy.triangles.head; t; t = t->next) trReverseTriangle(*t);
  }
  for (tintrianglerec* t = copy.triangles.head; t; t = t->next) trLinkTriangleToVertices(t);
  return true;
}

// The source's vertices, triangles and attributes into the new, empty copy; false when memory ran out.
bool copyContents(tinrec& source, tinrec& copy) {
  vrNumberVertices(source.vertices);
  std::vector<vertexrec*> copies;
  copies.reserve(static_cast<std::size_t>(source.vertices.count));
  for (const vertexrec* s = source.vertices.head; s; s = s->next) {
    vertexrec* v = nullptr;
    vrAddVertex(copy.vertices, v, false);
    v->x = s->x, v->y = s->y, v->z = s->z;
    v->id = s->id;
    copies.push_back(v);
  }
  trRenumberTriangles(&source.triangles);
  if (!copyTriangles(source, copy, copies)) return false;
  tnSetTinVisible(&copy, (source.flags & TIN_VISIBLE) != 0, true);
  copy.centroid = source.centroid;
  copy.horizonId = source.horizonId;
  copy.materialId = source.materialId;
  vrReverseVertexList(copy.vertices);
  if (tnGetActiveTin()) vrBuildVertexElevationFunction(copy.vertices, copy.treeItem);
  return true;
}

}  // namespace

// A copy that cannot be completed is deleted again, so that no partial TIN is left in the list.
tinrec* tnCopyTin(tinrec* source, ETreeItem* parent) {
  if (!source) return nullptr;
  tinrec* copy = tnNewTin(true, parent, source->name);
  if (!copy) return nullptr;
  bool copied = false;
  try {
    copied = copyContents(*source, *copy);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("tnCopyTin");
  }
  if (!copied) tnDeleteTin(copy);
  return copy;
}
