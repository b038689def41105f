/*
 * Collects the faces of the 3D mesh that have no neighbouring element, and the nodes at their
 * corners, into two linked lists, and answers questions about direction, angle and adjacency on
 * them. The build gathers faces first, finds the nodes through them, and then threads each face's
 * corner links onto chains that start at the boundary nodes. Mesh nodes lead back to their
 * boundary nodes through boundaryLink, which the neighbour search depends on, so the lists must be
 * built before it is used. Building overwrites the node marks.
 */
#include "geom/mesh/record/BoundarySelectionLists.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "base/Messages.h"
#include "base/geom/Planes.h"
#include "base/progress/Progress.h"
#include "core/view/ViewRecord.h"
#include "data/materials/MaterialZones.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

std::function<void()>& listsFreedHook() {
  static std::function<void()> hook;
  return hook;
}

bool elementShown(const elementrec* e) { return (e->flags & ELEMENT_SHOWN) != 0; }

bdfacerec* bdiNewBoundaryFace() {
  auto* face = new (std::nothrow) bdfacerec;
  if (!face) utOutOfMemory("bdiNewBoundaryFace");
  return face;
}

bdnoderec* bdiNewBoundaryNode() {
  auto* node = new (std::nothrow) bdnoderec;
  if (!node) utOutOfMemory("bdiNewBoundaryNode");
  return node;
}

bdnoderec* boundaryNodeOf(const noderec* node) { return static_cast<bdnoderec*>(node->boundaryLink); }

int cornerCount(const bdfacerec* face) { return elNumFaceNodes(face->element, face->face); }

bool hasCorner(const bdfacerec* face, const noderec* node) {
  return elGetNodePositionInFace(face->element, face->face, node) >= 0;
}

bool magnifiedNormalUp(const elementrec* element, int face, double atLeast) {
  return elFaceNormal(element, face).z * maGetZMagnification() >= atLeast;
}

// The faces without a neighbour, newest first; false after a failed allocation.
bool collectFaces(meshrec& mesh, bdfacerec*& faces, EProgress* progress) {
  int done = 0;
  for (elementrec* e = mesh.elements.head; e; e = e->next, ++done) {
    for (int f = 0; f < elNumFaces(e); ++f) {
      if (elGetAdjacentElement(e, f)) continue;
      bdfacerec* face = bdiNewBoundaryFace();
      if (!face) return false;
      face->element = e;
      face->face = f;
      if (elementShown(e)) face->flags |= BD_SHOWN;
      face->next = faces;
      faces = face;
    }
    if (progress) progress->Update(0.6 * done / std::max(mesh.elements.count, 1));
  }
  return true;
}

bool collectNodes(meshrec& mesh, bdnoderec*& nodes, bdfacerec* faces, bool keepNodePointers) {
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) n->mark = 0;
  // Marking first gives one boundary node per mesh node, however many faces share the corner.
  for (const bdfacerec* face = faces; face; face = face->next)
    for (int k = 0; k < cornerCount(face); ++k) elGetFaceNode(face->element, face->face, k)->mark = 1;
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
    if (!n->mark) continue;
    n->flags |= NODE_BOUNDARY_MARK;
    bdnoderec* node = bdiNewBoundaryNode();
    if (!node) return false;
    node->node = n;
    if (!keepNodePointers) n->boundaryLink = node;
    for (const elementlinkrec* use = n->elementUses; use; use = use->next)
      if (elementShown(use->element)) node->flags |= BD_SHOWN;
    node->next = nodes;
    nodes = node;
  }
  return true;
}

}  // namespace

void bdSetBoundaryListsFreedHook(std::function<void()> hook) { listsFreedHook() = std::move(hook); }

// Corner links live inside the face records and go with them. The mesh nodes must still exist when
// marks or back pointers are to be cleared, since both are reached through them.
void bdFreeBoundarySelectionLists(bdnoderec*& nodes, bdfacerec*& faces, bool keepNodePointers, bool clearMarks) {
  while (nodes) {
    bdnoderec* next = nodes->next;
    if (clearMarks) nodes->node->flags &= static_cast<unsigned char>(~NODE_BOUNDARY_MARK);
    // A back pointer that names another list's record is left alone.
    if (!keepNodePointers && nodes->node->boundaryLink == nodes) nodes->node->boundaryLink = nullptr;
    delete nodes;
    nodes = next;
  }
  while (faces) {
    bdfacerec* next = faces->next;
    delete faces;
    faces = next;
  }
  // Runs on each release, including the one that starts a rebuild, even when the lists were empty.
  if (listsFreedHook()) listsFreedHook()();
}

