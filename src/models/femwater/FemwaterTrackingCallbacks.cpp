/*
 * Answers the particle tracker's queries from two tables of pointers held in one static object.
 * fwBuildTrackingArrays has to fill them first; before that, and after fwFreeTrackingArrays, both
 * counts are 0 and the element and node lookups set the error flag. The tables own nothing: they
 * point at records of the 3D mesh, so they must be rebuilt once that mesh changes. Node velocities
 * bypass the tables and come straight from fwPoreVelocities, with their own range check.
 */
#include "models/femwater/FemwaterTrackingCallbacks.h"

#include <algorithm>
#include <vector>

#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterPoreVelocities.h"

namespace {

// Limit on the ids written by the two queries that list elements; the arrays passed to them need
// room for this many.
constexpr int32_t kMaxIds = 50;

// Entry id - 1 of each: the tracker is handed ids and asks with them again, and new elements go to
// the head of the element list, so list positions would not find them.
struct TrackingArrays {
  std::vector<elementrec*> elements;
  std::vector<noderec*> nodes;
};

TrackingArrays& arrays() {
  static TrackingArrays a;
  return a;
}

// Gives null both for an id outside the table and for a gap in the numbering, so callers need a
// single test.
elementrec* elementAt(int32_t id) {
  const std::vector<elementrec*>& e = arrays().elements;
  return id >= 1 && id <= static_cast<int32_t>(e.size()) ? e[static_cast<std::size_t>(id - 1)] : nullptr;
}

noderec* nodeAt(int32_t id) {
  const std::vector<noderec*>& n = arrays().nodes;
  return id >= 1 && id <= static_cast<int32_t>(n.size()) ? n[static_cast<std::size_t>(id - 1)] : nullptr;
}

}  // namespace

// Walks each list twice: first for the largest id, which sizes the table, then to put each record
// at id - 1. With node ids 2, 5 and 7 the table gets 7 entries, and those for ids 1, 3, 4 and 6
// stay null.
void fwBuildTrackingArrays() {
  TrackingArrays& a = arrays();
  const meshrec& mesh = me3DMesh();
  int lastElement = 0, lastNode = 0;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) lastElement = std::max(lastElement, e->id);
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) lastNode = std::max(lastNode, n->id);
  a.elements.assign(static_cast<std::size_t>(lastElement), nullptr);
  a.nodes.assign(static_cast<std::size_t>(lastNode), nullptr);
  for (elementrec* e = mesh.elements.head; e; e = e->next)
    if (e->id >= 1) a.elements[static_cast<std::size_t>(e->id - 1)] = e;
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    if (n->id >= 1) a.nodes[static_cast<std::size_t>(n->id - 1)] = n;
}

void fwFreeTrackingArrays() { arrays() = {}; }

void fwTrackGetElementCount(int32_t* count, int32_t* error) {
  *count = static_cast<int32_t>(arrays().elements.size());
  *error = 0;
}

void fwTrackGetNodeCount(int32_t* count, int32_t* error) {
  *count = static_cast<int32_t>(arrays().nodes.size());
  *error = 0;
}

void fwTrackGetElementNodes(int32_t element, int32_t* count, int32_t* nodes, int32_t* error) {
  const elementrec* e = elementAt(element);
  *error = e ? 0 : 1;
  if (!e) return;
  *count = e->numNodes;
  for (int k = 0; k < e->numNodes; ++k) nodes[k] = e->nodes[static_cast<std::size_t>(k)]->id;
}

void fwTrackGetNodeCoordinates(int32_t node, double* x, double* y, double* z, int32_t* error) {
  const noderec* n = nodeAt(node);
  *error = n ? 0 : 1;
  if (!n) return;
  *x = n->x, *y = n->y, *z = n->z;
}

void fwTrackGetNodeVelocity(int32_t node, double* vx, double* vy, double* vz, int32_t* error) {
  const std::vector<std::array<float, 3>>& v = fwPoreVelocities();
  *error = node >= 1 && node <= static_cast<int32_t>(v.size()) ? 0 : 1;
  if (*error) return;
  const std::array<float, 3>& entry = v[static_cast<std::size_t>(node - 1)];
  *vx = entry[0], *vy = entry[1], *vz = entry[2];
}

void fwTrackGetFaceNeighbour(int32_t element, int32_t face, int32_t* neighbour, int32_t* error) {
  const elementrec* e = elementAt(element);
  *error = e ? 0 : 1;
  if (!e) return;
  // Faces count from 1 for the tracker and from 0 in the mesh, so face 3 asks for mesh face 2. A
  // face number out of range gives neighbour 0, just as a boundary face does.
  const elementrec* across = face >= 1 && face <= elNumFaces(e) ? elGetAdjacentElement(e, face - 1) : nullptr;
  *neighbour = across ? across->id : 0;
}

void fwTrackGetNodeElements(int32_t node, int32_t* count, int32_t* elements, int32_t* error) {
  const noderec* n = nodeAt(node);
  *error = n ? 0 : 1;
  if (!n) return;
  *count = 0;
  for (const elementlinkrec* use = n->elementUses; use; use = use->next) {
    // Tested before the write, so a 51st id is never stored: the array then holds 50 ids while the
    // count says 51.
    if (*count == kMaxIds) {
      *count = kMaxIds + 1;
      *error = 1;
      return;
    }
    elements[(*count)++] = use->element->id;
  }
}

void fwTrackGetEdgeElements(int32_t element, int32_t a, int32_t b, int32_t* count, int32_t* elements,
                            int32_t* error) {
  const elementrec* e = elementAt(element);
  *error = e && a >= 1 && a <= e->numNodes && b >= 1 && b <= e->numNodes ? 0 : 1;
  if (*error) return;
  std::vector<elementrec*> sharing;
  elGetEdgeElements(e, a - 1, b - 1, sharing);
  // The tracker learns the number from the count: the ids alone cannot tell it.
  *count = std::min(static_cast<int32_t>(sharing.size()), kMaxIds);
  for (int32_t i = 0; i < *count; ++i) elements[i] = sharing[static_cast<std::size_t>(i)]->id;
}

ptcallbacks fwTrackingCallbacks() {
  // Filled by position, so the order here must follow the fields of ptcallbacks.
  return {fwTrackGetElementCount,  fwTrackGetNodeCount,     fwTrackGetElementNodes, fwTrackGetNodeCoordinates,
          fwTrackGetNodeVelocity,  fwTrackGetFaceNeighbour, fwTrackGetNodeElements, fwTrackGetEdgeElements};
}
