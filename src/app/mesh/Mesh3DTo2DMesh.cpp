/*
 * Turns the upward-facing part of the 3D mesh's outer surface into the 2D mesh. The command checks
 * and asks first, then gathers the surface in a local mesh record, strips what does not face up,
 * collects the remaining materials, sorts the nodes and swaps the record in as the 2D mesh.
 */
#include "app/mesh/Mesh3DTo2DMesh.h"

#include <cmath>

#include "base/Messages.h"
#include "base/geom/Tolerance.h"
#include "data/materials/MaterialZones.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/display/MeshBoundaryContours.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/edit/MeshEditFinish.h"
#include "geom/mesh/edit/NodeDeletion.h"
#include "geom/mesh/record/MeshIdSorts.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

// Dividing by the length makes the test independent of the element's size: a normal of (0, 0, 2)
// gives 1 and passes, (3, 0, 0) gives 0 and fails as a vertical face. A collapsed element has
// length 0 and counts as not upward, without a division by zero.
bool facesUpward(const elementrec* e) {
  Point3d normal;
  elComputeNormal2D(&normal, e);
  const double length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
  return length > 0.0 && normal.z / length > gmTolerance;
}

// One upward element is enough, so a node on the rim between top and side stays. A node without
// any element gives false and is removed.
bool hasUpwardElement(const noderec* n) {
  for (const elementlinkrec* use = n->elementUses; use; use = use->next)
    if (facesUpward(use->element)) return true;
  return false;
}

// Keeps the upward-facing triangles of the surface and the nodes they use.
void keepUpwardSurface(meshrec& surface) {
  for (noderec* n = surface.nodes.first.get(); n; n = n->next.get())
    if (!hasUpwardElement(n)) n->flags |= NODE_SELECTED;
  meiDeleteNodes(surface, false, false);
  // A side or bottom element can have all its corners on upward elements too; none of its nodes is
  // then selected, so it must be picked by its own facing.
  for (elementrec* e = surface.elements.head; e; e = e->next)
    if (!facesUpward(e)) e->flags |= ELEMENT_SELECTED;
  meDeleteSelectedElements(surface, false);
}

}  // namespace

void me3DMeshTo2DMeshCommand() {
  if (!me3DMesh().elements.head) {
    utMessage(MSG_ERROR, "No 3D elements exist from which to construct a 2D mesh.  Aborting.");
    return;
  }
  if (me2DMesh().nodes.numNodes > 0) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING,
                      "A 2D mesh already exists and only one 2D mesh can exist at a time.  Delete existing mesh?", &ok);
    if (!ok) return;
  }
  meshrec surface(3);
  bdBuild3DMeshContourLists(surface.elements, surface);
  keepUpwardSurface(surface);
  // Runs after the removal, so a material found only on dropped faces gets no zone in the 2D mesh.
  for (const elementrec* e = surface.elements.head; e; e = e->next)
    mlNewMaterialzone(surface.materialZones, surface.numMaterialZones, e->material);
  bool failed = false;
  daSortNodesById(surface.nodes, &failed);
  meshrec& mesh = daReplaceMeshWith(true, surface);
  mesh.cellDisplay = false;
  mesh.nodes.elevationPending = false;
  mesh.nodes.datasetsCurrent = true;
  meFinishMeshEdit(mesh);
}