void bdBuildBoundarySelectionLists(bdnoderec*& nodes, bdfacerec*& faces, bool keepNodePointers, bool clearMarks) {
  meshrec& mesh = me3DMesh();
  EProgress progress;
  const bool showProgress = mesh.elements.count > 1000;
  if (showProgress) progress.Begin("Creating Boundary Condition Selection Lists...", 0.01);
  bdFreeBoundarySelectionLists(nodes, faces, keepNodePointers, clearMarks);
  // A failed allocation leaves both lists empty rather than half linked.
  if (!collectFaces(mesh, faces, showProgress ? &progress : nullptr) ||
      !collectNodes(mesh, nodes, faces, keepNodePointers))
    return bdFreeBoundarySelectionLists(nodes, faces, keepNodePointers, clearMarks);
  if (showProgress) progress.Update(0.9);
  for (bdfacerec* face = faces; face; face = face->next)
    for (int k = 0; k < cornerCount(face); ++k) {
      bdnoderec* corner = boundaryNodeOf(elGetFaceNode(face->element, face->face, k));
      if (!corner) continue;  // node pointers kept from elsewhere
      // The link record belongs to the face, so threading it onto the corner's chain allocates
      // nothing. A lone cube element ends up with 6 faces, 8 nodes and 3 links in each node's
      // chain.
      bdfacelink& link = face->corners[k];
      link.face = face;
      link.next = corner->faces;
      corner->faces = &link;
    }
}

void bdUpdateBoundaryVisibility(bdnoderec* nodes, bdfacerec* faces) {
  const meshrec& mesh = me3DMesh();
  for (bdfacerec* face = faces; face; face = face->next) {
    face->flags &= ~BD_SHOWN;
    const materialzone* zone = mlFindMaterialzone(mesh.materialZones, face->element->material);
    // The zone must be visible too, which the build does not test; a material without a zone hides
    // its faces.
    if (elementShown(face->element) && zone && zone->visible) face->flags |= BD_SHOWN;
  }
  for (bdnoderec* node = nodes; node; node = node->next) {
    // A node now follows its boundary faces, whereas the build counts any shown element that uses
    // it.
    node->flags &= ~BD_SHOWN;
    for (const bdfacelink* link = node->faces; link; link = link->next)
      if (link->face->flags & BD_SHOWN) node->flags |= BD_SHOWN;
  }
}

bdfacerec* bdFindBoundaryFace(int value) {
  for (bdfacerec* face = me3DMesh().boundaryFaces; face; face = face->next)
    if (face->face == value) return face;
  return nullptr;
}

void bdComputeFaceNormal(Point3d& normal, const elementrec* element, int face) { normal = elFaceNormal(element, face); }

void bdComputeBoundaryFaceNormal(Point3d& normal, const bdfacerec* face) {
  normal = elFaceNormal(face->element, face->face);
}

double bdBoundaryFaceAngle(const bdfacerec* a, const bdfacerec* b) {
  Point3d na, nb;
  bdComputeBoundaryFaceNormal(na, a);
  bdComputeBoundaryFaceNormal(nb, b);
  // The floor keeps a zero normal from dividing by zero: the cosine is then 0 and the angle pi/2.
  const double la = std::max(std::sqrt(na.x * na.x + na.y * na.y + na.z * na.z), 1e-20);
  const double lb = std::max(std::sqrt(nb.x * nb.x + nb.y * nb.y + nb.z * nb.z), 1e-20);
  double cosine = (na.x * nb.x + na.y * nb.y + na.z * nb.z) / (la * lb);
  // Snapping keeps rounding from leaving the domain of acos, and gives exactly 0 for normals
  // within about 0.26 degrees of parallel.
  if (cosine > 0.99999) cosine = 1.0;
  if (cosine < -0.99999) cosine = -1.0;
  return std::acos(cosine);
}

bool bdFaceFacesUp(const elementrec* element, int face) { return magnifiedNormalUp(element, face, 1e-6); }

// With a limit of zero a vertical face, whose normal has z = 0, counts here, while bdFaceFacesUp
// wants at least 1e-6 after magnification.
bool bdBoundaryFaceFacesUp(const bdfacerec* face) { return magnifiedNormalUp(face->element, face->face, 0.0); }

double bdFaceAngleFromUp(const elementrec* element, int face) {
  noderec* n[4] = {};
  int count = 0;
  elGetFaceNodes(element, face, &n[0], &n[1], &n[2], &n[3], &count);
  // An unusable face reports straight down, which keeps it out of the upward selection.
  if (count < 3 || !n[0] || !n[1] || !n[2]) return 180.0;
  Point3d normal;
  gmTriangleUnitNormal(normal, {n[0]->x, n[0]->y, n[0]->z}, {n[1]->x, n[1]->y, n[1]->z}, {n[2]->x, n[2]->y, n[2]->z});
  return std::acos(std::fmax(-1.0, std::fmin(1.0, normal.z))) * (180.0 / 3.14159265358979323846);
}

bool bdAngleBelow(double angle, double limit, bool orEqual) {
  // The tolerance is relative: for a limit of 89 it is about 2e-14, so 89 plus one rounding step
  // still passes with orEqual, and 89 minus one step does not count as strictly below.
  const double tolerance = std::fabs(limit) * 0x1p-52;
  return orEqual ? angle - limit <= tolerance : limit - angle > tolerance;
}

void elGetUpwardBoundaryFaces(const meshrec& mesh, std::vector<bdfacerec*>& faces) {
  for (bdfacerec* face = mesh.boundaryFaces; face; face = face->next)
    if (bdAngleBelow(bdFaceAngleFromUp(face->element, face->face), 89.0, true)) faces.push_back(face);
}

bool bdBoundaryNodeOnTopFace(const bdnoderec* node) {
  for (const bdfacelink* link = node->faces; link; link = link->next)
    if (bdBoundaryFaceFacesUp(link->face)) return true;
  return false;
}

// Works from the node's elements instead of the boundary lists, so those need not have been built.
bool bdIsTopSurfaceNode(const noderec* node) {
  for (const elementlinkrec* use = node->elementUses; use; use = use->next) {
    const elementrec* e = use->element;
    // Bit f stands for local face f: a mask of 37 means faces 0, 2 and 5.
    const unsigned faces = elGetFacesOfNode(e, node);
    for (int f = 0; f < elNumFaces(e); ++f)
      if ((faces & (1u << f)) && bdFaceFacesUp(e, f) && !elGetAdjacentElement(e, f)) return true;
  }
  return false;
}

// Edge numbers wrap, so edge 3 of a four-cornered face joins corners 3 and 0. Searching the chain
// of one end is enough, since a face on that edge has both corners. A missing boundary node and a
// missing neighbour end in the same warning and null.
bdfacerec* bdGetNeighborBoundaryFace(const bdfacerec* face, int edge) {
  const int n = cornerCount(face);
  const noderec* a = elGetFaceNode(face->element, face->face, edge % n);
  const noderec* b = elGetFaceNode(face->element, face->face, (edge + 1) % n);
  if (const bdnoderec* corner = boundaryNodeOf(a))
    for (const bdfacelink* link = corner->faces; link; link = link->next)
      if (link->face != face && hasCorner(link->face, a) && hasCorner(link->face, b)) return link->face;
  utMessage(MSG_WARNING, "Error involving a mesh element adjacent to and/or including number " +
                             std::to_string(face->element->id) + ".");
  return nullptr;
}

bdfacerec* bdGetNeighborBoundaryFaceAfter(const bdfacerec* face, const noderec* node) {
  const int n = cornerCount(face);
  return bdGetNeighborBoundaryFace(face, elGetNodePositionInFace(face->element, face->face, node) % n);
}

// The edge that ends at the node is one place back: position 0 of 4 gives (0 + 4 - 1) % 4 = 3. The
// node must be a corner of the face.
bdfacerec* bdGetNeighborBoundaryFaceBefore(const bdfacerec* face, const noderec* node) {
  const int n = cornerCount(face);
  return bdGetNeighborBoundaryFace(face, (elGetNodePositionInFace(face->element, face->face, node) + n - 1) % n);
}
